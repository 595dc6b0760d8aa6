#pragma once

// The program's fixed sizes, in pixels at 96 dpi. The core, the window, the
// tests and the benchmarks all take them from here.
namespace dimensions {

inline constexpr int kClientWidth = 688;
inline constexpr int kClientHeight = 453;
inline constexpr int kPanelHeight = 73;
inline constexpr int kWindowLeft = 250;
inline constexpr int kWindowTop = 107;

inline constexpr int kFieldLeft = 0;
inline constexpr int kFieldTop = kPanelHeight;
inline constexpr int kFieldWidth = 433;
inline constexpr int kFieldHeight = kClientHeight - kPanelHeight;  // 380

inline constexpr int kDiagramLeft = 432;
inline constexpr int kDiagramTop = 113;
inline constexpr int kDiagramWidth = 256;
inline constexpr int kDiagramHeight = 340;

inline constexpr int kSelectorLeft = 432;
inline constexpr int kSelectorTop = 74;
inline constexpr int kSelectorWidth = 257;
inline constexpr int kSelectorHeight = 34;

static_assert(kFieldHeight == 380);
static_assert(kDiagramTop + kDiagramHeight == kClientHeight && kDiagramLeft + kDiagramWidth == kClientWidth);

}  // namespace dimensions
