#include "run/tick.h"

#include "canvas/canvas.h"
#include "canvas/color.h"
#include "diagram/time_diagram.h"
#include "simulation/extended.h"

void Tick(RunWorld world, const TickSettings& settings) {
  TCanvas& field = world.Spielfeld.Canvas();
  TBall& ball = world.Ball;

  // Erase first, so that the trace dot lands on the restored field and
  // becomes part of what the next draw-and-erase pair leaves alone.
  ball.Zeichnen(field);
  field.SetPixel(Round(Wide(ball.X)), Round(Wide(ball.Y)), clBlack);

  StepInputs inputs;
  inputs.GravityLevel = settings.GravityLevel;
  inputs.FrictionLevel = settings.FrictionLevel;
  inputs.FrictionOnlyInZone = settings.FrictionOnlyInZone;
  inputs.Zone = world.Reibungsrechteck;
  inputs.FieldWidth = world.Spielfeld.Width();
  inputs.FieldHeight = world.Spielfeld.Height();
  ball.Bewegen(inputs);
  ball.Zeichnen(field);

  // Last, so that the diagram shows the state after the step.
  DiagrammZeichnen(world.Diagramm, world.DiagrammX, settings.Plotted, ball, world.Spielfeld.Width(),
                   world.Spielfeld.Height());
}
