/*
 * Draws and clears the progress line, working out at each drawing the count that is worth the next
 * one.
 */
#include "cli/progress.h"

#include <unistd.h>

#include <string>

#include "cli/options.h"
#include "common/command_line_english.h"

// A total of 0 is never shown, which keeps Show from dividing by it.
ProgressLine::ProgressLine(std::FILE* stream, std::uint64_t total, bool shown, Language language)
    : stream_(stream), total_(total), shown_(shown && total > 0), language_(language) {}

ProgressLine::~ProgressLine() {
  if (!written_) return;
  // Blanks over the line, and the cursor back to its start.
  std::fprintf(stream_, "\r%60s\r", "");
  std::fflush(stream_);
}

bool ProgressLine::WorthShowing(std::FILE* stream, std::uint64_t total) {
  return total >= kProgressFromTicks && ::isatty(::fileno(stream)) == 1;
}

void ProgressLine::Show(std::uint64_t done) {
  const std::uint64_t percent = done * 100 / total_;
  // The count at which the percent next changes.
  next_ = ((percent + 1) * total_ + 99) / 100;
  const std::string line = Fill(CommandLineLocalized(command_line_texts::kProgress, language_),
                                {std::to_string(done), std::to_string(total_), std::to_string(percent)});
  std::fprintf(stream_, "\r%s", line.c_str());
  std::fflush(stream_);
  written_ = true;
}
