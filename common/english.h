#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "common/language.h"
#include "common/layout.h"
#include "common/texts.h"

// The program's texts in English, each beside the German text it
// translates, which is its key: the German texts stay where they are
// written (the layout's tables, common/texts.h), and every one of them must
// have its row here, or the build fails below. The texts only the command
// lines show have their own table, common/command_line_english.h.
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
    // A value refused, and why an address is no lesson link.
    {texts::kNoneOf, "{}: '{}' is none of {}"},
    {texts::kNotWhole, "{}: '{}' is not a whole number from {} to {}"},
    {texts::kNotFourNumbers, "{}: '{}' is not four numbers {}"},
    {texts::kZoneOrder, "{}: '{}' needs L <= R and T <= B"},
    {texts::kLinkRefused, "The link is not valid: {}"},
    {texts::kLinkUnknownKey, "unknown key '{}'"},
    {texts::kLinkRepeatedKey, "'{}' appears more than once"},
    {texts::kLinkMissingKey, "'{}' is missing"},
    {texts::kLinkHistoryTicks, "verlauf: {} ticks, but tick={}"},
};

namespace english_detail {

// The English of `german` in `table`, if it has a row. (Not a pointer to
// the row: with the undefined-behaviour sanitizer GCC cannot compare the
// address of a table with null at compile time.)
constexpr std::optional<std::string_view> EnglishOf(std::span<const Translation> table, std::string_view german) {
  for (const Translation& row : table) {
    if (row.German == german) return row.English;
  }
  return std::nullopt;
}

}  // namespace english_detail

// The text in `language`; a German text without its row comes back as it
// is, which the check below rules out for every text the program has.
constexpr std::string_view Localized(std::string_view german, Language language) {
  if (language == Language::German) return german;
  return english_detail::EnglishOf(kEnglish, german).value_or(german);
}

namespace english_detail {

// Calls `visit` with every German text of the layout's tables and of
// common/texts.h, and returns whether it said true for all of them.
struct EveryGermanText {
  template <typename Visit>
  constexpr bool operator()(Visit visit) const {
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
};

// Whether every text that `everyText` visits has its row in `table`.
template <typename EveryText>
constexpr bool EveryTextTranslated(std::span<const Translation> table, EveryText everyText) {
  return everyText([table](std::string_view german) {
    if (german.empty()) return true;
    const std::optional<std::string_view> english = EnglishOf(table, german);
    return english.has_value() && !english->empty();
  });
}

// A row whose German text the program no longer has is a leftover.
template <typename EveryText>
constexpr bool EveryRowTranslatesAText(std::span<const Translation> table, EveryText everyText) {
  for (const Translation& row : table) {
    bool found = false;
    everyText([&found, &row](std::string_view german) {
      found = found || german == row.German;
      return true;
    });
    if (!found) return false;
  }
  return true;
}

}  // namespace english_detail

static_assert(english_detail::EveryTextTranslated(kEnglish, english_detail::EveryGermanText{}),
              "a German text of the layout or of common/texts.h has no English row in kEnglish");
static_assert(english_detail::EveryRowTranslatesAText(kEnglish, english_detail::EveryGermanText{}),
              "kEnglish has a row for a German text the program lacks");
