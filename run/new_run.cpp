#include "run/new_run.h"

#include <cstdint>
#include <utility>

namespace {

StartValues DrawStartValues(RandomSource& random, int fieldWidth, int fieldHeight) {
  StartValues v;
  v.X = random.Random(DrawnStartMax(fieldWidth) - kDrawnStartMin + 1) + kDrawnStartMin;
  v.Y = random.Random(DrawnStartMax(fieldHeight) - kDrawnStartMin + 1) + kDrawnStartMin;
  v.Vx = random.Random(21) - 10;
  v.Vy = random.Random(21) - 10;
  return v;
}

// The horizontal pair first, then the vertical one; equal draws stay.
FrictionZone DrawZone(RandomSource& random, int fieldWidth, int fieldHeight) {
  FrictionZone zone;
  zone.Left = static_cast<std::uint32_t>(random.Random(fieldWidth));
  zone.Right = static_cast<std::uint32_t>(random.Random(fieldWidth));
  if (zone.Right < zone.Left) std::swap(zone.Left, zone.Right);
  zone.Top = static_cast<std::uint32_t>(random.Random(fieldHeight));
  zone.Bottom = static_cast<std::uint32_t>(random.Random(fieldHeight));
  if (zone.Bottom < zone.Top) std::swap(zone.Top, zone.Bottom);
  return zone;
}

}  // namespace

RunSetup DrawNewRun(const NewRunSettings& settings, RandomSource& random, int fieldWidth, int fieldHeight) {
  RunSetup setup;
  setup.Start = settings.GivenStart ? *settings.GivenStart : DrawStartValues(random, fieldWidth, fieldHeight);
  if (settings.GivenZone) {
    setup.Zone = settings.GivenZone;
  } else if (settings.ZoneSwitch) {
    setup.Zone = DrawZone(random, fieldWidth, fieldHeight);
  }
  return setup;
}
