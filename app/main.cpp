#include <QApplication>
#include <QGuiApplication>

#include <csignal>
#include <cstdio>

#include "app/command_line.h"
#include "app/display_check.h"
#include "app/globals.h"
#include "app/program_identity.h"
#include "app/qt_dialogs.h"
#include "app/session_bus.h"
#include "app/spielfeld_form.h"
#include "output/signal_cleanup.h"

int main(int argc, char** argv) {
  if (const auto status = AnswerCommandLine(argc, argv)) return *status;

  // A save never ends the program: a file-size limit, or a reader of a FIFO
  // that goes away, fails the write with a message. A signal that ends it
  // while saving leaves no file behind.
  std::signal(SIGPIPE, SIG_IGN);
  SetUpSavingSignals();

  // Without a display or a platform plugin the toolkit would abort; say so
  // in one line instead.
  DisplayCheck display(argc, argv);
  if (!display.MissingMessage().empty()) {
    std::fprintf(stderr, "%s\n", display.MissingMessage().c_str());
    return 1;
  }
  SetProgramIdentity();

  // The program's own start-up comes before the toolkit's: the generator is
  // seeded once. The run, and with it the ball, exists from the program's
  // start to its end, before and after the window that draws it.
  ProgramRandom.Randomize();
  LaunchNoSessionBus();

  // The screen's own factor exactly (Xft.dpi 144: 1.5), so that the window
  // fits where the desktop expects it; the pictures show each of their
  // pixels as a block of device pixels at that factor.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  QApplication application(argc, argv);
  display.Release();  // the toolkit is connected now
  UseGermanQtTexts();
  KeepNoDialogSettings();
  {
    TSpielfeldForm form;
    form.show();
    application.exec();
  }  // The window and its timer go first: no tick outlives the window.
  return 0;
}
