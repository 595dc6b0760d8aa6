#include "canvas/color.h"

void OpaqueArgbRow(const TColor* __restrict from, std::size_t count, std::uint32_t* __restrict out) {
  for (std::size_t i = 0; i < count; ++i) out[i] = OpaqueArgb(from[i]);
}
