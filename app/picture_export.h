#pragma once

#include <QImage>
#include <QString>

#include "canvas/bitmap.h"
#include "output/csv.h"
#include "output/save_target.h"
#include "run/recording.h"

// What the context menus hand out: a picture's exact pixels, and files that
// are written whole or not at all. The save functions return an empty text,
// or the message that says why the file could not be written.

// The bitmap's pixels, opaque.
QImage ImageOf(const Bitmap& bitmap);

QString SavePng(const Bitmap& bitmap, const QString& path);
QString SaveCsv(const RunRecording& recording, const QString& path, CsvForm form = CsvForm::Plain);

// The window's message for a failed save of `path`.
QString SaveErrorText(const QString& path, const SaveError& error);
