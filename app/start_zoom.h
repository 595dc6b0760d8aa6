#pragma once

#include <string_view>

// The window's scale at start-up, in percent of the size the screen gives it
// (its own factor, and QT_SCALE_FACTOR when set): for a projector. From 100 %
// up only, so that every picture pixel keeps at least one device pixel.
inline constexpr std::string_view kZoomOption = "--zoom";
inline constexpr int kMinZoomPercent = 100;
inline constexpr int kMaxZoomPercent = 400;

// Multiplies Qt's scale factor by percent / 100; 100 leaves everything as it
// is. Call before the application object exists, which reads the factor once.
void ZoomAtStart(int percent);

// Qt's scale factor for the whole program, as the application object read it
// (QT_SCALE_FACTOR, 1 when unset); after ZoomAtStart it holds the zoom.
double QtScaleFactorAtStart();
