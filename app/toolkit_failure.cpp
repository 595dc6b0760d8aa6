/*
 * Takes over Qt's messages: a fatal one or a failed thread start ends the program with one line on
 * stderr, others are held until start-up is over and then passed to the earlier handler.
 * EndOnToolkitFailure must run before ToolkitStarted.
 */
#include "app/toolkit_failure.h"

#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "common/exit_status.h"
#include "common/printable_text.h"

namespace {

QtMessageHandler previous = nullptr;
bool starting = true;
// The messages held back during start-up, as the toolkit gave them.
struct Held {
  QtMsgType Type;
  QString Text;
};
QList<Held>* held = nullptr;

// _Exit runs no destructors or exit handlers, hence the explicit flush.
[[noreturn]] void End(const std::string& why) {
  std::fprintf(stderr, "spielfeld: %s\n", why.c_str());
  std::fflush(stderr);
  std::_Exit(exit_status::kCannotRun);
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const QString platform = QGuiApplication::platformName();
    const std::string shown = Printable(text.trimmed().toStdString());
    End(platform.isEmpty() ? "the toolkit cannot start: " + shown
                           : "the Qt platform \"" + Printable(platform.toStdString()) + "\" cannot go on: " + shown);
  }
  if (text.startsWith(QStringLiteral("QThread::start: Thread creation error"))) {
    // From "error (No memory)", section gives "No memory)" and chopped(1) drops the bracket.
    End("cannot start a thread (" + Printable(text.section('(', 1).chopped(1).toStdString()) +
        "); the address-space limit (ulimit -v) may be too small");
  }
  if (starting && held != nullptr) {
    held->append({type, text});
    return;
  }
  previous(type, context, text);
}

}  // namespace

void EndOnToolkitFailure() {
  held = new QList<Held>;
  previous = qInstallMessageHandler(Handle);
}

void ToolkitStarted() {
  // Cleared first, so a message arriving during the replay is not added to the list being read. A
  // second call finds no list and returns.
  starting = false;
  if (held == nullptr) return;
  for (const Held& message : *held) previous(message.Type, QMessageLogContext(), message.Text);
  delete held;
  held = nullptr;
}
