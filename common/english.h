#pragma once

#include <string_view>

#include "common/language.h"
#include "common/layout.h"
#include "common/texts.h"

// The program's texts in English, each beside the German text it
// translates, which is its key: the German texts stay where they are
// written (the layout's tables, common/texts.h), and every one of them must
// have its row here, or the build fails below.
struct Translation {
  std::string_view German;
  std::string_view English;
};

inline constexpr Translation kEnglish[] = {
    // The window and its controls.
    {"Spielfeld", "Spielfeld"},
    {"NeuStart", "Restart"},
    {"Reibungsrechteck", "Friction zone"},
    {"Startwerte vorgeben", "Set start values"},
    {"Startposition    Geschwindigkeit", "Start position     Velocity"},
    {"X:", "X:"},
    {"Y:", "Y:"},
    {"Gravitation", "Gravity"},
    {"Reibung", "Friction"},
    {"Diagramm", "Diagram"},
    // What a screen reader says of them.
    {"Einstellungen", "Settings"},
    {"Startposition X", "Start position X"},
    {"Startposition Y", "Start position Y"},
    {"Geschwindigkeit X", "Velocity X"},
    {"Geschwindigkeit Y", "Velocity Y"},
    {"Startposition und Geschwindigkeit", "Start position and velocity"},
    // The pictures' menu, its dialogs and the files they propose.
    {layout::kCopyPicture, "Copy picture"},
    {layout::kSavePicture, "Save picture…"},
    {layout::kSaveMeasurements, "Save measurements…"},
    {layout::kMeasurementsFile, "measurements.csv"},
    {layout::PictureFileName("SpielfeldImage"), "field.png"},
    {layout::PictureFileName("DiagrammImage"), "diagram.png"},
    {texts::kHelp, "Help"},
    {texts::kHelpTitle, "Spielfeld – Help"},
    {texts::kClose, "Close"},
    {texts::kSavePictureTitle, "Save picture"},
    {texts::kSaveMeasurementsTitle, "Save measurements"},
    {texts::kPngPicture, "PNG picture"},
    {texts::kAnnotatedPngPicture, "PNG picture with axes and scale"},
    {texts::kEnlarged, "{}, enlarged {} times"},
    {texts::kCancel, "Cancel"},
    {texts::kSpinEditRefusedHint, "Start values are whole numbers."},
    {texts::kSaving, "Saving"},
    {texts::kSavingFile, "Saving “{}” …"},
    {texts::kPngFilter, "PNG images (*.png)"},
    {texts::kPlainCsvFilter, "CSV with commas and decimal points (*.csv)"},
    {texts::kSpreadsheetCsvFilter, "CSV with semicolons and decimal commas (*.csv)"},
    {texts::kClipboardUnavailable, "This browser does not let the page put a picture on the clipboard."},
    {texts::kClipboardRefused, "The browser refused to copy to the clipboard."},
    {texts::kCopyLink, "Copy link"},
    {texts::kSeedAbout, "Start values from the seed {}, as with spielfeld-daten --zufall --seed {}. "},
    {texts::kSeedHint, "An address with ?seed=N starts with the start values of spielfeld-daten --zufall --seed N. "},
    // The pace.
    {texts::kPauseEntry, "Pause"},
    {texts::kResumeEntry, "Resume"},
    {texts::kStepEntry, "Single step"},
    {texts::kSlowMotionEntry, "Slow motion"},
    {texts::kPausedInTitle, "paused"},
    {texts::kPausedInDescription, "Paused"},
    {texts::kPauseAndResumeKey, "Pause and resume"},
    {texts::kSpaceKey, "Space"},
    {texts::kRightKey, "the right arrow"},
    {texts::kKeysOnAMac, " (on a Mac with the Option key ⌥ instead of Alt); on a clicked picture also "},
    {texts::kKeysAnd, " and "},
    {texts::kKeysInTheMenu, ", and in the pictures' context menu."},
    {texts::kPointerShowsNumbers, "Over the pictures and the sliders the mouse pointer shows the numbers."},
    {texts::kFullScreen, "Full screen"},
    {texts::kZoomIn, "Larger"},
    {texts::kZoomOut, "Smaller"},
    {texts::kZoomOriginal, "Original size"},
    {texts::kRunControls, "Run controls"},
    {texts::kTouchShowsNumbers,
     " On a touch screen a tap on a picture shows the numbers, and a long press opens its menu."},
    // What screen readers are told.
    {texts::kResumedNews, "resumed"},
    {texts::kNormalSpeedNews, "normal speed"},
    {texts::kNewRunNews, "new run"},
    {texts::kNewsName, "Messages"},
    {texts::kBallAt, "Ball at {}, {}, {}"},
    {texts::kZoneFromTo, "Friction zone from {} to {}. "},
    {texts::kFieldShows, "The ball flies and bounces off the walls."},
    {texts::kFieldShowsDots, " Black dots show its path."},
    {texts::kFieldShowsZone, " A red rectangle shows the area where friction alone acts."},
    {texts::kDiagramShows, "The quantity chosen above over time, drawn from left to right."},
    {texts::kDiagramShowsZero, " A dotted line marks zero."},
    {texts::kDiagramStartsNext, "The diagram begins with the next tick."},
    // The readouts.
    {texts::kDiagramReading, "Tick {} · t = {} s\n{} = {} {}"},
    {texts::kFieldPoint, "x = {} px, y = {} px"},
    {texts::kGravityLevel, "Gravity {}: +{} px/tick²"},
    {texts::kFrictionLevel, "Friction {}: v × {} per tick"},
    {texts::kPixels, "px"},
    {texts::kPixelsPerTick, "px/tick"},
    // The command lines.
    {texts::kTakesNoOtherArgument, "{} takes no other argument (see --help)"},
    {texts::kUnknownOption, "unknown option '{}' (see --help)"},
    {texts::kUnexpectedArgument, "unexpected argument '{}' (see --help)"},
    {texts::kNeedsValue, "{} needs a value"},
    {texts::kTakesNoValue, "{} takes no value"},
    {texts::kNoneOf, "{}: '{}' is none of {}"},
    {texts::kNotWhole, "{}: '{}' is not a whole number from {} to {}"},
    {texts::kNotFourNumbers, "{}: '{}' is not four numbers {}"},
    {texts::kZoneOrder, "{}: '{}' needs L <= R and T <= B"},
    {texts::kIsStandardOutput, "{} ({}) is standard output, where the CSV goes without -o"},
    {texts::kSameFile, "{} ({}) and {} ({}) are the same file; each output needs its own"},
    {texts::kCsvToStandardOutputFailed, "cannot write the CSV to standard output: {}"},
    {texts::kOtherFilesKept, "{}; the other files were left as they were"},
    {texts::kEmptyFileName, "{}: the file name is empty"},
    {texts::kStartOrRandom, "give either --start X,Y,VX,VY or --zufall (see --help)"},
    {texts::kZoneOrRandomZone, "give either --zone or --reibungsrechteck, not both"},
    {texts::kTicksMissing, "--ticks N is missing (see --help)"},
    {texts::kLinkRefused, "The link is not valid: {}"},
    {texts::kLinkUnknownKey, "unknown key '{}'"},
    {texts::kLinkRepeatedKey, "'{}' appears more than once"},
    {texts::kLinkMissingKey, "'{}' is missing"},
    {texts::kLinkGivesTheRun, "--link gives the run, {} does not go with it"},
    {texts::kLinkHistoryTicks, "verlauf: {} ticks, but tick={}"},
    {texts::kNoRuntimeFolder, "no Wayland compositor: XDG_RUNTIME_DIR is not set"},
    {texts::kSocketNameTooLong, "the Wayland socket name {} is too long"},
    {texts::kNoCompositorAt, "no Wayland compositor at {}"},
    {texts::kStaleSocket, "no Wayland compositor answers at {} (a stale socket)"},
    {texts::kNoX11Plugin, "Qt's X11 plugin is not installed (Debian package libqt6gui6)"},
    {texts::kDisplayNotSet, "DISPLAY is not set"},
    {texts::kCannotConnectToX, "cannot connect to X display {}"},
    {texts::kNoWaylandPlugin, "Qt's Wayland plugin is not installed (Debian package qt6-wayland)"},
    {texts::kNoPlatformPlugin, "Qt has no platform plugin {}"},
    {texts::kNoPlatformWorks, "{} (installed: {}); leave QT_QPA_PLATFORM unset, or set it to one of them"},
    {texts::kNoDisplay,
     "no display found ({}); start it in a graphical session, or without a screen under Xvfb: xvfb-run spielfeld"},
    {texts::kProgress, "spielfeld-daten: tick {} of {} ({} %)"},
    {texts::kWindowUsage,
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
    {texts::kCompanionUsage,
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

// The text in `language`; a German text without its row comes back as it
// is, which the check below rules out for every text the program has.
constexpr std::string_view Localized(std::string_view german, Language language) {
  if (language == Language::German) return german;
  for (const Translation& row : kEnglish) {
    if (row.German == german) return row.English;
  }
  return german;
}

namespace english_detail {

// Calls `visit` with every German text of the layout's tables and of
// common/texts.h, and returns whether it said true for all of them.
template <typename Visit>
constexpr bool EveryGermanText(Visit visit) {
  bool all = visit(layout::kCaption);
  for (const layout::Place& place : layout::kControls) all = visit(place.Caption) && all;
  for (const layout::AccessibleText& text : layout::kAccessibleTexts) {
    all = visit(text.AccessibleName) && all;
  }
  for (const layout::PictureFile& file : layout::kPictureFiles) all = visit(file.FileName) && all;
  for (std::string_view text :
       {layout::kCopyPicture, layout::kSavePicture, layout::kSaveMeasurements, layout::kMeasurementsFile}) {
    all = visit(text) && all;
  }
  for (std::string_view text : texts::kAll) all = visit(text) && all;
  return all;
}

constexpr bool EveryTextTranslated() {
  return EveryGermanText([](std::string_view german) {
    if (german.empty()) return true;
    for (const Translation& row : kEnglish) {
      if (row.German == german) return !row.English.empty();
    }
    return false;
  });
}

// A row whose German text the program no longer has is a leftover.
constexpr bool EveryRowTranslatesAText() {
  for (const Translation& row : kEnglish) {
    bool found = false;
    EveryGermanText([&found, &row](std::string_view german) {
      found = found || german == row.German;
      return true;
    });
    if (!found) return false;
  }
  return true;
}

}  // namespace english_detail

static_assert(english_detail::EveryTextTranslated(),
              "a German text of the layout or of common/texts.h has no English row in kEnglish");
static_assert(english_detail::EveryRowTranslatesAText(), "kEnglish has a row for a German text the program lacks");
