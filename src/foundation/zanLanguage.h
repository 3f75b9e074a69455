#pragma once
// Texts of the active language file (LanguageIni) by section and five-digit key.

#include <QString>

// The text of (section, key) in the open language file; empty when the key or the file is missing.
QString GetLanguageText(const QString& section, const QString& key);
