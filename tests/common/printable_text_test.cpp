// Values echoed in a message stay on its one line and cannot steer the
// terminal; text in any script stays readable.

#include "common/printable_text.h"

#include <gtest/gtest.h>

namespace {

// A doubled backslash keeps the output unambiguous: a real newline shows as \n, a typed backslash
// and n as \\n.
TEST(PrintableText, EscapesWhatCouldBreakTheLineAndKeepsLetters) {
  const struct {
    const char* name;
    // Held as std::string because one row contains a NUL; that row passes its length, 4, or the
    // text would end after the a.
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain", "run.csv", "run.csv"},
      {"newline, return, tab", "a\nb\rc\td", "a\\nb\\rc\\td"},
      {"escape sequence", "\x1b[2J", "\\x1b[2J"},
      {"NUL and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
      {"the backslash itself", "a\\nb", "a\\\\nb"},
      {"German and Greek letters", "Größe Δt", "Größe Δt"},
      {"a four-byte character", "\xf0\x9f\x8e\xb1", "\xf0\x9f\x8e\xb1"},
      {"C1 control (CSI)",
       "a\xc2\x9b"
       "2J",
       "a\\xc2\\x9b2J"},
      {"a lone continuation byte", "a\x9b", "a\\x9b"},
      {"a cut-off sequence at the end", "a\xc3", "a\\xc3"},
      {"a cut-off sequence before ASCII",
       "\xe2\x82"
       "b",
       "\\xe2\\x82b"},
      {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
      {"an encoded surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"a line separator", "a\u2028b", "a\\u2028b"},
      {"a right-to-left override", "a\u202Etxt.exe", "a\\u202etxt.exe"},
      {"a left-to-right isolate", "\u2066a", "\\u2066a"},
      {"the letters beside them stay", "\u2027\u202F\u2070", "\u2027\u202F\u2070"},
  };
  // EXPECT_EQ does not stop the loop, so one run names every failing row.
  for (const auto& c : cases) EXPECT_EQ(Printable(c.text), c.shown) << c.name;
}

}  // namespace
