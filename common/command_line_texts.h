/*
 * Keeps the German wording as compile-time constants, so a message is built by picking a constant,
 * looking up its wording in the chosen language and filling in the values. Because the wording is
 * itself the lookup key, changing even one comma here means changing the key in the translation
 * table too. Placeholders carry no numbers, so their count and order form a contract with the code
 * that fills them and with each translation. kAll at the end repeats the constants by hand; a new
 * text must be added there as well, or a check that walks the list passes over it.
 */
#pragma once

#include <string_view>

// The German texts that only the command lines of the window program and of
// the companion show: their usage, their answers to a bad argument, why the
// window cannot open, the companion's progress. Each is the key of its
// translation in common/command_line_english.h; the page has none of them.
// A "{}" stands for a value filled in, in order.
namespace command_line_texts {

// The answers to a bad argument, after the program's name and a colon.
inline constexpr std::string_view kTakesNoOtherArgument = "{} verträgt kein weiteres Argument (siehe --help)";
// The quotes belong to the text here, so the value goes in bare: --foo gives "unbekannte Option
// '--foo'".
inline constexpr std::string_view kUnknownOption = "unbekannte Option '{}' (siehe --help)";
inline constexpr std::string_view kUnexpectedArgument = "unerwartetes Argument '{}' (siehe --help)";
// A bare --lang is a case of its own: LanguageArgument returns an empty code for it, LanguageNamed
// matches nothing, and ChosenLanguage falls back to the environment's language.
inline constexpr std::string_view kNeedsValue = "{} braucht einen Wert";
// The counterpart of the text above, for a value attached to a plain switch, as in --zufall=1.
inline constexpr std::string_view kTakesNoValue = "{} nimmt keinen Wert";
// Without -o the CSV already occupies standard output, and a second output sent there would be
// mixed into it.
inline constexpr std::string_view kIsStandardOutput = "{} ({}) ist die Standardausgabe, auf die ohne -o die CSV geht";
// Takes four values in two pairs, each output followed by its file in parentheses; swapping the
// middle two would pair an output with the wrong file.
inline constexpr std::string_view kSameFile =
    "{} ({}) und {} ({}) sind dieselbe Datei; jede Ausgabe braucht ihre eigene";
// The value after the colon is the reason. Per the usage text this failure ends with status 1,
// whereas a file that cannot be written ends with 2.
inline constexpr std::string_view kCsvToStandardOutputFailed =
    "die CSV kann nicht auf die Standardausgabe geschrieben werden: {}";
// Wraps another message: the value is a complete text, to which this one adds its clause after a
// semicolon. The inner message therefore has to be filled in first and should not end in a full
// stop.
inline constexpr std::string_view kOtherFilesKept = "{}; die anderen Dateien blieben, wie sie waren";
inline constexpr std::string_view kEmptyFileName = "{}: der Dateiname ist leer";
// The option names are written out, not filled in, so renaming an option means editing this text,
// its translation and the usage text together.
inline constexpr std::string_view kStartOrRandom = "--start X,Y,VX,VY oder --zufall angeben (siehe --help)";
// Both options determine the same rectangle, so only the pair is refused; the usage text lists
// each as optional.
inline constexpr std::string_view kZoneOrRandomZone = "--zone oder --reibungsrechteck angeben, nicht beide";
// The N is literal, as in the usage text. With --link the run's end comes from the link's tick, so
// this concerns only the form without a link.
inline constexpr std::string_view kTicksMissing = "--ticks N fehlt (siehe --help)";
// The value is the option that clashes with the link. The usage text has --link replace the
// options from --start to --diagramm, so --ticks clashes while -o and --csv-form do not.
inline constexpr std::string_view kLinkGivesTheRun = "--link gibt den Lauf vor, {} gehört nicht dazu";

// Why the window cannot open; "{}" are quoted names.
inline constexpr std::string_view kNoRuntimeFolder = "kein Wayland-Compositor: XDG_RUNTIME_DIR ist nicht gesetzt";
// A Unix socket address holds its path in a small fixed-size field, so a path that is too long
// cannot be connected to at all, whether or not a compositor listens there.
inline constexpr std::string_view kSocketNameTooLong = "der Name des Wayland-Sockets {} ist zu lang";
inline constexpr std::string_view kNoCompositorAt = "kein Wayland-Compositor unter {}";
// Differs from the text above in that the socket file exists but nobody answers on it, as happens
// when a compositor ended without removing it.
inline constexpr std::string_view kStaleSocket = "kein Wayland-Compositor antwortet unter {} (ein verwaister Socket)";
inline constexpr std::string_view kNoX11Plugin = "Qts X11-Plugin ist nicht installiert (Debian-Paket libqt6gui6)";
// Kept apart from the failed connection below, since an unset variable leaves no display name to
// quote.
inline constexpr std::string_view kDisplayNotSet = "DISPLAY ist nicht gesetzt";
inline constexpr std::string_view kCannotConnectToX = "keine Verbindung zum X-Display {}";
inline constexpr std::string_view kNoWaylandPlugin =
    "Qts Wayland-Plugin ist nicht installiert (Debian-Paket qt6-wayland)";
inline constexpr std::string_view kNoPlatformPlugin = "Qt hat kein Plattform-Plugin {}";
// The first value is the reason, the second the list of installed plugins from which the user can
// choose.
inline constexpr std::string_view kNoPlatformWorks =
    "{} (installiert: {}); QT_QPA_PLATFORM nicht setzen oder auf eines davon";
// The value in parentheses is the specific reason. The literals are joined without a separator, so
// the blank after "Xvfb:" keeps the command apart from the colon.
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
    kTakesNoOtherArgument,
    kUnknownOption,
    kUnexpectedArgument,
    kNeedsValue,
    kTakesNoValue,
    kIsStandardOutput,
    kSameFile,
    kCsvToStandardOutputFailed,
    kOtherFilesKept,
    kEmptyFileName,
    kStartOrRandom,
    kZoneOrRandomZone,
    kTicksMissing,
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

}  // namespace command_line_texts
