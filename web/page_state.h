#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas/bitmap.h"
#include "canvas/device_pixels.h"
#include "common/layout.h"
#include "session/session.h"

// What the page's calls share: web/page_api.cpp holds those the page makes
// once or on a user's action, web/page_tick.cpp those of every tick. They
// are apart because the page's build makes the first small and the second
// fast (web/CMakeLists.txt).
namespace page {

// The page's one session, made when the module starts.
Session& S();

// What crosses to the page besides numbers: the device rectangle and the
// pixels of the last picture call, a UTF-16 text the page writes or reads,
// and a UTF-8 text for UTF8ToString. Buffers only; no state of the program.
struct Exchange {
  device_pixels::Rect Rect{};
  std::vector<std::uint32_t> Pixels;
  std::u16string Text;
  std::string Handed;
};
Exchange& X();

// Above this a picture's device pixels would not fit the page's memory.
constexpr double kMaxScale = 64;
inline bool ValidScale(double scale) { return scale > 0 && scale <= kMaxScale; }
inline bool ValidPicture(int picture) { return picture == 0 || picture == 1; }

inline SessionPicture PictureAt(int picture) {
  return picture == 0 ? SessionPicture::Spielfeld : SessionPicture::Diagramm;
}

// Where a picture lies in the window, in window pixels: the device-pixel
// rule counts from the window's edge.
inline constexpr layout::ClientPoint kOrigins[] = {layout::InClientArea("SpielfeldImage"),
                                                   layout::InClientArea("DiagrammImage")};
inline layout::ClientPoint Origin(int picture) { return kOrigins[picture]; }

// `area` of the bitmap whose pixel (0, 0) is window pixel `origin`, as
// ImageData's bytes, into X(); returns the number of pixels.
int RenderArea(const Bitmap& bitmap, layout::ClientPoint origin, double scale, const device_pixels::Rect& area);

}  // namespace page
