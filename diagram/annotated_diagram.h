#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas/bitmap.h"
#include "diagram/quantity.h"

// The diagram for a worksheet: the picture, pixel for pixel, in a frame with
// its axes around it. Time runs in seconds from the sweep's first column;
// the value axis carries round values of the quantity at the rows where the
// diagram plots them; the zero line is carried out into the margins where
// zero lies on the picture's rows; below, the quantity's scale per pixel row
// and the time per column.

// A mark on an axis: the diagram's row or column it belongs to, and its text.
struct AxisTick {
  std::int32_t At = 0;
  std::string Label;

  bool operator==(const AxisTick&) const = default;
};

// Round values of the quantity, spaced so their labels do not touch, at the
// rows DiagramRow gives them; those on rows 0 … diagramHeight (one below the
// last row, where v(t) has its zero).
std::vector<AxisTick> ValueTicks(Quantity quantity, int fieldWidth, int fieldHeight, int diagramHeight);
// A mark at each whole second, column 0 being the sweep's start.
std::vector<AxisTick> TimeTicks(int diagramWidth);

// "vx(t) in px/Tick"
std::string QuantityTitle(Quantity quantity);
// "1 Zeile = 0,08824 px/Tick"
std::string RowScaleText(Quantity quantity, int fieldWidth, int fieldHeight, int diagramHeight);
// "1 Spalte = 0,05 s"
std::string ColumnScaleText();

struct AnnotatedDiagram {
  Bitmap Picture;
  // Where the diagram's pixel (0, 0) lies in it.
  std::int32_t DiagramLeft = 0;
  std::int32_t DiagramTop = 0;
};

// The picture as the diagram shows `quantity`, annotated; the picture itself
// is copied unchanged.
AnnotatedDiagram Annotate(const Bitmap& diagram, Quantity quantity, int fieldWidth, int fieldHeight);
