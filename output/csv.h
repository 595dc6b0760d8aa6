#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "run/recording.h"

// The recording as CSV, one header line and no other line that is not a
// row. The start row (tick 0) carries the start state and the friction zone;
// every later row the state after that tick and the settings it used. When
// the oldest ticks were dropped, the rows go on after the start row at the
// first tick still held, which its tick column shows. Positions are in
// pixels, velocities in pixels per tick, and each float is written in the
// shortest form that reads back to the same bits.

// How the numbers are written, for whoever reads the file.
enum class CsvForm {
  // Comma-separated with a decimal point: scripts, and spreadsheets set to
  // English.
  Plain,
  // Semicolon-separated with a decimal comma, behind a UTF-8 byte order
  // mark: what a spreadsheet set to German (or to another language that
  // writes a decimal comma) opens as numbers, by double click or import.
  // A number with a decimal comma is quoted, since a spreadsheet's import
  // may split at commas as well as at semicolons (LibreOffice's does,
  // unless told otherwise).
  Spreadsheet,
};

struct CsvFormRules {
  CsvForm Form;
  std::string_view Option;  // spielfeld-daten --csv-form plain
  char Separator;
  char DecimalMark;
  bool QuoteFractions;  // a number with a decimal mark in double quotes
  bool ByteOrderMark;
};

inline constexpr CsvFormRules kCsvForms[] = {
    {CsvForm::Plain, "plain", ',', '.', false, false},
    {CsvForm::Spreadsheet, "spreadsheet", ';', ',', true, true},
};

constexpr const CsvFormRules& RulesOf(CsvForm form) { return kCsvForms[form == CsvForm::Plain ? 0 : 1]; }

// The form whose command-line name is `option`, if any.
std::optional<CsvForm> CsvFormNamed(std::string_view option);

// The form that reads as numbers where numbers are written with this
// decimal mark.
constexpr CsvForm CsvFormForDecimalMark(char32_t decimalMark) {
  return decimalMark == U',' ? CsvForm::Spreadsheet : CsvForm::Plain;
}

// The names of the columns, in English. Release 1.0 named the settings in
// German; scripts written for it get those names from spielfeld-daten
// --csv-names 1.0. The columns and their order are the same.
enum class CsvNames { Current, Release1_0 };

// tick,t_s, a column for each quantity the diagram can plot (x_px, y_px,
// vx_px_per_tick, vy_px_per_tick, v_px_per_tick), then the settings
// (gravity, friction, friction_zone; in 1.0 gravitation, reibung,
// reibungsrechteck) and the zone.
std::string CsvHeader(CsvForm form = CsvForm::Plain, CsvNames names = CsvNames::Current);

// Hands the text to `write` piece by piece; stops and returns false as soon
// as `write` does.
bool WriteCsv(const RunRecording& recording, const std::function<bool(std::string_view)>& write,
              CsvForm form = CsvForm::Plain, CsvNames names = CsvNames::Current);

bool WriteCsv(const RunRecording& recording, std::FILE* file, CsvForm form = CsvForm::Plain,
              CsvNames names = CsvNames::Current);

std::string CsvText(const RunRecording& recording, CsvForm form = CsvForm::Plain);

// Appends the shortest text that reads back to exactly `value`.
void AppendFloat(std::string& out, float value, char decimalMark = '.');
// Appends the time of a tick in seconds as an exact decimal.
void AppendSeconds(std::string& out, std::uint64_t tick, char decimalMark = '.');
