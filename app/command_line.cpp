#include "app/command_line.h"

#include <cstdio>
#include <string_view>

#include "common/exit_status.h"
#include "common/printable_text.h"

#ifndef SPIELFELD_VERSION
#error "SPIELFELD_VERSION must be defined"
#endif

namespace {

constexpr const char* kUsage =
    "Usage: spielfeld [--help | --version]\n"
    "Opens Spielfeld's window: a ball flying and bouncing under gravity and friction,\n"
    "beside a time diagram of its motion. spielfeld-daten computes the same runs\n"
    "without the window.\n"
    "\n"
    "  --help     shows this text\n"
    "  --version  shows the version\n"
    "\n"
    "Without a display the program says so; xvfb-run spielfeld runs it on a virtual\n"
    "screen. F1 in the window shows the help for the classroom.\n"
    "Exit status: 0 when the window is closed, and after --help or --version;\n"
    "1 when no display can be reached; 2 for an unknown option or an argument.\n";

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv) {
  if (argc <= 1) return std::nullopt;
  const std::string_view arg = argv[1];
  if (argc == 2 && arg == "--help") return exit_status::Answer(kUsage);
  if (argc == 2 && arg == "--version") return exit_status::Answer("spielfeld " SPIELFELD_VERSION "\n");
  // Escaped: a newline or a terminal's control sequence in it stays inside the one line.
  const std::string shown = Printable(arg);
  if (arg == "--help" || arg == "--version") {
    std::fprintf(stderr, "spielfeld: %s takes no other argument (see --help)\n", shown.c_str());
  } else if (arg.starts_with("-")) {
    std::fprintf(stderr, "spielfeld: unknown option '%s' (see --help)\n", shown.c_str());
  } else {
    std::fprintf(stderr, "spielfeld: takes no argument such as '%s' (see --help)\n", shown.c_str());
  }
  return exit_status::kBadArgument;
}
