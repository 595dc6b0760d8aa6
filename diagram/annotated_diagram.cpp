#include "diagram/annotated_diagram.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "canvas/bitmap_font.h"
#include "canvas/color.h"
#include "common/tick_length.h"
#include "diagram/time_diagram.h"

namespace {

using bitmap_font::kLineHeight;
using bitmap_font::TextWidth;

constexpr int kPad = 4;
constexpr int kTickLength = 4;
constexpr int kLabelGap = 2;
// The value labels are a glyph high; this much room between two of them.
constexpr int kMinTickRows = 2 * kLineHeight + kLineHeight / 2;
// Digits stand on rows 0 … kBaseline of their cell; a label's middle.
constexpr int kDigitMiddle = bitmap_font::kBaseline / 2;
constexpr int kMillisecondsPerSecond = 1000;

// A number as the labels show it: at most `digits` significant digits, a
// decimal comma, the same text on every platform.
std::string Number(double value, int digits) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits).ptr;
  std::string number(text, end);
  std::replace(number.begin(), number.end(), '.', ',');
  return number;
}

// The smallest of 1, 2, 5 times a power of ten that leaves `minRows` rows
// between two marks. Powers of ten by products and quotients of whole
// numbers, which every platform rounds alike.
double TickStep(double valuePerRow, int minRows) {
  const double least = std::abs(valuePerRow) * minRows;
  for (int exponent = -6; exponent <= 12; ++exponent) {
    double power = 1;
    for (int i = 0; i < std::abs(exponent); ++i) power *= 10;
    if (exponent < 0) power = 1 / power;
    for (const int mantissa : {1, 2, 5}) {
      if (mantissa * power >= least) return mantissa * power;
    }
  }
  return least;
}

void Plot(Bitmap& bitmap, std::int32_t x, std::int32_t y) {
  if (bitmap.Contains(x, y)) bitmap.At(x, y) = clBlack;
}

void HorizontalLine(Bitmap& bitmap, std::int32_t x1, std::int32_t x2, std::int32_t y, int every = 1) {
  for (std::int32_t x = x1; x < x2; x += every) Plot(bitmap, x, y);
}

void VerticalLine(Bitmap& bitmap, std::int32_t x, std::int32_t y1, std::int32_t y2) {
  for (std::int32_t y = y1; y < y2; ++y) Plot(bitmap, x, y);
}

}  // namespace

std::vector<AxisTick> ValueTicks(Quantity quantity, int fieldWidth, int fieldHeight, int diagramHeight) {
  const DiagramScale scale = DiagramScaleOf(quantity, fieldWidth, fieldHeight, diagramHeight);
  const double step = TickStep(scale.ValuePerRow, kMinTickRows);
  const double atTop = scale.ValueAtRowZero;
  const double atBottom = scale.ValueAtRowZero + scale.ValuePerRow * diagramHeight;
  const double first = std::ceil(std::min(atTop, atBottom) / step);
  const double last = std::floor(std::max(atTop, atBottom) / step);

  std::vector<AxisTick> ticks;
  for (double k = first; k <= last; ++k) {
    const double value = k * step;
    const std::int32_t row =
        DiagramRow(quantity, BallShowing(quantity, static_cast<float>(value)), fieldWidth, fieldHeight, diagramHeight);
    if (row >= 0 && row <= diagramHeight) ticks.push_back({row, Number(value, 6)});
  }
  return ticks;
}

std::vector<AxisTick> TimeTicks(int diagramWidth) {
  std::vector<AxisTick> ticks;
  for (std::int32_t column = 0; column < diagramWidth; ++column) {
    const long long milliseconds = static_cast<long long>(column) * kTickMilliseconds;
    if (milliseconds % kMillisecondsPerSecond == 0) {
      ticks.push_back({column, std::to_string(milliseconds / kMillisecondsPerSecond)});
    }
  }
  return ticks;
}

std::string QuantityTitle(Quantity quantity) {
  return std::string(NamesOf(quantity).Caption) + " in " + std::string(NamesOf(quantity).Unit);
}

std::string RowScaleText(Quantity quantity, int fieldWidth, int fieldHeight, int diagramHeight) {
  const double perRow = DiagramScaleOf(quantity, fieldWidth, fieldHeight, diagramHeight).ValuePerRow;
  return "1 Zeile = " + Number(std::abs(perRow), 4) + " " + std::string(NamesOf(quantity).Unit);
}

std::string ColumnScaleText() {
  return "1 Spalte = " + Number(static_cast<double>(kTickMilliseconds) / kMillisecondsPerSecond, 4) + " s";
}

AnnotatedDiagram Annotate(const Bitmap& diagram, Quantity quantity, int fieldWidth, int fieldHeight) {
  const std::int32_t w = diagram.Width();
  const std::int32_t h = diagram.Height();
  const std::vector<AxisTick> valueTicks = ValueTicks(quantity, fieldWidth, fieldHeight, h);
  const std::vector<AxisTick> timeTicks = TimeTicks(w);
  const std::string title = QuantityTitle(quantity);
  const std::string rowScale = RowScaleText(quantity, fieldWidth, fieldHeight, h);
  const std::string columnScale = ColumnScaleText();
  const std::string timeAxis = "t in s";

  int labelsWidth = 0;
  for (const AxisTick& tick : valueTicks) labelsWidth = std::max(labelsWidth, TextWidth(tick.Label));
  // The frame lies one pixel outside the picture on every side.
  const std::int32_t left = kPad + labelsWidth + kLabelGap + kTickLength + 1;
  const std::int32_t top = kPad + kLineHeight + kPad + kDigitMiddle + 1;
  const std::int32_t frameRight = left + w;
  const std::int32_t frameBottom = top + h;
  const std::int32_t timeLabels = frameBottom + 1 + kTickLength + kLabelGap;
  const std::int32_t timeAxisLine = timeLabels + kLineHeight;
  const std::int32_t scaleLines = timeAxisLine + kLineHeight + kPad;
  const int widestText = std::max({TextWidth(title), TextWidth(rowScale), TextWidth(columnScale)});
  const std::int32_t width = std::max(frameRight + 1 + 2 * kTickLength + kPad, kPad + widestText + kPad);
  const std::int32_t height = scaleLines + 2 * kLineHeight + kPad;

  AnnotatedDiagram annotated{Bitmap(width, height, clWhite), left, top};
  Bitmap& out = annotated.Picture;
  for (std::int32_t y = 0; y < h; ++y)
    std::copy_n(diagram.Data() + static_cast<std::ptrdiff_t>(y) * w, w, out.Row(top + y) + left);

  HorizontalLine(out, left - 1, frameRight + 1, top - 1);
  HorizontalLine(out, left - 1, frameRight + 1, frameBottom);
  VerticalLine(out, left - 1, top - 1, frameBottom + 1);
  VerticalLine(out, frameRight, top - 1, frameBottom + 1);

  for (const AxisTick& tick : valueTicks) {
    const std::int32_t y = top + tick.At;
    HorizontalLine(out, left - 1 - kTickLength, left - 1, y);
    bitmap_font::DrawText(out, left - 1 - kTickLength - kLabelGap - TextWidth(tick.Label), y - kDigitMiddle, tick.Label,
                          clBlack);
  }
  // Zero, where it lies on the picture's rows: dotted on into the margin
  // beyond the frame, as the diagram dots its own zero line.
  const std::int32_t zero = DiagramRow(quantity, BallShowing(quantity, 0), fieldWidth, fieldHeight, h);
  if (zero >= 0 && zero <= h) HorizontalLine(out, frameRight + 2, frameRight + 1 + 2 * kTickLength, top + zero, 2);

  for (const AxisTick& tick : timeTicks) {
    const std::int32_t x = left + tick.At;
    VerticalLine(out, x, frameBottom + 1, frameBottom + 1 + kTickLength);
    bitmap_font::DrawText(out, x - TextWidth(tick.Label) / 2, timeLabels, tick.Label, clBlack);
  }
  bitmap_font::DrawText(out, frameRight - TextWidth(timeAxis), timeAxisLine, timeAxis, clBlack);
  bitmap_font::DrawText(out, kPad, kPad, title, clBlack);
  bitmap_font::DrawText(out, kPad, scaleLines, rowScale, clBlack);
  bitmap_font::DrawText(out, kPad, scaleLines + kLineHeight, columnScale, clBlack);
  return annotated;
}
