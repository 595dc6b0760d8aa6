#pragma once

#include <QString>
#include <string_view>

#include "common/language.h"

// The language the window speaks, chosen once at start-up and German until
// then.
Language ProgramLanguage();
void SetProgramLanguage(Language language);

// A German text of the program, in the program's language.
QString LocalText(std::string_view german);
