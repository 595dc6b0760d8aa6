#pragma once

#include <QString>

// How a spin edit's text reads as a whole number: optional blanks, an
// optional sign, at least one digit, optional blanks, nothing else.
struct WholeNumberText {
  enum class Kind { NotANumber, Fits, TooLarge, TooSmall };
  Kind kind = Kind::NotANumber;
  int value = 0;  // only for Fits
};

// Any number of digits is accepted; what does not fit an int is reported as
// too large or too small rather than wrapped.
WholeNumberText ReadWholeNumber(const QString& text);
