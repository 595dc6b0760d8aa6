#pragma once

#include <array>

#include "common/dimensions.h"
#include "common/layout.h"
#include "run/new_run.h"

// The values a run can start from, given or drawn, as the command line and
// a lesson link accept them: each start value (X, Y, Vx, Vy) and each
// border of a zone (L, T, R, B), borders included.
struct ValueRange {
  int Min = 0;
  int Max = 0;
};

namespace start_ranges_detail {
// A drawn centre may lie one pixel nearer the low wall than a typed one;
// drawn velocities lie in the spin edits' range.
constexpr ValueRange Either(std::string_view spinEdit, ValueRange drawn) {
  const layout::NumberRange typed = layout::Numbers(spinEdit);
  return {typed.Min < drawn.Min ? typed.Min : drawn.Min, typed.Max > drawn.Max ? typed.Max : drawn.Max};
}
constexpr ValueRange Typed(std::string_view spinEdit) {
  const layout::NumberRange typed = layout::Numbers(spinEdit);
  return {typed.Min, typed.Max};
}
}  // namespace start_ranges_detail

inline constexpr std::array<ValueRange, 4> kStartValueRanges = {
    start_ranges_detail::Either("XposSpinEdit", {kDrawnStartMin, DrawnStartMax(dimensions::kFieldWidth)}),
    start_ranges_detail::Either("YposSpinEdit", {kDrawnStartMin, DrawnStartMax(dimensions::kFieldHeight)}),
    start_ranges_detail::Typed("VxSpinEdit"),
    start_ranges_detail::Typed("VySpinEdit"),
};
inline constexpr std::array<ValueRange, 4> kZoneBorderRanges = {
    ValueRange{0, dimensions::kFieldWidth - 1}, ValueRange{0, dimensions::kFieldHeight - 1},
    ValueRange{0, dimensions::kFieldWidth - 1}, ValueRange{0, dimensions::kFieldHeight - 1}};
