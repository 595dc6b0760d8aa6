// The page's calls of every tick: the timer's tick and the pictures' device
// pixels. Arguments are checked as in web/page_api.cpp.

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>

#include "canvas/device_pixels.h"
#include "common/layout.h"
#include "session/session.h"
#include "web/page_state.h"

using namespace page;

int page::RenderArea(const Bitmap& bitmap, layout::ClientPoint origin, double scale, const device_pixels::Rect& area) {
  Exchange& x = X();
  x.Rect = area;
  x.Pixels.resize(static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(area.Height()));
  device_pixels::Render(bitmap, origin.X, origin.Y, scale, area, x.Pixels.data(), 0, PixelFormat::Abgr32);
  return static_cast<int>(x.Pixels.size());
}

extern "C" {

EMSCRIPTEN_KEEPALIVE void sf_flug_timer_timer() { S().FlugTimerTimer(); }

// The device pixels of picture 0 (field) or 1 (diagram) at `scale` that
// changed since the last call, or all of them when `whole` is set; then
// sf_area_* tell where they go and sf_area_pixels holds them. Returns the
// number of pixels.
EMSCRIPTEN_KEEPALIVE int sf_render(int picture, double scale, int whole) {
  if (!ValidPicture(picture) || !ValidScale(scale)) return 0;
  Picture& p = S().PictureOf(PictureAt(picture));
  p.Canvas();  // a picture shows white before its first drawing
  const PixelRect dirty = p.TakeDirty();
  const layout::ClientPoint origin = Origin(picture);
  const PixelRect logical = whole != 0 ? PixelRect{0, 0, p.Width(), p.Height()} : dirty;
  const device_pixels::Rect area =
      logical.Empty() ? device_pixels::Rect{}
                      : device_pixels::FromLogical(origin.X + logical.Left, origin.Y + logical.Top,
                                                   origin.X + logical.Right, origin.Y + logical.Bottom, scale);
  return RenderArea(*p.Bitmap(), origin, scale, area);
}

// Where the picture's device pixels begin, counted from the window's edge,
// and how many there are; -1 for a bad argument.
EMSCRIPTEN_KEEPALIVE int sf_device_left(int picture, double scale) {
  if (!ValidPicture(picture) || !ValidScale(scale)) return -1;
  return device_pixels::Edge(Origin(picture).X, scale);
}
EMSCRIPTEN_KEEPALIVE int sf_device_top(int picture, double scale) {
  if (!ValidPicture(picture) || !ValidScale(scale)) return -1;
  return device_pixels::Edge(Origin(picture).Y, scale);
}
EMSCRIPTEN_KEEPALIVE int sf_device_width(int picture, double scale) {
  if (!ValidPicture(picture) || !ValidScale(scale)) return -1;
  const int left = Origin(picture).X;
  return device_pixels::Edge(left + S().PictureOf(PictureAt(picture)).Width(), scale) -
         device_pixels::Edge(left, scale);
}
EMSCRIPTEN_KEEPALIVE int sf_device_height(int picture, double scale) {
  if (!ValidPicture(picture) || !ValidScale(scale)) return -1;
  const int top = Origin(picture).Y;
  return device_pixels::Edge(top + S().PictureOf(PictureAt(picture)).Height(), scale) - device_pixels::Edge(top, scale);
}

// The area of the last sf_render, relative to the picture's own first
// device pixel.
EMSCRIPTEN_KEEPALIVE int sf_area_left(int picture, double scale) {
  if (!ValidPicture(picture) || !ValidScale(scale)) return 0;
  return X().Rect.Left - sf_device_left(picture, scale);
}
EMSCRIPTEN_KEEPALIVE int sf_area_top(int picture, double scale) {
  if (!ValidPicture(picture) || !ValidScale(scale)) return 0;
  return X().Rect.Top - sf_device_top(picture, scale);
}
EMSCRIPTEN_KEEPALIVE int sf_area_width() { return X().Rect.Width(); }
EMSCRIPTEN_KEEPALIVE int sf_area_height() { return X().Rect.Height(); }
EMSCRIPTEN_KEEPALIVE std::uint32_t* sf_area_pixels() { return X().Pixels.data(); }

}  // extern "C"
