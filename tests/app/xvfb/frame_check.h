#pragma once
// Pixel checks on a grab of the main window's client area, shared by the
// out-of-process test and the measuring script. No X, no Qt: a grab is a
// plain array of 0xRRGGBB values, so the checks themselves can be tested.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "canvas/geometry.h"
#include "common/dimensions.h"
#include "run/new_run.h"

namespace xvfb {

struct Frame {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;  // row-major, 0xRRGGBB

  Frame() = default;
  Frame(int w, int h, std::uint32_t fill) : width(w), height(h), rgb(static_cast<std::size_t>(w) * h, fill) {}
  std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
  void set(int x, int y, std::uint32_t c) { rgb[static_cast<std::size_t>(y) * width + x] = c; }
};

using Box = PixelRect;  // right and bottom are exclusive

// Where the window puts things, in client coordinates.
namespace layout {
using namespace dimensions;
inline constexpr int clientWidth = kClientWidth;
inline constexpr int clientHeight = kClientHeight;
inline constexpr Box field{kFieldLeft, kFieldTop, kFieldLeft + kFieldWidth, kFieldTop + kFieldHeight};
inline constexpr Box diagram{kDiagramLeft, kDiagramTop, kDiagramLeft + kDiagramWidth, kDiagramTop + kDiagramHeight};
// Lies above the field's last column.
inline constexpr Box selector{kSelectorLeft, kSelectorTop, kSelectorLeft + kSelectorWidth,
                              kSelectorTop + kSelectorHeight};
inline constexpr int ballRadius = static_cast<int>(kBallRadius);
}  // namespace layout

inline constexpr std::uint32_t white = 0xFFFFFF;
inline constexpr std::uint32_t black = 0x000000;
inline constexpr std::uint32_t red = 0xFF0000;

// The bounding box of the red pixels in the field, if any.
std::optional<Box> findBall(const Frame& frame);

// Each function returns what is wrong; empty means the part looks right.
std::vector<std::string> checkSize(const Frame& frame);
// White field inside a black edge, one red disc with a black outline.
std::vector<std::string> checkField(const Frame& frame);
// White diagram holding a black y(t) curve that ends at the ball's height.
std::vector<std::string> checkDiagram(const Frame& frame);

enum class Parts { FieldOnly, FieldAndDiagram };
std::vector<std::string> checkFrame(const Frame& frame, Parts parts);

}  // namespace xvfb
