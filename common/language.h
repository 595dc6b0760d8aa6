#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

// The languages the program speaks. German is its own; English is for users
// whose language is English, and for them alone: any other language gets
// German.
enum class Language { German, English };

struct LanguageName {
  Language Id;
  std::string_view Option;  // --lang en, ?lang=en
};

inline constexpr LanguageName kLanguages[] = {{Language::German, "de"}, {Language::English, "en"}};

// The codes, as a message lists them: "de, en".
inline std::string LanguageCodes() {
  std::string codes;
  for (const LanguageName& name : kLanguages) codes += (codes.empty() ? "" : ", ") + std::string(name.Option);
  return codes;
}

// The language of a locale or language tag: "en_GB.UTF-8", "en-US", "de",
// "de_AT@euro"; none for any other ("fr_FR", "C", "").
constexpr std::optional<Language> LanguageOfTag(std::string_view tag) {
  for (const LanguageName& name : kLanguages) {
    if (!tag.starts_with(name.Option)) continue;
    const std::string_view rest = tag.substr(name.Option.size());
    if (rest.empty() || rest[0] == '_' || rest[0] == '-' || rest[0] == '.' || rest[0] == '@') return name.Id;
  }
  return std::nullopt;
}

// The language of an explicit choice ("de", "en"), if it names one.
constexpr std::optional<Language> LanguageNamed(std::string_view code) {
  for (const LanguageName& name : kLanguages) {
    if (name.Option == code) return name.Id;
  }
  return std::nullopt;
}

// The first of a list of the user's languages (most wanted first, split at
// `separator`: "fr:en", a browser's "fr-FR,en-GB") that the program speaks.
constexpr std::optional<Language> FirstSpoken(std::string_view list, char separator) {
  while (!list.empty()) {
    const auto end = list.find(separator);
    if (const auto language = LanguageOfTag(list.substr(0, end))) return language;
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return std::nullopt;
}

// The language of the desktop's environment, read as gettext reads it: the
// locale of messages is the first of LC_ALL, LC_MESSAGES and LANG that is
// set; LANGUAGE, a list separated by colons, comes before it unless that
// locale is "C" or "POSIX" (or none), which turn translations off.
constexpr Language LanguageOfEnvironment(std::string_view languageList, std::string_view lcAll,
                                         std::string_view lcMessages, std::string_view lang) {
  const std::string_view locale = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return Language::German;
  if (const auto language = FirstSpoken(languageList, ':')) return *language;
  return LanguageOfTag(locale).value_or(Language::German);
}

// An explicit "--lang CODE" or "--lang=CODE" among the arguments: the code
// given (empty when the value is missing), none without one.
inline constexpr std::string_view kLanguageOption = "--lang";

constexpr std::optional<std::string_view> LanguageArgument(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == kLanguageOption) return i + 1 < argc ? std::string_view(argv[i + 1]) : std::string_view();
    if (arg.starts_with(kLanguageOption) && arg.size() > kLanguageOption.size() && arg[kLanguageOption.size()] == '=') {
      return arg.substr(kLanguageOption.size() + 1);
    }
  }
  return std::nullopt;
}

// The language of an explicit --lang, else of the environment. A --lang
// that names no language is the command line's error, not this one's.
inline Language ChosenLanguage(int argc, const char* const* argv) {
  if (const auto given = LanguageArgument(argc, argv)) {
    if (const auto language = LanguageNamed(*given)) return *language;
  }
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string_view(value != nullptr ? value : "");
  };
  return LanguageOfEnvironment(variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"));
}
