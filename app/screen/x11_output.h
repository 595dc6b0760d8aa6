#pragma once

#include <QObject>
#include <QRegion>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/screen/screen_output.h"
#include "app/screen/view_placement.h"
#include "app/screen/x11_screen_put.h"

class Picture;
class QWidget;

// On X11: what a handler drew goes from the bitmap straight to the window on
// the X server, converted only where it was marked, and is sent once the
// handlers are done. Qt's painting serves the exposes; since its backing
// store lacks what went past it, the view is repainted before Qt answers one.
class X11Output final : public QObject, public ScreenOutput {
 public:
  // Null unless the view's window takes 32-bit words 0x00RRGGBB.
  static std::unique_ptr<X11Output> For(QWidget& view, const Picture& picture);
  void Show(const QRect& rect) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  X11Output(QWidget& view, const Picture& picture, std::unique_ptr<X11ScreenPut> put);
  // Puts `rect` (the view's pixels, within the bitmap) to the window.
  void Put(const QRect& rect, const ViewPlacement& placement);
  void Flush();

  QWidget& view_;
  const Picture& picture_;
  std::unique_ptr<X11ScreenPut> put_;
  bool backingStoreBehind_ = false;
  bool flushPending_ = false;
  // The view's visible region, kept until something can have changed it.
  QRegion visible_;
  bool visibleKnown_ = false;
  // Pixels converted for the screen, a few rows at a time.
  std::vector<std::uint32_t> rows_;
};
