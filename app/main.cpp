#include <QApplication>
#include <QGuiApplication>

#include <cstdio>

#include "app/display_check.h"
#include "app/globals.h"
#include "app/program_identity.h"
#include "app/spielfeld_form.h"

int main(int argc, char** argv) {
  // Without a display the toolkit would abort; say so in one line instead.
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

  // Whole scale factors keep the pictures' pixels crisp on scaled screens.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication application(argc, argv);
  display.Release();  // the toolkit is connected now
  {
    TSpielfeldForm form;
    form.show();
    application.exec();
  }  // The window and its timer go first: no tick outlives the window.
  return 0;
}
