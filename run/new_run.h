#pragma once

#include <optional>

#include "canvas/color.h"
#include "common/dimensions.h"
#include "common/layout.h"
#include "simulation/friction_zone.h"
#include "simulation/random.h"

// Every run's ball: radius 20, pure red ($00BBGGRR).
inline constexpr float kBallRadius = 20.0f;
inline constexpr TColor kBallColour = clRed;

// A drawn start centre lies 20 … size − 21 along each side of the field:
// within the walls, or one pixel nearer the low wall than its limit of 21.
inline constexpr int kDrawnStartMin = 20;
constexpr int DrawnStartMax(int fieldSize) { return fieldSize - 21; }

// Start values as the spin edits give them: whole numbers, the centre in
// pixels of the field and the velocity in pixels per tick.
struct StartValues {
  int X = layout::InitialOf("XposSpinEdit");
  int Y = layout::InitialOf("YposSpinEdit");
  int Vx = layout::InitialOf("VxSpinEdit");
  int Vy = layout::InitialOf("VySpinEdit");
  friend constexpr bool operator==(const StartValues&, const StartValues&) = default;
};

// What a new run reads from the window at the moment it starts.
struct NewRunSettings {
  // "Startwerte vorgeben" ticked: these values; otherwise they are drawn.
  std::optional<StartValues> GivenStart;
  // "Reibungsrechteck" ticked: a random zone is drawn; otherwise the zone is
  // the whole field.
  bool ZoneSwitch = false;
  // A zone a front end gives itself (the companion's --zone): the run's
  // zone, in place of a drawn one, and nothing is drawn for it.
  std::optional<FrictionZone> GivenZone{};
  // The window's outer width, stored as the diagram's restart request.
  int WindowWidth = dimensions::kClientWidth;
};

// What a new run starts from: the start values, and the friction zone that
// is drawn on the field (none: the whole field, not drawn).
struct RunSetup {
  StartValues Start;
  std::optional<FrictionZone> Zone;
  friend constexpr bool operator==(const RunSetup&, const RunSetup&) = default;
};

// The new run's draws from the generator, in their order: the four start
// values (X, Y, Vx, Vy) unless they are given, then the zone (the horizontal
// pair, then the vertical one) when the switch asks for one and none is
// given. Only this function knows the order, so a run with a given zone
// starts from the values the window would draw.
RunSetup DrawNewRun(const NewRunSettings& settings, RandomSource& random, int fieldWidth, int fieldHeight);
