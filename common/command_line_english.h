/*
 * Gives the command lines' messages and usages in the chosen language, with the German text itself
 * as the key. A caller passes a German constant to CommandLineLocalized and then fills the {} of
 * the text it gets back. The values are filled in by position, so an English row needs as many {}
 * as its German text, with the same meaning in the same order; kSameFile, for instance, takes
 * path, option, path, option. The checks at the end run at compile time and compare the table with
 * the list of German texts in both directions, and with the program's other table.
 */
#pragma once

#include <optional>
#include <string_view>

#include "common/command_line_texts.h"
#include "common/english.h"
#include "common/language.h"

// The command lines' texts in English, each beside the German text it
// translates. A table of their own, beside kEnglish: the page shows none of
// them, so it does not carry them.
inline constexpr Translation kCommandLineEnglish[] = {
    // The answers to a bad argument.
    {command_line_texts::kTakesNoOtherArgument, "{} takes no other argument (see --help)"},
    {command_line_texts::kUnknownOption, "unknown option '{}' (see --help)"},
    {command_line_texts::kUnexpectedArgument, "unexpected argument '{}' (see --help)"},
    {command_line_texts::kNeedsValue, "{} needs a value"},
    {command_line_texts::kTakesNoValue, "{} takes no value"},
    {command_line_texts::kIsStandardOutput, "{} ({}) is standard output, where the CSV goes without -o"},
    {command_line_texts::kSameFile, "{} ({}) and {} ({}) are the same file; each output needs its own"},
    {command_line_texts::kCsvToStandardOutputFailed, "cannot write the CSV to standard output: {}"},
    {command_line_texts::kOtherFilesKept, "{}; the other files were left as they were"},
    {command_line_texts::kEmptyFileName, "{}: the file name is empty"},
    {command_line_texts::kStartOrRandom, "give either --start X,Y,VX,VY or --zufall (see --help)"},
    {command_line_texts::kZoneOrRandomZone, "give either --zone or --reibungsrechteck, not both"},
    {command_line_texts::kTicksMissing, "--ticks N is missing (see --help)"},
    {command_line_texts::kLinkGivesTheRun, "--link gives the run, {} does not go with it"},
    // Why the window cannot open.
    {command_line_texts::kNoRuntimeFolder, "no Wayland compositor: XDG_RUNTIME_DIR is not set"},
    {command_line_texts::kSocketNameTooLong, "the Wayland socket name {} is too long"},
    {command_line_texts::kNoCompositorAt, "no Wayland compositor at {}"},
    {command_line_texts::kStaleSocket, "no Wayland compositor answers at {} (a stale socket)"},
    {command_line_texts::kNoX11Plugin, "Qt's X11 plugin is not installed (Debian package libqt6gui6)"},
    {command_line_texts::kDisplayNotSet, "DISPLAY is not set"},
    {command_line_texts::kCannotConnectToX, "cannot connect to X display {}"},
    {command_line_texts::kNoWaylandPlugin, "Qt's Wayland plugin is not installed (Debian package qt6-wayland)"},
    {command_line_texts::kNoPlatformPlugin, "Qt has no platform plugin {}"},
    {command_line_texts::kNoPlatformWorks, "{} (installed: {}); leave QT_QPA_PLATFORM unset, or set it to one of them"},
    {command_line_texts::kNoDisplay,
     "no display found ({}); start it in a graphical session, or without a screen under Xvfb: xvfb-run spielfeld"},
    // The companion's progress and the two usages.
    {command_line_texts::kProgress, "spielfeld-daten: tick {} of {} ({} %)"},
    {command_line_texts::kWindowUsage,
     "Usage: spielfeld [--lang de|en] [--zoom N] [-h | --help | --version] [LINK]\n"
     "Opens Spielfeld's window: a ball flying and bouncing under gravity and friction,\n"
     "beside a time diagram of its motion. spielfeld-daten computes the same runs\n"
     "without the window.\n"
     "\n"
     "  --lang de|en  the window's language; without it the environment's\n"
     "                (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): English for English,\n"
     "                German otherwise\n"
     "  --zoom N      shows the window at N percent of its size, as for a projector;\n"
     "                N from {} to {}\n"
     "  -h, --help    shows this text\n"
     "  --version     shows the version\n"
     "  LINK          a link from \"Copy link\": its run, paused at its tick\n"
     "\n"
     "Without a display the program says so; xvfb-run spielfeld runs it on a virtual\n"
     "screen. F1 in the window shows the help for the classroom.\n"
     "Exit status: 0 when the window is closed, and after --help or --version;\n"
     "1 when no display can be reached; 2 for an unknown option or an argument.\n"},
    {command_line_texts::kCompanionUsage,
     "Usage: spielfeld-daten (--start X,Y,VX,VY | --zufall) [OPTION]... --ticks N\n"
     "   or: spielfeld-daten --link LINK [OPTION]...\n"
     "Computes a run of Spielfeld without its window and writes its CSV.\n"
     "\n"
     "  --start X,Y,VX,VY    given start values: X {}, Y {},\n"
     "                       VX and VY {}\n"
     "  --zufall             start values drawn at random, as the window draws them\n"
     "  --seed N             seeds the random generator (0..{});\n"
     "                       without it the generator is seeded from the clock\n"
     "  --zone L,T,R,B       friction acts only inside this zone, borders included:\n"
     "                       0 <= L <= R <= {}, 0 <= T <= B <= {}\n"
     "  --reibungsrechteck   a friction zone drawn at random, as the window draws it\n"
     "  --gravitation G      gravity level {} (default {})\n"
     "  --reibung R          friction level {} (default {})\n"
     "  --ticks N            number of ticks, 0..{} ({} ticks are one second);\n"
     "                       the CSV holds the start row and the last {} ticks\n"
     "                       (one day)\n"
     "  --diagramm Q         what the diagram plots: {} (default {})\n"
     "  --link LINK          the run of a link from \"Copy link\", up to its tick;\n"
     "                       instead of the options from --start to --diagramm\n"
     "  --csv-form F         {} (default plain):\n"
     "                       plain is comma-separated with a decimal point, for\n"
     "                       scripts; spreadsheet is semicolon-separated with a\n"
     "                       decimal comma, for a spreadsheet set to German\n"
     "  --csv-names N        current (default) or 1.0: the column names of 1.0,\n"
     "                       gravitation, reibung, reibungsrechteck for gravity,\n"
     "                       friction, friction_zone\n"
     "  -o FILE              writes the CSV to FILE instead of standard output\n"
     "  --spielfeld-png FILE writes the field after the last tick as a PNG\n"
     "  --diagramm-png FILE  writes the diagram after the last tick as a PNG\n"
     "  --diagramm-beschriftet-png FILE\n"
     "                       writes the diagram with its axes, scale and labels\n"
     "  --png-massstab N     every picture pixel a block of N x N pixels: {}\n"
     "                       (default 1)\n"
     "  --lang de|en         the language of this text and of the messages\n"
     "  -h, --help           shows this text\n"
     "  --version            shows the version\n"
     "\n"
     "On a terminal, a run of {} ticks or more shows its progress on standard\n"
     "error.\n"
     "Exit status: 0 on success; 1 when the CSV cannot be written to standard output;\n"
     "2 for a bad argument or a file that cannot be written.\n"},
};

// A text of the command lines, or any other text of the program, in
// `language`.
constexpr std::string_view CommandLineLocalized(std::string_view german, Language language) {
  // The lookup comes before the question of language, so that a text with a row here is settled
  // here and everything else goes on to Localized. The key is the German wording: a text changed
  // in its constant changes in the table as well, since the row names the constant, but a text
  // typed out by hand at a call would have to match to the letter.
  if (const std::optional<std::string_view> english = english_detail::EnglishOf(kCommandLineEnglish, german)) {
    // German gets back the very view that was passed in, English the view of the row. Neither has
    // its {} filled yet; that is the caller's next step, as in Fill(CommandLineLocalized(text,
    // language), values).
    return language == Language::German ? german : *english;
  }
  // Reached by texts that the command lines share with the rest of the program, such as
  // texts::kNotWhole in the companion's parser. Callers can therefore pass either kind without
  // knowing which table holds it.
  return Localized(german, language);
}

namespace english_detail {

// Calls `visit` with every text of common/command_line_texts.h.
struct EveryCommandLineText {
  // Answers true only if `visit` did so for every text, and true for an empty list. It is a type
  // with a call operator so that the checks below can take the list of texts as an argument, and
  // constexpr so that they can run inside a static_assert.
  template <typename Visit>
  constexpr bool operator()(Visit visit) const {
    bool all = true;
    // `visit` stands on the left of && so that it is called for each text even after one has
    // answered false; the other way round, the first false would end the calls. It sees only what
    // kAll lists, so a new text must be entered there to be checked.
    for (std::string_view text : command_line_texts::kAll) all = visit(text) && all;
    return all;
  }
};

}  // namespace english_detail

// Makes a forgotten translation stop the build: a German text added to kAll needs its English row
// in the same change.
static_assert(english_detail::EveryTextTranslated(kCommandLineEnglish, english_detail::EveryCommandLineText{}),
              "a German text of common/command_line_texts.h has no English row in kCommandLineEnglish");
// The opposite direction: when a German text is removed from kAll, its row must go too. It also
// catches a text that was given a row but never entered in kAll, which the check above cannot
// notice.
static_assert(english_detail::EveryRowTranslatesAText(kCommandLineEnglish, english_detail::EveryCommandLineText{}),
              "kCommandLineEnglish has a row for a German text the command lines lack");
// Each text in one of the two tables, so that either lookup finds it once.
static_assert(english_detail::EveryCommandLineText{}([](std::string_view german) {
                // True when the program's general table has no row for this text. With a row in
                // both tables, CommandLineLocalized would answer from the one here and Localized
                // from the other, and the two translations could drift apart unnoticed.
                return !english_detail::EnglishOf(kEnglish, german).has_value();
              }),
              "a text of common/command_line_texts.h is one of the program's other texts too");
