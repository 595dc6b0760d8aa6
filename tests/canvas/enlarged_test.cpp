#include "canvas/enlarged.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Three columns, two rows, every pixel its own colour: a block that took a
// neighbour's colour, or a row of blocks out of place, shows.
Bitmap Fixture() {
  Bitmap b(3, 2, clWhite);
  const TColor colors[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x000000, 0x123456, 0xFFFFFF};
  for (std::int32_t y = 0; y < 2; ++y) {
    for (std::int32_t x = 0; x < 3; ++x) b.At(x, y) = colors[y * 3 + x];
  }
  return b;
}

TEST(Enlarged, EveryPixelBecomesAnExactBlockOfItsColour) {
  const Bitmap small = Fixture();
  for (const int factor : kPictureScales) {
    const Bitmap large = Enlarged(small, factor);
    ASSERT_EQ(large.Width(), small.Width() * factor) << factor;
    ASSERT_EQ(large.Height(), small.Height() * factor) << factor;
    for (std::int32_t y = 0; y < large.Height(); ++y) {
      for (std::int32_t x = 0; x < large.Width(); ++x) {
        ASSERT_EQ(large.At(x, y), small.At(x / factor, y / factor)) << factor << "x at (" << x << ", " << y << ")";
      }
    }
  }
}

TEST(Enlarged, OnlyTheOfferedFactorsAreScales) {
  for (const int factor : {-1, 0, 3, 8}) EXPECT_FALSE(IsPictureScale(factor)) << factor;
  for (const int factor : kPictureScales) EXPECT_TRUE(IsPictureScale(factor)) << factor;
}

}  // namespace
