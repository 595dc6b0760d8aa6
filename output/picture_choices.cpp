/*
 * Lists the ways a picture can be saved, captions them and renders the chosen one. PictureChoices
 * gives the pairs of scale and annotation, and the same pair then drives both the caption and
 * SavedPicture.
 */
#include "output/picture_choices.h"

#include "canvas/enlarged.h"
#include "common/english.h"
#include "common/texts.h"
#include "diagram/annotated_diagram.h"

std::optional<DiagramCurve> DiagramCurveOf(const RunState& run) {
  if (!run.DiagramShows) return std::nullopt;
  return DiagramCurve{*run.DiagramShows, run.Spielfeld.Width(), run.Spielfeld.Height()};
}

std::vector<PictureChoice> PictureChoices(bool annotatable) {
  std::vector<PictureChoice> choices;
  for (const bool annotated : {false, true}) {
    if (annotated && !annotatable) break;
    for (const int scale : kPictureScales) choices.push_back({scale, annotated});
  }
  return choices;
}

std::string PictureChoiceCaption(const PictureChoice& choice, Language language) {
  const std::string_view caption =
      Localized(choice.Annotated ? texts::kAnnotatedPngPicture : texts::kPngPicture, language);
  if (choice.Scale == 1) return std::string(caption);
  return Fill(Localized(texts::kEnlarged, language), {caption, std::to_string(choice.Scale)});
}

Bitmap SavedPicture(const Bitmap& picture, const PictureChoice& choice, const std::optional<DiagramCurve>& curve) {
  if (!choice.Annotated || !curve) return Enlarged(picture, choice.Scale);
  // Annotated first and enlarged after, so that the annotation grows with the picture. The
  // annotation gets the size of the field from the curve, not that of the picture.
  return Enlarged(Annotate(picture, curve->Shows, curve->FieldWidth, curve->FieldHeight).Picture, choice.Scale);
}
