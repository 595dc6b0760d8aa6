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
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <memory>

#include "app/globals.h"
#include "app/picture_menu.h"
#include "app/program_language.h"
#include "app/qt_dialogs.h"
#include "app/spielfeld_form.h"
#include "simulation/random.h"

class DialogTests : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void saveDialogSpeaksTheLanguageAndItsColumnsFit_data();
  void saveDialogSpeaksTheLanguageAndItsColumnsFit();
  void f1AndTheMenusHelpShowTheTeachersPart_data();
  void f1AndTheMenusHelpShowTheTeachersPart();

 private:
  // A new window, in the program's language now, once it is active.
  void ShowForm();

  std::unique_ptr<RandomGenerator> random_;
  std::unique_ptr<TSpielfeldForm> form_;
};

void DialogTests::initTestCase() {
  UseQtTexts(Language::German);
  KeepNoDialogSettings();
}

void DialogTests::init() {
  ProgramRun = RunState();
  random_ = std::make_unique<RandomGenerator>(1);
  ShowForm();
}

void DialogTests::ShowForm() {
  form_.reset();
  form_ = std::make_unique<TSpielfeldForm>(*random_);
  form_->show();
  // F1 reaches only the active window. A window manager that is slow to map
  // the window may no longer take it for the one the user has just opened,
  // and leave the focus where it was; the user would click it.
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void DialogTests::cleanup() {
  // The form goes first because it was given a reference to the generator.
  form_.reset();
  random_.reset();
}

// Qt's file dialog in the window's language, whatever the system's.
void DialogTests::saveDialogSpeaksTheLanguageAndItsColumnsFit_data() {
  QTest::addColumn<Language>("language");
  QTest::addColumn<QStringList>("wantedButtons");
  QTest::addColumn<QStringList>("wantedLabels");
  QTest::addColumn<QString>("dateHeading");
  QTest::newRow("German") << Language::German << QStringList{"Speichern", "Abbrechen"}
                          << QStringList{"Suchen in:", "Dateiname:", "Dateien des Typs:"}
                          << QStringLiteral("Änderungsdatum");
  QTest::newRow("English") << Language::English << QStringList{"Save", "Cancel"}
                           << QStringList{"Look in:", "File name:", "Files of type:"}
                           << QStringLiteral("Date Modified");
}

void DialogTests::saveDialogSpeaksTheLanguageAndItsColumnsFit() {
  QFETCH(Language, language);
  QFETCH(QStringList, wantedButtons);
  QFETCH(QStringList, wantedLabels);
  QFETCH(QString, dateHeading);
  SetProgramLanguage(language);
  UseQtTexts(language);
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
    dialog->grab().save(QStringLiteral("save_dialog_%1.png").arg(QTest::currentDataTag()));
    dialog->reject();
  });
  form_->SpielfeldMenu->SaveCsvAction->trigger();
  SetProgramLanguage(Language::German);
  UseQtTexts(Language::German);

  QVERIFY(sawDialog);
  QCOMPARE(buttons, wantedButtons);
  for (const QString& label : wantedLabels) {
    QVERIFY2(labels.contains(label), qPrintable(labels.join(QStringLiteral(", "))));
  }
  QCOMPARE(types.size(), 2);
  QVERIFY2(headings.contains(dateHeading), qPrintable(headings.join(QStringLiteral(", "))));
  QVERIFY2(tooNarrow.isEmpty(), qPrintable(tooNarrow.join(QStringLiteral(", "))));
}

// The help in each language: opened by F1 and by the menu, with the
// classroom's numbers, only that language's words, and no horizontal scroll
// bar.
void DialogTests::f1AndTheMenusHelpShowTheTeachersPart_data() {
  QTest::addColumn<Language>("language");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QStringList>("parts");
  QTest::addColumn<QStringList>("otherLanguage");
  QTest::newRow("German")
      << Language::German << QStringLiteral("Spielfeld – Hilfe")
      << QStringList{"Umrechnung in Meter", "y wächst nach unten", "257 Ticks", "LibreOffice Calc", "Excel",
                     "g aus y(t) ablesen"}
      << QStringList{"Restart", "Into metres", "the ball", "Help"};
  QTest::newRow("English") << Language::English << QStringLiteral("Spielfeld – Help")
                           << QStringList{"Into metres", "y grows downwards", "257 ticks", "LibreOffice Calc",
                                          "Excel",       "Reading g off y(t)"}
                           << QStringList{"NeuStart", "Umrechnung", "der Ball", "Hilfe"};
}

void DialogTests::f1AndTheMenusHelpShowTheTeachersPart() {
  QFETCH(Language, language);
  QFETCH(QString, title);
  QFETCH(QStringList, parts);
  QFETCH(QStringList, otherLanguage);
  SetProgramLanguage(language);
  ShowForm();
  if (QTest::currentTestFailed()) return;
  for (const bool byMenu : {false, true}) {
    if (byMenu) {
      form_->DiagrammMenu->HelpAction->trigger();
    } else {
      QTest::keyClick(form_.get(), Qt::Key_F1);
    }
    QTextBrowser* help = nullptr;
    QTRY_VERIFY((help = qobject_cast<QTextBrowser*>(QApplication::activeWindow())) != nullptr);
    QCOMPARE(help->windowTitle(), title);
    const QString text = help->toPlainText();
    for (const QString& part : parts) QVERIFY2(text.contains(part), qPrintable(part));
    for (const QString& word : otherLanguage) QVERIFY2(!text.contains(word), qPrintable(word));
    QVERIFY(!help->horizontalScrollBar()->isVisible());
    QCOMPARE(help->document()->idealWidth() <= help->viewport()->width(), true);
    if (!byMenu) help->grab().save(QStringLiteral("help_window_%1.png").arg(QTest::currentDataTag()));
    QTest::keyClick(help, Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activeWindow() == form_.get());
  }
  SetProgramLanguage(Language::German);
}

QTEST_MAIN(DialogTests)
#include "dialog_tests.moc"
