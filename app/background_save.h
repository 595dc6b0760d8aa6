#pragma once

#include <QByteArray>
#include <QString>

#include "output/save_target.h"

class QWidget;

// Saves `data` to `path` by the rules of output/save_target.h, in a thread of
// its own, while the window's events, and with them its ticks, go on; returns
// once the save is over, with why it failed, or no error (also when the user
// cancelled it). A save that takes a moment shows a
// progress dialog over `parent`, whose "Abbrechen" stops the write, even one
// that waits for a FIFO's reader to read.
SaveError SaveInBackground(QWidget* parent, const QString& path, const QByteArray& data);
