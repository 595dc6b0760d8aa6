#pragma once

#include "canvas/canvas.h"
#include "canvas/color.h"
#include "common/dimensions.h"
#include "simulation/friction_zone.h"
#include "simulation/step_settings.h"

// What one motion step reads, collected when the step begins: the settings,
// and from the run the friction zone and the field's size.
struct StepInputs {
  StepSettings Settings;
  FrictionZone Zone{};
  int FieldWidth = dimensions::kFieldWidth;
  int FieldHeight = dimensions::kFieldHeight;
};

// The ball: centre, velocity, radius and colour. A new ball has every field
// zero until Init.
class TBall {
 public:
  float X = 0;
  float Y = 0;
  float Vx = 0;
  float Vy = 0;
  float Radius = 0;
  TColor Farbe = 0;

  void Init(float x, float y, float vx, float vy, float radius, TColor farbe);
  // Draws the disc on the field canvas; under pmNotXor a second call with the
  // same fields erases it. Leaves the brush colour set to Farbe.
  void Zeichnen(TCanvas& canvas) const;
  // One tick: gravity, friction, movement, reflection at the four walls.
  void Bewegen(const StepInputs& inputs);
};
