#pragma once

#include <array>
#include <cstdio>
#include <functional>
#include <string>

#include "common/language.h"
#include "output/safe_file.h"

// The companion's outputs, all or none: the CSV (to a file, or to standard
// output), the two pictures and the annotated diagram. Every target is
// checked and opened before the run is computed, and no two may be the
// same file. Then every file is written whole, standard output and the
// streams (devices, FIFOs) are written, and only then do the files take
// their places; when one cannot, those before it get their old files back.
class CompanionOutputs {
 public:
  using Fill = std::function<bool(std::FILE*)>;

  // An empty path is an output not asked for; an empty CSV path sends the
  // CSV to standard output. The messages are in `language`.
  CompanionOutputs(const std::string& csvPath, const std::string& fieldPngPath, const std::string& diagramPngPath,
                   const std::string& annotatedDiagramPngPath, Language language);

  // The one line that says why the outputs cannot be written, or empty.
  std::string Open();

  struct Failure {
    std::string Message;  // empty: all written
    bool OnStandardOutput = false;
  };
  Failure Write(const Fill& csv, const Fill& fieldPng, const Fill& diagramPng, const Fill& annotatedDiagramPng);

 private:
  struct Output {
    const char* Option;
    std::string Path;
    PendingFile File;
  };
  std::string Quoted(const std::string& path) const;
  std::string CannotWrite(const std::string& path, const SaveError& error) const;

  std::array<Output, 4> outputs_;
  Language language_;
  bool csvToStandardOutput_;
};
