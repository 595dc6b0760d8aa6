#pragma once

// A window shown full screen at the largest scale at which the whole of it
// fits. The toolkit gives the screen-wide window a size in window pixels,
// rounded from the screen's device pixels at that scale, and paints only
// those; at a scale where the rounding falls short (1920 / (1080 / 453) is
// 805.3 window pixels, painted on 1919 device columns) the screen's last
// column or row would show nothing of the window. So the scale is the
// largest at or below the fit at which the window pixels cover the screen's
// device pixels exactly: 2.3792 on 1920 x 1080 (807 x 454 window pixels)
// instead of 2.3841.
struct ScreenFit {
  double Scale = 1;
  int Width = 0, Height = 0;              // the screen in window pixels at Scale
  int WindowWidth = 0, WindowHeight = 0;  // the window fitted
  // The window's pixel (0, 0), centred in the screen's window pixels.
  int Left() const;
  int Top() const;
};

// The fit of a window of `width` x `height` window pixels on a screen of
// `deviceWidth` x `deviceHeight` device pixels; all four positive.
ScreenFit FitOnScreen(int deviceWidth, int deviceHeight, int width, int height);
