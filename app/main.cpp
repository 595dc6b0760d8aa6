#include <QApplication>
#include <QGuiApplication>

#include "app/globals.h"
#include "app/spielfeld_form.h"

int main(int argc, char** argv) {
  // The program's own start-up comes before the toolkit's: the generator is
  // seeded once, and the ball exists before the window that draws it.
  ProgramRandom.Randomize();
  Ball = new TBall();

  // Whole scale factors keep the pictures' pixels crisp on scaled screens.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication application(argc, argv);
  {
    TSpielfeldForm form;
    form.show();
    application.exec();
  }  // The window and its timer go first: no tick can reach a deleted ball.

  delete Ball;
  Ball = nullptr;
  return 0;
}
