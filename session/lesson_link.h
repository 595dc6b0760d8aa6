#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/language.h"
#include "diagram/quantity.h"
#include "run/new_run.h"
#include "simulation/friction_zone.h"
#include "simulation/step_settings.h"

class Session;

// Ticks in a row that ran with the same settings.
struct TickSpan {
  std::uint64_t Count = 0;
  StepSettings Settings;
  friend bool operator==(const TickSpan&, const TickSpan&) = default;
};

// A run's situation as a page address carries it, enough to compute the
// run again up to the tick it reached, bit for bit. Its query's keys are
// the companion's option names where there is one:
//   start=X,Y,VX,VY  zone=L,T,R,B (only for a run that drew one)
//   gravitation=G  reibung=F  reibungsrechteck=0|1  vorgabe=0|1  (the controls now)
//   diagramm=Q (the selector now)  kurve=Q (what the diagram shows, when not Q)
//   spalte=C|neu (the diagram's column, or a restart waiting for the next tick)
//   tick=N  verlauf=N.G.F.Z,... (only when some tick ran with other settings
//   than the controls show now: each span's ticks and settings, in order)
// The page's own keys lang and seed may stand beside them.
struct LessonLink {
  StartValues Start;
  std::optional<FrictionZone> Zone;
  StepSettings Controls;
  bool GivenStart = false;
  Quantity Selected = kFirstPlotted;
  Quantity Shown = kFirstPlotted;
  // The diagram's column after the last tick; none: a restart is due.
  std::optional<std::uint32_t> Column;
  std::uint64_t Ticks = 0;
  // Every tick's settings; empty when they were all Controls.
  std::vector<TickSpan> History;
  friend bool operator==(const LessonLink&, const LessonLink&) = default;
};

// The situation of `session` now; none when its recording no longer holds
// every tick of the run (a run longer than the recording's day), since the
// dropped ticks' settings are unknown.
std::optional<LessonLink> LinkOf(const Session& session);

// The query of an address, without its "?".
std::string LinkQuery(const LessonLink& link);
// The address of the page at `page` (without a query) holding `link`.
std::string LinkAddress(std::string_view page, const LessonLink& link);

// The page installed for the desktop, as the window's links name it.
inline constexpr std::string_view kInstalledPageAddress = "file:///usr/share/spielfeld/spielfeld.html";

// Whether an address's query asks for a run (has a key besides the page's
// lang and seed); such a query is a link and must be one whole.
bool AsksForLink(std::string_view address);

// A link from an address or its query (what follows the first "?", or all
// of it without one). Strict: every key known and given once, every value
// whole and in its range, the ticks of the history adding up; anything else
// is no link at all.
struct ParsedLink {
  std::optional<LessonLink> Link;
  std::string Refusal;  // the one sentence a front end shows, when no link
};
ParsedLink ParseLink(std::string_view address, Language language);

// The link's run in `session`, from its start to its tick, and the controls
// as the link gives them, paused. `afterTick(n)` after the n-th tick. The
// spin edits show the run's start values. At tick 0 the diagram is white:
// what the run before left on it until the first tick is no part of a link.
void OpenLink(Session& session, const LessonLink& link, const std::function<void(std::uint64_t)>& afterTick = {});
