#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/language.h"
#include "diagram/quantity.h"
#include "run/run_state.h"

// The numbers behind what the window shows, as its tooltips and screen
// reader descriptions give them, in the user's language: German with a
// decimal comma (the examples below), English with a decimal point.

// What one column of the diagram shows: the tick that drew it in the
// current sweep and the plotted quantity's value after that tick.
struct DiagramReading {
  std::uint64_t Tick = 0;
  Quantity Plotted = Quantity::Y;
  float Value = 0;
};

// The reading of a column of the diagram, from the run's recording; none
// for a column this sweep has not reached, before the restart a new run or
// another quantity has asked for, and for a tick the recording no longer
// holds.
std::optional<DiagramReading> ReadDiagramColumn(const RunState& run, int column, std::optional<Quantity> plotted);

// "Tick 1234 · t = 61,7 s\ny(t) = 123,46 px"
std::string DiagramReadingText(const DiagramReading& reading, Language language = Language::German);
// The same words on one line, as a screen reader says them:
// "Tick 1234, t = 61,7 s, y(t) = 123,46 px".
std::string SpokenDiagramReadingText(const DiagramReading& reading, Language language = Language::German);

// A point of the field: "x = 120 px, y = 45 px" (y counted downwards).
std::string FieldPointText(int x, int y, Language language = Language::German);

// What a slider's level does to the motion in one tick:
// "Gravitation 5: +0,15 px/Tick²", "Reibung 3: v × 0,994 je Tick".
std::string GravityLevelText(int level, Language language = Language::German);
std::string FrictionLevelText(int level, Language language = Language::German);

// A value rounded to two decimals, with a decimal comma: "-2,94".
std::string GermanDecimal(float value);

// The decimal mark of the language: ',' or '.'.
constexpr char DecimalMarkOf(Language language) { return language == Language::German ? ',' : '.'; }

// GermanDecimal with the language's decimal mark: "-2,94", "-2.94".
std::string LocalDecimal(float value, Language language);
