#pragma once
// The real window, driven on the offscreen platform: the fixture the window's
// test suites share, and the core's run to compare the window with.

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>

#include "app/globals.h"
#include "app/spielfeld_form.h"
#include "app/widgets/spin_edit.h"
#include "canvas/bitmap.h"
#include "canvas/color.h"
#include "canvas/picture.h"
#include "common/dimensions.h"
#include "diagram/quantity.h"
#include "run/new_run.h"
#include "run/run_state.h"
#include "simulation/ball.h"
#include "simulation/random.h"

namespace window_test {

using dimensions::kDiagramHeight;
using dimensions::kDiagramWidth;
using dimensions::kFieldHeight;
using dimensions::kFieldWidth;

// A reproducible generator: two instances with the same seed give the same
// draws, so the window and a reference run can be compared bit for bit. It
// also notes what the window looked like at its first draw.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}

  std::int32_t Random(std::int32_t n) override {
    if (draws_ == 0 && SpielfeldForm != nullptr) {
      formAtFirstDraw_ = SpielfeldForm;
      fieldSizeAtFirstDraw_ = SpielfeldForm->SpielfeldImage ? SpielfeldForm->SpielfeldImage->size() : QSize();
    }
    ++draws_;
    if (n <= 0) return 0;
    return static_cast<std::int32_t>(engine_() % static_cast<std::uint32_t>(n));
  }

  int Draws() const { return draws_; }
  const TSpielfeldForm* FormAtFirstDraw() const { return formAtFirstDraw_; }
  QSize FieldSizeAtFirstDraw() const { return fieldSizeAtFirstDraw_; }

 private:
  std::mt19937 engine_;
  int draws_ = 0;
  const TSpielfeldForm* formAtFirstDraw_ = nullptr;
  QSize fieldSizeAtFirstDraw_;
};

// The same run computed with the core alone.
struct ReferenceRun : RunState {
  explicit ReferenceRun(std::uint32_t seed) : random(seed) {}

  void Tick(int gravitation, int reibung, bool zoneActive, int itemIndex) {
    RunState::Tick(StepSettings{static_cast<std::uint8_t>(gravitation), static_cast<std::uint8_t>(reibung), zoneActive},
                   QuantityAtItem(itemIndex));
  }

  SeededRandom random;
  Picture& field = Spielfeld;
  Picture& diagram = Diagramm;
  TBall& ball = Ball;
  FrictionZone& zone = Reibungsrechteck;
  std::uint32_t& diagrammX = DiagrammX;
};

// Bit-for-bit equality of two pictures, with the first differing pixel named.
inline QString PictureDifference(const Picture& actual, const Picture& expected) {
  if (actual.HasBitmap() != expected.HasBitmap()) return QStringLiteral("one picture has no bitmap");
  if (!actual.HasBitmap()) return {};
  const Bitmap& a = *actual.Bitmap();
  const Bitmap& e = *expected.Bitmap();
  if (a.Width() != e.Width() || a.Height() != e.Height()) return QStringLiteral("sizes differ");
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.At(x, y) != e.At(x, y)) {
        return QStringLiteral("pixel (%1, %2): %3 instead of %4")
            .arg(x)
            .arg(y)
            .arg(a.At(x, y), 6, 16, QChar(u'0'))
            .arg(e.At(x, y), 6, 16, QChar(u'0'));
      }
    }
  }
  return {};
}

inline bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Compares a part of a screen image with a bitmap placed at (left, top).
inline QString ScreenDifference(const QImage& screen, const Bitmap& bitmap, int left, int top, int columns, int rows,
                                int bitmapLeft = 0, int bitmapTop = 0) {
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const QRgb shown = screen.pixel(left + x, top + y) | 0xFF000000u;
      const QRgb expected = OpaqueArgb(bitmap.At(bitmapLeft + x, bitmapTop + y));
      if (shown != expected) {
        return QStringLiteral("screen (%1, %2): %3 instead of %4")
            .arg(left + x)
            .arg(top + y)
            .arg(shown, 8, 16, QChar(u'0'))
            .arg(expected, 8, 16, QChar(u'0'));
      }
    }
  }
  return {};
}

inline QString ThousandDigits(QChar sign = QChar()) {
  QString digits = sign.isNull() ? QString() : QString(sign);
  for (int i = 0; i < 1000; ++i) digits += QChar(u'1' + i % 9);
  return digits;
}

// Starts the program's run afresh and creates the window before each test,
// with a seeded generator and its timer stopped, so that every test runs
// exactly the ticks it asks for.
class WindowFixture : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

 protected:
  static constexpr std::uint32_t kSeed = 20240611;

  void CreateWindow();
  TSpinEdit* SpinEdit(const QString& name) const;
  void TypeInto(TSpinEdit* edit, const QString& text, bool paste);
  QImage ScreenImage() const;
  // Client coordinates of a child within the window.
  QPoint ClientPos(const QWidget* widget) const { return widget->mapTo(form_.get(), QPoint(0, 0)); }
  // The settings as this window's new run reads them, its outer width included.
  NewRunSettings ForThisWindow(NewRunSettings settings) const {
    settings.WindowWidth = form_->OuterWidth();
    return settings;
  }

  std::unique_ptr<SeededRandom> random_;
  std::unique_ptr<TSpielfeldForm> form_;
  bool timerActiveAtStart_ = false;
};

}  // namespace window_test
