#pragma once

#include <string>

#include "common/language.h"

// The window's tables (common/layout.h, diagram/quantity.h, the pace's
// menu entries and commands, run/run_pace.h) as one JSON object, its texts
// in `language`, from which the page lays itself out:
//   {"language": "de" or "en", "decimalMark", "caption", "width", "height",
//    "look": {"fontPixels", "itemIndent", "lineHeight", "groupFrameTop", "selectorItemTop", "spinArrowsWidth"},
//    "controls": [{"name", "parent", "left", "top", "width", "height", "caption"}, ...],
//    "numbers": [{"name", "min", "max", "initial"}, ...],
//    "accessible": [{"name", "accessibleName"}, ...],
//    "labels": [{"label", "control"}, ...],
//    "menu": {"copyPicture", "savePicture", "saveMeasurements", "measurementsFile",
//             "pictureFiles": {name: file name, ...}, "singleStep", "slowMotion", "help"},
//    "texts": {"clipboardUnavailable", "clipboardRefused", "pointer", "seedAbout", "seedHint",
//              "helpTitle", "cancel", "close"}: "{}" stands for a value,
//    "paceCommands": {"pauseOrResume", "singleStep", "slowMotion"}: their numbers,
//    "paceKeys": [{"command", "code"}, ...], "picturePaceKeys": [{"command", "key"}, ...], "paceKeysHint",
//    "tabOrder": [name, ...], "quantities": [caption, ...], "firstPlotted"}
std::string LayoutJson(Language language = Language::German);
