#pragma once

#include "common/language.h"

// The toolkit's own dialogs (the file dialog, the message boxes): in the
// window's language, and with nothing kept on disk.

// Qt's texts in the language (German from Qt's translations, Debian's
// qt6-translations-l10n; English is Qt's own), whatever the locale, and the
// language's default locale (dates, numbers). Call once the application
// object exists; called again, it switches.
void UseQtTexts(Language language);

// The file dialog would store its folder history and column widths in
// ~/.config/QtProject.conf; the program keeps no state between runs. Call
// before the first dialog opens.
void KeepNoDialogSettings();
