#pragma once

#include <string_view>

// How a spin edit's text reads as a whole number: optional blanks, an
// optional sign, at least one digit, optional blanks, nothing else. Blanks
// are what Unicode counts as white space (QString::trimmed's set); digits
// are ASCII 0-9 only. UTF-16, as both the window's and the page's text is.
struct WholeNumberText {
  enum class Kind { NotANumber, Fits, TooLarge, TooSmall };
  Kind kind = Kind::NotANumber;
  int value = 0;  // only for Fits
};

// Any number of digits is accepted; what does not fit an int is reported as
// too large or too small rather than wrapped.
WholeNumberText ReadWholeNumber(std::u16string_view text);

// Whether typing more can still make the text a whole number: blanks, an
// optional sign, digits and blanks, in that order, any of them missing. An
// empty text, a lone sign and " +2" are on the way to one; "3,5", "2a" and
// "- 5" are not.
bool CanBecomeWholeNumber(std::u16string_view text);
