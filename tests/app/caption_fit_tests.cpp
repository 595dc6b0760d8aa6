// No caption is clipped in any font the window may fall back to: the design
// font's metric twin, the wider stand-in, and a font the platform may pick
// when neither is installed. The layout stays as it is in each.
//
// Run once as installed and once with fontconfig limited to each of these
// fonts; SPIELFELD_ONLY_FONT then names the one font there is.

#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QtTest>
#include <optional>

#include "app/caption_fit.h"
#include "app/window_font.h"
#include "window_fixture.h"

namespace window_test {
namespace {

const QString kDesignFamily = QStringLiteral("MS Sans Serif");

// Puts the window's stand-ins back however the test ends.
class KeepStandIns {
 public:
  KeepStandIns() : standIns_(QFont::substitutes(kDesignFamily)) {}
  ~KeepStandIns() {
    QFont::removeSubstitutions(kDesignFamily);
    QFont::insertSubstitutions(kDesignFamily, standIns_);
  }
  KeepStandIns(const KeepStandIns&) = delete;
  KeepStandIns& operator=(const KeepStandIns&) = delete;

 private:
  const QStringList standIns_;
};

bool Condensed(const QWidget& control) {
  const int stretch = control.font().stretch();
  return stretch != QFont::AnyStretch && stretch != QFont::Unstretched;
}

}  // namespace

}  // namespace window_test

Q_DECLARE_METATYPE(std::optional<QStringList>)

namespace window_test {

class CaptionFitTests : public WindowFixture {
  Q_OBJECT

 private slots:
  void captionsFit_data();
  void captionsFit();
};

void CaptionFitTests::captionsFit_data() {
  QTest::addColumn<QString>("family");                        // empty: as the platform resolves it
  QTest::addColumn<std::optional<QStringList>>("condensed");  // the controls narrowed, where known

  QTest::newRow("as installed") << QString() << std::optional<QStringList>();
  const QStringList standIns = WindowFontStandIns();
  QCOMPARE(standIns, (QStringList{"Liberation Sans", "DejaVu Sans"}));
  QTest::newRow("Liberation Sans") << standIns[0] << std::optional<QStringList>(QStringList{});
  QTest::newRow("DejaVu Sans") << standIns[1]
                               << std::optional<QStringList>(
                                      QStringList{"GroupBox1", "ReibungsrechteckCheckBox", "VorgabeCheckBox"});
  QTest::newRow("DejaVu Sans Mono, far wider") << QStringLiteral("DejaVu Sans Mono") << std::optional<QStringList>();
}

void CaptionFitTests::captionsFit() {
  QFETCH(QString, family);
  QFETCH(std::optional<QStringList>, condensed);
  const KeepStandIns keep;
  if (!family.isEmpty()) {
    if (!QFontDatabase::families().contains(family)) QSKIP("font family not installed");
    QFont::removeSubstitutions(kDesignFamily);
    QFont::insertSubstitution(kDesignFamily, family);
    // A window of its own in this font.
    form_.reset();
    CreateWindow();
  }
  const TSpielfeldForm& form = *form_;
  const QString inUse = QFontInfo(form.font()).family();
  if (!family.isEmpty()) QCOMPARE(inUse, family);
  const QString only = qEnvironmentVariable("SPIELFELD_ONLY_FONT");
  if (!only.isEmpty()) QCOMPARE(inUse, only);

  QStringList narrowed;
  int captions = 0;
  for (const QWidget* control : form.findChildren<QWidget*>()) {
    // Condensing narrows the letters only.
    QCOMPARE(control->font().family(), kDesignFamily);
    QCOMPARE(control->font().pixelSize(), 11);
    if (Condensed(*control)) narrowed << control->objectName();

    const std::optional<CaptionRoom> room = MeasureCaption(*control);
    if (!room) continue;
    ++captions;
    QVERIFY2(room->Fits(), qPrintable(QStringLiteral("%1 \"%2\" in %3: needs %4 pixels, has %5")
                                          .arg(control->objectName(), control->property("text").toString(), inUse)
                                          .arg(room->needed)
                                          .arg(room->available)));
  }
  // Three check box and button captions, two titles, five items, six labels.
  QCOMPARE(captions, 16);
  narrowed.sort();
  if (condensed) QCOMPARE(narrowed, *condensed);

  // What a condensed box holds keeps the window's font.
  for (const QWidget* inside : form.GroupBox1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    QVERIFY2(!Condensed(*inside), qPrintable(inside->objectName()));
  }
  // The layout stays.
  QCOMPARE(form.ReibungsrechteckCheckBox->geometry(), QRect(112, 12, 113, 17));
  QCOMPARE(form.VorgabeCheckBox->geometry(), QRect(112, 40, 129, 17));
  QCOMPARE(form.GroupBox1->geometry(), QRect(256, 2, 161, 68));
}

}  // namespace window_test

QTEST_MAIN(window_test::CaptionFitTests)
#include "caption_fit_tests.moc"
