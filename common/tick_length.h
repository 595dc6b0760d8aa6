#pragma once

// The model's time base: one motion step stands for 50 ms, so 20 ticks make
// a second of the CSV's time and of the tooltips', and a day of recording is
// 1 728 000 ticks. How often the timer fires is the pace's business
// (run/run_pace.h); a faster timer would change no time written.
inline constexpr int kTickMilliseconds = 50;
