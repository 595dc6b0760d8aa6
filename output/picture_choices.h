#pragma once

#include <optional>
#include <string>
#include <vector>

#include "canvas/bitmap.h"
#include "common/language.h"
#include "diagram/quantity.h"
#include "run/run_state.h"

// What the diagram's curve shows, as its annotation reads it: the quantity,
// and the field whose size x(t) is mapped by.
struct DiagramCurve {
  Quantity Shows = Quantity::Y;
  int FieldWidth = 0;
  int FieldHeight = 0;
};

// The run's diagram now; none while it plots nothing.
std::optional<DiagramCurve> DiagramCurveOf(const RunState& run);

// One way "Bild speichern…" saves a picture.
struct PictureChoice {
  int Scale = 1;
  bool Annotated = false;
};

// In the order offered: the picture at each of kPictureScales, then, for a
// diagram with a curve, annotated at each.
std::vector<PictureChoice> PictureChoices(bool annotatable);

// "PNG-Bild", "PNG-Bild, 2-fach vergrößert", "PNG-Bild mit Achsen und
// Maßstab", … in UTF-8.
std::string PictureChoiceCaption(const PictureChoice& choice, Language language = Language::German);

// The picture as the choice saves it; an annotated choice needs a curve,
// without one the picture is saved plain.
Bitmap SavedPicture(const Bitmap& picture, const PictureChoice& choice, const std::optional<DiagramCurve>& curve);
