/*
 * Shows the built-in guide in a single window that is built on the first call and only brought to
 * the front by later ones. Closing deletes the window, which clears the static pointer, so the
 * next call builds it again and reads the guide in the language then set.
 */
#include "app/help_window.h"

#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWidget>

#include "app/program_language.h"
#include "common/texts.h"

namespace {

QString GuideText() {
  QFile guide(ProgramLanguage() == Language::English ? QStringLiteral(":/help/user-guide.en.html")
                                                     : QStringLiteral(":/help/user-guide.de.html"));
  // On failure the text is empty and the window still opens, without content.
  if (!guide.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(guide.readAll());
}

}  // namespace

void ShowHelp(QWidget* parent) {
  static QPointer<QTextBrowser> shown;
  if (shown.isNull()) {
    auto* browser = new QTextBrowser(parent);
    shown = browser;
    shown->setWindowFlag(Qt::Window);
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->setObjectName(QStringLiteral("HelpWindow"));
    shown->setWindowTitle(LocalText(texts::kHelpTitle));
    shown->setOpenExternalLinks(true);
    // Closed as it was opened, from the keyboard.
    new QShortcut(QKeySequence::Cancel, browser, browser, &QWidget::close);
    shown->document()->setDocumentMargin(12);
    // Lines wrap at the window's width: no horizontal scroll bar.
    shown->setLineWrapMode(QTextEdit::WidgetWidth);
    shown->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    shown->setHtml(GuideText());
    QSize size(720, 640);
    // At most nine tenths of the free screen area: 800 by 600 gives 720 by 540, while a large
    // screen keeps 720 by 640.
    if (const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen()) {
      size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    }
    shown->resize(size);
  }
  shown->show();
  shown->raise();
  shown->activateWindow();
}
