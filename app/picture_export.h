#pragma once

#include <QImage>
#include <QString>

class QWidget;

#include "canvas/bitmap.h"
#include "output/csv.h"
#include "output/save_target.h"
#include "run/recording.h"

// What the context menus hand out: a picture's exact pixels, and files that
// are written whole or not at all. The save functions return an empty text,
// or the message that says why the file could not be written.

// The bitmap's pixels, opaque.
QImage ImageOf(const Bitmap& bitmap);

// Written in the background, with a progress dialog over `parent` when it
// takes a moment (background_save.h).
QString SavePng(const Bitmap& bitmap, const QString& path, QWidget* parent = nullptr);
QString SaveCsv(const RunRecording& recording, const QString& path, CsvForm form = CsvForm::Plain,
                QWidget* parent = nullptr);

// The window's message for a failed save of `path`.
QString SaveErrorText(const QString& path, const SaveError& error);
