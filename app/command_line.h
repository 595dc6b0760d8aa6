#pragma once

#include <optional>

// The window program's command line: --help and --version print and end
// the program with status 0 before any display is needed; any other argument
// gets one line on standard error and status 2; none starts the window.
// Returns the status to end with, or nothing to go on.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv);
