/*
 * Opens, checks and writes the companion's up to four outputs so that a failure leaves the files
 * as they were. Open must come first and succeed; Write then fills the pending files, standard
 * output and the streams, and commits the files together at the end. Both work on outputs_, where
 * an empty path marks an output to skip, and both answer with a finished message in the chosen
 * language.
 */
#include "cli/outputs.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

#include "common/command_line_english.h"
#include "common/texts.h"
#include "output/save_error_text.h"

// The order of the rows is that of the fills in Write, which pairs the two by index.
CompanionOutputs::CompanionOutputs(const std::string& csvPath, const std::string& fieldPngPath,
                                   const std::string& diagramPngPath, const std::string& annotatedDiagramPngPath,
                                   Language language)
    : outputs_{{{"-o", csvPath, {}},
                {"--spielfeld-png", fieldPngPath, {}},
                {"--diagramm-png", diagramPngPath, {}},
                {"--diagramm-beschriftet-png", annotatedDiagramPngPath, {}}}},
      language_(language),
      csvToStandardOutput_(csvPath.empty()) {}

std::string CompanionOutputs::Quoted(const std::string& path) const { return QuotedPath(path, language_); }

std::string CompanionOutputs::CannotWrite(const std::string& path, const SaveError& error) const {
  return SaveErrorLine(path, error, language_);
}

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
    // Catches a picture sent to where the CSV goes, such as --diagramm-png /dev/stdout without -o.
    // The CSV's own row has an empty path then and is skipped above.
    if (csvToStandardOutput_ && SameFile(a.File.Target(), standardOutput)) {
      // The :: reaches the function that fills a text; inside this class plain Fill is the
      // callback type.
      return ::Fill(CommandLineLocalized(command_line_texts::kIsStandardOutput, language_), {Quoted(a.Path), a.Option});
    }
    for (std::size_t j = i + 1; j < outputs_.size(); ++j) {
      const Output& b = outputs_[j];
      if (b.Path.empty() || (a.Path != b.Path && !SameFile(a.File.Target(), b.File.Target()))) continue;
      return ::Fill(CommandLineLocalized(command_line_texts::kSameFile, language_),
                    {Quoted(a.Path), a.Option, Quoted(b.Path), b.Option});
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
    // Standard output has its turn in the first pass, after the regular files and before the other
    // streams.
    if (!streams && csvToStandardOutput_) {
      // Cleared so that an old error is not reported as the cause; if the failure sets none, EIO
      // stands in.
      errno = 0;
      // The flush belongs to the test, as buffered output may fail only when it is really written.
      if (!(csv(stdout) && std::fflush(stdout) == 0)) {
        const int error = errno != 0 ? errno : EIO;
        return {::Fill(CommandLineLocalized(command_line_texts::kCsvToStandardOutputFailed, language_),
                       {SaveErrorReason({error, {}}, language_)}),
                true};
      }
    }
  }

  std::vector<PendingFile*> files;
  // Runs parallel to `files`, because skipped outputs shift the index: with only --diagramm-png
  // given, failure.Index 0 means outputs_[2].
  std::vector<const Output*> named;
  for (Output& output : outputs_) {
    if (output.Path.empty()) continue;
    files.push_back(&output.File);
    named.push_back(&output);
  }
  if (const CommitFailure failure = CommitTogether(files); failure.Error) {
    return {::Fill(CommandLineLocalized(command_line_texts::kOtherFilesKept, language_),
                   {CannotWrite(named[failure.Index]->Path, failure.Error)})};
  }
  return {};
}
