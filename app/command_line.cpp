#include "app/command_line.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/english.h"
#include "common/exit_status.h"
#include "common/printable_text.h"

#ifndef SPIELFELD_VERSION
#error "SPIELFELD_VERSION must be defined"
#endif

namespace {

CommandLineAnswer Refuse(Language language, std::string_view text, std::initializer_list<std::string_view> values) {
  std::fprintf(stderr, "spielfeld: %s\n", Fill(Localized(text, language), values).c_str());
  return {exit_status::kBadArgument};
}

}  // namespace

CommandLineAnswer AnswerCommandLine(int argc, const char* const* argv, Language language) {
  std::string_view answer;  // --help or --version, when asked for
  std::optional<LessonLink> link;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == kLanguageOption || (arg.starts_with(kLanguageOption) && arg[kLanguageOption.size()] == '=')) {
      const bool separate = arg == kLanguageOption;
      if (separate && i + 1 == argc) return Refuse(language, texts::kNeedsValue, {arg});
      const std::string_view code = separate ? std::string_view(argv[++i]) : arg.substr(kLanguageOption.size() + 1);
      if (!LanguageNamed(code))
        return Refuse(language, texts::kNoneOf, {kLanguageOption, Printable(code), LanguageCodes()});
    } else if (arg == "--help" || arg == "-h" || arg == "--version") {
      if (!answer.empty()) return Refuse(language, texts::kTakesNoOtherArgument, {answer});
      answer = arg;
    } else if (arg.starts_with("-")) {
      return Refuse(language, texts::kUnknownOption, {Printable(arg)});
    } else if (!link && AsksForLink(arg)) {
      ParsedLink parsed = ParseLink(arg, language);
      if (!parsed.Link) {
        std::fprintf(stderr, "spielfeld: %s\n", parsed.Refusal.c_str());
        return {exit_status::kBadArgument};
      }
      link = std::move(parsed.Link);
    } else {
      return Refuse(language, texts::kUnexpectedArgument, {Printable(arg)});
    }
  }
  if (answer == "--version") return {exit_status::Answer("spielfeld " SPIELFELD_VERSION "\n")};
  if (!answer.empty()) return {exit_status::Answer(std::string(Localized(texts::kWindowUsage, language)).c_str())};
  return {std::nullopt, std::move(link)};
}
