// The browser page's way into the core: one run, its generator and its
// pace, the pictures as device pixels for a <canvas>, the CSV, the
// tooltips' texts and the spin edits' text rules, as plain C functions over
// numbers and buffers. Everything the page shows or computes comes through
// here; its script only moves values between the controls and these calls.

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/screen/device_pixels.h"
#include "app/widgets/spin_edit_rules.h"
#include "common/layout.h"
#include "diagram/quantity.h"
#include "output/csv.h"
#include "output/readout.h"
#include "run/run_pace.h"
#include "run/run_state.h"
#include "simulation/random.h"
#include "web/layout_json.h"

namespace {

RunState& Run() {
  static RunState run;
  return run;
}

RunPace& Pace() {
  static RunPace pace;
  return pace;
}

RandomGenerator& Generator() {
  static RandomGenerator generator;
  return generator;
}

Picture& PictureAt(int picture) { return picture == 0 ? Run().Spielfeld : Run().Diagramm; }

// Where a picture lies in the window, in window pixels: the device-pixel
// rule counts from the window's edge.
layout::ClientPoint Origin(int picture) {
  return layout::InClientArea(picture == 0 ? "SpielfeldImage" : "DiagrammImage");
}

// What the page reads after a call: a device rectangle and its pixels as
// the bytes R, G, B, A of ImageData.
struct DeviceArea {
  device_pixels::Rect Rect{};
  std::vector<std::uint32_t> Pixels;
};
DeviceArea& Area() {
  static DeviceArea area;
  return area;
}

std::u16string& Text() {
  static std::u16string text;
  return text;
}

// A text for the page to read with UTF8ToString before its next call here.
const char* Hand(std::string text) {
  static std::string handed;
  handed = std::move(text);
  return handed.c_str();
}

NewRunSettings Settings(int given, int x, int y, int vx, int vy, int zoneSwitch, int windowWidth) {
  NewRunSettings settings;
  if (given != 0) settings.GivenStart = StartValues{x, y, vx, vy};
  settings.ZoneSwitch = zoneSwitch != 0;
  settings.WindowWidth = windowWidth;
  return settings;
}

// A TColor, $00BBGGRR, is the bytes R, G, B, 0 in wasm's little-endian
// memory: with the top byte set it is an opaque ImageData pixel.
constexpr std::uint32_t ImageDataPixel(TColor c) { return c | 0xFF000000u; }

// Each device pixel of `area` (counted from the window's edge) shows the
// bitmap's pixel beneath it, by the desktop's rule for scaled screens.
void RenderDevice(const Bitmap& bitmap, layout::ClientPoint origin, double scale, const device_pixels::Rect& area,
                  std::uint32_t* out) {
  std::vector<std::int32_t> columns(static_cast<std::size_t>(area.Width()));
  for (int x = area.Left; x < area.Right; ++x) {
    columns[static_cast<std::size_t>(x - area.Left)] = device_pixels::LogicalAt(x, scale) - origin.X;
  }
  for (int y = area.Top; y < area.Bottom; ++y) {
    const TColor* row = bitmap.Data() + static_cast<std::size_t>(device_pixels::LogicalAt(y, scale) - origin.Y) *
                                            static_cast<std::size_t>(bitmap.Width());
    for (const std::int32_t column : columns) *out++ = ImageDataPixel(row[column]);
  }
}

// The window pixel under a pointer `offset` CSS pixels from the window's
// edge; far outside the window (or no number) for an offset far beyond it.
int WindowPixelAt(double offset, double scale) {
  const double device = std::floor(offset * scale);
  if (!(scale > 0) || !(std::fabs(device) < 1e6)) return -1000000;
  return device_pixels::LogicalAt(static_cast<int>(device), scale);
}

EM_JS(void, TakeCsvPiece, (const char* data, int length), { Module.takeCsvPiece(HEAPU8.slice(data, data + length)); });

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* sf_layout() {
  static const std::string json = LayoutJson();
  return json.c_str();
}

// A seed as `spielfeld-daten --seed` takes it, 0 .. 2^64 - 1 in decimal
// digits; anything else seeds from the clock. Returns whether it was a seed.
EMSCRIPTEN_KEEPALIVE int sf_seed(const char* text) {
  std::uint64_t seed = 0;
  const std::string_view digits(text);
  bool valid = !digits.empty() && digits.size() <= 20;
  for (const char c : digits) {
    if (c < '0' || c > '9') valid = false;
    if (!valid) break;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (seed > (UINT64_MAX - digit) / 10) valid = false;
    seed = seed * 10 + digit;
  }
  if (valid) {
    Generator() = RandomGenerator(seed);
  } else {
    Generator().Randomize();
  }
  return valid ? 1 : 0;
}

// FormCreate and StartButtonClick.
EMSCRIPTEN_KEEPALIVE void sf_form_create(int given, int x, int y, int vx, int vy, int zoneSwitch, int windowWidth) {
  Run().StartNewRun(Settings(given, x, y, vx, vy, zoneSwitch, windowWidth), Generator());
}
EMSCRIPTEN_KEEPALIVE void sf_neustart(int given, int x, int y, int vx, int vy, int zoneSwitch, int windowWidth) {
  Run().NeuStart(Settings(given, x, y, vx, vy, zoneSwitch, windowWidth), Generator());
}

// FlugTimerTimer, with the sliders, the switch and the selector's item.
EMSCRIPTEN_KEEPALIVE void sf_tick(int gravity, int friction, int zoneSwitch, int item) {
  Run().Tick({static_cast<std::uint8_t>(gravity), static_cast<std::uint8_t>(friction), zoneSwitch != 0},
             QuantityAtItem(item));
}

// DiagrammRadioGroupClick.
EMSCRIPTEN_KEEPALIVE void sf_diagram_restart(int windowWidth) { Run().RequestDiagramRestart(windowWidth); }

EMSCRIPTEN_KEEPALIVE double sf_tick_count() { return static_cast<double>(Run().Recording.TickCount()); }

// The pace: `command` is a PaceCommand by its number (the layout's
// "paceCommands"), `repeated` says a held key sent it. Returns whether the
// page must now run its tick, FlugTimerTimer; the timer, the title, the
// field's description and the menu entries follow the calls after it.
EMSCRIPTEN_KEEPALIVE int sf_pace_apply(int command, int repeated) {
  if (command < 0 || command > static_cast<int>(PaceCommand::SlowMotion)) return 0;
  return Pace().Apply(static_cast<PaceCommand>(command), repeated != 0) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int sf_pace_timer_runs() { return Pace().TimerRuns() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int sf_pace_tick_milliseconds() { return Pace().TickMilliseconds(); }
EMSCRIPTEN_KEEPALIVE int sf_pace_slow_motion() { return Pace().SlowMotion() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE const char* sf_pace_title() { return Hand(Pace().Title()); }
EMSCRIPTEN_KEEPALIVE const char* sf_pace_field_description() { return Hand(Pace().FieldDescription()); }
EMSCRIPTEN_KEEPALIVE const char* sf_pace_pause_entry() { return Hand(std::string(Pace().PauseEntry())); }

// The picture's pixel under a pointer `offset` CSS pixels from the window's
// left (or top) edge: the pixel whose device pixels hold the one there, as
// the picture's pixels are put there.
EMSCRIPTEN_KEEPALIVE int sf_picture_column(int picture, double scale, double offset) {
  return WindowPixelAt(offset, scale) - Origin(picture).X;
}
EMSCRIPTEN_KEEPALIVE int sf_picture_row(int picture, double scale, double offset) {
  return WindowPixelAt(offset, scale) - Origin(picture).Y;
}

// The tooltips' texts: a point of the field; the column of the diagram as
// the selector's item `item` plots it, or "" where it shows no reading; a
// slider's level.
EMSCRIPTEN_KEEPALIVE const char* sf_field_point_text(int x, int y) { return Hand(FieldPointText(x, y)); }
EMSCRIPTEN_KEEPALIVE const char* sf_diagram_column_text(int column, int item) {
  const auto reading = ReadDiagramColumn(Run(), column, QuantityAtItem(item));
  return Hand(reading ? DiagramReadingText(*reading) : std::string());
}
EMSCRIPTEN_KEEPALIVE const char* sf_gravity_level_text(int level) { return Hand(GravityLevelText(level)); }
EMSCRIPTEN_KEEPALIVE const char* sf_friction_level_text(int level) { return Hand(FrictionLevelText(level)); }

// The device pixels of picture 0 (field) or 1 (diagram) at `scale` that
// changed since the last call, or all of them when `whole` is set; then
// sf_area_* tell where they go and sf_area_pixels holds them. Returns the
// number of pixels.
EMSCRIPTEN_KEEPALIVE int sf_render(int picture, double scale, int whole) {
  Picture& p = PictureAt(picture);
  p.Canvas();  // a picture shows white before its first drawing
  const PixelRect dirty = p.TakeDirty();
  const layout::ClientPoint origin = Origin(picture);
  const PixelRect logical = whole != 0 ? PixelRect{0, 0, p.Width(), p.Height()} : dirty;
  DeviceArea& area = Area();
  area.Rect = logical.Empty() ? device_pixels::Rect{}
                              : device_pixels::FromLogical(origin.X + logical.Left, origin.Y + logical.Top,
                                                           origin.X + logical.Right, origin.Y + logical.Bottom, scale);
  area.Pixels.resize(static_cast<std::size_t>(area.Rect.Width()) * static_cast<std::size_t>(area.Rect.Height()));
  if (!area.Rect.Empty()) RenderDevice(*p.Bitmap(), origin, scale, area.Rect, area.Pixels.data());
  return static_cast<int>(area.Pixels.size());
}

EMSCRIPTEN_KEEPALIVE int sf_device_left(int picture, double scale);
EMSCRIPTEN_KEEPALIVE int sf_device_top(int picture, double scale);

// The area of the last sf_render, relative to the picture's own first
// device pixel, and the picture's device size.
EMSCRIPTEN_KEEPALIVE int sf_area_left(int picture, double scale) {
  return Area().Rect.Left - sf_device_left(picture, scale);
}
EMSCRIPTEN_KEEPALIVE int sf_area_top(int picture, double scale) {
  return Area().Rect.Top - sf_device_top(picture, scale);
}
EMSCRIPTEN_KEEPALIVE int sf_area_width() { return Area().Rect.Width(); }
EMSCRIPTEN_KEEPALIVE int sf_area_height() { return Area().Rect.Height(); }
EMSCRIPTEN_KEEPALIVE std::uint32_t* sf_area_pixels() { return Area().Pixels.data(); }
// Where the picture's device pixels begin, counted from the window's edge.
EMSCRIPTEN_KEEPALIVE int sf_device_left(int picture, double scale) {
  return device_pixels::Edge(Origin(picture).X, scale);
}
EMSCRIPTEN_KEEPALIVE int sf_device_top(int picture, double scale) {
  return device_pixels::Edge(Origin(picture).Y, scale);
}
EMSCRIPTEN_KEEPALIVE int sf_device_width(int picture, double scale) {
  const int left = Origin(picture).X;
  return device_pixels::Edge(left + PictureAt(picture).Width(), scale) - device_pixels::Edge(left, scale);
}
EMSCRIPTEN_KEEPALIVE int sf_device_height(int picture, double scale) {
  const int top = Origin(picture).Y;
  return device_pixels::Edge(top + PictureAt(picture).Height(), scale) - device_pixels::Edge(top, scale);
}

// The picture's own pixels, one per picture pixel, for a PNG or the
// clipboard; in the sf_area_* buffer.
EMSCRIPTEN_KEEPALIVE int sf_snapshot(int picture) {
  Picture& p = PictureAt(picture);
  const Bitmap& bitmap = *(p.Canvas(), p.Bitmap());
  DeviceArea& area = Area();
  area.Rect = {0, 0, bitmap.Width(), bitmap.Height()};
  area.Pixels.resize(static_cast<std::size_t>(bitmap.Width()) * static_cast<std::size_t>(bitmap.Height()));
  for (std::size_t i = 0; i < area.Pixels.size(); ++i) area.Pixels[i] = ImageDataPixel(bitmap.Data()[i]);
  return static_cast<int>(area.Pixels.size());
}

// The run's CSV, handed piece by piece to Module.takeCsvPiece, in the form
// that reads as numbers where numbers are written with `decimalMark` (a
// Unicode code point), as the window chooses it by the system's locale.
EMSCRIPTEN_KEEPALIVE void sf_csv(int decimalMark) {
  WriteCsv(
      Run().Recording,
      [](std::string_view piece) {
        TakeCsvPiece(piece.data(), static_cast<int>(piece.size()));
        return true;
      },
      CsvFormForDecimalMark(static_cast<char32_t>(decimalMark)));
}

// The spin edits' rules on a UTF-16 text the page writes into the buffer
// that sf_text(length) returns; a text the rules give back is in the same
// buffer, its length returned.
EMSCRIPTEN_KEEPALIVE char16_t* sf_text(int length) {
  Text().assign(static_cast<std::size_t>(length), u'\0');
  return Text().data();
}
EMSCRIPTEN_KEEPALIVE int sf_spin_takes_text() { return SpinEditTakesText(Text()) ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE const char* sf_spin_refused_hint() { return kSpinEditRefusedHint.data(); }
EMSCRIPTEN_KEEPALIVE int sf_spin_value(int minValue) { return SpinEditValue(Text(), minValue); }
EMSCRIPTEN_KEEPALIVE int sf_spin_after_focus_loss(int minValue, int maxValue) {
  Text() = SpinEditTextAfterFocusLoss(Text(), minValue, maxValue);
  return static_cast<int>(Text().size());
}
EMSCRIPTEN_KEEPALIVE int sf_spin_after_step(int steps, int minValue, int maxValue) {
  Text() = SpinEditTextAfterStep(Text(), steps, minValue, maxValue);
  return static_cast<int>(Text().size());
}
EMSCRIPTEN_KEEPALIVE int sf_spin_can_step(int steps, int minValue, int maxValue) {
  return SpinEditCanStep(Text(), steps, minValue, maxValue) ? 1 : 0;
}
// Where the text lies now: assigning may have moved it.
EMSCRIPTEN_KEEPALIVE char16_t* sf_text_data() { return Text().data(); }

}  // extern "C"
