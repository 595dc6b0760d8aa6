/*
 * Sets up a fresh run state and a live window before a test and takes the window down afterwards,
 * with helpers that type into a spin edit and grab the screen. The generator is made before the
 * form, which gets a reference to it, and is released after the form. The timer's state is
 * recorded before the timer is stopped, so a test can still ask whether it was running.
 */
#include "window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QtTest>

namespace window_test {

void WindowFixture::init() {
  ProgramRun = RunState();
  CreateWindow();
}

void WindowFixture::CreateWindow() {
  random_ = std::make_unique<SeededRandom>(kSeed);
  form_ = std::make_unique<TSpielfeldForm>(*random_);
  timerActiveAtStart_ = form_->FlugTimer->isActive();
  // Ticks are run by hand so that every test controls exactly how many run.
  form_->FlugTimer->stop();
  form_->show();
  // A compositor without a keyboard, as a headless weston, activates no window.
  if (QGuiApplication::platformName() == QLatin1String("wayland"))
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  else
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void WindowFixture::cleanup() {
  form_.reset();
  random_.reset();
}

TSpinEdit* WindowFixture::SpinEdit(const QString& name) const { return form_->findChild<TSpinEdit*>(name); }

void WindowFixture::TypeInto(TSpinEdit* edit, const QString& text, bool paste) {
  edit->setFocus(Qt::TabFocusReason);
  QVERIFY(edit->hasFocus());
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Backspace);
  if (paste) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  } else {
    QTest::keyClicks(edit, text);
  }
  // Also shows that the edit keeps bad input as typed.
  QCOMPARE(edit->Text(), text);
}

QImage WindowFixture::ScreenImage() const {
  QCoreApplication::processEvents();
  return form_->screen()->grabWindow(form_->winId()).toImage();
}

}  // namespace window_test
