#pragma once

// The toolkit's own dialogs (the file dialog, the message boxes): in German
// like the rest of the window, and with nothing kept on disk.

// Qt's texts from Qt's German translations (Debian's qt6-translations-l10n),
// whatever the locale, and German as the default locale (dates, numbers).
// Call once the application object exists.
void UseGermanQtTexts();

// The file dialog would store its folder history and column widths in
// ~/.config/QtProject.conf; the program keeps no state between runs. Call
// before the first dialog opens.
void KeepNoDialogSettings();
