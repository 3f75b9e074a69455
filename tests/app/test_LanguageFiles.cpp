// Every text the code reads exists in both language files, and the two files agree.

#include "foundation/zanProfileIni.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace {

const QString sourceDir = QStringLiteral(TAVIX_SOURCE_DIR);

struct TTextKey {
    QString Section;
    QString Key;
    QString Where;
    bool operator<(const TTextKey& other) const
    {
        return std::tie(Section, Key) < std::tie(other.Section, other.Key);
    }
};

// Every GetLanguageText call in src/, with the calls whose arguments are not two literals listed apart.
void ScanSources(std::vector<TTextKey>& keys, QStringList& nonLiteral)
{
    static const QRegularExpression call(QStringLiteral("\\bGetLanguageText\\s*\\(([^;]*)"));
    static const QRegularExpression literals(QStringLiteral(
        R"re(^\s*(?:QStringLiteral\()?"([^"]+)"\)?\s*,\s*(?:QStringLiteral\()?"([^"]+)"\)?\s*\))re"));
    QDirIterator files(sourceDir + "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.endsWith("/zanLanguage.cpp") || path.endsWith("/zanLanguage.h"))
            continue; // the one reader and its declaration
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& m : call.globalMatch(text)) {
            const QString where = path.mid(sourceDir.size() + 1) + ":"
                                  + QString::number(text.left(m.capturedStart()).count('\n') + 1);
            const QRegularExpressionMatch args = literals.match(m.captured(1));
            if (args.hasMatch())
                keys.push_back({args.captured(1), args.captured(2), where});
            else
                nonLiteral << where;
        }
    }
}

TProfileIni LanguageFile(const char* name)
{
    return TProfileIni(sourceDir + "/data/language/" + name);
}

TEST(LanguageFiles, EveryTextTheCodeReadsExistsInBothFiles)
{
    std::vector<TTextKey> keys;
    QStringList nonLiteral;
    ScanSources(keys, nonLiteral);
    EXPECT_TRUE(nonLiteral.isEmpty()) << "texts must be read with literal section and key: "
                                      << nonLiteral.join(", ").toStdString();
    ASSERT_FALSE(keys.empty());
    for (const char* name : {"ZanChn.ini", "ZanEng.ini"}) {
        const TProfileIni ini = LanguageFile(name);
        for (const TTextKey& key : keys)
            EXPECT_FALSE(ini.ReadString(key.Section, key.Key).isEmpty())
                << name << " has no text [" << key.Section.toStdString() << "] " << key.Key.toStdString()
                << " read at " << key.Where.toStdString();
    }
}

TEST(LanguageFiles, NoCodeBypassesGetLanguageText)
{
    QDirIterator files(sourceDir + "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.endsWith("/zanLanguage.cpp") || path.endsWith("/zanPublicVariant.h"))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(QString::fromUtf8(file.readAll()).contains("LanguageIni->"))
            << path.toStdString() << " reads the language file directly";
    }
}

TEST(LanguageFiles, BothFilesHaveTheSameKeysAndPlaceholders)
{
    const TProfileIni chinese = LanguageFile("ZanChn.ini");
    const TProfileIni english = LanguageFile("ZanEng.ini");
    static const QRegularExpression cjk(QStringLiteral("[\\x{3400}-\\x{9FFF}]"));
    for (const auto& [from, to, fromName] : {std::tuple{&chinese, &english, "ZanChn.ini"},
                                             std::tuple{&english, &chinese, "ZanEng.ini"}}) {
        for (const QString& section : from->ReadSections()) {
            for (const QString& key : from->ReadSection(section)) {
                const std::string where = std::string(fromName) + " [" + section.toStdString() + "] "
                                          + key.toStdString();
                EXPECT_TRUE(QRegularExpression("^\\d{5}$").match(key).hasMatch()) << where << ": not five digits";
                const QString text = from->ReadString(section, key);
                const QString other = to->ReadString(section, key);
                EXPECT_FALSE(text.isEmpty()) << where << ": empty";
                ASSERT_TRUE(to->ValueExists(section, key)) << where << ": missing in the other file";
                for (const QChar placeholder : {QChar('%'), QChar('&'), QChar('*')})
                    EXPECT_EQ(text.count(placeholder), other.count(placeholder))
                        << where << ": placeholder " << placeholder.toLatin1() << " differs";
            }
        }
    }
    for (const QString& section : english.ReadSections())
        for (const QString& key : english.ReadSection(section))
            EXPECT_FALSE(cjk.match(english.ReadString(section, key)).hasMatch())
                << "ZanEng.ini [" << section.toStdString() << "] " << key.toStdString() << " is not English";
}

} // namespace
