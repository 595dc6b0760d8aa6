/*
 * Creates the session first, then binds the references into it; each definition relies on those
 * above.
 */
#include "app/globals.h"

Session ProgramSession;
RunState& ProgramRun = ProgramSession.Run;
TSpielfeldForm* SpielfeldForm = nullptr;

TBall& Ball = ProgramRun.Ball;
FrictionZone& Reibungsrechteck = ProgramRun.Reibungsrechteck;
std::uint32_t& DiagrammX = ProgramRun.DiagrammX;

RandomGenerator& ProgramRandom = ProgramSession.Generator;
