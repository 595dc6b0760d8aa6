#include "run/new_run.h"

#include <cstdint>
#include <utility>

#include "canvas/canvas.h"
#include "canvas/color.h"
#include "common/dimensions.h"
#include "diagram/time_diagram.h"

namespace {

struct StartValues {
  int X, Y, Vx, Vy;
};

// The draws come in this order: X, Y, Vx, Vy.
StartValues DrawStartValues(const Picture& field, RandomSource& random) {
  StartValues v{};
  v.X = random.Random(field.Width() - 40) + 20;
  v.Y = random.Random(field.Height() - 40) + 20;
  v.Vx = random.Random(21) - 10;
  v.Vy = random.Random(21) - 10;
  return v;
}

// The horizontal pair first, then the vertical one; equal draws stay.
FrictionZone DrawZone(const Picture& field, RandomSource& random) {
  FrictionZone zone;
  zone.Left = static_cast<std::uint32_t>(random.Random(field.Width()));
  zone.Right = static_cast<std::uint32_t>(random.Random(field.Width()));
  if (zone.Right < zone.Left) std::swap(zone.Left, zone.Right);
  zone.Top = static_cast<std::uint32_t>(random.Random(field.Height()));
  zone.Bottom = static_cast<std::uint32_t>(random.Random(field.Height()));
  if (zone.Bottom < zone.Top) std::swap(zone.Top, zone.Bottom);
  return zone;
}

}  // namespace

void StartNewRun(RunWorld world, const NewRunSettings& settings, RandomSource& random) {
  Picture& field = world.Spielfeld;
  TCanvas& canvas = field.Canvas();

  // The wipe paints in whatever mode is in force; only pmCopy wipes.
  canvas.Pen.Width = 5;
  canvas.Brush.Color = clWhite;
  canvas.Rectangle(0, 0, field.Width(), field.Height());

  // The ball's drawing relies on these for the whole run.
  canvas.Pen.Width = 2;
  canvas.Brush.Style = bsSolid;
  canvas.Pen.Mode = pmNotXor;

  const StartValues start = settings.GivenStartValues ? StartValues{settings.X, settings.Y, settings.Vx, settings.Vy}
                                                      : DrawStartValues(field, random);
  world.Ball.Init(static_cast<float>(start.X), static_cast<float>(start.Y), static_cast<float>(start.Vx),
                  static_cast<float>(start.Vy), dimensions::kBallRadius, dimensions::kBallColor);
  world.Ball.Zeichnen(canvas);

  if (settings.WithFrictionZone) {
    const FrictionZone zone = DrawZone(field, random);
    world.Reibungsrechteck = zone;
    // Drawn over the ball in NotXor; the ball's first erase gives the zone
    // its own colours back.
    canvas.Rectangle(static_cast<std::int32_t>(zone.Left), static_cast<std::int32_t>(zone.Top),
                     static_cast<std::int32_t>(zone.Right), static_cast<std::int32_t>(zone.Bottom));
  } else {
    world.Reibungsrechteck = {0, 0, static_cast<std::uint32_t>(field.Width()),
                              static_cast<std::uint32_t>(field.Height())};
  }

  RequestDiagramRestart(world.DiagrammX, settings.WindowWidth);
}

void NeuStart(RunWorld world, const NewRunSettings& settings, RandomSource& random) {
  world.Spielfeld.Canvas().Pen.Mode = pmCopy;
  StartNewRun(world, settings, random);
}
