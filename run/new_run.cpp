#include "run/new_run.h"

#include <cstdint>
#include <utility>

#include "canvas/canvas.h"
#include "diagram/time_diagram.h"
#include "run/run_state.h"

namespace {

StartValues DrawStartValues(RandomSource& random, int fieldWidth, int fieldHeight) {
  StartValues v;
  // For a width of 400 the upper limit is 379, so Random(360) gives 0 to 359 and X lies in 20 to
  // 379.
  v.X = random.Random(DrawnStartMax(fieldWidth) - kDrawnStartMin + 1) + kDrawnStartMin;
  v.Y = random.Random(DrawnStartMax(fieldHeight) - kDrawnStartMin + 1) + kDrawnStartMin;
  // Shifts 0 to 20 down to -10 to 10, so a velocity of zero is possible.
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
  // With a given start no draws precede these, so the zone takes the generator's first four
  // numbers instead of its fifth to eighth.
  if (settings.ZoneSwitch) setup.Zone = DrawZone(random, fieldWidth, fieldHeight);
  return setup;
}

void RunState::StartNewRun(const NewRunSettings& settings, RandomSource& random) {
  Begin(DrawNewRun(settings, random, Spielfeld.Width(), Spielfeld.Height()), settings.WindowWidth);
}

void RunState::NeuStart(const NewRunSettings& settings, RandomSource& random) {
  // The wipe paints in whatever mode is in force; only pmCopy wipes.
  Spielfeld.Canvas().Pen.Mode = pmCopy;
  // Must follow the mode change: in pmNotXor a white fill leaves each pixel as it was.
  StartNewRun(settings, random);
}

void RunState::Begin(const RunSetup& setup, int windowWidth) {
  TCanvas& canvas = Spielfeld.Canvas();

  canvas.Pen.Width = 5;
  canvas.Brush.Color = clWhite;
  canvas.Rectangle(0, 0, Spielfeld.Width(), Spielfeld.Height());

  // The ball's drawing relies on these for the whole run.
  canvas.Pen.Width = 2;
  canvas.Brush.Style = bsSolid;
  canvas.Pen.Mode = pmNotXor;

  const StartValues& start = setup.Start;
  Ball.Init(static_cast<float>(start.X), static_cast<float>(start.Y), static_cast<float>(start.Vx),
            static_cast<float>(start.Vy), kBallRadius, kBallColour);
  Ball.Zeichnen(canvas);

  if (setup.Zone) {
    const FrictionZone& zone = *setup.Zone;
    Reibungsrechteck = zone;
    // Drawn over the ball in NotXor; the ball's first erase gives the zone
    // its own colours back.
    canvas.Rectangle(static_cast<std::int32_t>(zone.Left), static_cast<std::int32_t>(zone.Top),
                     static_cast<std::int32_t>(zone.Right), static_cast<std::int32_t>(zone.Bottom));
  } else {
    Reibungsrechteck = {0, 0, static_cast<std::uint32_t>(Spielfeld.Width()),
                        static_cast<std::uint32_t>(Spielfeld.Height())};
  }

  // The old run's curve goes at once, not only at the first tick, so that a
  // run started while paused shows no trace of the previous one. The tick
  // clears once more when it restarts the diagram, so it draws the same. A
  // diagram no tick has drawn yet stays without a bitmap.
  if (Diagramm.HasBitmap()) ClearDiagram(Diagramm);
  RequestDiagramRestart(windowWidth);
  Recording.Start({Ball.X, Ball.Y, Ball.Vx, Ball.Vy, Reibungsrechteck});
}

void RunState::RequestDiagramRestart(int windowWidth) { ::RequestDiagramRestart(DiagrammX, windowWidth); }
