/*
 * Builds each file completely in memory, as PNG or CSV, before Save hands the bytes to the
 * background writer. A failure while building or while writing comes back as the message to show,
 * and an empty text means success.
 */
#include "app/picture_export.h"

#include <QBuffer>
#include <QByteArray>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "app/background_save.h"
#include "app/program_language.h"
#include "canvas/color.h"
#include "output/csv.h"
#include "output/save_error_text.h"

namespace {

QString Save(const QString& path, const QByteArray& data, QWidget* parent) {
  const SaveError error = SaveInBackground(parent, path, data);
  return error ? SaveErrorText(path, error) : QString();
}

}  // namespace

QImage ImageOf(const Bitmap& bitmap) {
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
  for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
    // Rows are fetched one by one and written as 32-bit pixels, which the RGB32 format above has
    // to match.
    auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (std::int32_t x = 0; x < bitmap.Width(); ++x) to[x] = OpaqueArgb(bitmap.At(x, y));
  }
  return image;
}

QString SavePng(const Bitmap& bitmap, const QString& path, QWidget* parent) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // The encoder reports only success or failure, so EIO stands in as the error number.
  if (!ImageOf(bitmap).save(&buffer, "PNG")) return SaveErrorText(path, {EIO, {}});
  return Save(path, png, parent);
}

QString SaveCsv(const RunRecording& recording, const QString& path, CsvForm form, QWidget* parent) {
  // The text is made here, from the recording as it is now; only the
  // writing, which may wait, goes on beside the ticks.
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* memory = ::open_memstream(&text, &size);
  if (memory == nullptr) return SaveErrorText(path, {ENOMEM, {}});
  const bool made = WriteCsv(recording, memory, form);
  // The text pointer and size are valid only after a flush or close, and the buffer is then ours
  // to free.
  std::fclose(memory);
  const QByteArray csv(text, static_cast<qsizetype>(size));
  std::free(text);
  // Checked only after closing and freeing, so a failed WriteCsv leaves nothing behind.
  if (!made) return SaveErrorText(path, {ENOMEM, {}});
  return Save(path, csv, parent);
}

QString SaveErrorText(const QString& path, const SaveError& error) {
  return QString::fromStdString(SaveErrorMessage(path.toStdString(), error, ProgramLanguage()));
}
