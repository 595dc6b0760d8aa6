#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/language.h"
#include "common/texts.h"
#include "diagram/quantity.h"
#include "run/run_pace.h"
#include "run/run_state.h"

// What a screen reader is told beyond the controls' names and values: short
// announcements of what just happened, whatever has the focus, and the
// pictures' descriptions with the numbers the tooltips show, in their words.
// Every front end speaks these, in its language; none writes a text of its
// own.

// What a pace command just did, from the pace it left: "angehalten",
// "weiter", "Einzelschritt", "Zeitlupe" or "normale Geschwindigkeit"; ""
// for a held key's repeat that the pace leaves without effect.
std::string_view PaceAnnouncement(PaceCommand command, bool repeatedByHeldKey, const RunPace& after,
                                  Language language = Language::German);
// "neuer Lauf"
std::string_view NewRunAnnouncement(Language language = Language::German);

// The ball now: "Ball bei x = 120 px, y = 45 px, vx = 1,5 px/Tick,
// vy = -2 px/Tick", its place the pixel that holds its centre.
std::string BallText(const TBall& ball, Language language = Language::German);

// The field: the pace's state if it is not the plain one, the ball, the
// zone if this run drew one, and what the picture shows, only as far as it
// is there.
std::string FieldDescription(const RunState& run, const RunPace& pace, Language language = Language::German);
// The diagram: the newest column's reading ("Tick 40, t = 2 s, y(t) =
// 123,46 px"), then what the picture shows.
std::string DiagramDescription(const RunState& run, std::optional<Quantity> plotted,
                               Language language = Language::German);

// What the key on a focused picture says: the ball now, or the diagram's
// newest reading (or that it has none yet, just after a restart).
std::string FieldNowText(const RunState& run, Language language = Language::German);
std::string DiagramNowText(const RunState& run, std::optional<Quantity> plotted, Language language = Language::German);
