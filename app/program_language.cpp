/*
 * Holds the one language setting, which LocalText reads at each call, so texts fetched before a
 * switch keep their old language.
 */
#include "app/program_language.h"

#include "common/english.h"

namespace {

Language chosen = Language::German;

}  // namespace

Language ProgramLanguage() { return chosen; }

void SetProgramLanguage(Language language) { chosen = language; }

QString LocalText(std::string_view german) {
  const std::string_view text = Localized(german, chosen);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
