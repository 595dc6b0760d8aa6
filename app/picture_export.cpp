/*
 * Turns bitmaps and recordings into files and turns failures into German messages. SavePng and
 * SaveCsv each supply a function that writes the content to an open stream; Save passes it to
 * WriteFileSafely and translates the error that comes back. An empty string means success all the
 * way up to the caller.
 */
#include "app/picture_export.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "canvas/color.h"
#include "output/csv.h"
#include "output/safe_file.h"

namespace {

QString Reason(const SaveError& error) {
  // A named folder changes the meaning of a code: EACCES then concerns the folder, otherwise the
  // file. Codes not listed here, such as ENOSPC, go on to the general switch.
  if (!error.Folder.empty()) {
    switch (error.Code) {
      case EACCES:
      case EPERM:
        return QStringLiteral("Keine Berechtigung, in diesen Ordner zu schreiben.");
      case ENOENT:
      case ENOTDIR:
        return QStringLiteral("Den Ordner gibt es nicht.");
      default:
        break;
    }
  }
  switch (error.Code) {
    case EACCES:
    case EPERM:
      return QStringLiteral("Die Datei ist schreibgeschützt.");
    case EROFS:
      return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case ENOSPC:
    case EDQUOT:
      return QStringLiteral("Auf dem Datenträger ist nicht genug Platz.");
    case EFBIG:
      return QStringLiteral("Die Datei wäre größer, als das Programm schreiben darf (ulimit -f).");
    case EISDIR:
      return QStringLiteral("Unter diesem Namen gibt es schon einen Ordner.");
    case EMLINK:
      return QStringLiteral(
          "Die Datei hat weitere harte Links, die beim Ersetzen verloren gingen. "
          "Bitte unter einem anderen Namen speichern.");
    case ENXIO:
      return QStringLiteral("Kein Programm liest aus dieser Pipe.");
    case ENOTSUP:
      return QStringLiteral("Das ist ein Blockgerät, keine Datei.");
    case ENAMETOOLONG:
      return QStringLiteral("Der Name ist zu lang.");
    default:
      // The system's own text, in the locale's encoding, covers whatever has no wording above.
      return QString::fromLocal8Bit(std::strerror(error.Code));
  }
}

QString Save(const QString& path, const std::function<bool(std::FILE*)>& fill) {
  // A FIFO that nobody reads gets a message; waiting for a reader would
  // stop the window.
  const SaveError error =
      WriteFileSafely(QFile::encodeName(path).toStdString(), fill, PendingFile::FifoReader::DoNotWait);
  return error ? SaveErrorText(path, error) : QString();
}

}  // namespace

QImage ImageOf(const Bitmap& bitmap) {
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
  for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
    // Each row is fetched through scanLine because QImage may pad its rows; the pixels are not one
    // continuous array in general.
    auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (std::int32_t x = 0; x < bitmap.Width(); ++x) to[x] = OpaqueArgb(bitmap.At(x, y));
  }
  return image;
}

QString SavePng(const Bitmap& bitmap, const QString& path) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // The picture is encoded in memory first, so a failed encoding is reported before the target is
  // touched. EIO has no wording in Reason and gets the system's text.
  if (!ImageOf(bitmap).save(&buffer, "PNG")) return SaveErrorText(path, {EIO, {}});
  return Save(path, [&png](std::FILE* f) {
    // A short write counts as failure: all bytes of the encoded picture must have been accepted.
    return std::fwrite(png.constData(), 1, static_cast<std::size_t>(png.size()), f) ==
           static_cast<std::size_t>(png.size());
  });
}

QString SaveCsv(const RunRecording& recording, const QString& path, CsvForm form) {
  return Save(path, [&recording, form](std::FILE* f) { return WriteCsv(recording, f, form); });
}

QString SaveErrorText(const QString& path, const SaveError& error) {
  return QStringLiteral("»%1« konnte nicht gespeichert werden.\n%2").arg(path, Reason(error));
}
