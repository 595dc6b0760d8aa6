// Bewegen with any float bit patterns and any levels, zone and field size,
// then the drawing and the diagram of the ball it leaves. The sanitizers
// judge the arithmetic; Round is held to its contract on the values the ball
// hands it, and the diagram rows to their ranges.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "canvas/bitmap.h"
#include "canvas/canvas.h"
#include "canvas/picture.h"
#include "common/dimensions.h"
#include "diagram/quantity.h"
#include "diagram/time_diagram.h"
#include "simulation/ball.h"
#include "simulation/extended.h"

namespace {

float AnyFloat(FuzzedDataProvider& in) {
  const std::uint32_t bits = in.ConsumeIntegral<std::uint32_t>();
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

std::uint8_t Level(FuzzedDataProvider& in) {
  // The sliders give 0 .. 10; the step must hold up for any level as well.
  return in.ConsumeBool() ? in.ConsumeIntegralInRange<std::uint8_t>(0, 10) : in.ConsumeIntegral<std::uint8_t>();
}

[[noreturn]] void Finding(const char* what, long double e, std::int32_t got) {
  std::fprintf(stderr, "%s: Round(%.21Lg) = %d\n", what, e, got);
  std::abort();
}

// Round: NaN gives 0; beyond the 32-bit range it saturates; otherwise it is
// the nearest integer, a tie going to the even one.
void CheckRound(long double e) {
  const std::int32_t r = Round(e);
  if (std::isnan(e)) {
    if (r != 0) Finding("NaN", e, r);
    return;
  }
  constexpr long double kMin = std::numeric_limits<std::int32_t>::min();
  constexpr long double kMax = std::numeric_limits<std::int32_t>::max();
  if (e >= kMax) {
    if (r != std::numeric_limits<std::int32_t>::max()) Finding("above the range", e, r);
    return;
  }
  if (e <= kMin) {
    if (r != std::numeric_limits<std::int32_t>::min()) Finding("below the range", e, r);
    return;
  }
  const long double distance = std::fabs(e - static_cast<long double>(r));
  if (distance > 0.5L) Finding("not the nearest integer", e, r);
  if (distance == 0.5L && r % 2 != 0) Finding("a tie not rounded to even", e, r);
}

// In the standard field a centre within the wall limits, and speeds within
// the diagram's scale, plot inside the diagram's ranges: x(t) from -2 to 342
// and y(t) from 1 to 339 (shifted up 20), the velocities within 0 .. height.
void CheckRows(const TBall& ball) {
  using dimensions::kDiagramHeight;
  using dimensions::kFieldHeight;
  using dimensions::kFieldWidth;
  const auto row = [&](Quantity q) { return DiagramRow(q, ball, kFieldWidth, kFieldHeight, kDiagramHeight); };
  const auto expectWithin = [](const char* what, std::int32_t r, std::int32_t low, std::int32_t high) {
    if (r < low || r > high) {
      std::fprintf(stderr, "%s row %d outside %d .. %d\n", what, r, low, high);
      std::abort();
    }
  };
  if (ball.X >= 21 && ball.X <= 412) expectWithin("x(t)", row(Quantity::X), -2, 342);
  if (ball.Y >= 21 && ball.Y <= 359) expectWithin("y(t)", row(Quantity::Y), 1, 339);
  if (std::fabs(ball.Vx) <= 15) expectWithin("vx(t)", row(Quantity::Vx), 0, kDiagramHeight);
  if (std::fabs(ball.Vy) <= 15) expectWithin("vy(t)", row(Quantity::Vy), 0, kDiagramHeight);
  if (std::hypot(Wide(ball.Vx), Wide(ball.Vy)) <= 20) expectWithin("v(t)", row(Quantity::V), 0, kDiagramHeight);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  TBall ball;
  ball.Init(AnyFloat(in), AnyFloat(in), AnyFloat(in), AnyFloat(in), in.ConsumeBool() ? 20.0f : AnyFloat(in),
            in.ConsumeIntegral<std::uint32_t>());
  StepInputs inputs;
  inputs.Settings.GravityLevel = Level(in);
  inputs.Settings.FrictionLevel = Level(in);
  inputs.Settings.ZoneSwitch = in.ConsumeBool();
  inputs.Zone = {in.ConsumeIntegral<std::uint32_t>(), in.ConsumeIntegral<std::uint32_t>(),
                 in.ConsumeIntegral<std::uint32_t>(), in.ConsumeIntegral<std::uint32_t>()};
  if (in.ConsumeBool()) {
    inputs.FieldWidth = in.ConsumeIntegral<int>();
    inputs.FieldHeight = in.ConsumeIntegral<int>();
  }

  const int steps = in.ConsumeIntegralInRange(1, 8);
  Bitmap field(64, 48, clWhite);
  TCanvas canvas(field);
  canvas.Pen = {clBlack, 2, psSolid, pmNotXor};
  Picture diagram(64, 85);
  std::uint32_t diagrammX = in.ConsumeIntegral<std::uint32_t>();
  const int quantity = in.ConsumeIntegralInRange(-1, kQuantityCount);
  for (int i = 0; i < steps; ++i) {
    ball.Bewegen(inputs);
    for (const long double e :
         {Wide(ball.X) - Wide(ball.Radius), Wide(ball.X) + Wide(ball.Radius), Wide(ball.Y) - Wide(ball.Radius),
          Wide(ball.Y) + Wide(ball.Radius), Wide(ball.X), Wide(ball.Y)}) {
      CheckRound(e);
    }
    ball.Zeichnen(canvas);
    CheckRows(ball);
    DiagrammZeichnen(diagram, diagrammX, QuantityAtItem(quantity), ball, inputs.FieldWidth, inputs.FieldHeight);
  }
  return 0;
}
