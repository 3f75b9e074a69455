// The README and the docs name the project's files as they are: every path written in backticks that looks like a
// project path, and every picture or file a Markdown link points to, exists in the source tree. When files move,
// this test names each line of the docs that still points to the old place.

#include "tests/app/DocumentLines.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace test_DocumentPaths {

namespace {

using DocumentLines::Documents;
using DocumentLines::ForEachProseLine;
using DocumentLines::Relative;

const QString sourceDir = DocumentLines::SourceDir();

// Paths from the top of the project, and paths inside src/ written from its layer folders ("foundation/zanIni.h").
const QStringList topFolders = {"src/",  "tests/", "tools/", "data/", "scripts/", "docs/", "cmake/",
                                "packaging/"};
const QStringList sourceLayers = {"app/",      "backup/",      "comm/", "devices/", "familylinks/",
                                  "foundation/", "mainwindow/", "touchscreen/", "ui/"};

// One written path as the folders to look in: "<family>" and "*" stand for any name, "..." for any folders,
// "a|b" for either name of a folder or file, "{h,cpp}" for either ending; a file may be named without its
// extension ("tools/busim/sim/zanSimDemo").
QStringList Expanded(const QString& path)
{
    QStringList patterns = {path};
    static const QRegularExpression braces(QStringLiteral("\\{([^{}]*)\\}"));
    for (bool changed = true; changed;) {
        changed = false;
        QStringList next;
        for (const QString& pattern : patterns) {
            const QRegularExpressionMatch m = braces.match(pattern);
            if (!m.hasMatch()) {
                next << pattern;
                continue;
            }
            for (const QString& choice : m.captured(1).split(QLatin1Char(',')))
                next << QString(pattern).replace(m.capturedStart(), m.capturedLength(), choice);
            changed = true;
        }
        patterns = next;
    }
    return patterns;
}

bool MatchesFrom(const QString& dir, const QStringList& segments, int at)
{
    if (at == segments.size())
        return true;
    const QString& segment = segments[at];
    const bool last = at == segments.size() - 1;
    if (segment == QLatin1String("...")) {
        if (MatchesFrom(dir, segments, at + 1))
            return true;
        for (const QString& sub : QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (MatchesFrom(dir + QLatin1Char('/') + sub, segments, at))
                return true;
        return false;
    }
    QStringList filters;
    for (QString name : segment.split(QLatin1Char('|'))) {
        name.replace(QRegularExpression(QStringLiteral("<[^<>]*>")), QStringLiteral("*"));
        filters << name;
        if (last)
            filters << name + QStringLiteral(".*");
    }
    const QDir::Filters kinds = last ? QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot : QDir::Dirs | QDir::NoDotAndDotDot;
    const QStringList found = QDir(dir).entryList(filters, kinds);
    for (const QString& name : found) {
        // A name with alternatives matches every one of them; a wildcard any one.
        if (MatchesFrom(dir + QLatin1Char('/') + name, segments, at + 1))
            return true;
    }
    return false;
}

// Every alternative of "a|b" must be there; "<name>" and "*" need one match.
bool PathExists(const QString& path)
{
    for (const QString& pattern : Expanded(path)) {
        QStringList segments = pattern.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        QList<QStringList> each = {{}};
        for (const QString& segment : segments) {
            const QStringList choices = segment.contains(QLatin1Char('<')) || segment.contains(QLatin1Char('*'))
                                            ? QStringList{segment}
                                            : segment.split(QLatin1Char('|'));
            QList<QStringList> next;
            for (const QStringList& start : each)
                for (const QString& choice : choices)
                    next << (QStringList(start) << choice);
            each = next;
        }
        for (const QStringList& one : each)
            if (!MatchesFrom(sourceDir, one, 0))
                return false;
    }
    return true;
}

struct TNamedPath {
    QString Document;
    int Line = 0;
    QString Written;
    QStringList Candidates;   // project-relative; the path is there when one of them is
};

// Backticked project paths: the whole text, or its first word when options follow ("scripts/run-bench.sh [N]").
QList<TNamedPath> BacktickedPaths()
{
    static const QRegularExpression span(QStringLiteral("`([^`]+)`"));
    QList<TNamedPath> paths;
    for (const QString& document : Documents())
        ForEachProseLine(document, [&](int line, const QString& text) {
            for (auto m = span.globalMatch(text); m.hasNext();) {
                const QString written = m.next().captured(1).trimmed();
                QString root;
                if (std::any_of(sourceLayers.begin(), sourceLayers.end(),
                                [&](const QString& layer) { return written.startsWith(layer); }))
                    root = QStringLiteral("src/");
                else if (!std::any_of(topFolders.begin(), topFolders.end(),
                                      [&](const QString& top) { return written.startsWith(top); }))
                    continue;
                QString firstWord = written.section(QLatin1Char(' '), 0, 0);
                while (firstWord.endsWith(QLatin1Char(',')) || firstWord.endsWith(QLatin1Char(';'))
                       || firstWord.endsWith(QLatin1Char(':')) || firstWord.endsWith(QLatin1Char(')')))
                    firstWord.chop(1);
                paths << TNamedPath{Relative(document), line, written, {root + written, root + firstWord}};
            }
        });
    return paths;
}

// Markdown links and pictures to files of the project, relative to the document: [text](path), ![text](path).
QList<TNamedPath> LinkedFiles()
{
    static const QRegularExpression link(QStringLiteral("\\]\\(([^()\\s]+)\\)"));
    QList<TNamedPath> paths;
    for (const QString& document : Documents())
        ForEachProseLine(document, [&](int line, const QString& text) {
            for (auto m = link.globalMatch(text); m.hasNext();) {
                QString target = m.next().captured(1);
                if (target.contains(QLatin1String("://")) || target.startsWith(QLatin1Char('#'))
                    || target.startsWith(QLatin1String("mailto:")))
                    continue;
                target = target.section(QLatin1Char('#'), 0, 0);
                const QString path = Relative(QFileInfo(document).dir().filePath(target));
                paths << TNamedPath{Relative(document), line, target, {QDir::cleanPath(path)}};
            }
        });
    return paths;
}

void ExpectEveryPathExists(const QList<TNamedPath>& paths)
{
    for (const TNamedPath& path : paths) {
        const bool found = std::any_of(path.Candidates.begin(), path.Candidates.end(),
                                       [](const QString& candidate) { return PathExists(candidate); });
        EXPECT_TRUE(found) << path.Document.toStdString() << ":" << path.Line << " names `"
                           << path.Written.toStdString() << "`, which is not in the project";
    }
}

TEST(DocumentPaths, TheMatcherTellsAPathThatIsThereFromOneThatIsNot)
{
    struct TCase {
        const char* Path;
        bool Exists;
    };
    const TCase cases[] = {
        {"src/app/main.cpp", true},
        {"src/app/main", true},                          // named without its extension
        {"src/app/", true},
        {"src/devices/<family>/CMakeLists.txt", true},   // any family
        {"data/Chn|Eng/frmQueControl.ini", true},        // both layouts
        {"data/Chn|Eng/frmNoSuchWindow.ini", false},
        {"tools/gallery/zanGallery<Family>.{h,cpp}", true},
        {"src/devices/.../zanDimmerState.h", true},      // any folders between
        {"src/devices/dimmer/zanChannelRequests", false},  // moved into protocol/
        {"docs/NoSuchChapter.md", false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(PathExists(QLatin1String(c.Path)), c.Exists) << c.Path;
}

TEST(DocumentPaths, EveryBacktickedProjectPathExists)
{
    const QList<TNamedPath> paths = BacktickedPaths();
    ASSERT_FALSE(paths.isEmpty());
    ExpectEveryPathExists(paths);
}

TEST(DocumentPaths, EveryLinkedFileAndPictureExists)
{
    ExpectEveryPathExists(LinkedFiles());
}

// The guide's pictures are made by scripts/make-guide-pictures.sh into docs/pictures: the guide shows each of them,
// so a picture the script still makes but the guide no longer names (or one left from an old name) shows up here.
TEST(DocumentPaths, TheGuideShowsEveryPictureOfItsFolder)
{
    QStringList shown;
    for (const TNamedPath& path : LinkedFiles())
        if (path.Document == QLatin1String("docs/USER-GUIDE.md"))
            shown << path.Candidates.first();
    const QStringList pictures = QDir(sourceDir + QStringLiteral("/docs/pictures")).entryList({"*.png"}, QDir::Files);
    ASSERT_FALSE(pictures.isEmpty());
    for (const QString& picture : pictures)
        EXPECT_TRUE(shown.contains(QStringLiteral("docs/pictures/") + picture))
            << "docs/pictures/" << picture.toStdString() << " is shown nowhere in docs/USER-GUIDE.md";
}

} // namespace

} // namespace test_DocumentPaths
