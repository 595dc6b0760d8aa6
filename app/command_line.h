#pragma once

#include <optional>

#include "common/language.h"
#include "session/lesson_link.h"

// The window program's command line: --help (-h) and --version print and
// end the program with status 0 before any display is needed; --lang de|en
// chooses the language; --zoom N the window's scale at start-up, in percent;
// one lesson link (an argument whose query asks for a run) opens the window
// on its run; any other argument, or a link that is not whole and valid, gets
// one line on standard error, in `language`, and status 2.
struct CommandLineAnswer {
  std::optional<int> Status = std::nullopt;  // to end with; none to go on
  std::optional<LessonLink> Link = std::nullopt;
  int ZoomPercent = 100;
};
CommandLineAnswer AnswerCommandLine(int argc, const char* const* argv, Language language);
