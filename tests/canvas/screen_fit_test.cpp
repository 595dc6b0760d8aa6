#include "canvas/screen_fit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/dimensions.h"

namespace {

using dimensions::kClientHeight;
using dimensions::kClientWidth;

TEST(ScreenFitTest, ProjectorScreenGetsTheLargestScaleWhoseWindowPixelsCoverIt) {
  const ScreenFit fit = FitOnScreen(1920, 1080, kClientWidth, kClientHeight);
  EXPECT_EQ(fit.Width, 807);
  EXPECT_EQ(fit.Height, 454);
  EXPECT_DOUBLE_EQ(fit.Scale, 1920.0 / 807);
  EXPECT_EQ(fit.Left(), 59);
  EXPECT_EQ(fit.Top(), 0);
}

// On every screen size: the window fits whole, the toolkit's rounding of the
// screen in window pixels gives back the sizes found, and those cover every
// device pixel of the screen (no column or row left unpainted), at a scale
// not far below the plain fit.
TEST(ScreenFitTest, EveryScreenIsCoveredExactly) {
  for (int deviceWidth = 640; deviceWidth <= 4000; deviceWidth += 7) {
    for (const int deviceHeight : {480, 600, 768, 800, 900, 1024, 1080, 1200, 1440, 1600, 2160}) {
      SCOPED_TRACE(testing::Message() << deviceWidth << "x" << deviceHeight);
      const ScreenFit fit = FitOnScreen(deviceWidth, deviceHeight, kClientWidth, kClientHeight);
      const double plain = std::min(deviceWidth / double(kClientWidth), deviceHeight / double(kClientHeight));
      ASSERT_GT(fit.Scale, 0);
      EXPECT_LE(fit.Scale, plain);
      EXPECT_GT(fit.Scale, plain * 0.98);
      EXPECT_GE(fit.Width, kClientWidth);
      EXPECT_GE(fit.Height, kClientHeight);
      EXPECT_EQ(std::lround(deviceWidth / fit.Scale), fit.Width);
      EXPECT_EQ(std::lround(deviceHeight / fit.Scale), fit.Height);
      EXPECT_GE(std::lround(fit.Width * fit.Scale), deviceWidth);
      EXPECT_GE(std::lround(fit.Height * fit.Scale), deviceHeight);
    }
  }
}

}  // namespace
