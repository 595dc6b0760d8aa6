#pragma once

#include <cstdint>

// The two sliders and the rectangle switch, as a motion step reads them:
// the window reads them from its controls at every tick, the command-line
// companion from its options, and the recording keeps them with every tick.
struct StepSettings {
  std::uint8_t GravityLevel = 5;   // "Gravitation", 0 .. 10
  std::uint8_t FrictionLevel = 0;  // "Reibung", 0 .. 10
  // "Reibungsrechteck" ticked: friction acts only while the ball's centre is
  // inside the friction zone. A new run reads the same switch to choose and
  // draw a zone.
  bool ZoneSwitch = false;

  friend constexpr bool operator==(const StepSettings&, const StepSettings&) = default;
};
