// Every file the program saves through QSaveFile, listed from the sources: its commit alone puts a file cut short by a
// full disk in the target's place, so each is committed through CommitWhole (foundation/program/zanWholeSave). A
// new save committed the Qt way is named here with its file and line.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace test_WholeSaves {

namespace {

const QString sourceDir = QStringLiteral(TAVIX_SOURCE_DIR);

// The commits of the code's QSaveFile variables and parameters, as "file:line: code".
QStringList QtCommits(const QString& path, const QString& text)
{
    static const QRegularExpression declared(QStringLiteral("\\bQSaveFile\\s*&?\\s*([A-Za-z_]\\w*)"));
    QStringList names;
    for (QRegularExpressionMatchIterator it = declared.globalMatch(text); it.hasNext();)
        names << it.next().captured(1);
    QStringList found;
    if (names.isEmpty())
        return found;
    const QRegularExpression committed(QStringLiteral("\\b(?:%1)\\s*(?:\\.|->)\\s*commit\\s*\\(").arg(names.join('|')));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString code = lines[i].section(QStringLiteral("//"), 0, 0);
        if (code.contains(committed))
            found << QStringLiteral("%1:%2: %3").arg(path, QString::number(i + 1), code.trimmed());
    }
    return found;
}

TEST(WholeSaves, EverySaveFileIsCommittedWhole)
{
    QStringList found;
    int saves = 0;
    QDirIterator it(sourceDir + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String("/foundation/program/zanWholeSave.cpp")))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        saves += int(text.count(QStringLiteral("CommitWhole(")));
        found << QtCommits(path.mid(sourceDir.size() + 1), text);
    }
    // The INI files, the project made from its template, the designer's pictures, screen and staged files, songs.
    EXPECT_GE(saves, 6) << "the sources were not found in " << sourceDir.toStdString();
    EXPECT_TRUE(found.isEmpty()) << "committed without CommitWhole:\n" << found.join(QLatin1Char('\n')).toStdString();
}

// The check itself names the ways a save was committed before.
TEST(WholeSaves, TheCheckNamesACommitTheQtWay)
{
    EXPECT_EQ(QtCommits("a.cpp", "QSaveFile file(path);\nfile.write(b);\nreturn file.commit();\n"),
              QStringList{"a.cpp:3: return file.commit();"});
    EXPECT_EQ(QtCommits("b.cpp", "bool Copy(QSaveFile& to) { return to.commit(); }").size(), 1);
    EXPECT_TRUE(QtCommits("c.cpp", "QSaveFile file(path);\nreturn CommitWhole(file) && db.commit();\n").isEmpty());
}

} // namespace

} // namespace test_WholeSaves
