#pragma once

#include <string>
#include <string_view>

// What a spin edit does with its text, apart from the widget so that any text
// can be tried without a display, and without Qt, so that the browser page
// compiles the same rules. Each function takes the text (UTF-16) and the
// range MinValue .. MaxValue (minValue <= maxValue).

// The text of a number, as a spin edit shows it (as QString::number writes
// it).
std::u16string SpinEditText(int value);

// Whether an edit may leave this text in the field. A key or a paste that
// would leave a text that can no longer become a whole number (a decimal
// comma or point, a letter) is refused, and texts::kSpinEditRefusedHint says
// why.
bool SpinEditTakesText(std::u16string_view text);

// The text as a whole number, unclamped; minValue when the text is not a
// whole number or does not fit an int.
int SpinEditValue(std::u16string_view text, int minValue);

// The text once the focus has left: a whole number beyond the range becomes
// the nearer bound, any other text the minimum, which is what a new run
// reads from it; a number in range keeps its spelling.
std::u16string SpinEditTextAfterFocusLoss(std::u16string_view text, int minValue, int maxValue);

// The text after stepping by `steps` from the number typed, pulled into the
// range: from a number beyond the range, even beyond the int range, a step
// of one ends at the nearer bound, as leaving the edit does; a text that is no
// number steps from minValue. Always a number in range.
std::u16string SpinEditTextAfterStep(std::u16string_view text, int steps, int minValue, int maxValue);

// Whether stepping by `steps` changes what is shown; the arrows and keys of
// that direction are enabled only then.
bool SpinEditCanStep(std::u16string_view text, int steps, int minValue, int maxValue);
