#pragma once

#include <QFont>
#include <QStringList>

// The window's font: "MS Sans Serif" at 11 pixels (8 points at 96 dpi). Where
// that family is missing the stand-ins take its place, the first installed
// one; without any of them the platform's sans serif does.
QFont WindowFont();
QStringList WindowFontStandIns();
