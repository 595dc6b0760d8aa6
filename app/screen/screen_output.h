#pragma once

#include <QRect>
#include <memory>

class Picture;
class QWidget;

// The way a picture view's pixels reach the screen. The view hands over the
// rectangles its handlers marked; each kind of screen brings them there in
// its own way, every device pixel showing the picture pixel beneath it.
class ScreenOutput {
 public:
  virtual ~ScreenOutput() = default;

  // Brings `rect` (the view's own pixels, within its bitmap) to the screen.
  virtual void Show(const QRect& rect) = 0;
};

// The output for `view` in its window as it is now: PutImage on X11, the
// view's own subsurfaces on Wayland, Qt's painting wherever neither can
// serve. The view and the picture must outlive it.
std::unique_ptr<ScreenOutput> MakeScreenOutput(QWidget& view, const Picture& picture);
