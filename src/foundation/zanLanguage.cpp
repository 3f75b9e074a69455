#include "zanLanguage.h"

#include "zanProfileIni.h"
#include "zanPublicVariant.h"

QString GetLanguageText(const QString& section, const QString& key)
{
    return LanguageIni ? LanguageIni->ReadString(section, key) : QString();
}
