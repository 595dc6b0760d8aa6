#pragma once

#include <QWidget>
#include <optional>

// The width a control's caption needs in the control's font and the width
// the control gives it, in pixels. Nothing for a control without a caption.
struct CaptionRoom {
  int needed = 0;
  int available = 0;
  bool Fits() const { return needed <= available; }
};
std::optional<CaptionRoom> MeasureCaption(const QWidget& control);

// Condenses the font of each captioned control under `window` whose caption
// would be clipped, just enough that it fits. The layout and the font's
// family and height stay; in the design font nothing changes.
void CondenseCaptionsToFit(QWidget& window);
