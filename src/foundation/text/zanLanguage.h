#pragma once
// Texts of the active language file (LanguageIni) by section and five-digit key, and the small helpers whose
// text depends on the language.
//
// Code reads a text only through GetLanguageText with two literal arguments, GetLanguageText("public",
// "99904"): a test finds every such call in the sources and checks that both language files have the key.

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <utility>

class TProfileIni;

// The text of (section, key) in the open language file; empty when the key or the file is missing.
QString GetLanguageText(const QString& section, const QString& key);
// The text, or the English one when it is empty (no language file open yet, at start-up): a refusal built on a
// text is never empty, so that no caller takes it for a pass.
inline QString TextOrEnglish(const QString& text, const char* english)
{
    return text.isEmpty() ? QString::fromLatin1(english) : text;
}
// The text with each of its placeholders (% and & in "The file % ... &") replaced by its value in one pass, so that
// a value holding a placeholder character (a path with % in it) is taken as it stands.
QString FillPlaceholders(const QString& text, std::initializer_list<std::pair<QChar, QString>> values);

// The shipped files that hold a language's texts: language/ZanChn.ini (0) or language/ZanEng.ini (1) with the
// texts shared by the whole program, then the file of that name in each subfolder of language/, one per device
// family (language/timer/ZanEng.ini), in name order.
QStringList LanguageFilePaths(quint8 language);
// Those files read as one (no key is in two of them); never written.
std::shared_ptr<TProfileIni> LoadLanguageTexts(quint8 language);

// Sets LanguageType (0 Chinese, 1 English), opens its texts (LoadLanguageTexts) as LanguageIni and puts Qt's own
// texts into that language (UseQtTranslations).
void OpenLanguageFile(quint8 language);

// The label of a way of getting data: 0 from the device, 1 from the database; empty for any other way.
QString GetWayOfGetData(quint8 way);
// "Invalid" (in the active language) for group 10000, the group number that marks an unused group; empty
// for any other number.
QString GetInvalidGroupName(quint16 group);
QString OnOffText(bool on);
// The path of the tick icon (true) or the delete icon (false) in Icon/32By32.
QString GetStateIconPath(bool state);
