#pragma once

#include <cstdint>

#include "run/run_state.h"
#include "session/session.h"
#include "simulation/ball.h"
#include "simulation/friction_zone.h"
#include "simulation/random.h"

class TSpielfeldForm;

// The program module's state. The one session, and with it the run, is
// created when the program starts, before the window (its ball with every
// field zero), and destroyed when the program ends, after the window; a
// test starts the run afresh by assigning a new RunState. SpielfeldForm
// designates the window from the first statement of its construction until
// its destruction.
extern Session ProgramSession;
extern RunState& ProgramRun;
extern TSpielfeldForm* SpielfeldForm;

// The shared state under its own names: the parts of the run that the
// window reaches.
extern TBall& Ball;
extern FrictionZone& Reibungsrechteck;
extern std::uint32_t& DiagrammX;

// The one generator of the program, the session's; seeded once at start-up.
extern RandomGenerator& ProgramRandom;
