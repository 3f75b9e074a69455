// The README and the docs name the code as it is: every name written alone in backticks (`ReadZoneRemark`,
// `SendAddBuf()`) is a name of the project's sources, build files, scripts or shipped data. A name the docs take
// from elsewhere (the design's name for something the code calls otherwise, a window that is not built) is written
// in italics, not as code. When a name goes from the code, this test names each line of the docs that still uses it.

#include "tests/app/DocumentLines.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace test_DocumentNames {

namespace {

using DocumentLines::SourceDir;

// The folders and files whose words count as the project's names; build folders and the docs themselves do not.
const QStringList codeFolders = {"src", "tests", "tools", "data", "scripts", "cmake", "packaging", ".ci"};
const QStringList codeFiles = {"CMakeLists.txt", "CMakePresets.json"};
const QStringList textEndings = {"cpp", "h", "cmake", "txt", "json", "sql", "ini", "sh", "py", "desktop", "in", "cfg"};

void AddWords(const QString& path, QSet<QString>& words)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    words.insert(QFileInfo(path).completeBaseName());
    if (!textEndings.contains(QFileInfo(path).suffix()) && !QFileInfo(path).suffix().isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    for (auto m = word.globalMatch(text); m.hasNext();)
        words.insert(m.next().captured());
}

QSet<QString> CodeWords()
{
    QSet<QString> words;
    for (const QString& name : codeFiles)
        AddWords(SourceDir() + QLatin1Char('/') + name, words);
    for (const QString& folder : codeFolders) {
        QDirIterator files(SourceDir() + QLatin1Char('/') + folder, QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            AddWords(files.next(), words);
    }
    return words;
}

struct TWrittenName {
    QString Document;
    int Line = 0;
    QString Name;
};

// Every backticked span of the docs that is one name, a call's empty brackets allowed.
QList<TWrittenName> WrittenNames()
{
    static const QRegularExpression span(QStringLiteral("`([A-Za-z_][A-Za-z0-9_]*)(?:\\(\\))?`"));
    QList<TWrittenName> names;
    for (const QString& document : DocumentLines::Documents())
        DocumentLines::ForEachProseLine(document, [&](int line, const QString& text) {
            for (auto m = span.globalMatch(text); m.hasNext();)
                names << TWrittenName{DocumentLines::Relative(document), line, m.next().captured(1)};
        });
    return names;
}

TEST(DocumentNames, EveryBacktickedNameIsInTheCode)
{
    const QSet<QString> words = CodeWords();
    ASSERT_TRUE(words.contains(QStringLiteral("SendAddBuf")));
    // Written in two pieces, so that this file does not make it a word of the code.
    ASSERT_FALSE(words.contains(QStringLiteral("NoSuchName") + QStringLiteral("Anywhere")));
    const QList<TWrittenName> names = WrittenNames();
    ASSERT_GT(names.size(), 100);
    for (const TWrittenName& name : names)
        EXPECT_TRUE(words.contains(name.Name)) << name.Document.toStdString() << ":" << name.Line << " names `"
                                               << name.Name.toStdString() << "`, which is not in the code";
}

} // namespace

} // namespace test_DocumentNames
