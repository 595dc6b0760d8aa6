#include "cli/progress.h"

#include <unistd.h>

#include "cli/options.h"

ProgressLine::ProgressLine(std::FILE* stream, std::uint64_t total, bool shown)
    : stream_(stream), total_(total), shown_(shown && total > 0) {}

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
  std::fprintf(stream_, "\rspielfeld-daten: tick %llu of %llu (%llu %%)", static_cast<unsigned long long>(done),
               static_cast<unsigned long long>(total_), static_cast<unsigned long long>(percent));
  std::fflush(stream_);
  written_ = true;
}
