// The one table of save errors: the window's German message never shows the
// system's English text, and the companion's English one keeps it.

#include "output/save_error_text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(SaveErrorText, GermanNeverFallsBackOnTheSystemsEnglish) {
  for (int code = 1; code < 134; ++code) {
    for (const bool inFolder : {false, true}) {
      const SaveError error{code, inFolder ? "/tmp/Ordner" : ""};
      const std::string german = SaveErrorReason(error, Language::German);
      EXPECT_EQ(german.find(std::strerror(code)), std::string::npos) << code << ": " << german;
      if (inFolder) {
        EXPECT_NE(german.find("»/tmp/Ordner«"), std::string::npos) << code << ": " << german;
      }
    }
  }
}

// The message box's two lines and the companion's one, in each language.
TEST(SaveErrorText, MessagesNameThePathEscaped) {
  const struct {
    Language language;
    SaveError error;
    const char* box;
    const char* line;
  } cases[] = {
      {Language::German,
       {EPIPE, {}},
       "»a\\nb« konnte nicht gespeichert werden.\nDas lesende Programm hat die Pipe geschlossen.",
       "»a\\nb« kann nicht geschrieben werden: Das lesende Programm hat die Pipe geschlossen."},
      {Language::English, {EPIPE, {}}, "'a\\nb' could not be saved.\nBroken pipe", "cannot write 'a\\nb': Broken pipe"},
      {Language::English,
       {EACCES, "/x"},
       "'a\\nb' could not be saved.\nPermission denied (in the folder '/x')",
       "cannot write 'a\\nb': Permission denied (in the folder '/x')"},
      {Language::German,
       {ENOENT, "/x"},
       "»a\\nb« konnte nicht gespeichert werden.\nDen Ordner »/x« gibt es nicht.",
       "»a\\nb« kann nicht geschrieben werden: Den Ordner »/x« gibt es nicht."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SaveErrorMessage("a\nb", c.error, c.language), c.box);
    EXPECT_EQ(SaveErrorLine("a\nb", c.error, c.language), c.line);
  }
}

}  // namespace
