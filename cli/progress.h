#pragma once

#include <cstdint>
#include <cstdio>

#include "common/language.h"

// How far a long run has come, on one line of a terminal that is written
// over in place at every whole percent and cleared at the end. Where the
// stream is no terminal (a pipe, a file, a test) nothing is written.
class ProgressLine {
 public:
  ProgressLine(std::FILE* stream, std::uint64_t total, bool shown, Language language = Language::German);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // `done` of the total; cheap while the percent stays the same.
  void At(std::uint64_t done) {
    if (shown_ && done >= next_) Show(done);
  }

  // Whether progress goes to this stream: a terminal, and a run that is long.
  static bool WorthShowing(std::FILE* stream, std::uint64_t total);

 private:
  void Show(std::uint64_t done);

  std::FILE* stream_;
  std::uint64_t total_;
  bool shown_;
  std::uint64_t next_ = 0;  // the first count of the next percent
  bool written_ = false;
  Language language_;
};
