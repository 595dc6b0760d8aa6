#pragma once

#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/screen/device_pixels.h"
#include "app/screen/x11_screen_put.h"
#include "canvas/picture.h"

class QPainter;
class QPlatformWindow;

// Shows a picture of the run, its bitmap unscaled from the top-left corner (on a
// scaled screen: nearest neighbour at the exact factor, see device_pixels.h).
// Until the picture's first drawing access, and wherever the bitmap does not
// reach, the window's background shows.
//
// On the xcb platform what a handler drew goes straight from the bitmap to
// the window on the X server, converted only where it was marked; Qt's
// painting, and with it its backing store, serves exposes, and every other
// platform.
class PictureView : public QWidget {
  Q_OBJECT

 public:
  // The picture must outlive the view; it takes the view's size at each use.
  PictureView(::Picture& picture, QWidget* parent);
  ~PictureView() override;

  // The picture, sized to this control at the moment of the call.
  ::Picture& Picture();
  const ::Picture& Picture() const { return picture_; }

  // Brings what was drawn since the last call to the screen: put there at
  // once on the xcb platform, else a repaint of exactly that area scheduled.
  void RepaintMarked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The window's native window on the X server, when pixels can go there.
  X11ScreenPut* ScreenPut();
  // Sends what was put since the last call.
  void FlushScreen();
  // The device pixels of a rectangle of this view's pixels.
  device_pixels::Rect DeviceRect(const QRect& rect) const;
  // Converts the device pixels of `rect` (this view's pixels) a few window
  // rows at a time (device_pixels::ForEachStrip), so that no picture-sized
  // buffer is ever needed, and hands each strip to `use`.
  template <typename Use>
  void RenderStrips(const QRect& rect, std::size_t targetBytes, std::size_t maxBytes, Use use);
  // Puts what this view shows in `region` (its own pixels) to the X server.
  void PutToScreen(X11ScreenPut& put, const QRegion& region);
  void PaintBitmap(QPainter& painter, const QRect& rect);

  ::Picture& picture_;
  std::unique_ptr<X11ScreenPut> screenPut_;
  // The native window screenPut_ was made for, or tried for.
  const QPlatformWindow* screenPutFor_ = nullptr;
  // Qt's backing store lacks what went straight to the screen since the
  // last paint; an expose must repaint it before Qt shows it.
  bool backingStoreBehind_ = false;
  bool flushPending_ = false;
  // Pixels converted for the screen, a few rows at a time.
  std::vector<std::uint32_t> rows_;
};
