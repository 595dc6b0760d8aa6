#pragma once

#include "app/spielfeld_form.h"
#include "session/lesson_link.h"

// The window shows a lesson link's run: paused at the link's tick, its
// controls as the link gives them.
void OpenLinkInWindow(TSpielfeldForm& form, const LessonLink& link);
