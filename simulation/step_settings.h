#pragma once

#include <cstdint>

#include "common/layout.h"

// The two sliders and the rectangle switch, as a motion step reads them:
// the window reads them from its controls at every tick, the command-line
// companion from its options, and the recording keeps them with every tick.
struct StepSettings {
  // "Gravitation" and "Reibung", in their sliders' ranges, from their levels
  // at start.
  std::uint8_t GravityLevel = static_cast<std::uint8_t>(layout::InitialOf("GravitationTrackBar"));
  std::uint8_t FrictionLevel = static_cast<std::uint8_t>(layout::InitialOf("ReibungTrackBar"));
  // "Reibungsrechteck" ticked: friction acts only while the ball's centre is
  // inside the friction zone. A new run reads the same switch to choose and
  // draw a zone.
  bool ZoneSwitch = false;

  friend constexpr bool operator==(const StepSettings&, const StepSettings&) = default;
};
