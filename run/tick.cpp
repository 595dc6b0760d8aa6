#include "canvas/canvas.h"
#include "canvas/color.h"
#include "diagram/time_diagram.h"
#include "run/run_state.h"
#include "simulation/extended.h"

void RunState::Tick(const StepSettings& settings, std::optional<Quantity> plotted) {
  TCanvas& field = Spielfeld.Canvas();

  // Erase first, so that the trace dot lands on the restored field and
  // becomes part of what the next draw-and-erase pair leaves alone.
  Ball.Zeichnen(field);
  LeaveDotAndMove(settings);
  Ball.Zeichnen(field);

  // Last, so that the diagram shows the state after the step.
  DiagrammZeichnen(Diagramm, DiagrammX, plotted, Ball, Spielfeld.Width(), Spielfeld.Height());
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
    Recording.Add(Ball, settings);
    if (afterTick) afterTick(t);
  }
  Ball.Zeichnen(field);
}
