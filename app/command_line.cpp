/*
 * Walks the arguments once, left to right; the first one it cannot accept ends the walk with a
 * line on standard error and a bad-argument status. --help and --version are only noted on the way
 * and answered after the loop, so a bad argument later in the line still wins over them. Without
 * either, the link and the zoom go back with no status, which tells the caller to go on.
 */
#include "app/command_line.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/start_zoom.h"
#include "common/command_line_english.h"
#include "common/exit_status.h"
#include "common/printable_text.h"
#include "common/whole_text.h"

#ifndef SPIELFELD_VERSION
#error "SPIELFELD_VERSION must be defined"
#endif

namespace {

CommandLineAnswer Refuse(Language language, std::string_view text, std::initializer_list<std::string_view> values) {
  std::fprintf(stderr, "spielfeld: %s\n", Fill(CommandLineLocalized(text, language), values).c_str());
  return {exit_status::kBadArgument};
}

// Whether argv[i] is `option`, given as "OPTION VALUE" or "OPTION=VALUE".
bool IsOption(std::string_view arg, std::string_view option) {
  // The character after the name must be '=', so "--zoomed" is not taken for "--zoom"; the size
  // test before it keeps the index inside the view.
  return arg == option || (arg.starts_with(option) && arg.size() > option.size() && arg[option.size()] == '=');
}

}  // namespace

CommandLineAnswer AnswerCommandLine(int argc, const char* const* argv, Language language) {
  std::string_view answer;  // --help or --version, when asked for
  std::optional<LessonLink> link;
  int zoom = 100;
  const std::string zoomMin = std::to_string(kMinZoomPercent), zoomMax = std::to_string(kMaxZoomPercent);
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool isLanguage = IsOption(arg, kLanguageOption);
    if (isLanguage || IsOption(arg, kZoomOption)) {
      const std::string_view option = isLanguage ? kLanguageOption : kZoomOption;
      const bool separate = arg == option;
      if (separate && i + 1 == argc) return Refuse(language, command_line_texts::kNeedsValue, {arg});
      // "--zoom 150" steps i past the value so that the loop does not judge it again; "--zoom=150"
      // is cut after the '='.
      const std::string_view value = separate ? std::string_view(argv[++i]) : arg.substr(option.size() + 1);
      if (isLanguage) {
        if (!LanguageNamed(value)) return Refuse(language, texts::kNoneOf, {option, Printable(value), LanguageCodes()});
      } else {
        if (!ParseWhole(value, kMinZoomPercent, kMaxZoomPercent, zoom))
          return Refuse(language, texts::kNotWhole, {option, Printable(value), zoomMin, zoomMax});
      }
    } else if (arg == "--help" || arg == "-h" || arg == "--version") {
      // A second request is refused with the first one named, even when both are the same.
      if (!answer.empty()) return Refuse(language, command_line_texts::kTakesNoOtherArgument, {answer});
      answer = arg;
    } else if (arg.starts_with("-")) {
      return Refuse(language, command_line_texts::kUnknownOption, {Printable(arg)});
    } else if (!link && AsksForLink(arg)) {
      // Only the first link gets here; a second one ends in the refusal below.
      ParsedLink parsed = ParseLink(arg, language);
      if (!parsed.Link) {
        std::fprintf(stderr, "spielfeld: %s\n", parsed.Refusal.c_str());
        return {exit_status::kBadArgument};
      }
      link = std::move(parsed.Link);
    } else {
      return Refuse(language, command_line_texts::kUnexpectedArgument, {Printable(arg)});
    }
  }
  if (answer == "--version") return {exit_status::Answer("spielfeld " SPIELFELD_VERSION "\n")};
  if (!answer.empty())
    return {exit_status::Answer(
        Fill(CommandLineLocalized(command_line_texts::kWindowUsage, language), {zoomMin, zoomMax}).c_str())};
  return {std::nullopt, std::move(link), zoom};
}
