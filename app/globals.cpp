#include "app/globals.h"

TBall* Ball = nullptr;
FrictionZone Reibungsrechteck{};
std::uint32_t DiagrammX = 0;
TSpielfeldForm* SpielfeldForm = nullptr;
ClockSeededRandom ProgramRandom;
