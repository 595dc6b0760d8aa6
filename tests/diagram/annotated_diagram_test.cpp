#include "diagram/annotated_diagram.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "canvas/bitmap_font.h"
#include "common/dimensions.h"
#include "diagram/time_diagram.h"
#include "run/run_state.h"
#include "simulation/random.h"

namespace {

using dimensions::kDiagramHeight;
using dimensions::kDiagramWidth;
using dimensions::kFieldHeight;
using dimensions::kFieldWidth;

std::vector<AxisTick> Ticks(std::vector<std::pair<std::int32_t, std::string>> rows) {
  std::vector<AxisTick> ticks;
  for (auto& [at, label] : rows) ticks.push_back({at, label});
  return ticks;
}

// Round values at the rows the diagram plots them: the rows are those of
// the curve's own table (vx +10 on 57, v 10 on 170, x 250 rounding down).
TEST(AnnotatedDiagram, ValueTicksAreRoundValuesOnTheirPlottedRows) {
  const struct {
    Quantity Plotted;
    std::vector<AxisTick> Expected;
  } cases[] = {
      {Quantity::X, Ticks({{24, "50"},
                           {68, "100"},
                           {112, "150"},
                           {156, "200"},
                           {199, "250"},
                           {243, "300"},
                           {287, "350"},
                           {331, "400"}})},
      {Quantity::Y,
       Ticks({{30, "50"}, {80, "100"}, {130, "150"}, {180, "200"}, {230, "250"}, {280, "300"}, {330, "350"}})},
      {Quantity::Vx, Ticks({{340, "-15"}, {283, "-10"}, {227, "-5"}, {170, "0"}, {113, "5"}, {57, "10"}, {0, "15"}})},
      {Quantity::Vy, Ticks({{0, "-15"}, {57, "-10"}, {113, "-5"}, {170, "0"}, {227, "5"}, {283, "10"}, {340, "15"}})},
      // Zero speed lies one below the last row, and is still marked.
      {Quantity::V, Ticks({{340, "0"},
                           {306, "2"},
                           {272, "4"},
                           {238, "6"},
                           {204, "8"},
                           {170, "10"},
                           {136, "12"},
                           {102, "14"},
                           {68, "16"},
                           {34, "18"},
                           {0, "20"}})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ValueTicks(c.Plotted, kFieldWidth, kFieldHeight, kDiagramHeight), c.Expected)
        << NamesOf(c.Plotted).Caption;
  }
}

// The scale is DiagramRow's mapping turned round: the value it gives for a
// row is plotted on that row, for every row of the picture.
TEST(AnnotatedDiagram, TheScaleReadsEveryRowBackToItself) {
  for (const QuantityNames& q : kQuantities) {
    const DiagramScale scale = DiagramScaleOf(q.Id, kFieldWidth, kFieldHeight, kDiagramHeight);
    for (std::int32_t row = 0; row <= kDiagramHeight; ++row) {
      const auto real = [](Ratio r) { return static_cast<double>(r.Numerator) / static_cast<double>(r.Denominator); };
      const float value = static_cast<float>(real(scale.ValueAtRowZero) + row * real(scale.ValuePerRow));
      ASSERT_EQ(DiagramRow(q.Id, BallShowing(q.Id, value), kFieldWidth, kFieldHeight, kDiagramHeight), row)
          << q.Caption << " value " << value;
    }
  }
}

TEST(AnnotatedDiagram, TimeTicksEverySecondFromTheSweepsStart) {
  std::vector<AxisTick> expected;
  for (int second = 0; second <= 12; ++second) expected.push_back({second * 20, std::to_string(second)});
  EXPECT_EQ(TimeTicks(kDiagramWidth), expected);
  EXPECT_EQ(ColumnScaleText(), "1 Spalte = 0,05 s");
}

TEST(AnnotatedDiagram, TitleAndScaleNameTheQuantityAndItsUnit) {
  const struct {
    Quantity Plotted;
    std::string Title, Scale;
  } cases[] = {
      {Quantity::X, "x(t) in px", "1 Zeile = 1,139 px"},
      {Quantity::Y, "y(t) in px", "1 Zeile = 1 px"},
      {Quantity::Vx, "vx(t) in px/Tick", "1 Zeile = 0,08824 px/Tick"},
      {Quantity::Vy, "vy(t) in px/Tick", "1 Zeile = 0,08824 px/Tick"},
      {Quantity::V, "v(t) in px/Tick", "1 Zeile = 0,05882 px/Tick"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QuantityTitle(c.Plotted), c.Title);
    EXPECT_EQ(RowScaleText(c.Plotted, kFieldWidth, kFieldHeight, kDiagramHeight), c.Scale);
  }
}

// Every text the annotation writes has its glyphs in the font.
TEST(AnnotatedDiagram, EveryTextHasItsGlyphs) {
  std::string all = ColumnScaleText() + "t in s";
  for (const QuantityNames& q : kQuantities) {
    all += QuantityTitle(q.Id) + RowScaleText(q.Id, kFieldWidth, kFieldHeight, kDiagramHeight);
    for (const AxisTick& tick : ValueTicks(q.Id, kFieldWidth, kFieldHeight, kDiagramHeight)) all += tick.Label;
  }
  for (const char c : all) EXPECT_TRUE(bitmap_font::HasGlyph(c)) << "'" << c << "'";
}

// The area of `b` from (x - 1, y - 1), one pixel around the text's cells,
// shows exactly the text and nothing else.
::testing::AssertionResult ShowsText(const Bitmap& b, std::int32_t x, std::int32_t y, const std::string& text) {
  const int width = bitmap_font::TextWidth(text) + 2;
  const int height = bitmap_font::kGlyphHeight + 2;
  Bitmap alone(width, height, clWhite);
  bitmap_font::DrawText(alone, 1, 1, text, clBlack);
  for (std::int32_t dy = 0; dy < height; ++dy) {
    for (std::int32_t dx = 0; dx < width; ++dx) {
      const std::int32_t px = x - 1 + dx, py = y - 1 + dy;
      if (!b.Contains(px, py) || b.At(px, py) != alone.At(dx, dy)) {
        return ::testing::AssertionFailure()
               << "'" << text << "' at (" << x << ", " << y << "): pixel (" << px << ", " << py << ")";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// A real diagram: a vx(t) sweep with its zero line, or y(t) without.
Bitmap Diagram(Quantity plotted) {
  RunState run;
  RandomGenerator random(3);
  run.StartNewRun(NewRunSettings{}, random);
  for (int t = 0; t < 200; ++t) run.Tick(StepSettings{}, plotted);
  return *run.Diagramm.Bitmap();
}

TEST(AnnotatedDiagram, ThePictureUnchangedInAFrameWithItsMarksAndLabels) {
  for (const Quantity plotted : {Quantity::Vx, Quantity::Y, Quantity::V}) {
    SCOPED_TRACE(std::string(NamesOf(plotted).Caption));
    const Bitmap diagram = Diagram(plotted);
    const AnnotatedDiagram a = Annotate(diagram, plotted, kFieldWidth, kFieldHeight);
    const Bitmap& b = a.Picture;
    const std::int32_t left = a.DiagramLeft, top = a.DiagramTop;
    const std::int32_t right = left + kDiagramWidth, bottom = top + kDiagramHeight;

    for (std::int32_t y = 0; y < kDiagramHeight; ++y) {
      for (std::int32_t x = 0; x < kDiagramWidth; ++x) {
        ASSERT_EQ(b.At(left + x, top + y), diagram.At(x, y)) << "diagram pixel (" << x << ", " << y << ")";
      }
    }
    for (std::int32_t x = left - 1; x <= right; ++x) {
      ASSERT_EQ(b.At(x, top - 1), clBlack) << x;
      ASSERT_EQ(b.At(x, bottom), clBlack) << x;
    }
    for (std::int32_t y = top - 1; y <= bottom; ++y) {
      ASSERT_EQ(b.At(left - 1, y), clBlack) << y;
      ASSERT_EQ(b.At(right, y), clBlack) << y;
    }

    // Each value mark touches the frame at its row, its label right-aligned
    // before it with the digits' middle on the row.
    for (const AxisTick& tick : ValueTicks(plotted, kFieldWidth, kFieldHeight, kDiagramHeight)) {
      EXPECT_EQ(b.At(left - 2, top + tick.At), clBlack) << tick.Label;
      EXPECT_EQ(b.At(left - 5, top + tick.At), clBlack) << tick.Label;
      EXPECT_EQ(b.At(left - 6, top + tick.At), clWhite) << tick.Label;
      EXPECT_TRUE(ShowsText(b, left - 7 - bitmap_font::TextWidth(tick.Label), top + tick.At - 3, tick.Label));
    }
    // Each second's mark hangs from the frame, its label centred under it.
    for (const AxisTick& tick : TimeTicks(kDiagramWidth)) {
      for (std::int32_t y = bottom + 1; y <= bottom + 4; ++y) EXPECT_EQ(b.At(left + tick.At, y), clBlack) << tick.Label;
      EXPECT_EQ(b.At(left + tick.At, bottom + 5), clWhite) << tick.Label;
      EXPECT_TRUE(ShowsText(b, left + tick.At - bitmap_font::TextWidth(tick.Label) / 2, bottom + 7, tick.Label));
    }
    EXPECT_TRUE(ShowsText(b, 4, 4, QuantityTitle(plotted)));
    EXPECT_TRUE(ShowsText(b, right - bitmap_font::TextWidth("t in s"), bottom + 17, "t in s"));
    const std::int32_t scales = bottom + 31;
    EXPECT_TRUE(ShowsText(b, 4, scales, RowScaleText(plotted, kFieldWidth, kFieldHeight, kDiagramHeight)));
    EXPECT_TRUE(ShowsText(b, 4, scales + bitmap_font::kLineHeight, ColumnScaleText()));
    EXPECT_EQ(b.Height(), scales + 2 * bitmap_font::kLineHeight + 4);

    // The zero line goes on, dotted, beyond the frame where zero lies on the
    // picture's rows (vx on 170, v on the frame's bottom); y's zero lies
    // above the picture and has none.
    for (std::int32_t y = 0; y < b.Height(); ++y) {
      for (std::int32_t x = right + 1; x < b.Width(); ++x) {
        const bool zeroRow = (plotted == Quantity::Vx && y == top + 170) || (plotted == Quantity::V && y == bottom);
        const bool dot = zeroRow && x >= right + 2 && x < right + 9 && (x - right) % 2 == 0;
        ASSERT_EQ(b.At(x, y), dot ? clBlack : clWhite) << "(" << x << ", " << y << ")";
      }
    }
  }
}

}  // namespace
