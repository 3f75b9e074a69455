#pragma once
// Qt's own texts (the file dialog, the buttons of the input boxes, the menus of text fields) in the program's
// language: while Chinese is chosen, Qt's Chinese translations from Qt's translations folder (Debian's
// qt6-translations-l10n); in English, Qt's built-in texts. Without those files Qt's texts stay English.

#include <QtGlobal>

// 0 Chinese, 1 English. Needs the application object; nothing without one, and nothing when the language is
// already in use.
void UseQtTranslations(quint8 language);
