#include "cli/outputs.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

#include "output/save_error_text.h"

namespace {

std::string Quoted(const std::string& path) { return QuotedPath(path, Language::English); }

std::string CannotWrite(const std::string& path, const SaveError& error) {
  return SaveErrorMessage(path, error, Language::English);
}

}  // namespace

CompanionOutputs::CompanionOutputs(const std::string& csvPath, const std::string& fieldPngPath,
                                   const std::string& diagramPngPath, const std::string& annotatedDiagramPngPath)
    : outputs_{{{"-o", csvPath, {}},
                {"--spielfeld-png", fieldPngPath, {}},
                {"--diagramm-png", diagramPngPath, {}},
                {"--diagramm-beschriftet-png", annotatedDiagramPngPath, {}}}},
      csvToStandardOutput_(csvPath.empty()) {}

std::string CompanionOutputs::Open() {
  for (Output& output : outputs_) {
    if (output.Path.empty()) continue;
    if (const SaveError error = output.File.Open(output.Path)) return CannotWrite(output.Path, error);
  }
  // Two outputs in one file would leave only the last.
  const SaveTarget standardOutput = DescriptorTarget(STDOUT_FILENO);
  for (std::size_t i = 0; i < outputs_.size(); ++i) {
    const Output& a = outputs_[i];
    if (a.Path.empty()) continue;
    if (csvToStandardOutput_ && SameFile(a.File.Target(), standardOutput)) {
      return Quoted(a.Path) + " (" + a.Option + ") is standard output, where the CSV goes without -o";
    }
    for (std::size_t j = i + 1; j < outputs_.size(); ++j) {
      const Output& b = outputs_[j];
      if (b.Path.empty() || (a.Path != b.Path && !SameFile(a.File.Target(), b.File.Target()))) continue;
      return Quoted(a.Path) + " (" + a.Option + ") and " + Quoted(b.Path) + " (" + b.Option +
             ") are the same file; each output needs its own";
    }
  }
  return {};
}

CompanionOutputs::Failure CompanionOutputs::Write(const Fill& csv, const Fill& fieldPng, const Fill& diagramPng,
                                                  const Fill& annotatedDiagramPng) {
  const Fill* fills[] = {&csv, &fieldPng, &diagramPng, &annotatedDiagramPng};
  // Files first, into their new files: a failure there changes nothing.
  // Streams cannot be taken back, so they come after every file is whole.
  for (const bool streams : {false, true}) {
    for (std::size_t i = 0; i < outputs_.size(); ++i) {
      Output& output = outputs_[i];
      if (output.Path.empty() || (output.File.Target().Kind == TargetKind::Stream) != streams) continue;
      if (const SaveError error = output.File.Write(*fills[i])) return {CannotWrite(output.Path, error)};
    }
    if (!streams && csvToStandardOutput_) {
      errno = 0;
      if (!(csv(stdout) && std::fflush(stdout) == 0)) {
        const int error = errno != 0 ? errno : EIO;
        return {"cannot write the CSV to standard output: " + SaveErrorReason({error, {}}, Language::English), true};
      }
    }
  }

  std::vector<PendingFile*> files;
  std::vector<const Output*> named;
  for (Output& output : outputs_) {
    if (output.Path.empty()) continue;
    files.push_back(&output.File);
    named.push_back(&output);
  }
  if (const CommitFailure failure = CommitTogether(files); failure.Error) {
    return {CannotWrite(named[failure.Index]->Path, failure.Error) + "; the other files were left as they were"};
  }
  return {};
}
