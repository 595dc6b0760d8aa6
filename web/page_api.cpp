// The browser page's way into the core: plain C functions over one session,
// numbers and buffers. The page's script reports its controls here, calls
// the handlers and shows what comes back; every rule is the session's.
// Each argument is checked: a call with one out of range changes nothing
// and answers 0 (or an empty text, or -1 where 0 is an answer). The calls
// of every tick are in web/page_tick.cpp.

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "canvas/device_pixels.h"
#include "common/english.h"
#include "common/language.h"
#include "common/layout.h"
#include "diagram/quantity.h"
#include "output/csv.h"
#include "output/picture_choices.h"
#include "output/readout.h"
#include "output/screen_reader_texts.h"
#include "session/lesson_link.h"
#include "session/session.h"
#include "session/spin_edit_rules.h"
#include "web/layout_json.h"
#include "web/page_state.h"

using namespace page;

namespace page {
namespace {

Session PageSession;
Exchange PageExchange;

}  // namespace

Session& S() { return PageSession; }
Exchange& X() { return PageExchange; }

}  // namespace page

namespace {

// The run's link as the menu last opened on it; none for a run too long.
std::optional<LessonLink> MenuLink;

const char* Hand(std::string text) {
  X().Handed = std::move(text);
  return X().Handed.c_str();
}

// ---- the arguments' ranges ----

// The language the page speaks, chosen once by sf_choose_language.
Language PageLanguage = Language::German;

template <const layout::NumberRange& range>
bool InRange(int level) {
  return level >= range.Min && level <= range.Max;
}
constexpr layout::NumberRange kGravity = layout::Numbers("GravitationTrackBar");
constexpr layout::NumberRange kFriction = layout::Numbers("ReibungTrackBar");
// -1 is a selector with no item chosen, which plots nothing.
bool ValidItem(int item) { return item >= -1 && item < kQuantityCount; }
bool ValidRange(int minValue, int maxValue) { return minValue <= maxValue; }
bool ValidPaceCommand(int command) { return command >= 0 && command <= static_cast<int>(PaceCommand::SlowMotion); }
// A spin edit's steps: the arrows and keys step by 1 or 10.
bool ValidSteps(int steps) { return steps >= -10 && steps <= 10; }
// Far more than any edit holds; keeps a wrong length from exhausting memory.
constexpr int kMaxTextLength = 1 << 20;

// The window pixel under a pointer `offset` CSS pixels from the window's
// edge; far outside the window (or no number) for an offset far beyond it.
int WindowPixelAt(double offset, double scale) {
  const double device = std::floor(offset * scale);
  if (!(std::fabs(device) < 1e6)) return -1000000;
  return device_pixels::LogicalAt(static_cast<int>(device), scale);
}

// "Bild speichern…"'s choices for the picture a menu opened on.
std::vector<PictureChoice> ChoicesFor(int picture) {
  return PictureChoices(S().MenuCurve(PictureAt(picture)).has_value());
}

EM_JS(void, TakeCsvPiece, (const char* data, int length), { Module.takeCsvPiece(HEAPU8.slice(data, data + length)); });

}  // namespace

extern "C" {

// The page's language: `code` when it names one (the address's ?lang=),
// else the first of the browser's languages, separated by commas, that the
// program speaks. Returns whether it is English; the layout and every text
// after it are in it.
EMSCRIPTEN_KEEPALIVE int sf_choose_language(const char* code, const char* browserLanguages) {
  if (code == nullptr || browserLanguages == nullptr) return 0;
  PageLanguage = LanguageNamed(code).value_or(FirstSpoken(browserLanguages, ',').value_or(Language::German));
  return PageLanguage == Language::English ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* sf_layout() {
  static std::string json;
  json = LayoutJson(PageLanguage);
  return json.c_str();
}

// The seed of the page's address, or null for none (seeded from the clock).
// Returns why the text is no seed, "" when it is one.
EMSCRIPTEN_KEEPALIVE const char* sf_seed(const char* text) {
  if (text == nullptr) {
    S().Seed(std::nullopt);
    return Hand({});
  }
  return Hand(S().SeedFromText("?seed", text, PageLanguage));
}

// ---- the controls as they change ----

// A slider's level, a check box (1 ticked) or a spin edit's text (in the
// sf_text buffer), by the control's name. Returns 0 for no such control or
// a level out of range.
EMSCRIPTEN_KEEPALIVE int sf_report_level(const char* trackBar, int level) {
  return S().ReportLevel(trackBar, level) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int sf_report_switch(const char* checkBox, int on) {
  return S().ReportSwitch(checkBox, on != 0) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int sf_report_text(const char* spinEdit) { return S().ReportText(spinEdit, X().Text) ? 1 : 0; }

// ---- the handlers ----

EMSCRIPTEN_KEEPALIVE void sf_form_create() { S().FormCreate(); }
EMSCRIPTEN_KEEPALIVE void sf_start_button_click() { S().StartButtonClick(); }
EMSCRIPTEN_KEEPALIVE int sf_diagramm_radio_group_click(int item) {
  if (!ValidItem(item)) return 0;
  S().DiagrammRadioGroupClick(item);
  return 1;
}

EMSCRIPTEN_KEEPALIVE double sf_tick_count() { return static_cast<double>(S().Run.Recording.TickCount()); }

// ---- the pace ----

// `command` is a PaceCommand by its number (the layout's "paceCommands"),
// `repeated` says a held key sent it. Returns whether a tick ran.
EMSCRIPTEN_KEEPALIVE int sf_pace_apply(int command, int repeated) {
  if (!ValidPaceCommand(command)) return 0;
  return S().ApplyPace(static_cast<PaceCommand>(command), repeated != 0) ? 1 : 0;
}
// What that command did, for screen readers to say; "" for one without
// effect.
EMSCRIPTEN_KEEPALIVE const char* sf_pace_announcement(int command, int repeated) {
  if (!ValidPaceCommand(command)) return Hand({});
  const auto pace = static_cast<PaceCommand>(command);
  return Hand(std::string(PaceAnnouncement(pace, repeated != 0, S().Pace, PageLanguage)));
}
// The timer's interval in milliseconds; 0 while it does not run.
EMSCRIPTEN_KEEPALIVE int sf_timer_interval() { return S().TimerInterval(); }
EMSCRIPTEN_KEEPALIVE int sf_pace_slow_motion() { return S().Pace.SlowMotion() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE const char* sf_pace_title() { return Hand(S().Pace.Title(PageLanguage)); }
EMSCRIPTEN_KEEPALIVE const char* sf_pace_pause_entry() { return Hand(std::string(S().Pace.PauseEntry(PageLanguage))); }

// ---- the pictures ----

// The tooltip of a picture under a pointer (`x`, `y`) CSS pixels from the
// window's edges: over the field the point, over the diagram the column as
// the selector plots it, "" where it shows no reading. The picture's pixel
// there is the one whose device pixels hold the pointer's, as they are put.
EMSCRIPTEN_KEEPALIVE const char* sf_picture_text(int picture, double scale, double x, double y) {
  if (!ValidPicture(picture) || !ValidScale(scale)) return Hand({});
  const int column = WindowPixelAt(x, scale) - Origin(picture).X;
  if (picture == 0) return Hand(FieldPointText(column, WindowPixelAt(y, scale) - Origin(picture).Y, PageLanguage));
  const auto reading = ReadDiagramColumn(S().Run, column, S().Plotted());
  return Hand(reading ? DiagramReadingText(*reading, PageLanguage) : std::string());
}

// A slider's tooltip and description: its level and what it does.
EMSCRIPTEN_KEEPALIVE const char* sf_gravity_level_text(int level) {
  return Hand(InRange<kGravity>(level) ? GravityLevelText(level, PageLanguage) : std::string());
}
EMSCRIPTEN_KEEPALIVE const char* sf_friction_level_text(int level) {
  return Hand(InRange<kFriction>(level) ? FrictionLevelText(level, PageLanguage) : std::string());
}

// What screen readers are told: the pictures' descriptions with the numbers
// of the moment, the diagram's as the selector plots it; what the key on a
// focused picture says; the news of a "NeuStart".
EMSCRIPTEN_KEEPALIVE const char* sf_field_description() {
  return Hand(FieldDescription(S().Run, S().Pace, PageLanguage));
}
EMSCRIPTEN_KEEPALIVE const char* sf_diagram_description() {
  return Hand(DiagramDescription(S().Run, S().Plotted(), PageLanguage));
}
EMSCRIPTEN_KEEPALIVE const char* sf_field_now_text() { return Hand(FieldNowText(S().Run, PageLanguage)); }
EMSCRIPTEN_KEEPALIVE const char* sf_diagram_now_text() {
  return Hand(DiagramNowText(S().Run, S().Plotted(), PageLanguage));
}
EMSCRIPTEN_KEEPALIVE const char* sf_new_run_announcement() {
  return Hand(std::string(NewRunAnnouncement(PageLanguage)));
}

// ---- the pictures' menu ----

// The menu of picture 0 or 1 opens: it copies and saves the picture of now.
EMSCRIPTEN_KEEPALIVE int sf_menu_open(int picture) {
  if (!ValidPicture(picture)) return 0;
  S().OpenMenu(PictureAt(picture));
  MenuLink = LinkOf(S());
  return 1;
}
// Whether the menu offers "Link kopieren": the run is one a link can hold.
EMSCRIPTEN_KEEPALIVE int sf_menu_has_link() { return MenuLink ? 1 : 0; }
// The address of the page at `page` (without a query) holding the run as
// the menu opened on it; "" without one.
EMSCRIPTEN_KEEPALIVE const char* sf_menu_link(const char* page) {
  if (page == nullptr || !MenuLink) return Hand({});
  return Hand(LinkAddress(page, *MenuLink));
}

// ---- a lesson link in the page's address ----

// Whether the address's query (location.search) asks for a run.
EMSCRIPTEN_KEEPALIVE int sf_link_asked(const char* query) { return query != nullptr && AsksForLink(query) ? 1 : 0; }
// Computes the link's run to its tick, paused; returns why the query is no
// link, and changes nothing then, or "" once the run is there.
EMSCRIPTEN_KEEPALIVE const char* sf_open_link(const char* query) {
  if (query == nullptr) return Hand({});
  ParsedLink parsed = ParseLink(query, PageLanguage);
  if (!parsed.Link) return Hand(std::move(parsed.Refusal));
  OpenLink(S(), *parsed.Link);
  return Hand({});
}
// The controls as the session has them, as JSON keyed by their names, for
// the page to show after a link opened.
EMSCRIPTEN_KEEPALIVE const char* sf_settings() {
  const SessionSettings& s = S().Settings;
  std::string json = "{\"" + std::string(kGravity.Name) + "\":" + std::to_string(s.GravityLevel) + ",\"" +
                     std::string(kFriction.Name) + "\":" + std::to_string(s.FrictionLevel) +
                     ",\"ReibungsrechteckCheckBox\":" + (s.ZoneSwitch ? "true" : "false") +
                     ",\"VorgabeCheckBox\":" + (s.GivenStart ? "true" : "false") +
                     ",\"DiagrammRadioGroup\":" + std::to_string(s.PlottedItem);
  for (std::size_t i = 0; i < std::size(kStartValueEdits); ++i) {
    // A link's start values, written by the core: digits and a sign.
    std::string text;
    for (const char16_t unit : s.StartTexts[i]) text += static_cast<char>(unit);
    json.append(",\"").append(kStartValueEdits[i]).append("\":\"").append(text).append("\"");
  }
  return Hand(json + "}");
}
EMSCRIPTEN_KEEPALIVE void sf_menu_close() { S().CloseMenu(); }
// The picture the menu copies or saves, one pixel per picture pixel, in
// the sf_area_* buffer; 0 pixels for a picture not drawn yet.
EMSCRIPTEN_KEEPALIVE int sf_menu_picture(int picture) {
  if (!ValidPicture(picture)) return 0;
  const Bitmap* bitmap = S().MenuPicture(PictureAt(picture));
  if (bitmap == nullptr) {
    X().Rect = {};
    X().Pixels.clear();
    return 0;
  }
  return RenderArea(*bitmap, {0, 0}, 1, {0, 0, bitmap->Width(), bitmap->Height()});
}

// "Bild speichern…" for the picture the menu opened on: the number of its
// choices (the sizes and, for a diagram with a curve, annotated), a
// choice's caption, and the picture as a choice saves it, in the sf_area_*
// buffer (0 pixels for a choice out of range or a picture not drawn yet).
EMSCRIPTEN_KEEPALIVE int sf_picture_choice_count(int picture) {
  return ValidPicture(picture) ? static_cast<int>(ChoicesFor(picture).size()) : 0;
}
EMSCRIPTEN_KEEPALIVE const char* sf_picture_choice(int picture, int index) {
  if (index < 0 || index >= sf_picture_choice_count(picture)) return Hand({});
  return Hand(PictureChoiceCaption(ChoicesFor(picture)[static_cast<std::size_t>(index)], PageLanguage));
}
EMSCRIPTEN_KEEPALIVE int sf_saved_picture(int picture, int index) {
  const Bitmap* bitmap = ValidPicture(picture) ? S().MenuPicture(PictureAt(picture)) : nullptr;
  if (bitmap == nullptr || index < 0 || index >= sf_picture_choice_count(picture)) {
    X().Rect = {};
    X().Pixels.clear();
    return 0;
  }
  const Bitmap saved =
      SavedPicture(*bitmap, ChoicesFor(picture)[static_cast<std::size_t>(index)], S().MenuCurve(PictureAt(picture)));
  return RenderArea(saved, {0, 0}, 1, {0, 0, saved.Width(), saved.Height()});
}

// ---- the CSV ----

// The form "Messwerte speichern" writes: the one a spreadsheet reads as
// numbers where the browser's language writes `decimalMark` (a code point).
EMSCRIPTEN_KEEPALIVE void sf_offer_csv_form(int decimalMark) {
  S().OfferCsvFormFor(static_cast<char32_t>(decimalMark));
}
// The run's CSV in the form offered, handed piece by piece to
// Module.takeCsvPiece.
EMSCRIPTEN_KEEPALIVE void sf_csv() {
  WriteCsv(
      S().Run.Recording,
      [](std::string_view piece) {
        TakeCsvPiece(piece.data(), static_cast<int>(piece.size()));
        return true;
      },
      S().OfferedCsvForm);
}

// ---- the spin edits' text rules ----

// On a UTF-16 text the page writes into the buffer that sf_text(length)
// returns; a text the rules give back is in the same buffer, its length
// returned. `minValue`..`maxValue` is the edit's range.
EMSCRIPTEN_KEEPALIVE char16_t* sf_text(int length) {
  if (length < 0 || length > kMaxTextLength) length = 0;
  X().Text.assign(static_cast<std::size_t>(length), u'\0');
  return X().Text.data();
}
EMSCRIPTEN_KEEPALIVE int sf_spin_takes_text() { return SpinEditTakesText(X().Text) ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE const char* sf_spin_refused_hint() {
  return Hand(std::string(Localized(texts::kSpinEditRefusedHint, PageLanguage)));
}
EMSCRIPTEN_KEEPALIVE int sf_spin_value(int minValue) { return SpinEditValue(X().Text, minValue); }
EMSCRIPTEN_KEEPALIVE int sf_spin_after_focus_loss(int minValue, int maxValue) {
  if (!ValidRange(minValue, maxValue)) return -1;
  X().Text = SpinEditTextAfterFocusLoss(X().Text, minValue, maxValue);
  return static_cast<int>(X().Text.size());
}
EMSCRIPTEN_KEEPALIVE int sf_spin_after_step(int steps, int minValue, int maxValue) {
  if (!ValidRange(minValue, maxValue) || !ValidSteps(steps)) return -1;
  X().Text = SpinEditTextAfterStep(X().Text, steps, minValue, maxValue);
  return static_cast<int>(X().Text.size());
}
EMSCRIPTEN_KEEPALIVE int sf_spin_can_step(int steps, int minValue, int maxValue) {
  if (!ValidRange(minValue, maxValue) || !ValidSteps(steps)) return 0;
  return SpinEditCanStep(X().Text, steps, minValue, maxValue) ? 1 : 0;
}
// Where the text lies now: assigning may have moved it.
EMSCRIPTEN_KEEPALIVE char16_t* sf_text_data() { return X().Text.data(); }

}  // extern "C"
