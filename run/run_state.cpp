#include "run/run_state.h"

#include <cstdint>

#include "canvas/canvas.h"
#include "canvas/color.h"
#include "diagram/time_diagram.h"
#include "simulation/extended.h"

void RunState::StartNewRun(const NewRunSettings& settings, RandomSource& random) {
  Begin(DrawNewRun(settings, random, Spielfeld.Width(), Spielfeld.Height()), settings.WindowWidth);
}

void RunState::NeuStart(const NewRunSettings& settings, RandomSource& random) {
  // The wipe paints in whatever mode is in force; only pmCopy wipes.
  Spielfeld.Canvas().Pen.Mode = pmCopy;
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

  ZoneDrawn = setup.Zone.has_value();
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

void RunState::Tick(const StepSettings& settings, std::optional<Quantity> plotted) {
  TCanvas& field = Spielfeld.Canvas();

  // Erase first, so that the trace dot lands on the restored field and
  // becomes part of what the next draw-and-erase pair leaves alone.
  Ball.Zeichnen(field);
  LeaveDotAndMove(settings);
  Ball.Zeichnen(field);

  // Last, so that the diagram shows the state after the step.
  DiagrammZeichnen(Diagramm, DiagrammX, plotted, Ball, Spielfeld.Width(), Spielfeld.Height());
  NoteDiagramShows(plotted);
  Recording.Add(Ball, settings);
}

void RunState::LeaveDotAndMove(const StepSettings& settings) {
  Spielfeld.Canvas().SetPixel(Round(Wide(Ball.X)), Round(Wide(Ball.Y)), clBlack);
  Ball.Bewegen({settings, Reibungsrechteck, Spielfeld.Width(), Spielfeld.Height()});
}

void RunState::Ticks(const StepSettings& settings, std::optional<Quantity> plotted, std::uint64_t count,
                     const std::function<void(std::uint64_t)>& afterTick) {
  TCanvas& field = Spielfeld.Canvas();
  // Under pmNotXor each drawing of the ball paints every pixel of its disc at
  // most once, so the next drawing restores it: of the ball's drawings only
  // the first erase and the last drawing leave a trace. Any other mode takes
  // the long way.
  if (field.Pen.Mode != pmNotXor) {
    for (std::uint64_t t = 1; t <= count; ++t) {
      Tick(settings, plotted);
      if (afterTick) afterTick(t);
    }
    return;
  }
  if (count == 0) return;

  // The diagram's ticks before its last clear leave nothing on it; their
  // bitmap must still exist when they are done.
  const std::uint64_t lastClear = LastDiagramClear(DiagrammX, Diagramm.Width(), count);
  Diagramm.Canvas();

  Ball.Zeichnen(field);
  for (std::uint64_t t = 1; t <= count; ++t) {
    LeaveDotAndMove(settings);
    if (t >= lastClear)
      DiagrammZeichnen(Diagramm, DiagrammX, plotted, Ball, Spielfeld.Width(), Spielfeld.Height());
    else
      AdvanceDiagramColumn(DiagrammX, Diagramm.Width());
    NoteDiagramShows(plotted);
    Recording.Add(Ball, settings);
    if (afterTick) afterTick(t);
  }
  Ball.Zeichnen(field);
}
