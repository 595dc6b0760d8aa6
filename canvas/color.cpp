#include "canvas/color.h"

namespace {

// One loop per format, so that each is a plain loop the compiler vectorises.
template <PixelFormat format>
void RowAs(const TColor* __restrict from, std::size_t count, std::uint32_t* __restrict out) {
  for (std::size_t i = 0; i < count; ++i) out[i] = OpaquePixel(from[i], format);
}

}  // namespace

void OpaquePixelRow(const TColor* from, std::size_t count, std::uint32_t* out, PixelFormat format) {
  if (format == PixelFormat::Abgr32) {
    RowAs<PixelFormat::Abgr32>(from, count, out);
  } else {
    RowAs<PixelFormat::Argb32>(from, count, out);
  }
}
