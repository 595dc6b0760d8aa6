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
  field.SetPixel(Round(Wide(Ball.X)), Round(Wide(Ball.Y)), clBlack);

  Ball.Bewegen({settings, Reibungsrechteck, Spielfeld.Width(), Spielfeld.Height()});
  Ball.Zeichnen(field);

  // Last, so that the diagram shows the state after the step.
  DiagrammZeichnen(Diagramm, DiagrammX, plotted, Ball, Spielfeld.Width(), Spielfeld.Height());
  if (DiagrammX == 0) DiagramShows = plotted;
  Recording.Add(Ball, settings);
}
