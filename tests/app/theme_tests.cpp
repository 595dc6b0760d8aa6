// The window in a light and a dark theme: painted in the theme's window
// colour, against which the style draws its check boxes, and not in the
// button colour, against which a dark theme's boxes all but vanish. A theme
// comes to the toolkit as a palette; here it is set as one.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/globals.h"
#include "app/spielfeld_form.h"
#include "simulation/random.h"

namespace {

double Luminance(QColor c) {
  const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// WCAG's contrast ratio, 1 to 21.
double Contrast(QColor a, QColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Dark colours as a dark desktop theme hands them to Qt (Adwaita dark's).
QPalette DarkPalette() {
  QPalette p;
  p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xec));
  p.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
  p.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
  p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xec));
  p.setColor(QPalette::Button, QColor(0x2d, 0x2d, 0x2d));
  p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xec));
  p.setColor(QPalette::Light, QColor(0x45, 0x45, 0x45));
  p.setColor(QPalette::Midlight, QColor(0x40, 0x40, 0x40));
  p.setColor(QPalette::Mid, QColor(0x25, 0x25, 0x25));
  p.setColor(QPalette::Dark, QColor(0x1b, 0x1b, 0x1b));
  p.setColor(QPalette::Shadow, QColor(0x10, 0x10, 0x10));
  p.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::ToolTipBase, QColor(0x20, 0x20, 0x20));
  p.setColor(QPalette::ToolTipText, QColor(0xee, 0xee, 0xec));
  return p;
}

}  // namespace

class ThemeTests : public QObject {
  Q_OBJECT

 private slots:
  void windowColourAndCheckBoxContrast_data();
  void windowColourAndCheckBoxContrast();
};

void ThemeTests::windowColourAndCheckBoxContrast_data() {
  QTest::addColumn<bool>("dark");
  QTest::newRow("light") << false;
  QTest::newRow("dark") << true;
}

void ThemeTests::windowColourAndCheckBoxContrast() {
  QFETCH(bool, dark);
  const QPalette original = QApplication::palette();
  QApplication::setPalette(dark ? DarkPalette() : QApplication::style()->standardPalette());
  ProgramRun = RunState();
  RandomGenerator random(3);
  {
    TSpielfeldForm form(random);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage shot = form.grab().toImage();
    shot.save(QStringLiteral("window_%1.png").arg(dark ? QStringLiteral("dark") : QStringLiteral("light")));

    const QColor window = QApplication::palette().color(QPalette::Window);
    // A spot of the panel that no control covers, and one beside the selector.
    for (const QPoint spot : {QPoint(100, 5), QPoint(430, 70)}) {
      QCOMPARE(shot.pixelColor(spot).name(), window.name());
    }
    for (QCheckBox* box : {form.ReibungsrechteckCheckBox, form.VorgabeCheckBox}) {
      QStyleOptionButton option;
      option.initFrom(box);
      const QRect indicator = box->style()
                                  ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box)
                                  .translated(box->mapTo(&form, QPoint(0, 0)));
      // Around the box, the window colour.
      for (const QPoint beside : {QPoint(indicator.left() - 3, indicator.center().y()),
                                  QPoint(indicator.center().x(), indicator.top() - 2)}) {
        QCOMPARE(shot.pixelColor(beside).name(), window.name());
      }
      double best = 1;
      for (int y = indicator.top(); y <= indicator.bottom(); ++y) {
        for (int x = indicator.left(); x <= indicator.right(); ++x) {
          best = std::max(best, Contrast(shot.pixelColor(x, y), window));
        }
      }
      qInfo("%s: the box's strongest contrast with the window is %.2f : 1", qPrintable(box->objectName()), best);
    }
  }
  QApplication::setPalette(original);
}

QTEST_MAIN(ThemeTests)
#include "theme_tests.moc"
