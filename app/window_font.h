#pragma once

#include <QFont>

// The window's font: "MS Sans Serif" at 11 pixels (8 points at 96 dpi). Where
// that family is missing a metric-compatible sans serif stands in.
QFont WindowFont();
