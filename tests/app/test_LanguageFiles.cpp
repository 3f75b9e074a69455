// Every text the code reads exists in both language files, and the two files agree.

#include "foundation/program/zanProfileIni.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace test_LanguageFiles {

namespace {

// TAVIX_SOURCE_DIR has to expand to a string literal, since QStringLiteral accepts nothing else.
// All scanned paths are built from this root.
const QString sourceDir = QStringLiteral(TAVIX_SOURCE_DIR);

// One literal call found in the sources. Where plays no part in the ordering and serves to point
// failure messages at the call.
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
    // Captures from the opening parenthesis up to the next semicolon. The class [^;] also matches
    // newlines, so a call whose arguments are spread over several lines is still captured.
    static const QRegularExpression call(QStringLiteral("\\bGetLanguageText\\s*\\(([^;]*)"));
    // Anchored at the first argument and ending at the closing parenthesis, so both arguments must
    // be plain or QStringLiteral-wrapped literals. For example, "frmA", "00012") yields section
    // frmA and key 00012, while name, "00012") does not match and goes to nonLiteral. The raw
    // string needs the re delimiter because the pattern itself contains )" sequences.
    static const QRegularExpression literals(QStringLiteral(
        R"re(^\s*(?:QStringLiteral\()?"([^"]+)"\)?\s*,\s*(?:QStringLiteral\()?"([^"]+)"\)?\s*\))re"));
    QDirIterator files(sourceDir + "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.endsWith("/zanLanguage.cpp") || path.endsWith("/zanLanguage.h"))
            continue; // the one reader and its declaration
        QFile file(path);
        // A failed ASSERT returns from this helper only, which is why it must return void. The
        // calling test goes on with the keys gathered so far but is already marked failed.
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

// A language's files in the sources: the shared one first, then one per family folder (as the program reads them).
QStringList LanguageFiles(const char* name)
{
    const QDir folder(sourceDir + "/data/language");
    QStringList paths{folder.filePath(name)};
    // Sorting by name gives both languages the same folder order, which the pairing by index in
    // BothFilesHaveTheSameKeysAndPlaceholders relies on. A family without this file is skipped,
    // whereas the shared path is listed without checking that it exists.
    for (const QString& family : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (QFileInfo::exists(folder.filePath(family + '/' + name)))
            paths << folder.filePath(family + '/' + name);
    return paths;
}

// All of a language's texts as one file.
TProfileIni LanguageFile(const char* name)
{
    const QStringList paths = LanguageFiles(name);
    // Starts from the shared file and merges the family files into it, so a key counts as present
    // whichever of them holds it.
    TProfileIni texts(paths.first());
    for (const QString& path : paths.mid(1))
        texts.MergeFrom(TProfileIni(path));
    return texts;
}

TEST(LanguageFiles, EveryTextTheCodeReadsExistsInBothFiles)
{
    std::vector<TTextKey> keys;
    QStringList nonLiteral;
    ScanSources(keys, nonLiteral);
    // EXPECT rather than ASSERT, so the literal keys are still checked when some calls are not
    // literal.
    EXPECT_TRUE(nonLiteral.isEmpty()) << "texts must be read with literal section and key: "
                                      << nonLiteral.join(", ").toStdString();
    // With no keys the loops below would pass without checking anything, for instance if the
    // source folder were wrong.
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
        // These two files are exempt from the ban. Elsewhere the search is purely textual, so even
        // a comment containing the searched string fails the test.
        if (path.endsWith("/zanLanguage.cpp") || path.endsWith("/zanPublicVariant.h"))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(QString::fromUtf8(file.readAll()).contains("LanguageIni->"))
            << path.toStdString() << " reads the language file directly";
    }
}

// A text lives in one file of its language: a second one would be silently shadowed by the first.
TEST(LanguageFiles, NoTextIsInTwoFiles)
{
    for (const char* name : {"ZanChn.ini", "ZanEng.ini"}) {
        // Created anew for each language, so the same key in the Chinese and the English file is
        // no clash.
        std::map<std::pair<QString, QString>, QString> seen;
        for (const QString& path : LanguageFiles(name)) {
            const TProfileIni file(path);
            for (const QString& section : file.ReadSections())
                for (const QString& key : file.ReadSection(section)) {
                    // Sections are compared without regard to case, keys exactly. When the pair is
                    // already there, emplace leaves the entry unchanged and returns it, so
                    // it->second names the file that had the text first.
                    const auto [it, isNew] = seen.emplace(std::pair{section.toLower(), key}, path);
                    EXPECT_TRUE(isNew) << "[" << section.toStdString() << "] " << key.toStdString() << " is in "
                                       << it->second.toStdString() << " and " << path.toStdString();
                }
        }
    }
}

// Keys are five digits; the HVAC page pictures dialog reads one text under a key spelt with six, kept as it reads it.
bool IsTextKey(const QString& section, const QString& key)
{
    static const QRegularExpression fiveDigits(QStringLiteral("^\\d{5}$"));
    return fiveDigits.match(key).hasMatch()
           || (section.compare(QLatin1String("frmAirControlBmpFor75"), Qt::CaseInsensitive) == 0
               && key == QLatin1String("000016"));
}

void CheckSameKeysAndPlaceholders(const TProfileIni& chinese, const TProfileIni& english)
{
    // A single character from this range, which holds the common Chinese ideographs, is enough to
    // reject an English text.
    static const QRegularExpression cjk(QStringLiteral("[\\x{3400}-\\x{9FFF}]"));
    // Runs the same checks in both directions, so a key missing on either side is found. The
    // tuples hold pointers to avoid copying the two files.
    for (const auto& [from, to, fromName] : {std::tuple{&chinese, &english, chinese.FileName().toStdString()},
                                             std::tuple{&english, &chinese, english.FileName().toStdString()}}) {
        for (const QString& section : from->ReadSections()) {
            for (const QString& key : from->ReadSection(section)) {
                const std::string where = std::string(fromName) + " [" + section.toStdString() + "] "
                                          + key.toStdString();
                EXPECT_TRUE(IsTextKey(section, key)) << where << ": not five digits";
                const QString text = from->ReadString(section, key);
                const QString other = to->ReadString(section, key);
                EXPECT_FALSE(text.isEmpty()) << where << ": empty";
                // Stops this pair of files at the first missing key, before the placeholder counts
                // are compared with a text that isn't there. The calling loop still goes on to the
                // next pair.
                ASSERT_TRUE(to->ValueExists(section, key)) << where << ": missing in the other file";
                // Compares counts, not positions, so a translation may reorder its placeholders:
                // "%1 of %2" and "%2: %1" both have two percent signs and pass.
                for (const QChar placeholder : {QChar('%'), QChar('&'), QChar('*')})
                    EXPECT_EQ(text.count(placeholder), other.count(placeholder))
                        << where << ": placeholder " << placeholder.toLatin1() << " differs";
            }
        }
    }
    for (const QString& section : english.ReadSections())
        for (const QString& key : english.ReadSection(section))
            EXPECT_FALSE(cjk.match(english.ReadString(section, key)).hasMatch())
                << english.FileName().toStdString() << " [" << section.toStdString() << "] " << key.toStdString() << " is not English";
}

// Each pair of files (the shared one, each family's) has the same keys in both languages.
TEST(LanguageFiles, BothFilesHaveTheSameKeysAndPlaceholders)
{
    const QStringList chineseFiles = LanguageFiles("ZanChn.ini");
    const QStringList englishFiles = LanguageFiles("ZanEng.ini");
    // Must be fatal, because the loop below indexes englishFiles by the size of chineseFiles and
    // would run past the end of a shorter list.
    ASSERT_EQ(chineseFiles.size(), englishFiles.size()) << "a family has texts in one language only";
    for (qsizetype i = 0; i < chineseFiles.size(); ++i)
        CheckSameKeysAndPlaceholders(TProfileIni(chineseFiles[i]), TProfileIni(englishFiles[i]));
}

} // namespace

} // namespace test_LanguageFiles
