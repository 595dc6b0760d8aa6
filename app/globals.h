#pragma once

#include <cstdint>

#include "simulation/ball.h"
#include "simulation/friction_zone.h"
#include "simulation/random.h"

class TSpielfeldForm;

// The program's shared state. Start-up creates Ball before the window and
// deletes it after the window is gone; SpielfeldForm designates the window
// from the first statement of its construction until its destruction.
extern TBall* Ball;
extern FrictionZone Reibungsrechteck;
extern std::uint32_t DiagrammX;
extern TSpielfeldForm* SpielfeldForm;

// The one generator of the program; Randomize seeds it once at start-up.
extern ClockSeededRandom ProgramRandom;
