// No caption is clipped in any font the window may fall back to: the design
// font's metric twin, the wider stand-in, and a font the platform may pick
// when neither is installed. The layout stays as it is in each.
//
// Run once as installed and once with fontconfig limited to each of these
// fonts; SPIELFELD_ONLY_FONT then names the one font there is.

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "app/caption_fit.h"
#include "app/program_language.h"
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

// A stand-alone copy of a captioned control with another caption, in the
// control's font. It is so wide that nothing of a caption that starts at the
// left can be clipped; a button, which centres its caption, keeps its width.
std::unique_ptr<QWidget> Twin(const QWidget& control, const QString& caption) {
  std::unique_ptr<QWidget> twin;
  if (qobject_cast<const QCheckBox*>(&control)) {
    twin = std::make_unique<QCheckBox>(caption);
  } else if (qobject_cast<const QRadioButton*>(&control)) {
    twin = std::make_unique<QRadioButton>(caption);
  } else if (qobject_cast<const QPushButton*>(&control)) {
    twin = std::make_unique<QPushButton>(caption);
  } else if (qobject_cast<const QGroupBox*>(&control)) {
    twin = std::make_unique<QGroupBox>(caption);
  } else if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    auto copy = std::make_unique<QLabel>(caption);
    copy->setAlignment(label->alignment());
    copy->setIndent(label->indent());
    copy->setMargin(label->margin());
    twin = std::move(copy);
  } else {
    return nullptr;
  }
  twin->setFont(control.font());
  twin->resize(qobject_cast<const QPushButton*>(&control) ? control.width() : 1000, control.height());
  return twin;
}

// Whether the caption's ink, as the control's own class draws it, stays
// inside the control: found as the columns where a copy with the caption and
// one with a blank differ, a judge apart from the measure that condensing relies
// on. A button's centred caption must not reach its outermost columns.
bool CaptionInkFits(const QWidget& control, QString& why) {
  const QString caption = control.property(qobject_cast<const QGroupBox*>(&control) ? "title" : "text").toString();
  const std::unique_ptr<QWidget> with = Twin(control, caption);
  // A blank keeps a group box's frame where a title puts it.
  const std::unique_ptr<QWidget> without = Twin(control, QStringLiteral(" "));
  if (caption.isEmpty() || !with) return true;
  const QImage a = with->grab().toImage();
  const QImage b = without->grab().toImage();
  int left = a.width(), right = -1;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  const double ratio = a.devicePixelRatio();
  const int lastColumn = static_cast<int>(control.width() * ratio) - 1;
  why = QStringLiteral("the caption's ink covers device columns %1 .. %2 of 0 .. %3")
            .arg(left)
            .arg(right)
            .arg(lastColumn);
  if (qobject_cast<const QPushButton*>(&control)) return left > 0 && right < lastColumn;
  return right <= lastColumn;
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

// Each font in each language; the controls that German's longer captions
// narrow are known for the fonts installed here.
void CaptionFitTests::captionsFit_data() {
  QTest::addColumn<Language>("language");
  QTest::addColumn<QString>("family");                        // empty: as the platform resolves it
  QTest::addColumn<std::optional<QStringList>>("condensed");  // the controls narrowed, where known

  const QStringList standIns = WindowFontStandIns();
  QCOMPARE(standIns, (QStringList{"Liberation Sans", "DejaVu Sans"}));
  for (const auto& [language, name] : {std::pair{Language::German, "German"}, {Language::English, "English"}}) {
    const bool german = language == Language::German;
    // The row's name as bytes that outlive the call to newRow.
    const auto row = [name](const QString& what) { return QStringLiteral("%1, %2").arg(name, what).toUtf8(); };
    QTest::newRow(row(QStringLiteral("as installed")).constData())
        << language << QString() << std::optional<QStringList>();
    QTest::newRow(row(standIns[0]).constData())
        << language << standIns[0] << (german ? std::optional<QStringList>(QStringList{}) : std::nullopt);
    QTest::newRow(row(standIns[1]).constData())
        << language << standIns[1]
        << (german ? std::optional<QStringList>(QStringList{"GroupBox1", "ReibungsrechteckCheckBox", "VorgabeCheckBox"})
                   : std::nullopt);
    QTest::newRow(row(QStringLiteral("DejaVu Sans Mono, far wider")).constData())
        << language << QStringLiteral("DejaVu Sans Mono") << std::optional<QStringList>();
  }
}

void CaptionFitTests::captionsFit() {
  QFETCH(Language, language);
  QFETCH(QString, family);
  QFETCH(std::optional<QStringList>, condensed);
  const KeepStandIns keep;
  if (!family.isEmpty()) {
    if (!QFontDatabase::families().contains(family)) QSKIP("font family not installed");
    QFont::removeSubstitutions(kDesignFamily);
    QFont::insertSubstitution(kDesignFamily, family);
  }
  // A window of its own in this font and language.
  SetProgramLanguage(language);
  form_.reset();
  CreateWindow();
  SetProgramLanguage(Language::German);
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

    if (!MeasureCaption(*control)) continue;
    ++captions;
    QString why;
    QVERIFY2(CaptionInkFits(*control, why),
             qPrintable(control->objectName() + QStringLiteral(" in ") + inUse + QStringLiteral(": ") + why));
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
