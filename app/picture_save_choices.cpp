/*
 * Lists the file types for saving a picture and turns a chosen index back into the picture to
 * write. Both sides depend on one order: every scale plain, then every scale annotated.
 */
#include "app/picture_save_choices.h"

#include "canvas/enlarged.h"
#include "diagram/annotated_diagram.h"

namespace {

constexpr int kScaleCount = static_cast<int>(kPictureScales.size());

QString Filter(bool annotated, int scale) {
  QString text = annotated ? QStringLiteral("PNG-Bild mit Achsen und Maßstab") : QStringLiteral("PNG-Bild");
  if (scale != 1) text += QStringLiteral(", %1-fach vergrößert").arg(scale);
  return text + QStringLiteral(" (*.png)");
}

}  // namespace

PictureSaveChoices::PictureSaveChoices(std::optional<DiagramReading> reading) : reading_(reading) {
  for (const bool annotated : {false, true}) {
    // Without a reading the annotated half is missing, so an index that passes the range check in
    // Picture never reaches an empty reading_.
    if (annotated && !reading_) break;
    for (const int scale : kPictureScales) filters_ << Filter(annotated, scale);
  }
}

Bitmap PictureSaveChoices::Picture(const Bitmap& picture, int filter) const {
  if (filter < 0 || filter >= filters_.size()) return picture;
  // With three scales, index 4 would give 4 % 3 = 1, the second scale, and be annotated because 4
  // is not below 3.
  const int scale = kPictureScales[static_cast<std::size_t>(filter % kScaleCount)];
  if (filter < kScaleCount) return Enlarged(picture, scale);
  return Enlarged(Annotate(picture, reading_->Shows, reading_->FieldWidth, reading_->FieldHeight).Picture, scale);
}
