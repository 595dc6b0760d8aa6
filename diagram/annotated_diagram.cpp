/*
 * Frames a finished diagram bitmap with tick marks, labels, a title and two lines giving its
 * scale, on a larger white bitmap. Tick values are worked out in integers as a decimal number,
 * which goes to text for the label and to a float only to find its row. That row comes from the
 * same mapping as the zero line's, so marks and zero agree. The ticks and texts must be ready
 * before anything is drawn, since their widths set the margins and the new bitmap's size.
 */
#include "diagram/annotated_diagram.h"

#include <algorithm>
#include <cstddef>

#include "canvas/bitmap_font.h"
#include "canvas/color.h"
#include "common/tick_length.h"
#include "diagram/time_diagram.h"

namespace {

using bitmap_font::kLineHeight;
using bitmap_font::TextWidth;

// In pixels, like the two lengths below; the margins in Annotate are sums of these, so a change
// here moves the whole layout.
constexpr int kPad = 4;
constexpr int kTickLength = 4;
constexpr int kLabelGap = 2;
// The value labels are a glyph high; this much room between two of them.
constexpr int kMinTickRows = 2 * kLineHeight + kLineHeight / 2;
// Digits stand on rows 0 … kBaseline of their cell; a label's middle.
constexpr int kDigitMiddle = bitmap_font::kBaseline / 2;
constexpr int kMillisecondsPerSecond = 1000;

// Labels are worked out in whole numbers, so that every platform writes
// the same digits.
std::int64_t PowerOfTen(int exponent) {
  // An exponent of zero or less gives 1, so callers negate a negative exponent first. The result
  // fits up to 10^18.
  std::int64_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// Rounded down and up, for a positive divisor.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && a < 0 ? 1 : 0); }
// Integer division truncates towards zero, so only a positive inexact quotient needs the extra
// one: 7 / 2 becomes 4, while -7 / 2 is already -3.
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return a / b + (a % b != 0 && a > 0 ? 1 : 0); }

// Digits x 10^Exponent, exactly.
struct Decimal {
  // The form is not unique: 5000 x 10^-5 and 5 x 10^-2 are the same value, and Text writes both as
  // "0,05".
  std::int64_t Digits = 0;
  int Exponent = 0;
};

// As the labels show it: a decimal comma, no trailing zeros after it.
std::string Text(Decimal d) {
  if (d.Exponent >= 0) return std::to_string(d.Digits * PowerOfTen(d.Exponent));
  const int places = -d.Exponent;
  std::string digits = std::to_string(d.Digits < 0 ? -d.Digits : d.Digits);
  // Zeros in front leave at least one digit before the comma: 5 x 10^-2 becomes "005", which
  // splits into "0" and "05".
  if (static_cast<int>(digits.size()) <= places) digits.insert(0, places + 1 - digits.size(), '0');
  std::string whole = digits.substr(0, digits.size() - places);
  std::string fraction = digits.substr(digits.size() - places);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return (d.Digits < 0 ? "-" : "") + whole + (fraction.empty() ? "" : "," + fraction);
}

// A positive fraction to `digits` significant digits, halves rounded up.
Decimal Significant(Ratio r, int digits) {
  // The smallest whole number with `digits` digits, 1000 for four. The loop shifts the fraction by
  // one decimal place at a time until its whole part reaches this.
  const std::int64_t least = PowerOfTen(digits - 1);
  for (int places = -digits; places <= 2 * digits + 6; ++places) {
    const std::int64_t numerator = places >= 0 ? r.Numerator * PowerOfTen(places) : r.Numerator;
    const std::int64_t denominator = places >= 0 ? r.Denominator : r.Denominator * PowerOfTen(-places);
    if (numerator / denominator < least) continue;
    // Adding half the denominator before dividing, with both sides doubled to stay whole, rounds
    // halves up.
    std::int64_t rounded = (2 * numerator + denominator) / (2 * denominator);
    int exponent = -places;
    // Rounding can add a digit: 9999,6 becomes 10000, which is kept as 1000 with the exponent one
    // higher.
    if (rounded == least * 10) {
      rounded /= 10;
      ++exponent;
    }
    return {rounded, exponent};
  }
  // A fraction too small for the places tried, zero included, comes out as 0.
  return {};
}

// The smallest of 1, 2, 5 times a power of ten that leaves `minRows` rows
// between two marks.
Decimal TickStep(Ratio perRow, int minRows) {
  // The sign only tells whether values grow up or down the rows, so the distance ignores it.
  const std::int64_t need = (perRow.Numerator < 0 ? -perRow.Numerator : perRow.Numerator) * minRows;
  for (int exponent = -6; exponent <= 12; ++exponent) {
    for (const int mantissa : {1, 2, 5}) {
      // Compares step / perRow >= minRows multiplied out, to stay in whole numbers. With 1/4 per
      // row and 30 rows, 5 gives only 20 rows and 10 gives 40, so the step is 10.
      const bool enough = exponent >= 0 ? mantissa * PowerOfTen(exponent) * perRow.Denominator >= need
                                        : mantissa * perRow.Denominator >= need * PowerOfTen(-exponent);
      if (enough) return {mantissa, exponent};
    }
  }
  return {1, 12};
}

// How many steps a value is, rounded down or up.
std::int64_t Steps(Ratio value, Decimal step, bool up) {
  std::int64_t numerator = value.Numerator;
  // The divisor stays positive, as FloorDiv and CeilDiv need, as long as the value's denominator
  // is. 7/3 in steps of 0,5 is 70/15, so 4 rounded down and 5 rounded up.
  std::int64_t denominator = value.Denominator * step.Digits;
  if (step.Exponent >= 0) {
    denominator *= PowerOfTen(step.Exponent);
  } else {
    numerator *= PowerOfTen(-step.Exponent);
  }
  return up ? CeilDiv(numerator, denominator) : FloorDiv(numerator, denominator);
}

// The nearest float, by one correctly rounded division.
float Nearest(Decimal d) {
  return static_cast<float>(d.Exponent >= 0 ? static_cast<double>(d.Digits * PowerOfTen(d.Exponent))
                                            : static_cast<double>(d.Digits) / PowerOfTen(-d.Exponent));
}

void Plot(Bitmap& bitmap, std::int32_t x, std::int32_t y) {
  // Pixels outside the bitmap are dropped, so the line helpers need no clipping of their own.
  if (bitmap.Contains(x, y)) bitmap.At(x, y) = clBlack;
}

// x2 itself is not drawn; `every` = 2 makes the line dotted.
void HorizontalLine(Bitmap& bitmap, std::int32_t x1, std::int32_t x2, std::int32_t y, int every = 1) {
  for (std::int32_t x = x1; x < x2; x += every) Plot(bitmap, x, y);
}

void VerticalLine(Bitmap& bitmap, std::int32_t x, std::int32_t y1, std::int32_t y2) {
  for (std::int32_t y = y1; y < y2; ++y) Plot(bitmap, x, y);
}

}  // namespace

std::vector<AxisTick> ValueTicks(Quantity quantity, int fieldWidth, int fieldHeight, int diagramHeight) {
  const DiagramScale scale = DiagramScaleOf(quantity, fieldWidth, fieldHeight, diagramHeight);
  const Decimal step = TickStep(scale.ValuePerRow, kMinTickRows);
  const Ratio top = scale.ValueAtRowZero;
  // top + diagramHeight * ValuePerRow as one fraction. From 10 with -1/4 per row, 40 rows down is
  // (40 - 40) / 4 = 0.
  const Ratio bottom = {top.Numerator * scale.ValuePerRow.Denominator +
                            std::int64_t{diagramHeight} * scale.ValuePerRow.Numerator * top.Denominator,
                        top.Denominator * scale.ValuePerRow.Denominator};
  const bool downwards = scale.ValuePerRow.Numerator > 0;
  // Rounding inwards at both ends keeps the marks within the diagram's range. They are multiples
  // of the step, so zero is one of them whenever the range holds it.
  const std::int64_t first = Steps(downwards ? top : bottom, step, true);
  const std::int64_t last = Steps(downwards ? bottom : top, step, false);

  std::vector<AxisTick> ticks;
  for (std::int64_t k = first; k <= last; ++k) {
    const Decimal value{k * step.Digits, step.Exponent};
    const std::int32_t row =
        DiagramRow(quantity, BallShowing(quantity, Nearest(value)), fieldWidth, fieldHeight, diagramHeight);
    // Row diagramHeight is just below the picture's last row, where Annotate draws the frame's
    // lower line, so a mark there still counts.
    if (row >= 0 && row <= diagramHeight) ticks.push_back({row, Text(value)});
  }
  return ticks;
}

std::vector<AxisTick> TimeTicks(int diagramWidth) {
  std::vector<AxisTick> ticks;
  for (std::int32_t column = 0; column < diagramWidth; ++column) {
    // A column is one tick, so with 50 ms the columns 0, 20 and 40 are labelled 0, 1 and 2.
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
  Ratio perRow = DiagramScaleOf(quantity, fieldWidth, fieldHeight, diagramHeight).ValuePerRow;
  // Significant takes positive fractions only.
  if (perRow.Numerator < 0) perRow.Numerator = -perRow.Numerator;
  return "1 Zeile = " + Text(Significant(perRow, 4)) + " " + std::string(NamesOf(quantity).Unit);
}

std::string ColumnScaleText() {
  // 50/1000 becomes 5000 x 10^-5, written as "0,05".
  return "1 Spalte = " + Text(Significant({kTickMilliseconds, kMillisecondsPerSecond}, 4)) + " s";
}

// The quantity and field size must be those the diagram was drawn with, as the marks are computed
// from them and not read from the picture.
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
  // kDigitMiddle leaves room for the upper half of a label at row 0, which would otherwise run
  // into the space under the title.
  const std::int32_t top = kPad + kLineHeight + kPad + kDigitMiddle + 1;
  const std::int32_t frameRight = left + w;
  const std::int32_t frameBottom = top + h;
  const std::int32_t timeLabels = frameBottom + 1 + kTickLength + kLabelGap;
  const std::int32_t timeAxisLine = timeLabels + kLineHeight;
  const std::int32_t scaleLines = timeAxisLine + kLineHeight + kPad;
  const int widestText = std::max({TextWidth(title), TextWidth(rowScale), TextWidth(columnScale)});
  // Whichever is wider decides: the frame with the zero line's dots to its right, or the longest
  // line of text.
  const std::int32_t width = std::max(frameRight + 1 + 2 * kTickLength + kPad, kPad + widestText + kPad);
  const std::int32_t height = scaleLines + 2 * kLineHeight + kPad;

  AnnotatedDiagram annotated{Bitmap(width, height, clWhite), left, top};
  Bitmap& out = annotated.Picture;
  // Copied row by row, because the rows of the two bitmaps differ in width.
  for (std::int32_t y = 0; y < h; ++y)
    std::copy_n(diagram.Data() + static_cast<std::ptrdiff_t>(y) * w, w, out.Row(top + y) + left);

  // The ends are exclusive, hence the + 1 that closes the corners. With left = 40 and w = 100 the
  // picture fills columns 40 to 139 and the frame stands on 39 and 140.
  HorizontalLine(out, left - 1, frameRight + 1, top - 1);
  HorizontalLine(out, left - 1, frameRight + 1, frameBottom);
  VerticalLine(out, left - 1, top - 1, frameBottom + 1);
  VerticalLine(out, frameRight, top - 1, frameBottom + 1);

  for (const AxisTick& tick : valueTicks) {
    const std::int32_t y = top + tick.At;
    HorizontalLine(out, left - 1 - kTickLength, left - 1, y);
    // Right-aligned against the marks, and raised so that the digits' middle is level with the
    // mark.
    bitmap_font::DrawText(out, left - 1 - kTickLength - kLabelGap - TextWidth(tick.Label), y - kDigitMiddle, tick.Label,
                          clBlack);
  }
  // Zero, where it lies on the picture's rows: dotted on into the margin
  // beyond the frame, as the diagram dots its own zero line.
  const std::int32_t zero = DiagramRow(quantity, BallShowing(quantity, 0), fieldWidth, fieldHeight, h);
  // Starting at frameRight + 2 leaves one white pixel beside the frame; a kTickLength of 4 gives
  // four dots.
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
