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
inline constexpr std::string_view kPngFilter = "PNG-Bilder (*.png)";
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

// The command lines' answers, after the program's name and a colon.
inline constexpr std::string_view kTakesNoOtherArgument = "{} verträgt kein weiteres Argument (siehe --help)";
inline constexpr std::string_view kUnknownOption = "unbekannte Option '{}' (siehe --help)";
inline constexpr std::string_view kUnexpectedArgument = "unerwartetes Argument '{}' (siehe --help)";
inline constexpr std::string_view kNeedsValue = "{} braucht einen Wert";
inline constexpr std::string_view kTakesNoValue = "{} nimmt keinen Wert";
inline constexpr std::string_view kNoneOf = "{}: '{}' ist keins von {}";
inline constexpr std::string_view kNotWhole = "{}: '{}' ist keine ganze Zahl von {} bis {}";
inline constexpr std::string_view kNotFourNumbers = "{}: '{}' sind nicht vier Zahlen {}";
inline constexpr std::string_view kZoneOrder = "{}: '{}' braucht L <= R und T <= B";
inline constexpr std::string_view kIsStandardOutput = "{} ({}) ist die Standardausgabe, auf die ohne -o die CSV geht";
inline constexpr std::string_view kSameFile =
    "{} ({}) und {} ({}) sind dieselbe Datei; jede Ausgabe braucht ihre eigene";
inline constexpr std::string_view kCsvToStandardOutputFailed =
    "die CSV kann nicht auf die Standardausgabe geschrieben werden: {}";
inline constexpr std::string_view kOtherFilesKept = "{}; die anderen Dateien blieben, wie sie waren";
inline constexpr std::string_view kEmptyFileName = "{}: der Dateiname ist leer";
inline constexpr std::string_view kStartOrRandom = "--start X,Y,VX,VY oder --zufall angeben (siehe --help)";
inline constexpr std::string_view kZoneOrRandomZone = "--zone oder --reibungsrechteck angeben, nicht beide";
inline constexpr std::string_view kTicksMissing = "--ticks N fehlt (siehe --help)";

// Why an address is no lesson link; the first holds one of the others.
inline constexpr std::string_view kLinkRefused = "Der Link gilt nicht: {}";
inline constexpr std::string_view kLinkUnknownKey = "unbekannter Schlüssel '{}'";
inline constexpr std::string_view kLinkRepeatedKey = "'{}' steht mehr als einmal darin";
inline constexpr std::string_view kLinkMissingKey = "'{}' fehlt";
inline constexpr std::string_view kLinkGivesTheRun = "--link gibt den Lauf vor, {} gehört nicht dazu";
inline constexpr std::string_view kLinkHistoryTicks = "verlauf: {} Ticks, aber tick={}";

// Why the window cannot open; "{}" are quoted names.
inline constexpr std::string_view kNoRuntimeFolder = "kein Wayland-Compositor: XDG_RUNTIME_DIR ist nicht gesetzt";
inline constexpr std::string_view kSocketNameTooLong = "der Name des Wayland-Sockets {} ist zu lang";
inline constexpr std::string_view kNoCompositorAt = "kein Wayland-Compositor unter {}";
inline constexpr std::string_view kStaleSocket = "kein Wayland-Compositor antwortet unter {} (ein verwaister Socket)";
inline constexpr std::string_view kNoX11Plugin = "Qts X11-Plugin ist nicht installiert (Debian-Paket libqt6gui6)";
inline constexpr std::string_view kDisplayNotSet = "DISPLAY ist nicht gesetzt";
inline constexpr std::string_view kCannotConnectToX = "keine Verbindung zum X-Display {}";
inline constexpr std::string_view kNoWaylandPlugin =
    "Qts Wayland-Plugin ist nicht installiert (Debian-Paket qt6-wayland)";
inline constexpr std::string_view kNoPlatformPlugin = "Qt hat kein Plattform-Plugin {}";
inline constexpr std::string_view kNoPlatformWorks =
    "{} (installiert: {}); QT_QPA_PLATFORM nicht setzen oder auf eines davon";
inline constexpr std::string_view kNoDisplay =
    "kein Bildschirm gefunden ({}); in einer grafischen Sitzung starten, oder ohne Bildschirm unter Xvfb: "
    "xvfb-run spielfeld";

// The companion's progress on a terminal.
inline constexpr std::string_view kProgress = "spielfeld-daten: Tick {} von {} ({} %)";

// The window program's --help. Its values: the range of --zoom.
inline constexpr std::string_view kWindowUsage =
    "Aufruf: spielfeld [--lang de|en] [--zoom N] [-h | --help | --version] [LINK]\n"
    "Öffnet das Fenster von Spielfeld: Ein Ball fliegt und prallt unter Gravitation\n"
    "und Reibung, daneben ein Zeitdiagramm seiner Bewegung. spielfeld-daten\n"
    "berechnet dieselben Läufe ohne Fenster.\n"
    "\n"
    "  --lang de|en  die Sprache des Fensters; ohne die Option die der Umgebung\n"
    "                (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): Englisch für Englisch,\n"
    "                sonst Deutsch\n"
    "  --zoom N      zeigt das Fenster in N Prozent seiner Größe, etwa für einen\n"
    "                Beamer; N von {} bis {}\n"
    "  -h, --help    zeigt diesen Text\n"
    "  --version     zeigt die Version\n"
    "  LINK          ein Link aus \"Link kopieren\": sein Lauf, angehalten bei seinem\n"
    "                Tick\n"
    "\n"
    "Ohne Bildschirm sagt das Programm das; xvfb-run spielfeld startet es auf einem\n"
    "virtuellen Bildschirm. F1 im Fenster zeigt die Hilfe für den Unterricht.\n"
    "Rückgabewert: 0, wenn das Fenster geschlossen wird, und nach --help oder\n"
    "--version; 1, wenn kein Bildschirm erreichbar ist; 2 für eine unbekannte\n"
    "Option oder ein Argument.\n";

// The companion's --help. Its values, in order: the ranges of the given
// start's X and Y, the zone's largest R and B, the most ticks, the ticks a
// day holds, the quantities' names, the CSV's forms, and the ticks from
// which a run shows its progress.
inline constexpr std::string_view kCompanionUsage =
    "Aufruf: spielfeld-daten (--start X,Y,VX,VY | --zufall) [OPTION]... --ticks N\n"
    "   oder: spielfeld-daten --link LINK [OPTION]...\n"
    "Berechnet einen Lauf von Spielfeld ohne Fenster und schreibt seine CSV.\n"
    "\n"
    "  --start X,Y,VX,VY    vorgegebene Startwerte: X {}, Y {},\n"
    "                       VX und VY {}\n"
    "  --zufall             Startwerte zufällig, wie das Fenster sie zieht\n"
    "  --seed N             Startwert des Zufallsgenerators\n"
    "                       (0..{}); ohne ihn die Uhrzeit\n"
    "  --zone L,T,R,B       Reibung nur in diesem Rechteck, Ränder eingeschlossen:\n"
    "                       0 <= L <= R <= {}, 0 <= T <= B <= {}\n"
    "  --reibungsrechteck   ein zufälliges Reibungsrechteck, wie im Fenster\n"
    "  --gravitation G      Stufe der Gravitation {} (ohne Angabe {})\n"
    "  --reibung R          Stufe der Reibung {} (ohne Angabe {})\n"
    "  --ticks N            Zahl der Ticks, 0..{}\n"
    "                       ({} Ticks sind eine Sekunde); die CSV hält die\n"
    "                       Startzeile und die letzten {} Ticks (einen Tag)\n"
    "  --diagramm Q         was das Diagramm zeigt: {} (ohne Angabe {})\n"
    "  --link LINK          der Lauf eines Links aus \"Link kopieren\", bis zu seinem\n"
    "                       Tick; statt der Optionen von --start bis --diagramm\n"
    "  --csv-form F         {} (ohne Angabe plain):\n"
    "                       plain trennt mit Kommas und schreibt einen\n"
    "                       Dezimalpunkt, für Skripte;\n"
    "                       spreadsheet trennt mit Semikolons und schreibt ein\n"
    "                       Dezimalkomma, für LibreOffice Calc und Excel auf Deutsch\n"
    "  --csv-names N        current (ohne Angabe) oder 1.0: die Spaltennamen von 1.0,\n"
    "                       gravitation, reibung, reibungsrechteck statt gravity,\n"
    "                       friction, friction_zone\n"
    "  -o DATEI             schreibt die CSV in DATEI statt auf die Standardausgabe\n"
    "  --spielfeld-png DATEI  schreibt das Spielfeld nach dem letzten Tick als PNG\n"
    "  --diagramm-png DATEI   schreibt das Diagramm nach dem letzten Tick als PNG\n"
    "  --diagramm-beschriftet-png DATEI\n"
    "                       schreibt das Diagramm mit Achsen und Maßstab\n"
    "  --png-massstab N     jedes Bildpixel ein Block von N x N Pixeln: {}\n"
    "                       (ohne Angabe 1)\n"
    "  --lang de|en         die Sprache dieses Textes und der Meldungen\n"
    "  -h, --help           zeigt diesen Text\n"
    "  --version            zeigt die Version\n"
    "\n"
    "Für eine Tabellenkalkulation auf Deutsch:\n"
    "  spielfeld-daten --zufall --ticks 200 --csv-form spreadsheet -o messwerte.csv\n"
    "\n"
    "Auf einem Terminal zeigt ein Lauf ab {} Ticks seinen Fortschritt auf der\n"
    "Standardfehlerausgabe.\n"
    "Rückgabewert: 0 bei Erfolg; 1, wenn die CSV nicht auf die Standardausgabe\n"
    "geschrieben werden kann; 2 für ein falsches Argument oder eine Datei, die\n"
    "nicht geschrieben werden kann.\n";

// Every text above, for the check that each has its translation.
inline constexpr std::string_view kAll[] = {
    kHelp,
    kHelpTitle,
    kClose,
    kSavePictureTitle,
    kSaveMeasurementsTitle,
    kPngFilter,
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
    kTakesNoOtherArgument,
    kUnknownOption,
    kUnexpectedArgument,
    kNeedsValue,
    kTakesNoValue,
    kNoneOf,
    kNotWhole,
    kNotFourNumbers,
    kZoneOrder,
    kIsStandardOutput,
    kSameFile,
    kCsvToStandardOutputFailed,
    kOtherFilesKept,
    kEmptyFileName,
    kStartOrRandom,
    kZoneOrRandomZone,
    kTicksMissing,
    kLinkRefused,
    kLinkUnknownKey,
    kLinkRepeatedKey,
    kLinkMissingKey,
    kLinkHistoryTicks,
    kLinkGivesTheRun,
    kNoRuntimeFolder,
    kSocketNameTooLong,
    kNoCompositorAt,
    kStaleSocket,
    kNoX11Plugin,
    kDisplayNotSet,
    kCannotConnectToX,
    kNoWaylandPlugin,
    kNoPlatformPlugin,
    kNoPlatformWorks,
    kNoDisplay,
    kProgress,
    kWindowUsage,
    kCompanionUsage,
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
