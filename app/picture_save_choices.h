#pragma once

#include <QStringList>
#include <optional>

#include "canvas/bitmap.h"
#include "diagram/quantity.h"

// What the diagram's curve shows, as its annotation reads it: the quantity,
// and the field whose size x(t) is mapped by.
struct DiagramReading {
  Quantity Shows = Quantity::Y;
  int FieldWidth = 0;
  int FieldHeight = 0;
};

// The file types "Bild speichern…" offers: the picture at each of
// kPictureScales and, for the diagram, the same again annotated with its
// axes and scale.
class PictureSaveChoices {
 public:
  // No reading for the field, or for a diagram that plots nothing.
  explicit PictureSaveChoices(std::optional<DiagramReading> reading);

  const QStringList& Filters() const { return filters_; }
  // What the file type at `filter` saves of `picture`; an index out of range
  // saves the picture as it is.
  Bitmap Picture(const Bitmap& picture, int filter) const;

 private:
  std::optional<DiagramReading> reading_;
  QStringList filters_;
};
