#pragma once

#include <string>

// The window's tables (common/layout.h, diagram/quantity.h, the tick's
// length) as one JSON object, from which the page lays itself out:
//   {"caption", "width", "height", "tickMilliseconds",
//    "controls": [{"name", "parent", "left", "top", "width", "height", "caption"}, ...],
//    "numbers": [{"name", "min", "max", "initial"}, ...],
//    "accessible": [{"name", "accessibleName", "description"}, ...],
//    "labels": [{"label", "control"}, ...],
//    "menu": {"copyPicture", "savePicture", "saveMeasurements", "measurementsFile",
//             "pictureFiles": {name: file name, ...}},
//    "tabOrder": [name, ...], "quantities": [caption, ...], "firstPlotted"}
std::string LayoutJson();
