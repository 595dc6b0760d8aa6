// The toolkit's own dialogs as the user meets them, on a real X server: the
// save dialog of "Messwerte speichern…" and the help window, in German, their
// texts not cut off. Run by under_xvfb.sh, which also checks that nothing was
// written under the home folder.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <memory>

#include "app/globals.h"
#include "app/picture_menu.h"
#include "app/qt_dialogs.h"
#include "app/spielfeld_form.h"
#include "simulation/random.h"

class DialogTests : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void saveDialogSpeaksGermanAndItsColumnsFit();
  void f1AndTheMenusHelpShowTheTeachersPart();

 private:
  std::unique_ptr<RandomGenerator> random_;
  std::unique_ptr<TSpielfeldForm> form_;
};

void DialogTests::initTestCase() {
  UseGermanQtTexts();
  KeepNoDialogSettings();
}

void DialogTests::init() {
  ProgramRun = RunState();
  random_ = std::make_unique<RandomGenerator>(1);
  form_ = std::make_unique<TSpielfeldForm>(*random_);
  form_->show();
  // F1 reaches only the active window. A window manager that is slow to map
  // the window may no longer take it for the one the user has just opened,
  // and leave the focus where it was; the user would click it.
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void DialogTests::cleanup() {
  form_.reset();
  random_.reset();
}

void DialogTests::saveDialogSpeaksGermanAndItsColumnsFit() {
  QStringList buttons, labels, headings, tooNarrow, types;
  bool sawDialog = false;
  QTimer::singleShot(500, this, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    sawDialog = true;
    // Without the mnemonics' ampersands.
    for (const QAbstractButton* b : dialog->findChild<QDialogButtonBox*>()->buttons()) {
      buttons << QString(b->text()).remove(QLatin1Char('&'));
    }
    for (const QLabel* l : dialog->findChildren<QLabel*>()) {
      if (!l->text().isEmpty()) labels << QString(l->text()).remove(QLatin1Char('&'));
    }
    types = dialog->nameFilters();
    const QHeaderView* header = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))->header();
    for (int i = 0; i < header->count(); ++i) {
      const QString heading = header->model()->headerData(i, Qt::Horizontal).toString();
      headings << heading;
      // The heading's text and the sort arrow beside it.
      const int needed = header->fontMetrics().horizontalAdvance(heading) + 2 * header->fontMetrics().height();
      if (header->sectionSize(i) < needed)
        tooNarrow << QStringLiteral("%1 (%2 < %3)").arg(heading).arg(header->sectionSize(i)).arg(needed);
    }
    dialog->grab().save(QStringLiteral("save_dialog.png"));
    dialog->reject();
  });
  form_->SpielfeldMenu->SaveCsvAction->trigger();

  QVERIFY(sawDialog);
  QCOMPARE(buttons, QStringList({QStringLiteral("Speichern"), QStringLiteral("Abbrechen")}));
  for (const char* label : {"Suchen in:", "Dateiname:", "Dateien des Typs:"}) {
    QVERIFY2(labels.contains(QString::fromUtf8(label)), qPrintable(labels.join(QStringLiteral(", "))));
  }
  QCOMPARE(types.size(), 2);
  QVERIFY2(headings.contains(QStringLiteral("Änderungsdatum")), qPrintable(headings.join(QStringLiteral(", "))));
  QVERIFY2(tooNarrow.isEmpty(), qPrintable(tooNarrow.join(QStringLiteral(", "))));
}

void DialogTests::f1AndTheMenusHelpShowTheTeachersPart() {
  for (const bool byMenu : {false, true}) {
    if (byMenu) {
      form_->DiagrammMenu->HelpAction->trigger();
    } else {
      QTest::keyClick(form_.get(), Qt::Key_F1);
    }
    QTextBrowser* help = nullptr;
    QTRY_VERIFY((help = qobject_cast<QTextBrowser*>(QApplication::activeWindow())) != nullptr);
    QCOMPARE(help->windowTitle(), QStringLiteral("Spielfeld – Hilfe"));
    const QString text = help->toPlainText();
    for (const char* part : {"Using the program", "For teachers", "Into metres", "1 728 000", "257 ticks"}) {
      QVERIFY2(text.contains(QLatin1String(part)), part);
    }
    QVERIFY(!text.contains(QLatin1String("Keeping it robust")));
    if (!byMenu) help->grab().save(QStringLiteral("help_window.png"));
    QTest::keyClick(help, Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activeWindow() == form_.get());
  }
}

QTEST_MAIN(DialogTests)
#include "dialog_tests.moc"
