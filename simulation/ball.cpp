#include "simulation/ball.h"

#include <cstdint>

#include "simulation/extended.h"

namespace {

// Decimal constants of the step, as the nearest extended values: 0.3 and
// 0.02 rounded to a 64-bit significand.
constexpr Extended kGravityPerLevel = MakeExtended(0x999999999999999a, -65);
constexpr Extended kFrictionPerLevel = MakeExtended(0xa3d70a3d70a3d70a, -69);

// Borders belong to the zone. The coordinates are unsigned: widening them
// without sign keeps a coordinate above 2^31 from turning negative.
bool InZone(const FrictionZone& zone, float x, float y) {
  return Extended(zone.Left) <= Wide(x) && Wide(x) <= Extended(zone.Right) && Extended(zone.Top) <= Wide(y) &&
         Wide(y) <= Extended(zone.Bottom);
}

// A slider level, exactly. Widened to 64 bits first: from a byte the
// compiler loads it with a 16-bit x87 load, which on some CPUs waits for the
// store before it long enough to cost a third of the step.
Extended Level(std::uint8_t level) { return static_cast<std::int64_t>(level); }

// Mirrors a coordinate at a wall limit; the limit stays extended.
float Mirror(Extended limit, float position) { return Store(limit * 2 - Wide(position)); }

}  // namespace

void TBall::Init(float x, float y, float vx, float vy, float radius, TColor farbe) {
  X = x;
  Y = y;
  Vx = vx;
  Vy = vy;
  Radius = radius;
  Farbe = farbe;
}

void TBall::Zeichnen(TCanvas& canvas) const {
  canvas.Brush.Color = Farbe;
  canvas.Ellipse(Round(Wide(X) - Wide(Radius)), Round(Wide(Y) - Wide(Radius)), Round(Wide(X) + Wide(Radius)),
                 Round(Wide(Y) + Wide(Radius)));
}

void TBall::Bewegen(const StepInputs& inputs) {
  // The zone is judged by where the ball starts the step.
  const float x0 = X;
  const float y0 = Y;

  const Extended g = Level(inputs.Settings.GravityLevel);
  Vy = Store(Wide(Vy) + (g * kGravityPerLevel) / 10);

  const bool friction = !inputs.Settings.ZoneSwitch || InZone(inputs.Zone, x0, y0);
  if (friction) {
    const Extended f = Level(inputs.Settings.FrictionLevel);
    const Extended k = 1 - (f * kFrictionPerLevel) / 10;
    Vx = Store(Wide(Vx) * k);
    Vy = Store(Wide(Vy) * k);
  }

  X = Store(Wide(X) + Wide(Vx));
  Y = Store(Wide(Y) + Wide(Vy));

  // Each wall is tested once, on the position as last stored, so an overshoot
  // at the right or bottom can still be caught by the opposite wall.
  const Extended r = Wide(Radius);
  const Extended right = (Extended(inputs.FieldWidth) - r) - 1;
  if (Wide(X) > right) {
    X = Mirror(right, X);
    Vx = -Vx;
  }
  const Extended left = r + 1;
  if (Wide(X) < left) {
    X = Mirror(left, X);
    Vx = -Vx;
  }
  const Extended bottom = (Extended(inputs.FieldHeight) - r) - 1;
  if (Wide(Y) > bottom) {
    Y = Mirror(bottom, Y);
    Vy = -Vy;
  }
  const Extended top = r + 1;
  if (Wide(Y) < top) {
    Y = Mirror(top, Y);
    Vy = -Vy;
  }
}
