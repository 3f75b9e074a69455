// The README and the docs name the code as it is: every name written alone in backticks (`ReadZoneRemark`,
// `SendAddBuf()`) is a name of the project's sources, build files, scripts or shipped data, and a qualified one
// (`TWaitOutcome::Abandoned`, `TSimBus::TakeLaterFrames()`) names a member its scope has: declared in the body of the
// project's class, struct, enum or namespace of that name or written so in the code (a definition outside the body);
// of a library's scope the code uses, a member the code uses too. A source file is no scope (`EditDeviceInfoForCtrl`
// of `zanOnlineList` is written so). A name the docs take from elsewhere (the design's name for something the
// code calls otherwise, a window that is not built) is written in italics, not as code. When a name goes from the
// code, this test names each line of the docs that still uses it.

#include "tests/app/DocumentLines.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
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

const QRegularExpression wordPattern(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));

// The words of the code, its qualified names as written (`A::B`, `A::B::C`, spaces taken out) and, for each class,
// struct, enum, union or namespace the C++ sources define, the words of its bodies.
struct TCode {
    QSet<QString> Words;
    QSet<QString> FileNames;   // without their endings
    QSet<QString> Qualified;
    QHash<QString, QSet<QString>> ScopeWords;
};

// The bodies of the scopes defined in a C++ source, each from its opening brace to the matching one.
void AddScopes(const QString& text, TCode& code)
{
    // The keyword, an attribute, the name, then anything but a statement's end up to the brace (bases, `final`).
    static const QRegularExpression opening(
        QStringLiteral("\\b(?:class|struct|union|namespace|enum(?:\\s+(?:class|struct))?)\\s+")
        + QStringLiteral("(?:\\[\\[[^\\]]*\\]\\]\\s*)?([A-Za-z_][A-Za-z0-9_]*)[^;{}()]*\\{"));
    for (auto m = opening.globalMatch(text); m.hasNext();) {
        const QRegularExpressionMatch found = m.next();
        int depth = 0;
        qsizetype end = found.capturedEnd() - 1;
        for (; end < text.size(); ++end) {
            if (text[end] == QLatin1Char('{'))
                ++depth;
            else if (text[end] == QLatin1Char('}') && --depth == 0)
                break;
        }
        QSet<QString>& words = code.ScopeWords[found.captured(1)];
        const QString body = text.mid(found.capturedEnd(), end - found.capturedEnd());
        for (auto w = wordPattern.globalMatch(body); w.hasNext();)
            words.insert(w.next().captured());
    }
}

void AddCode(const QString& path, TCode& code)
{
    static const QRegularExpression qualified(
        QStringLiteral("[A-Za-z_][A-Za-z0-9_]*(?:\\s*::\\s*~?[A-Za-z_][A-Za-z0-9_]*)+"));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    const QFileInfo info(path);
    code.Words.insert(info.completeBaseName());
    code.FileNames.insert(info.completeBaseName());
    if (!textEndings.contains(info.suffix()) && !info.suffix().isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    for (auto m = wordPattern.globalMatch(text); m.hasNext();)
        code.Words.insert(m.next().captured());
    if (info.suffix() != QLatin1String("h") && info.suffix() != QLatin1String("cpp"))
        return;
    for (auto m = qualified.globalMatch(text); m.hasNext();)
        code.Qualified.insert(m.next().captured().remove(spaces));
    AddScopes(text, code);
}

const TCode& Code()
{
    static const TCode code = [] {
        TCode read;
        for (const QString& name : codeFiles)
            AddCode(SourceDir() + QLatin1Char('/') + name, read);
        for (const QString& folder : codeFolders) {
            QDirIterator files(SourceDir() + QLatin1Char('/') + folder, QDir::Files | QDir::Hidden,
                               QDirIterator::Subdirectories);
            while (files.hasNext())
                AddCode(files.next(), read);
        }
        return read;
    }();
    return code;
}

// Whether the code has the qualified name: each member in its scope.
bool HasQualifiedName(const QString& name)
{
    const TCode& code = Code();
    if (code.Qualified.contains(name))
        return true;
    const QStringList parts = name.split(QStringLiteral("::"));
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& scope = parts[i - 1];
        const QString& member = parts[i];
        if (code.Qualified.contains(parts.mid(0, i + 1).join(QStringLiteral("::")))
            || code.Qualified.contains(scope + QStringLiteral("::") + member))
            continue;
        const bool ours = code.ScopeWords.contains(scope);
        const bool declared = ours && code.ScopeWords[scope].contains(member);
        const bool libraryMember = !ours && !code.FileNames.contains(scope) && code.Words.contains(scope)
                                   && code.Words.contains(member);
        if (!declared && !libraryMember)
            return false;
    }
    return true;
}

struct TWrittenName {
    QString Document;
    int Line = 0;
    QString Name;
};

// Every backticked span of the docs that is one name, plain or qualified (`A::B`), a call's empty brackets allowed.
QList<TWrittenName> WrittenNames()
{
    static const QRegularExpression span(
        QStringLiteral("`([A-Za-z_][A-Za-z0-9_]*(?:::~?[A-Za-z_][A-Za-z0-9_]*)*)(?:\\(\\))?`"));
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
    const QSet<QString>& words = Code().Words;
    ASSERT_TRUE(words.contains(QStringLiteral("SendAddBuf")));
    // Written in two pieces, so that this file does not make it a word of the code.
    ASSERT_FALSE(words.contains(QStringLiteral("NoSuchName") + QStringLiteral("Anywhere")));
    const QList<TWrittenName> names = WrittenNames();
    ASSERT_GT(names.size(), 100);
    for (const TWrittenName& name : names)
        EXPECT_TRUE(name.Name.contains(QStringLiteral("::")) ? HasQualifiedName(name.Name) : words.contains(name.Name))
            << name.Document.toStdString() << ":" << name.Line << " names `" << name.Name.toStdString()
            << "`, which is not in the code";
}

// A qualified name is looked up in its scope: a member of the project's own scopes, declared in their bodies or
// defined outside them, and a library's member the code uses are found; a member of another scope, a scope the code
// does not have, a source file taken for a scope, or a member nowhere in the code are not. (The scopes' members are
// taken from this program's sources, so each name is written here in pieces.)
TEST(DocumentNames, AQualifiedNameIsLookedUpInItsScope)
{
    const QString in = QStringLiteral("::");
    const struct {
        QString Name;
        bool Found;
    } cases[] = {
        {QStringLiteral("TWaitOutcome") + in + QStringLiteral("Abandoned"), true},       // an enum's value
        {QStringLiteral("TDialogFrameOptions") + in + QStringLiteral("HasValueGrid"), true},   // a struct's field
        {QStringLiteral("TSimBus") + in + QStringLiteral("TakeLaterFrames"), true},      // a member function
        {QStringLiteral("QStringView") + in + QStringLiteral("split"), true},   // a library's, used so
        {QStringLiteral("zanOnlineList") + in + QStringLiteral("EditDeviceInfoForCtrl"), false},   // a file's
        {QStringLiteral("TWaitOutcome") + in + QStringLiteral("HasValueGrid"), false},   // another scope's member
        {QStringLiteral("TDialogFrame") + QStringLiteral("Layout") + in + QStringLiteral("HasValueGrid"), false},
        {QStringLiteral("TSimBus") + in + QStringLiteral("NoSuchMember") + QStringLiteral("Anywhere"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasQualifiedName(c.Name), c.Found) << c.Name.toStdString();
}

} // namespace

} // namespace test_DocumentNames
