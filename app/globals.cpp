/*
 * Defines the program-wide objects; the references below alias members of ProgramRun.
 */
#include "app/globals.h"

RunState ProgramRun;
TSpielfeldForm* SpielfeldForm = nullptr;

TBall& Ball = ProgramRun.Ball;
FrictionZone& Reibungsrechteck = ProgramRun.Reibungsrechteck;
std::uint32_t& DiagrammX = ProgramRun.DiagrammX;

RandomGenerator ProgramRandom;
