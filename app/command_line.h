#pragma once

#include <optional>

#include "common/language.h"

// The window program's command line: --help (-h) and --version print and
// end the program with status 0 before any display is needed; --lang de|en
// chooses the language; any other argument gets one line on standard error,
// in `language`, and status 2; none starts the window. Returns the status to
// end with, or nothing to go on.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, Language language);
