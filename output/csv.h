#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "run/recording.h"

// The recording as CSV: UTF-8, comma-separated, decimal point, one header
// line. The start row (tick 0) carries the start state and the friction zone;
// every later row the state after that tick and the settings it used.
// Positions are in pixels, velocities in pixels per tick, and each float is
// written in the shortest form that reads back to the same bits. When the
// oldest ticks were dropped, a line starting with '#' after the start row
// says so and where the rows go on.

// tick,t_s, a column for each quantity the diagram can plot (x_px, y_px,
// vx_px_per_tick, vy_px_per_tick, v_px_per_tick), then the settings
// (gravitation, reibung, reibungsrechteck) and the zone.
std::string CsvHeader();

// Hands the text to `write` piece by piece; stops and returns false as soon
// as `write` does.
bool WriteCsv(const RunRecording& recording, const std::function<bool(std::string_view)>& write);

bool WriteCsv(const RunRecording& recording, std::FILE* file);

std::string CsvText(const RunRecording& recording);

// Appends the shortest text that reads back to exactly `value`.
void AppendFloat(std::string& out, float value);
// Appends the time of a tick in seconds as an exact decimal.
void AppendSeconds(std::string& out, std::uint64_t tick);
