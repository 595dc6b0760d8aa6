#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The program's own German texts that belong to no control of the layout's
// tables. Each is the key of its translation in common/english.h. A "{}"
// stands for a value that the text's user fills in, in order.
namespace texts {

// The pictures' menu and its dialogs.
inline constexpr std::string_view kHelp = "Hilfe";
inline constexpr std::string_view kHelpTitle = "Spielfeld – Hilfe";
inline constexpr std::string_view kClose = "Schließen";
inline constexpr std::string_view kSavePictureTitle = "Bild speichern";
inline constexpr std::string_view kSaveMeasurementsTitle = "Messwerte speichern";
inline constexpr std::string_view kPngPicture = "PNG-Bild";
inline constexpr std::string_view kAnnotatedPngPicture = "PNG-Bild mit Achsen und Maßstab";
inline constexpr std::string_view kEnlarged = "{}, {}-fach vergrößert";
inline constexpr std::string_view kCancel = "Abbrechen";
// A spin edit's hint when it refuses a key or a paste.
inline constexpr std::string_view kSpinEditRefusedHint = "Startwerte sind ganze Zahlen.";
inline constexpr std::string_view kSaving = "Speichern";
inline constexpr std::string_view kSavingFile = "»{}« wird gespeichert …";
inline constexpr std::string_view kPlainCsvFilter = "CSV mit Komma und Dezimalpunkt (*.csv)";
inline constexpr std::string_view kSpreadsheetCsvFilter = "CSV mit Semikolon und Dezimalkomma (*.csv)";
inline constexpr std::string_view kClipboardUnavailable =
    "Dieser Browser lässt die Seite kein Bild in die Zwischenablage legen.";
inline constexpr std::string_view kClipboardRefused = "Der Browser hat das Kopieren in die Zwischenablage abgelehnt.";
inline constexpr std::string_view kCopyLink = "Link kopieren";
inline constexpr std::string_view kSeedAbout =
    "Startwerte aus dem Seed {}, wie bei spielfeld-daten --zufall --seed {}. ";
inline constexpr std::string_view kSeedHint =
    "Eine Adresse mit ?seed=N beginnt mit den Startwerten von spielfeld-daten --zufall --seed N. ";

// The pace of a run: the menu's entries, and its state in the title
// ("Spielfeld – angehalten") and in the field's description.
inline constexpr std::string_view kPauseEntry = "Anhalten";
inline constexpr std::string_view kResumeEntry = "Weiter";
inline constexpr std::string_view kStepEntry = "Einzelschritt";
inline constexpr std::string_view kSlowMotionEntry = "Zeitlupe";
inline constexpr std::string_view kPausedInTitle = "angehalten";
inline constexpr std::string_view kPausedInDescription = "Angehalten";
// The page's hint on the keys, written around the key table of
// run/run_pace.h: "Anhalten und Weiter: Alt+K, …; auf einem angeklickten
// Bild auch Leertaste und …, und im Kontextmenü der Bilder."
inline constexpr std::string_view kPauseAndResumeKey = "Anhalten und Weiter";
inline constexpr std::string_view kSpaceKey = "Leertaste";
inline constexpr std::string_view kRightKey = "Pfeil nach rechts";
inline constexpr std::string_view kKeysOnAMac =
    " (am Mac mit der Wahltaste ⌥ statt Alt); auf einem angeklickten Bild auch ";
inline constexpr std::string_view kKeysAnd = " und ";
inline constexpr std::string_view kKeysInTheMenu = ", und im Kontextmenü der Bilder.";
inline constexpr std::string_view kPointerShowsNumbers =
    "Über den Bildern und den Reglern zeigt der Mauszeiger die Zahlen.";
// The page's row of controls for a finger, under the window.
inline constexpr std::string_view kFullScreen = "Vollbild";
inline constexpr std::string_view kRunControls = "Steuerung des Laufs";
// The window's scale, in the pictures' menu ("Vollbild" above too).
inline constexpr std::string_view kZoomIn = "Größer";
inline constexpr std::string_view kZoomOut = "Kleiner";
inline constexpr std::string_view kZoomOriginal = "Originalgröße";
inline constexpr std::string_view kTouchShowsNumbers =
    " Auf einem Touchscreen zeigt ein Tippen auf ein Bild die Zahlen, und langes Drücken öffnet sein Menü.";

// What screen readers are told beyond the controls' names: news of what
// just happened, the pictures' descriptions and their numbers now.
inline constexpr std::string_view kResumedNews = "weiter";
inline constexpr std::string_view kNormalSpeedNews = "normale Geschwindigkeit";
inline constexpr std::string_view kNewRunNews = "neuer Lauf";
inline constexpr std::string_view kNewsName = "Meldungen";
inline constexpr std::string_view kBallAt = "Ball bei {}, {}, {}";
inline constexpr std::string_view kZoneFromTo = "Reibungsrechteck von {} bis {}. ";
inline constexpr std::string_view kFieldShows = "Der Ball fliegt und prallt von den Wänden ab.";
inline constexpr std::string_view kFieldShowsDots = " Schwarze Punkte zeigen seine Bahn.";
inline constexpr std::string_view kFieldShowsZone =
    " Ein rotes Rechteck zeigt den Bereich, in dem allein Reibung wirkt.";
inline constexpr std::string_view kDiagramShows =
    "Die oben gewählte Größe über der Zeit, von links nach rechts gezeichnet.";
inline constexpr std::string_view kDiagramShowsZero = " Eine gepunktete Linie markiert die Null.";
inline constexpr std::string_view kDiagramStartsNext = "Das Diagramm beginnt mit dem nächsten Tick.";

// The readouts of the tooltips.
inline constexpr std::string_view kDiagramReading = "Tick {} · t = {} s\n{} = {} {}";
inline constexpr std::string_view kFieldPoint = "x = {} px, y = {} px";
inline constexpr std::string_view kGravityLevel = "Gravitation {}: +{} px/Tick²";
inline constexpr std::string_view kFrictionLevel = "Reibung {}: v × {} je Tick";
// The units of the plotted quantities.
inline constexpr std::string_view kPixels = "px";
inline constexpr std::string_view kPixelsPerTick = "px/Tick";

// A value refused, by the command lines (after the program's name and a
// colon) and in a lesson link; the first "{}" is the option or the key.
// The command lines' other texts: common/command_line_texts.h.
inline constexpr std::string_view kNoneOf = "{}: '{}' ist keins von {}";
inline constexpr std::string_view kNotWhole = "{}: '{}' ist keine ganze Zahl von {} bis {}";
inline constexpr std::string_view kNotFourNumbers = "{}: '{}' sind nicht vier Zahlen {}";
inline constexpr std::string_view kZoneOrder = "{}: '{}' braucht L <= R und T <= B";

// Why an address is no lesson link; the first holds one of the others.
inline constexpr std::string_view kLinkRefused = "Der Link gilt nicht: {}";
inline constexpr std::string_view kLinkUnknownKey = "unbekannter Schlüssel '{}'";
inline constexpr std::string_view kLinkRepeatedKey = "'{}' steht mehr als einmal darin";
inline constexpr std::string_view kLinkMissingKey = "'{}' fehlt";
inline constexpr std::string_view kLinkHistoryTicks = "verlauf: {} Ticks, aber tick={}";

// Every text above, for the check that each has its translation.
inline constexpr std::string_view kAll[] = {
    kHelp,
    kHelpTitle,
    kClose,
    kSavePictureTitle,
    kSaveMeasurementsTitle,
    kPngPicture,
    kAnnotatedPngPicture,
    kEnlarged,
    kCancel,
    kSpinEditRefusedHint,
    kSaving,
    kSavingFile,
    kPlainCsvFilter,
    kSpreadsheetCsvFilter,
    kClipboardUnavailable,
    kClipboardRefused,
    kCopyLink,
    kSeedAbout,
    kSeedHint,
    kPauseEntry,
    kResumeEntry,
    kStepEntry,
    kSlowMotionEntry,
    kPausedInTitle,
    kPausedInDescription,
    kPauseAndResumeKey,
    kSpaceKey,
    kRightKey,
    kKeysOnAMac,
    kKeysAnd,
    kKeysInTheMenu,
    kPointerShowsNumbers,
    kFullScreen,
    kRunControls,
    kZoomIn,
    kZoomOut,
    kZoomOriginal,
    kTouchShowsNumbers,
    kResumedNews,
    kNormalSpeedNews,
    kNewRunNews,
    kNewsName,
    kBallAt,
    kZoneFromTo,
    kFieldShows,
    kFieldShowsDots,
    kFieldShowsZone,
    kDiagramShows,
    kDiagramShowsZero,
    kDiagramStartsNext,
    kDiagramReading,
    kFieldPoint,
    kGravityLevel,
    kFrictionLevel,
    kPixels,
    kPixelsPerTick,
    kNoneOf,
    kNotWhole,
    kNotFourNumbers,
    kZoneOrder,
    kLinkRefused,
    kLinkUnknownKey,
    kLinkRepeatedKey,
    kLinkMissingKey,
    kLinkHistoryTicks,
};

}  // namespace texts

// The text with each "{}" replaced by the next value; a "{}" without a
// value stays as it is, a value without a "{}" is left out.
inline std::string Fill(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string out;
  const std::string_view* next = values.begin();
  for (;;) {
    const auto at = text.find("{}");
    if (at == std::string_view::npos || next == values.end()) break;
    out.append(text.substr(0, at)).append(*next++);
    text.remove_prefix(at + 2);
  }
  return out.append(text);
}
