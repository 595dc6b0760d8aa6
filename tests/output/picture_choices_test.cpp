/*
 * Checks what a picture can be saved as, from the state of a run to the finished pixels.
 * DiagramCurveOf tells which quantity the diagram shows and for what field size, or nothing when
 * there is no curve. PictureChoices lists the scales, and the annotated variants too when the
 * picture is a diagram. SavedPicture brings the two together: it takes a choice and the optional
 * curve, and its result is compared with bitmaps built directly from Annotate and Enlarged.
 */
#include "output/picture_choices.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "canvas/enlarged.h"
#include "diagram/annotated_diagram.h"
#include "simulation/random.h"

namespace {

// The curve on the diagram is the quantity of the tick that last cleared
// it: a selector changed since, or a restart still pending, leaves it.
TEST(PictureChoices, TheCurveIsTheQuantityOfTheLastClearingTick) {
  RunState run;
  RandomGenerator random(5);
  EXPECT_FALSE(DiagramCurveOf(run).has_value());
  run.StartNewRun(NewRunSettings{}, random);
  run.Tick(StepSettings{}, Quantity::Vx);
  // These ticks name another quantity but do not clear the diagram, so the curve stays the one of
  // the first tick.
  for (int t = 0; t < 9; ++t) run.Tick(StepSettings{}, Quantity::Y);
  ASSERT_TRUE(DiagramCurveOf(run).has_value());
  EXPECT_EQ(DiagramCurveOf(run)->Shows, Quantity::Vx);
  EXPECT_EQ(DiagramCurveOf(run)->FieldWidth, run.Spielfeld.Width());
  EXPECT_EQ(DiagramCurveOf(run)->FieldHeight, run.Spielfeld.Height());

  run.RequestDiagramRestart(1000);
  EXPECT_EQ(DiagramCurveOf(run)->Shows, Quantity::Vx);
  run.Tick(StepSettings{}, Quantity::V);
  EXPECT_EQ(DiagramCurveOf(run)->Shows, Quantity::V);
  run.RequestDiagramRestart(1000);
  // The restart is carried out by a tick without a quantity, which leaves a cleared diagram and no
  // curve.
  run.Tick(StepSettings{}, std::nullopt);
  EXPECT_FALSE(DiagramCurveOf(run).has_value());
}

TEST(PictureChoices, EachScaleThenEachAnnotatedForADiagram) {
  std::vector<std::string> captions;
  for (const PictureChoice& c : PictureChoices(true)) captions.push_back(PictureChoiceCaption(c));
  EXPECT_EQ(captions, (std::vector<std::string>{"PNG-Bild", "PNG-Bild, 2-fach vergrößert",
                                                "PNG-Bild, 4-fach vergrößert", "PNG-Bild mit Achsen und Maßstab",
                                                "PNG-Bild mit Achsen und Maßstab, 2-fach vergrößert",
                                                "PNG-Bild mit Achsen und Maßstab, 4-fach vergrößert"}));
  EXPECT_EQ(PictureChoices(false).size(), kPictureScales.size());
  for (const PictureChoice& c : PictureChoices(false)) EXPECT_FALSE(c.Annotated);
}

TEST(PictureChoices, TheSavedPictureIsEnlargedAndAnnotatedOnlyWithACurve) {
  // Small, so that the largest choice fits the page's memory as well.
  Bitmap picture(40, 30, clWhite);
  // A single dark pixel away from the centre, so a shifted or mirrored enlargement would not
  // match.
  picture.At(10, 20) = clBlack;
  const DiagramCurve curve{Quantity::Vy, 433, 380};
  const Bitmap annotated = Annotate(picture, Quantity::Vy, 433, 380).Picture;
  // The last case asks for annotations without a curve to take them from, and gets the plain
  // enlargement.
  const struct {
    PictureChoice Choice;
    bool WithCurve;
    Bitmap Expected;
  } cases[] = {
      {{2, false}, true, Enlarged(picture, 2)},
      {{4, true}, true, Enlarged(annotated, 4)},
      {{2, true}, false, Enlarged(picture, 2)},
  };
  for (const auto& c : cases) {
    const Bitmap saved = SavedPicture(picture, c.Choice, c.WithCurve ? std::optional(curve) : std::nullopt);
    // The sizes must agree before the pixels are compared: std::equal reads as many pixels from
    // the expected bitmap as the saved one has, and would run past the end of a smaller one.
    ASSERT_EQ(saved.Width(), c.Expected.Width());
    ASSERT_EQ(saved.Height(), c.Expected.Height());
    EXPECT_TRUE(std::equal(saved.Data(), saved.Data() + saved.Width() * saved.Height(), c.Expected.Data()))
        << c.Choice.Scale << (c.Choice.Annotated ? " annotated" : "") << (c.WithCurve ? "" : " without a curve");
  }
}

}  // namespace
