#include <QApplication>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <optional>

#include "app/command_line.h"
#include "app/display_check.h"
#include "app/globals.h"
#include "app/lesson_link_window.h"
#include "app/program_identity.h"
#include "app/program_language.h"
#include "app/qt_dialogs.h"
#include "app/session_bus.h"
#include "app/spielfeld_form.h"
#include "app/start_zoom.h"
#include "app/toolkit_failure.h"
#include "common/exit_status.h"
#include "output/signal_cleanup.h"
#include "output/standard_descriptors.h"

int main(int argc, char** argv) {
  OpenClosedStandardDescriptors();
  SetProgramLanguage(ChosenLanguage(argc, argv));
  const CommandLineAnswer commandLine = AnswerCommandLine(argc, argv, ProgramLanguage());
  if (commandLine.Status) return *commandLine.Status;

  // A save never ends the program: a file-size limit, or a reader of a FIFO
  // that goes away, fails the write with a message. A signal that ends it
  // while saving leaves no file behind.
  SetUpSavingSignals();

  // Without a display or a platform plugin the toolkit would abort; say so
  // in one line instead.
  DisplayCheck display(argc, argv);
  if (!display.MissingMessage().empty()) {
    std::fprintf(stderr, "%s\n", display.MissingMessage().c_str());
    return exit_status::kCannotRun;
  }
  SetProgramIdentity();

  // The program's own start-up comes before the toolkit's: the generator is
  // seeded once. The run, and with it the ball, exists from the program's
  // start to its end, before and after the window that draws it.
  ProgramSession.Seed(std::nullopt);
  LaunchNoSessionBus();

  // The screen's own factor exactly (Xft.dpi 144: 1.5), so that the window
  // fits where the desktop expects it; the pictures show each of their
  // pixels as a block of device pixels at that factor.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  ZoomAtStart(commandLine.ZoomPercent);
  // A platform that finds no screen, or a thread that cannot start: one
  // line, not an abort or a window that never paints.
  EndOnToolkitFailure();
  QApplication application(argc, argv);
  display.Release();  // the toolkit is connected now
  UseQtTexts(ProgramLanguage());
  KeepNoDialogSettings();
  {
    TSpielfeldForm form(ProgramRandom, commandLine.ZoomPercent);
    if (commandLine.Link) OpenLinkInWindow(form, *commandLine.Link);
    form.show();
    QTimer::singleShot(0, &application, ToolkitStarted);
    application.exec();
  }  // The window and its timer go first: no tick outlives the window.
  return exit_status::kSuccess;
}
