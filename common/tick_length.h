#pragma once

// One tick is one timer event and one motion step: nominally 50 ms, so 20
// ticks make a second.
inline constexpr int kTickMilliseconds = 50;
