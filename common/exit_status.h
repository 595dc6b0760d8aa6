#pragma once

#include <cstdio>

// The exit statuses of both programs, as their manual pages give them.
namespace exit_status {

inline constexpr int kSuccess = 0;
// The window: no display, compositor, platform plugin or thread to start
// with. The companion: the CSV could not go to standard output (a full
// disk, a closed pipe). Either: --help or --version could not be written.
inline constexpr int kCannotRun = 1;
inline constexpr int kStandardOutputFailed = 1;
// A bad argument; for the companion also a file that cannot be written or
// two outputs in one file.
inline constexpr int kBadArgument = 2;
inline constexpr int kFileFailed = 2;

// Writes --help's or --version's text to standard output, to its end (a
// full disk fails only at the flush): the status it ends with.
inline int Answer(const char* text) {
  const bool written = std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0;
  return written ? kSuccess : kStandardOutputFailed;
}

}  // namespace exit_status
