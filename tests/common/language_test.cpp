// Which language the program speaks, from the environment, the command line
// or a browser's list, and the texts it fills in.

#include "common/language.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "common/command_line_english.h"
#include "common/english.h"
#include "common/texts.h"

namespace {

// The rows pin an order of precedence: lcAll beats lcMessages, which beats lang. The language list
// goes ahead of all three, but only when the locale they yield is something other than empty, C or
// C.UTF-8. With "fr:it:en" and fr_FR.UTF-8 the first two entries are passed over and English wins;
// with "fr:it" nothing matches, so en_US decides. Whatever stays undecided ends as German.
TEST(Language, OfTheEnvironment) {
  const struct {
    const char* name;
    std::string_view language, lcAll, lcMessages, lang;
    Language expected;
  } cases[] = {
      {"NothingSet", "", "", "", "", Language::German},
      {"EnglishLang", "", "", "", "en_GB.UTF-8", Language::English},
      {"GermanLang", "", "", "", "de_DE.UTF-8", Language::German},
      {"OtherLanguageGetsGerman", "", "", "", "fr_FR.UTF-8", Language::German},
      {"LcAllOverMessagesAndLang", "", "de_AT", "en_US", "en_US", Language::German},
      {"LcMessagesOverLang", "", "", "en_US.UTF-8", "de_DE.UTF-8", Language::English},
      {"LanguageListFirst", "en:de", "", "", "de_DE.UTF-8", Language::English},
      {"FirstSpokenOfTheList", "fr:it:en", "", "", "fr_FR.UTF-8", Language::English},
      {"ListWithoutOursFallsToTheLocale", "fr:it", "", "", "en_US", Language::English},
      {"CLocaleIgnoresTheList", "en", "C", "", "", Language::German},
      {"CUtf8IgnoresTheList", "en", "", "", "C.UTF-8", Language::German},
      {"NoLocaleIgnoresTheList", "en", "", "", "", Language::German},
      {"WordThatOnlyStartsLikeEnglish", "", "", "", "eng", Language::German},
      {"Modifier", "", "", "", "en@euro", Language::English},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LanguageOfEnvironment(c.language, c.lcAll, c.lcMessages, c.lang), c.expected) << c.name;
  }
}

TEST(Language, OfABrowsersList) {
  // The region after the dash does not count: fr-FR is passed over, then en-US matches before de
  // is reached.
  EXPECT_EQ(FirstSpoken("fr-FR,en-US,de", ','), Language::English);
  EXPECT_EQ(FirstSpoken("de-CH,en", ','), Language::German);
  // An empty item between two commas is skipped like an unknown language. No match gives nullopt
  // rather than German, so the caller has to choose the fallback.
  EXPECT_EQ(FirstSpoken("ja,,x", ','), std::nullopt);
  EXPECT_EQ(FirstSpoken("", ','), std::nullopt);
}

// Three outcomes are kept apart: nullopt when the option is absent, an empty code when --lang
// comes last without a value, and otherwise the code itself. A longer option such as --language=en
// must not match by its prefix.
TEST(Language, OfTheCommandLine) {
  const struct {
    std::vector<const char*> argv;
    std::optional<std::string_view> code;
  } cases[] = {
      {{"p"}, std::nullopt}, {{"p", "--lang", "en"}, "en"},          {{"p", "--ticks", "5", "--lang=de"}, "de"},
      {{"p", "--lang"}, ""}, {{"p", "--language=en"}, std::nullopt},
  };
  for (const auto& c : cases) {
    // These vectors carry no closing null pointer, so the lookup has to stop at argc, notably in
    // the row ending in --lang.
    EXPECT_EQ(LanguageArgument(static_cast<int>(c.argv.size()), c.argv.data()), c.code) << c.argv.back();
  }
  EXPECT_EQ(LanguageNamed("en"), Language::English);
  EXPECT_EQ(LanguageNamed("EN"), std::nullopt);
}

TEST(Texts, FillTakesTheValuesInOrder) {
  EXPECT_EQ(Fill("{}: '{}'", {"--ticks", "x"}), "--ticks: 'x'");
  // Placeholders without a value stay in the text, and surplus values are dropped.
  EXPECT_EQ(Fill("a {} b {}", {"1"}), "a 1 b {}");
  EXPECT_EQ(Fill("none", {"1"}), "none");
  // Searching the inserted value again would give "x{}" instead.
  EXPECT_EQ(Fill("{}{}", {"{}", "x"}), "{}x");  // a value is not searched again
}

TEST(Texts, GermanIsAsWrittenEnglishFromTheTable) {
  // The German text is itself the lookup key, so an unknown text comes back unchanged.
  EXPECT_EQ(Localized(layout::Control("StartButton").Caption, Language::German), "NeuStart");
  EXPECT_EQ(Localized(layout::Control("StartButton").Caption, Language::English), "Restart");
  EXPECT_EQ(Localized("not a text of the program", Language::English), "not a text of the program");
}

// The command lines' lookup finds their own table's texts and, through the
// other table, all the others.
TEST(Texts, TheCommandLinesFindTheirOwnTextsAndAllOthers) {
  const struct {
    std::string_view german, english;
  } cases[] = {
      {command_line_texts::kTicksMissing, "--ticks N is missing (see --help)"},
      {texts::kNotWhole, "{}: '{}' is not a whole number from {} to {}"},
      {layout::Control("StartButton").Caption, "Restart"},
      {"not a text of the program", "not a text of the program"},
  };
  for (const auto& c : cases) {
    // German must return the key untouched for every row, including the one found in no table.
    EXPECT_EQ(CommandLineLocalized(c.german, Language::German), c.german);
    EXPECT_EQ(CommandLineLocalized(c.german, Language::English), c.english);
  }
}

}  // namespace
