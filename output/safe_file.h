#pragma once

#include <cstdio>
#include <functional>
#include <string>

// A file that appears whole or not at all: it is written into a new file
// beside the target, which only Commit renames over the target. Until then
// the target stays as it was, and a file never committed is removed.
// Errors are errno values; EISDIR when the target is a folder.
class PendingFile {
 public:
  PendingFile() = default;
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile();

  // Creates the new file and has `fill` write it; returns 0 or the error.
  int Write(const std::string& path, const std::function<bool(std::FILE*)>& fill);
  // Puts the written file in the target's place; returns 0 or the error.
  int Commit();

 private:
  std::string target_;
  std::string temporary_;
};

// Write and Commit in one.
int WriteFileSafely(const std::string& path, const std::function<bool(std::FILE*)>& fill);
