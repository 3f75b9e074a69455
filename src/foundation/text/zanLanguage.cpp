/*
 * Turns a language number into one merged set of texts and serves lookups from it.
 * OpenLanguageFile sets the shared LanguageType and LanguageIni, which the lookups and the
 * invalid-group name read, so texts fetched earlier stay in the former language. LanguageFilePaths
 * lists the program-wide file first and the family files after it, and LoadLanguageTexts relies on
 * that order when it builds the base and merges the rest.
 */
#include "foundation/text/zanLanguage.h"

#include "foundation/state/zanLanguageState.h"
#include "foundation/program/zanFolderListing.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/text/zanQtTranslations.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

QString GetLanguageText(const QString& section, const QString& key)
{
    return LanguageIni ? LanguageIni->ReadString(section, key) : QString();
}

QString FillPlaceholders(const QString& text, std::initializer_list<std::pair<QChar, QString>> values)
{
    // Only the original text is scanned, not the values put in: "% of &" with % as "5&" and & as
    // "9" gives "5& of 9". A character listed twice takes its first value.
    QString filled;
    for (const QChar c : text) {
        const auto value = std::find_if(values.begin(), values.end(), [c](const auto& one) { return one.first == c; });
        filled += value == values.end() ? QString(c) : value->second;
    }
    return filled;
}

QStringList LanguageFilePaths(quint8 language)
{
    // Any number but 0 selects the English file, as UseQtTranslations does for Qt's texts.
    const QString name = language == 0 ? QStringLiteral("ZanChn.ini") : QStringLiteral("ZanEng.ini");
    const QDir folder(ShippedFilePath(QStringLiteral("language")));
    // Listed without checking that it exists, so the list is never empty and LoadLanguageTexts can
    // take first().
    QStringList paths{folder.filePath(name)};
    QString why;
    const std::optional<QFileInfoList> families = ListFolder(folder.path(), TIfNoFolder::HoldsNothing, &why);
    // Without a language file open there is no text to say it in: the log names the folder.
    if (!families)
        qWarning().noquote() << why;
    for (const QFileInfo& family : families.value_or(QFileInfoList()))
        if (family.isDir() && QFileInfo::exists(family.filePath() + '/' + name))
            paths << family.filePath() + '/' + name;
    return paths;
}

std::shared_ptr<TProfileIni> LoadLanguageTexts(quint8 language)
{
    const QStringList paths = LanguageFilePaths(language);
    auto texts = std::make_shared<TProfileIni>(paths.first());
    std::vector<TProfileIni> families;
    for (const QString& path : paths.mid(1))
        families.emplace_back(path);
    texts->MergeFrom(families);
    return texts;
}

void OpenLanguageFile(quint8 language)
{
    LanguageType = language;
    LanguageIni = LoadLanguageTexts(language);
    UseQtTranslations(language);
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
