#include "tests/app/IncludeLayers.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMap>
#include <QRegularExpression>
#include <optional>

namespace {

// FamilyShared: what the families offer one another (src/familylinks), below every family.
enum class TLevel { Core = 0, Shared = 1, MainWindow = 2, FamilyShared = 3, Devices = 4, App = 5 };

// Where a path (of a file, or of an include, both relative to the root) sits.
struct TPlace {
    TLevel Level;
    QString Side;     // "ui" or "comm" for the two libraries side by side; empty otherwise
    QString Family;   // the device family; empty outside the families
    bool AnyoneMayInclude = false;
    bool InLinks = false;   // in the family's links/ folder: its face to the other families
};

const QRegularExpression quotedInclude(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));

// The device families: the folders of src/devices.
struct TFamilies {
    QStringList Names;
};

QStringList SourceFiles(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

TFamilies FindFamilies(const QString& root)
{
    TFamilies families;
    QDirIterator sources(root + QStringLiteral("/src/devices"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (sources.hasNext())
        families.Names << QFileInfo(sources.next()).fileName();
    families.Names.sort();
    return families;
}

std::optional<TPlace> PlaceOfSourcePath(const QStringList& parts, const TFamilies& families)
{
    const QString& top = parts.value(0);
    if (top == QLatin1String("foundation"))
        return TPlace{TLevel::Core, {}, {}};
    if (top == QLatin1String("ui") || top == QLatin1String("comm"))
        return TPlace{TLevel::Shared, top, {}};
    if (top == QLatin1String("mainwindow"))
        return TPlace{TLevel::MainWindow, {}, {}};
    if (top == QLatin1String("familylinks"))
        return TPlace{TLevel::FamilyShared, {}, {}};
    if (top == QLatin1String("devices") && parts.size() > 2)
        return TPlace{TLevel::Devices, {}, parts[1], false, parts.size() > 3 && parts[2] == QLatin1String("links")};
    if (top == QLatin1String("backup") || top == QLatin1String("touchscreen"))
        return TPlace{TLevel::Devices, {}, {}};
    if (top == QLatin1String("app"))
        return TPlace{TLevel::App, {}, {}};
    return std::nullopt;
}

// The place of a path relative to the root ("src/comm/x.h", "tests/support/y.h", "tools/busim/z.h").
std::optional<TPlace> PlaceOf(const QString& path, const TFamilies& families)
{
    const QStringList parts = path.split('/');
    const QString& root = parts.value(0);
    const QStringList rest = parts.mid(1);
    if (root == QLatin1String("src"))
        return PlaceOfSourcePath(rest, families);
    if (root == QLatin1String("tests")) {
        const QString& folder = rest.value(0);
        if (folder == QLatin1String("support"))
            return TPlace{TLevel::Shared, {}, {}, true};
        if (folder == QLatin1String("busim"))
            return TPlace{TLevel::MainWindow, {}, {}};
        if (folder == QLatin1String("app") || folder == QLatin1String("startup")
            || folder == QLatin1String("endtoend"))
            return TPlace{TLevel::App, {}, {}};
        // tests/devices/<family>/<program>/: the family's; its end-to-end program runs the whole program.
        if (folder == QLatin1String("devices") && rest.value(2) == QLatin1String("endtoend"))
            return TPlace{TLevel::App, {}, {}};
        if (const auto place = PlaceOfSourcePath(rest, families))
            return TPlace{place->Level, {}, place->Family};   // a test may use ui and comm side by side
        return std::nullopt;
    }
    if (root == QLatin1String("tools")) {
        const QString& tool = rest.value(0);
        if (tool == QLatin1String("busim") || (tool == QLatin1String("gallery") && rest.value(1) == "lib"))
            return TPlace{TLevel::Shared, {}, {}};
        if (tool == QLatin1String("gallery") || tool == QLatin1String("fuzz"))
            return TPlace{TLevel::App, {}, {}};
    }
    return std::nullopt;
}

// The place of an include: "comm/zanFrame.h" names a folder of src/, "tests/..." and "tools/..." the root's.
std::optional<TPlace> PlaceOfInclude(const QString& include, const TFamilies& families)
{
    if (include.startsWith(QLatin1String("tests/")) || include.startsWith(QLatin1String("tools/")))
        return PlaceOf(include, families);
    return PlaceOf(QStringLiteral("src/") + include, families);
}

// True when a Qt header of that name belongs to Qt GUI or Qt Widgets.
bool IsGuiHeader(const QString& header)
{
    static const QString headers = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    const QString name = QFileInfo(header).fileName();
    if (QFileInfo::exists(headers + QStringLiteral("/QtCore/") + name))
        return false;
    return QFileInfo::exists(headers + QStringLiteral("/QtWidgets/") + name)
           || QFileInfo::exists(headers + QStringLiteral("/QtGui/") + name);
}

QString CheckInclude(const TPlace& file, const QString& include, const TFamilies& families)
{
    if (!include.contains('/'))
        return QStringLiteral("names no folder");
    const std::optional<TPlace> target = PlaceOfInclude(include, families);
    if (!target)
        return QStringLiteral("a folder outside the layers");
    if (target->AnyoneMayInclude)
        return {};
    if (target->Level > file.Level)
        return QStringLiteral("a higher layer");
    if (!file.Side.isEmpty() && !target->Side.isEmpty() && file.Side != target->Side)
        return QStringLiteral("%1 and %2 lie side by side").arg(file.Side, target->Side);
    // A family's links/ headers reach only the shared layers, so that any family may include them.
    if (file.InLinks && target->Level >= TLevel::Devices)
        return QStringLiteral("a links header includes only shared layers");
    if (!file.Family.isEmpty() && !target->Family.isEmpty() && file.Family != target->Family && !target->InLinks)
        return QStringLiteral("another family");
    return {};
}

// A family with role subfolders keeps every file in them (protocol/, pages/, dialogs/, links/, or a device
// kind); only its registration (zan<Family>Family) lies at its top. A links/ folder alone is no role folder: a
// small family keeps its files at its top beside it. links/ holds headers only, so that including another
// family's links needs no link to that family.
QStringList FindFilesOutsideRoleFolders(const QString& root, const TFamilies& families)
{
    QStringList violations;
    for (const QString& family : families.Names) {
        const QDir folder(root + QStringLiteral("/src/devices/") + family);
        for (const QString& path : SourceFiles(folder.filePath(QStringLiteral("links"))))
            if (!path.endsWith(QLatin1String(".h")))
                violations << QDir(root).relativeFilePath(path) + QStringLiteral(": a links folder holds headers only");
        QStringList roleFolders = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        roleFolders.removeAll(QStringLiteral("links"));
        if (roleFolders.isEmpty())
            continue;
        const QString registration = QStringLiteral("zan") + family.left(1).toUpper() + family.mid(1)
                                     + QStringLiteral("Family.");
        for (const QString& name : folder.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files))
            if (!name.startsWith(registration))
                violations << QStringLiteral("src/devices/%1/%2: outside the family's role folders").arg(family, name);
    }
    return violations;
}

// The words that name a family's devices in a file name: the family's folder and the names its devices go by.
QStringList FamilyWords(const QString& family)
{
    static const QMap<QString, QStringList> otherNames{
        {QStringLiteral("dimmer"), {QStringLiteral("Que"), QStringLiteral("Dimmer")}},
        {QStringLiteral("room"), {QStringLiteral("UniversalSwitch"), QStringLiteral("Curtain")}},
        {QStringLiteral("targets"), {}},   // a control target is everyone's: the shared layers name it
    };
    if (otherNames.contains(family))
        return otherNames.value(family);
    return {family.left(1).toUpper() + family.mid(1)};
}

// The family whose word begins `name` (a word followed by the name's end or by a capital), or empty.
QString FamilyNamedBy(const QString& name, const TFamilies& families)
{
    for (const QString& family : families.Names)
        for (const QString& word : FamilyWords(family))
            if (name.startsWith(word) && (name.size() == word.size() || name.at(word.size()).isUpper()))
                return family;
    return {};
}

// The layers below the families that hold nothing named after one.
constexpr const char* SharedLayers[] = {"foundation", "ui", "comm", "mainwindow"};

// A file of a shared layer (the core, ui, comm, the main window) whose name begins with a family's word: what
// serves one family lives in that family and reaches the others through a registry.
QStringList FindFamilyNamedSharedFiles(const QString& root, const TFamilies& families)
{
    static const QRegularExpression prefix(QStringLiteral("^(zan|unit|Unit)"));
    // Units that several families call with the same frames: the curtain channel requests serve the dimmer
    // family's hotel module and the room family's curtain controllers alike.
    static const QStringList sharedByFamilies{QStringLiteral("src/comm/zanCurtainRequests")};
    QStringList violations;
    for (const char* layer : SharedLayers) {
        const QString folder = root + QStringLiteral("/src/") + QLatin1String(layer);
        for (const QString& path : SourceFiles(folder)) {
            const QFileInfo info(path);
            if (sharedByFamilies.contains(QDir(root).relativeFilePath(info.path() + QLatin1Char('/') + info.completeBaseName())))
                continue;
            QString name = QFileInfo(path).completeBaseName();
            name.remove(prefix);
            if (const QString family = FamilyNamedBy(name, families); !family.isEmpty())
                violations << QStringLiteral("%1: named after the %2 family")
                                  .arg(QDir(root).relativeFilePath(path), family);
        }
    }
    return violations;
}

// The values a header declares: the names of its state lists (X(type, name)) and its extern values.
QStringList DeclaredValues(const QString& text)
{
    static const QRegularExpression list(QStringLiteral(R"(#define\s+ZAN_\w+\(X\)((?:[^\n]*\\\n)*[^\n]*))"));
    static const QRegularExpression entry(QStringLiteral(R"(\bX\((?:[^()]|\([^()]*\))*?,\s*(\w+)\))"));
    static const QRegularExpression externValue(
        QStringLiteral(R"(^\s*extern\s+(?!const\b|constexpr\b|"C")[^(;]*?(\w+)\s*;)"),
        QRegularExpression::MultilineOption);
    QStringList names;
    for (auto lists = list.globalMatch(text); lists.hasNext();) {
        const QString body = lists.next().captured(1);
        for (auto entries = entry.globalMatch(body); entries.hasNext();)
            names << entries.next().captured(1);
    }
    for (auto values = externValue.globalMatch(text); values.hasNext();)
        names << values.next().captured(1);
    return names;
}

// A value of a shared layer named after a family: a family's values live in its own state headers, what two
// families share in familylinks/, so that a family's change rebuilds only its own files.
QStringList FindFamilyNamedSharedValues(const QString& root, const TFamilies& families)
{
    // The channel-remark echo: comm's channel-remark read waits on it and the dispatcher sets it, for the dimmer
    // and room families alike.
    static const QStringList usedByComm{QStringLiteral("QueReplyChnsNo")};
    QStringList violations;
    for (const char* layer : SharedLayers) {
        for (const QString& path : SourceFiles(root + QStringLiteral("/src/") + QLatin1String(layer))) {
            QFile header(path);
            if (!path.endsWith(QLatin1String(".h")) || !header.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            for (const QString& value : DeclaredValues(QString::fromUtf8(header.readAll()))) {
                const QString family = FamilyNamedBy(value, families);
                if (!family.isEmpty() && !usedByComm.contains(value))
                    violations << QStringLiteral("%1: %2: a value named after the %3 family")
                                      .arg(QDir(root).relativeFilePath(path), value, family);
            }
        }
    }
    return violations;
}

// Every folder of tests/devices is a family's, and holds one folder per test program.
QStringList FindMisplacedFamilyTests(const QString& root, const TFamilies& families)
{
    QStringList violations;
    const QDir tests(root + QStringLiteral("/tests/devices"));
    for (const QString& folder : tests.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!families.Names.contains(folder)) {
            violations << QStringLiteral("tests/devices/%1: not a family").arg(folder);
            continue;
        }
        const QDir family(tests.filePath(folder));
        for (const QString& name : family.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files))
            violations << QStringLiteral("tests/devices/%1/%2: outside the family's test programs").arg(folder, name);
    }
    return violations;
}

} // namespace

QStringList FindLayerViolations(const QString& sourceRoot)
{
    static const QRegularExpression angled(QStringLiteral(R"re(^\s*#\s*include\s*<([^>]+)>)re"));
    const QString root = QDir(sourceRoot).absolutePath();
    const TFamilies families = FindFamilies(root);
    QStringList violations;
    for (const char* top : {"src", "tests", "tools"}) {
        for (const QString& filePath : SourceFiles(root + '/' + QLatin1String(top))) {
            const QString path = QDir(root).relativeFilePath(filePath);
            const std::optional<TPlace> file = PlaceOf(path, families);
            QFile source(filePath);
            if (!file || !source.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            const bool withoutGui = path.startsWith(QLatin1String("src/foundation/"))
                                    || path.startsWith(QLatin1String("src/comm/"));
            for (const QString& line : QString::fromUtf8(source.readAll()).split('\n')) {
                QString reason;
                QString include;
                if (const auto match = quotedInclude.match(line); match.hasMatch()) {
                    include = match.captured(1);
                    reason = CheckInclude(*file, include, families);
                } else if (const auto gui = angled.match(line); gui.hasMatch() && withoutGui) {
                    include = gui.captured(1);
                    if (IsGuiHeader(include))
                        reason = QStringLiteral("a Qt GUI header below the windows");
                }
                if (!reason.isEmpty())
                    violations << QStringLiteral("%1: %2: %3").arg(path, include, reason);
            }
        }
    }
    violations << FindFilesOutsideRoleFolders(root, families) << FindFamilyNamedSharedFiles(root, families)
               << FindFamilyNamedSharedValues(root, families) << FindMisplacedFamilyTests(root, families);
    violations.sort();
    return violations;
}
