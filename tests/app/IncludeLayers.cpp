#include "tests/app/IncludeLayers.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMap>
#include <QRegularExpression>
#include <optional>

namespace {

enum class TLevel { Core = 0, Shared = 1, MainWindow = 2, Devices = 3, App = 4 };

// Where a path (of a file, or of an include, both relative to the root) sits.
struct TPlace {
    TLevel Level;
    QString Side;     // "ui" or "comm" for the two libraries side by side; empty otherwise
    QString Family;   // the device family; empty outside the families
    bool AnyoneMayInclude = false;
};

const QRegularExpression quotedInclude(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));

// The device families: the folders of src/devices, and the family of each test folder of tests/devices.
struct TFamilies {
    QStringList Names;
    QMap<QString, QString> OfTestFolder;

    // A test folder belongs to the family whose name begins its name (dimmerbus, dimmereditor: dimmer).
    QString OfTestFolderNamed(const QString& name) const
    {
        if (OfTestFolder.contains(name))
            return OfTestFolder.value(name);
        for (const QString& known : Names)
            if (name.startsWith(known))
                return known;
        return name;
    }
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

// The first family a test folder's includes name.
QString FirstIncludedFamily(const QString& folder)
{
    static const QRegularExpression familyInclude(QStringLiteral(R"re(^devices/([^/]+)/)re"));
    for (const QString& path : SourceFiles(folder)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
            if (const auto include = quotedInclude.match(line); include.hasMatch())
                if (const auto family = familyInclude.match(include.captured(1)); family.hasMatch())
                    return family.captured(1);
    }
    return {};
}

// The family of each test folder: by its name, or for one named after no family (dmxlamp) the first family its
// includes name.
TFamilies FindFamilies(const QString& root)
{
    TFamilies families;
    QDirIterator sources(root + QStringLiteral("/src/devices"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (sources.hasNext())
        families.Names << QFileInfo(sources.next()).fileName();
    QDirIterator tests(root + QStringLiteral("/tests/devices"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (tests.hasNext()) {
        const QString folder = tests.next();
        const QString name = QFileInfo(folder).fileName();
        QString family = families.OfTestFolderNamed(name);
        if (!families.Names.contains(family))
            if (const QString included = FirstIncludedFamily(folder); !included.isEmpty())
                family = included;
        families.OfTestFolder[name] = family;
    }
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
    if (top == QLatin1String("devices") && parts.size() > 2)
        return TPlace{TLevel::Devices, {}, parts[1]};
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
        if (folder == QLatin1String("app") || folder == QLatin1String("startup"))
            return TPlace{TLevel::App, {}, {}};
        if (const auto place = PlaceOfSourcePath(rest, families)) {
            const QString family = place->Family.isEmpty() ? QString() : families.OfTestFolderNamed(place->Family);
            return TPlace{place->Level, {}, family};   // a test may use ui and comm side by side
        }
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
    if (!file.Family.isEmpty() && !target->Family.isEmpty() && file.Family != target->Family)
        return QStringLiteral("another family");
    return {};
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
    // The core's precompiled header goes into every file of the core, comm and their tests.
    static const QString corePch = QStringLiteral("cmake/TavixPch.h");
    QFile pch(root + '/' + corePch);
    if (pch.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QString& line : QString::fromUtf8(pch.readAll()).split('\n'))
            if (const auto gui = angled.match(line); gui.hasMatch() && IsGuiHeader(gui.captured(1)))
                violations << QStringLiteral("%1: %2: a Qt GUI header below the windows").arg(corePch, gui.captured(1));
    }
    violations.sort();
    return violations;
}
