#include "output/picture_choices.h"

#include "canvas/enlarged.h"
#include "diagram/annotated_diagram.h"

std::optional<DiagramReading> DiagramReadingOf(const RunState& run) {
  if (!run.DiagramShows) return std::nullopt;
  return DiagramReading{*run.DiagramShows, run.Spielfeld.Width(), run.Spielfeld.Height()};
}

std::vector<PictureChoice> PictureChoices(bool annotatable) {
  std::vector<PictureChoice> choices;
  for (const bool annotated : {false, true}) {
    if (annotated && !annotatable) break;
    for (const int scale : kPictureScales) choices.push_back({scale, annotated});
  }
  return choices;
}

std::string PictureChoiceCaption(const PictureChoice& choice) {
  std::string caption = choice.Annotated ? "PNG-Bild mit Achsen und Maßstab" : "PNG-Bild";
  if (choice.Scale != 1) caption += ", " + std::to_string(choice.Scale) + "-fach vergrößert";
  return caption;
}

Bitmap SavedPicture(const Bitmap& picture, const PictureChoice& choice, const std::optional<DiagramReading>& reading) {
  if (!choice.Annotated || !reading) return Enlarged(picture, choice.Scale);
  return Enlarged(Annotate(picture, reading->Shows, reading->FieldWidth, reading->FieldHeight).Picture, choice.Scale);
}
