/*
 * Turns a failed save's error code, and the folder if one is named, into German or English text.
 * Two constant tables hold the wording, one for errors about the folder and one for the rest, so
 * the same code can read differently: EACCES speaks of the folder when one is given, else of a
 * write-protected file. SaveErrorReason picks the table and falls back to the system's text or the
 * code itself. SaveErrorMessage and SaveErrorLine put the quoted path before that reason.
 */
#include "output/save_error_text.h"

#include <cstring>

#include "common/printable_text.h"
#include "common/texts.h"

namespace {

// German must be set in every row, since it is used without a null check; only English may be
// null.
struct Reason {
  int Code;
  const char* German;
  const char* English;  // nullptr: the system's own text
};

// About the folder the file was to go in.
constexpr Reason kFolderReasons[] = {
    {EACCES, "Keine Berechtigung, in den Ordner {} zu schreiben.", nullptr},
    {EPERM, "Keine Berechtigung, in den Ordner {} zu schreiben.", nullptr},
    {ENOENT, "Den Ordner {} gibt es nicht.", "the folder {} does not exist"},
    {ENOTDIR, "{} ist kein Ordner.", "{} is not a folder"},
};

// About the file itself, or about no file in particular.
constexpr Reason kReasons[] = {
    {EACCES, "Die Datei ist schreibgeschützt.", nullptr},
    {EPERM, "Keine Berechtigung, diese Datei zu ersetzen.", nullptr},
    {EROFS, "Der Datenträger ist schreibgeschützt.", nullptr},
    {ENOSPC, "Auf dem Datenträger ist nicht genug Platz.", nullptr},
    {EDQUOT, "Auf dem Datenträger ist nicht genug Platz.", nullptr},
    {EFBIG, "Die Datei wäre größer, als das Programm schreiben darf (ulimit -f).",
     "the file would exceed the file size limit (ulimit -f)"},
    {EISDIR, "Unter diesem Namen gibt es schon einen Ordner.", "it is a folder"},
    {kOtherHardLinks,
     "Die Datei hat weitere harte Links, die beim Ersetzen verloren gingen. Bitte unter einem anderen Namen "
     "speichern.",
     "it has other hard links, which replacing it would break; write to another name"},
    {ENXIO, "Kein Programm liest aus dieser Pipe.", "no program reads from it"},
    {EPIPE, "Das lesende Programm hat die Pipe geschlossen.", nullptr},
    {ECONNREFUSED, "Kein Programm nimmt an diesem Socket Verbindungen an.", nullptr},
    {kBlockDevice, "Das ist ein Blockgerät, keine Datei.", "it is a block device"},
    {ENAMETOOLONG, "Der Name ist zu lang.", nullptr},
    {ELOOP, "Zu viele symbolische Links hintereinander.", nullptr},
    {kDescriptorNotWritable, "Der Kanal ist geschlossen oder nicht zum Schreiben geöffnet.",
     "the descriptor is closed or not open for writing"},
    {kOtherProgramsDescriptor,
     "Die Datei ist nur über ein anderes Programm erreichbar. Bitte ihren eigenen Namen angeben.",
     "it is a file reached through another program's descriptor; give its own name"},
    {kChangedMeanwhile, "Unter dem Namen liegt inzwischen etwas anderes. Es wurde nichts geschrieben.",
     "something else took its name meanwhile; nothing was written"},
    {EEXIST, "Unter dem Namen liegt inzwischen etwas anderes. Es wurde nichts geschrieben.",
     "something else took its name meanwhile; nothing was written"},
    {EIO, "Beim Schreiben ist ein Ein-/Ausgabefehler aufgetreten.", nullptr},
};

// Returns the first row with this code, or nullptr if there is none, so a second row for the same
// code would never be reached.
const Reason* Find(const Reason* begin, const Reason* end, int code) {
  for (const Reason* r = begin; r != end; ++r) {
    if (r->Code == code) return r;
  }
  return nullptr;
}

}  // namespace

// The path is escaped before the quotes go round it, so the quotes themselves stay as written.
std::string QuotedPath(const std::string& path, Language language) {
  return language == Language::German ? "»" + Printable(path) + "«" : "'" + Printable(path) + "'";
}

std::string SaveErrorReason(const SaveError& error, Language language) {
  const bool german = language == Language::German;
  // A folder in the error selects the folder table, even for codes that both tables hold.
  if (!error.Folder.empty()) {
    const std::string folder = QuotedPath(error.Folder, language);
    const Reason* r = Find(std::begin(kFolderReasons), std::end(kFolderReasons), error.Code);
    // An English row without text is passed over here: EACCES then ends in strerror's text
    // followed by the folder.
    if (r != nullptr && (german || r->English != nullptr)) return Fill(german ? r->German : r->English, {folder});
    // The inner call gets an empty folder, so it uses the general table and cannot recurse again.
    // ENOSPC in /x gives "Fehler im Ordner »/x«: " and then the sentence about missing space.
    if (german) return Fill("Fehler im Ordner {}: ", {folder}) + SaveErrorReason({error.Code, {}}, language);
    return std::string(std::strerror(error.Code)) + " (in the folder " + folder + ")";
  }
  const Reason* r = Find(std::begin(kReasons), std::end(kReasons), error.Code);
  // The null check on English matters, as a std::string must not be built from a null pointer.
  if (!german) return r != nullptr && r->English != nullptr ? r->English : std::strerror(error.Code);
  if (r != nullptr) return r->German;
    // No German text for it: the system's error by its name, which a helper
    // can look up, and never the English sentence.
#ifdef __GLIBC__
  const char* name = ::strerrordesc_np(error.Code) != nullptr ? ::strerrorname_np(error.Code) : nullptr;
#else
  // Without glibc's lookup the name stays null, and the sentence below shows the number.
  const char* name = nullptr;
#endif
  // EINTR, which has no row, appears by name with glibc; a number glibc does not know appears as
  // digits.
  return std::string("Das System meldet den Fehler ") + (name != nullptr ? name : std::to_string(error.Code)) + ".";
}

std::string SaveErrorMessage(const std::string& path, const SaveError& error, Language language) {
  const std::string quoted = QuotedPath(path, language);
  if (language == Language::German)
    return quoted + " konnte nicht gespeichert werden.\n" + SaveErrorReason(error, language);
  return quoted + " could not be saved.\n" + SaveErrorReason(error, language);
}

// The text ends without a line break, which is left to the caller.
std::string SaveErrorLine(const std::string& path, const SaveError& error, Language language) {
  const std::string quoted = QuotedPath(path, language);
  if (language == Language::German)
    return quoted + " kann nicht geschrieben werden: " + SaveErrorReason(error, language);
  return "cannot write " + quoted + ": " + SaveErrorReason(error, language);
}
