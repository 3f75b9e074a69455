/*
 * Serves texts from the language file and a few fixed ones. OpenLanguageFile sets LanguageType and
 * LanguageIni together, so that texts chosen in code agree with those from the file; 0 means
 * Chinese, any other value English.
 */
#include "foundation/zanLanguage.h"

#include "foundation/zanLanguageState.h"
#include "foundation/zanProfileIni.h"
#include "foundation/zanProgramDir.h"

QString GetLanguageText(const QString& section, const QString& key)
{
    return LanguageIni ? LanguageIni->ReadString(section, key) : QString();
}

void OpenLanguageFile(quint8 language)
{
    LanguageType = language;
    LanguageIni = std::make_shared<TProfileIni>(
        ShippedFilePath(language == 0 ? QStringLiteral("language/ZanChn.ini") : QStringLiteral("language/ZanEng.ini")));
}

QString GetWayOfGetData(quint8 way)
{
    if (way == 0)
        return GetLanguageText("public", "99812");
    if (way == 1)
        return GetLanguageText("public", "99813");
    return QString();
}

QString GetInvalidGroupName(quint16 group)
{
    if (group != 10000)
        return QString();
    // These are literals, so the name is there even when no language file is open.
    return LanguageType == 0 ? QStringLiteral("无效") : QStringLiteral("Invalid");
}

QString OnOffText(bool on)
{
    return on ? QStringLiteral("ON") : QStringLiteral("OFF");
}

QString GetStateIconPath(bool state)
{
    return IconFilePath(state ? QStringLiteral("32By32/tick.ico") : QStringLiteral("32By32/Delete.ico"));
}
