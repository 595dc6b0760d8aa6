#include "app/picture_export.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <cerrno>

#include "canvas/color.h"
#include "output/csv.h"
#include "output/safe_file.h"
#include "output/save_error_text.h"

namespace {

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
    auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (std::int32_t x = 0; x < bitmap.Width(); ++x) to[x] = OpaqueArgb(bitmap.At(x, y));
  }
  return image;
}

QString SavePng(const Bitmap& bitmap, const QString& path) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!ImageOf(bitmap).save(&buffer, "PNG")) return SaveErrorText(path, {EIO, {}});
  return Save(path, [&png](std::FILE* f) {
    return std::fwrite(png.constData(), 1, static_cast<std::size_t>(png.size()), f) ==
           static_cast<std::size_t>(png.size());
  });
}

QString SaveCsv(const RunRecording& recording, const QString& path, CsvForm form) {
  return Save(path, [&recording, form](std::FILE* f) { return WriteCsv(recording, f, form); });
}

QString SaveErrorText(const QString& path, const SaveError& error) {
  return QString::fromStdString(SaveErrorMessage(path.toStdString(), error, TextLanguage::German));
}
