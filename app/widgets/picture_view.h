#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

#include "app/screen/screen_output.h"
#include "canvas/picture.h"

class QPlatformWindow;

// Shows a picture of the run, its bitmap unscaled from the top-left corner (on a
// scaled screen: nearest neighbour at the exact factor, see device_pixels.h).
// Until the picture's first drawing access, and wherever the bitmap does not
// reach, the window's background shows. What a handler drew goes to the
// screen through the output that suits the window's platform
// (screen_output.h); Qt's painting serves everything else.
class PictureView : public QWidget {
  Q_OBJECT

 public:
  // The picture must outlive the view; it takes the view's size at each use.
  PictureView(::Picture& picture, QWidget* parent);
  ~PictureView() override;

  // The picture, sized to this control at the moment of the call.
  ::Picture& Picture();
  const ::Picture& Picture() const { return picture_; }

  // Brings what was drawn since the last call to the screen.
  void RepaintMarked();

  // The output the last RepaintMarked used; null before the first.
  const ScreenOutput* Output() const { return output_.get(); }

  // What a screen reader reads as the picture's description, made at the
  // moment it reads it.
  void SetDescription(std::function<QString()> describe) { describe_ = std::move(describe); }
  QString Description() const { return describe_ ? describe_() : QString(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  // The output for the window's native window as it is now.
  ScreenOutput& OutputForWindow();

  ::Picture& picture_;
  std::unique_ptr<ScreenOutput> output_;
  // The native window output_ was made for.
  const QPlatformWindow* outputFor_ = nullptr;
  std::function<QString()> describe_;
};
