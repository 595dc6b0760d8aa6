// Random sequences of pen and brush settings and drawing calls, with any
// 32-bit coordinates, on a small bitmap of mixed colours. After every call the
// bitmap and the marked rectangle must equal what the per-pixel reference
// raster of the drawing rules gives.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "canvas/canvas.h"
#include "draw_case.h"
#include "ground.h"
#include "reference_raster.h"

namespace {

// Also scales Coordinate's near range: -2 * 48 .. 3 * 48 is -96 .. 144, so figures can start and
// end well outside the bitmap on either side.
constexpr std::int32_t kMaxSide = 48;
constexpr int kMaxCalls = 24;
// Lines are modelled stamp by stamp, so their pen stays this wide at most;
// figures take any width.
constexpr std::int32_t kMaxLinePen = 2 * kMaxSide;

// Ends in abort, which is how libFuzzer learns that the current input failed.
[[noreturn]] void Finding(const char* what, const canvas_test::Call& call, const TPen& pen) {
  std::fprintf(stderr, "%s: %s(%d, %d, %d, %d) pen width %d style %d mode %d colour %06X\n", what,
               canvas_test::ShapeName(call.What), call.X1, call.Y1, call.X2, call.Y2, pen.Width,
               static_cast<int>(pen.Style), static_cast<int>(pen.Mode), pen.Color);
  std::abort();
}

// Mostly near the bitmap, where the pixels are; sometimes anywhere.
std::int32_t Coordinate(FuzzedDataProvider& in) {
  // Cases 2 and 3 both fall to the default, so about half of the coordinates lie near the bitmap.
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return in.ConsumeIntegral<std::int32_t>();
    case 1:
      // The ends of the range and their neighbours, where adding one or subtracting two
      // coordinates would overflow 32 bits.
      return in.PickValueInArray({std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                                  std::numeric_limits<std::int32_t>::min() + 1,
                                  std::numeric_limits<std::int32_t>::max() - 1, 0, -1});
    default:
      return in.ConsumeIntegralInRange<std::int32_t>(-2 * kMaxSide, 3 * kMaxSide);
  }
}

std::int32_t PenWidth(FuzzedDataProvider& in) {
  // Zero and negative widths are wanted too: the canvas and the reference must agree on them.
  if (in.ConsumeBool()) return in.ConsumeIntegralInRange<std::int32_t>(-2, 8);
  return in.ConsumeIntegral<std::int32_t>();
}

// Compares as many pixels as `expected` holds, so it must cover the whole bitmap, row by row
// without gaps.
void ExpectSame(const Bitmap& bitmap, const std::vector<TColor>& expected, const canvas_test::Call& call,
                const TPen& pen) {
  const TColor* actual = bitmap.Data();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (actual[i] != expected[i]) Finding("pixel differs from the reference", call, pen);
  }
}

}  // namespace

// Bitmap, canvas and pen position live for one input only, so a failing input replays on its own.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::int32_t width = in.ConsumeIntegralInRange<std::int32_t>(1, kMaxSide);
  const std::int32_t height = in.ConsumeIntegralInRange<std::int32_t>(1, kMaxSide);
  Bitmap bitmap(width, height, clWhite);
  // On plain white, NOT XOR yields the pen's own colour just as copying does; a mixed ground tells
  // the two modes apart.
  canvas_test::FillMixed(bitmap, in.ConsumeIntegral<std::uint32_t>());
  TCanvas canvas(bitmap);
  // The expected pen position, tracked apart from the canvas; only MoveTo and LineTo change it.
  PixelPoint penPos{};

  // Once the bytes run out the provider returns the lowest value of each range, so further rounds
  // would only repeat case 0.
  for (int n = 0; n < kMaxCalls && in.remaining_bytes() > 0; ++n) {
    // Values 4 .. 7 reach the default, so about half of the rounds draw; pen and brush settings
    // last until a later round changes them.
    switch (in.ConsumeIntegralInRange(0, 7)) {
      case 0:  // pen
        canvas.Pen.Color = in.ConsumeIntegral<std::uint32_t>();
        canvas.Pen.Width = PenWidth(in);
        canvas.Pen.Style = in.ConsumeBool() ? psDot : psSolid;
        canvas.Pen.Mode = in.ConsumeBool() ? pmNotXor : pmCopy;
        break;
      case 1:  // brush
        canvas.Brush.Color = in.ConsumeIntegral<std::uint32_t>();
        canvas.Brush.Style = in.ConsumeBool() ? bsClear : bsSolid;
        break;
      case 2:  // a single pixel
      {
        const std::int32_t x = Coordinate(in);
        const std::int32_t y = Coordinate(in);
        const TColor color = in.ConsumeIntegral<std::uint32_t>();
        std::vector<TColor> expected = canvas_test::Snapshot(bitmap);
        // Stays empty for a pixel outside the bitmap, where SetPixel must neither paint nor mark.
        PixelRect mark{};
        if (bitmap.Contains(x, y)) {
          // Only the low 24 bits are kept: 0x12345678 is expected back as 0x345678.
          expected[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
              color & 0xFFFFFF;
          // Right and bottom are exclusive; x + 1 cannot overflow, as x lies inside the bitmap.
          mark = {x, y, x + 1, y + 1};
        }
        canvas.SetPixel(x, y, color);
        // Only labels a failure message: a single pixel has no shape of its own and is reported as
        // a rectangle.
        const canvas_test::Call call{canvas_test::Shape::kRectangle, x, y, x, y};
        ExpectSame(bitmap, expected, call, canvas.Pen);
        // Taken after each drawing call, so that the next comparison sees that call's mark alone.
        if (canvas.TakeDirty() != mark) Finding("SetPixel marked the wrong rectangle", call, canvas.Pen);
        if (canvas.Pixel(x, y) != (bitmap.Contains(x, y) ? std::optional<TColor>(color & 0xFFFFFF) : std::nullopt)) {
          Finding("Pixel does not read back what SetPixel wrote", call, canvas.Pen);
        }
        break;
      }
      case 3:  // MoveTo
        penPos = {Coordinate(in), Coordinate(in)};
        canvas.MoveTo(penPos.X, penPos.Y);
        if (!canvas.TakeDirty().Empty())
          Finding("MoveTo marked", {canvas_test::Shape::kLine, penPos.X, penPos.Y, 0, 0}, canvas.Pen);
        break;
      default:  // a figure or a line
      {
        const int kind = in.ConsumeIntegralInRange(0, 2);
        const canvas_test::Shape shape = kind == 0   ? canvas_test::Shape::kRectangle
                                         : kind == 1 ? canvas_test::Shape::kEllipse
                                                     : canvas_test::Shape::kLine;
        // Braces fix the order in which the coordinates are read, so an input always gives the
        // same call.
        canvas_test::Call call{shape, Coordinate(in), Coordinate(in), Coordinate(in), Coordinate(in)};
        if (shape == canvas_test::Shape::kLine) {
          // A line starts at the pen, so the first two coordinates read are replaced.
          call.X1 = penPos.X;
          call.Y1 = penPos.Y;
          // The lower width stays in the pen for later figures too, until the next pen round.
          if (canvas.Pen.Width > kMaxLinePen) canvas.Pen.Width = kMaxLinePen;
        }
        // Must come before the drawing: the reference starts from the bitmap's present pixels.
        const reference::Expected expected = reference::Paint(
            bitmap, canvas_test::ReferenceRoles(width, height, call, canvas.Pen), canvas.Pen, canvas.Brush);
        switch (shape) {
          case canvas_test::Shape::kRectangle:
            canvas.Rectangle(call.X1, call.Y1, call.X2, call.Y2);
            break;
          case canvas_test::Shape::kEllipse:
            canvas.Ellipse(call.X1, call.Y1, call.X2, call.Y2);
            break;
          case canvas_test::Shape::kLine:
            canvas.LineTo(call.X2, call.Y2);
            penPos = {call.X2, call.Y2};
            break;
        }
        ExpectSame(bitmap, expected.Pixels, call, canvas.Pen);
        if (canvas.TakeDirty() != expected.Dirty)
          Finding("marked rectangle differs from the reference", call, canvas.Pen);
        // Checked after figures as well, which must leave the pen where it was.
        if (canvas.PenPos() != penPos) Finding("pen position", call, canvas.Pen);
        break;
      }
    }
  }
  return 0;
}
