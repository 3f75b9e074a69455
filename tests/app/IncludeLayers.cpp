#include "tests/app/IncludeLayers.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMap>
#include <QRegularExpression>
#include <optional>
#include <vector>

namespace {

// FamilyShared: what the families offer one another (src/familylinks); above it the backup the families register
// their kinds with (src/backup); both below every family.
enum class TLevel { Core = 0, Shared = 1, MainWindow = 2, FamilyShared = 3, Backup = 4, Devices = 5, App = 6 };

// Where a path (of a file, or of an include, both relative to the root) sits.
struct TPlace {
    TLevel Level;
    QString Side;     // "ui" or "comm" for the two libraries side by side; empty otherwise
    QString Family;   // the device family; empty outside the families
    bool AnyoneMayInclude = false;
};

// An include, quoted or angled: "comm/frames/zanFrame.h", <QWidget>.
const QRegularExpression anyInclude(QStringLiteral(R"re(^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>))re"));

// The touch-screen designer: it keeps the families' rules as if it were one more family, beside them in
// src/touchscreen and tests/touchscreen.
const QString Designer = QStringLiteral("touchscreen");

// The device families (the folders of src/devices) and the designer: the units that stand apart, none including
// another's files.
struct TFamilies {
    QStringList Names;   // the device families

    QStringList Units() const { return Names + QStringList{Designer}; }
};

// How a message names a unit: "the dimmer family", "the touch-screen designer".
QString UnitTitle(const QString& unit)
{
    return unit == Designer ? QStringLiteral("the touch-screen designer") : QStringLiteral("the %1 family").arg(unit);
}

// A unit's source folder, relative to the root.
QString SourceFolderOf(const QString& unit)
{
    return unit == Designer ? QStringLiteral("src/touchscreen") : QStringLiteral("src/devices/") + unit;
}

// The start of the name of a unit's registration, the one file at its top: zanDimmerFamily, zanTouchScreenForms.
QString RegistrationOf(const QString& unit)
{
    if (unit == Designer)
        return QStringLiteral("zanTouchScreenForms.");
    return QStringLiteral("zan") + unit.left(1).toUpper() + unit.mid(1) + QStringLiteral("Family.");
}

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
    if (top == QLatin1String("backup"))
        return TPlace{TLevel::Backup, {}, {}};
    if (top == QLatin1String("devices") && parts.size() > 2)
        return TPlace{TLevel::Devices, {}, parts[1]};
    if (top == Designer)
        return TPlace{TLevel::Devices, {}, Designer};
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
        // tests/devices/<family>/<program>/: the family's; its end-to-end program runs the whole program, but of the
        // families only its own (a test of several families lives in tests/endtoend).
        if (folder == QLatin1String("devices") && rest.size() > 3 && rest.value(2) == QLatin1String("endtoend"))
            return TPlace{TLevel::App, {}, rest.value(1)};
        if (const auto place = PlaceOfSourcePath(rest, families))
            return TPlace{place->Level, {}, place->Family};   // a test may use ui and comm side by side
        return std::nullopt;
    }
    if (root == QLatin1String("tools")) {
        const QString& tool = rest.value(0);
        if (tool == QLatin1String("busim") || (tool == QLatin1String("gallery") && rest.value(1) == "lib"))
            return TPlace{TLevel::Shared, {}, {}};
        if (tool == QLatin1String("gallery") || tool == QLatin1String("fuzz") || tool == QLatin1String("bench")
            || tool == QLatin1String("pictures"))
            return TPlace{TLevel::App, {}, {}};
        // The new-project template is made from the schema steps by the core alone, before the program builds.
        if (tool == QLatin1String("schema"))
            return TPlace{TLevel::Core, {}, {}};
    }
    return std::nullopt;
}

// The place of an include: "comm/frames/zanFrame.h" names a folder of src/, "tests/..." and "tools/..." the root's.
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

// Why what lies at `from` may not use what lies at `to` (include a file of it, link its library); empty when it may.
QString CheckUse(const TPlace& from, const TPlace& to)
{
    if (to.AnyoneMayInclude)
        return {};
    if (to.Level > from.Level)
        return QStringLiteral("a higher layer");
    if (!from.Side.isEmpty() && !to.Side.isEmpty() && from.Side != to.Side)
        return QStringLiteral("%1 and %2 lie side by side").arg(from.Side, to.Side);
    // Families meet in familylinks, below them all: no family uses another, nor the designer, nor the designer
    // one of them.
    if (!from.Family.isEmpty() && !to.Family.isEmpty() && from.Family != to.Family)
        return from.Family == Designer || to.Family == Designer
                   ? QStringLiteral("the designer and the families stand apart")
                   : QStringLiteral("another family");
    return {};
}

QString CheckInclude(const TPlace& file, const QString& include, const TFamilies& families)
{
    if (!include.contains('/'))
        return QStringLiteral("names no folder");
    // "devices/panel/../dimmer/x.h" would be judged by its first folder: an include names its folder straight.
    const QStringList steps = include.split('/');
    if (steps.contains(QStringLiteral("..")) || steps.contains(QStringLiteral(".")))
        return QStringLiteral("a path through . or ..");
    const std::optional<TPlace> target = PlaceOfInclude(include, families);
    if (!target)
        return QStringLiteral("a folder outside the layers");
    return CheckUse(file, *target);
}

// ---- The libraries' links ---------------------------------------------------------------------------------------

// The CMake files of src/, relative to the root.
QStringList SourceCMakeFiles(const QString& root)
{
    QStringList files;
    QDirIterator it(root + QStringLiteral("/src"), {QStringLiteral("CMakeLists.txt")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// A CMake file's text without its comments: from a '#' outside a quoted argument to the end of the line.
QString CMakeWithoutComments(const QString& text)
{
    QString code;
    bool quoted = false;
    bool comment = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n'))
            comment = false;
        else if (comment)
            continue;
        else if (c == QLatin1Char('"') && (i == 0 || text.at(i - 1) != QLatin1Char('\\')))
            quoted = !quoted;
        else if (c == QLatin1Char('#') && !quoted) {
            comment = true;
            continue;
        }
        code += c;
    }
    return code;
}

QString ReadCMakeCode(const QString& root, const QString& path)
{
    QFile file(root + QLatin1Char('/') + path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return CMakeWithoutComments(QString::fromUtf8(file.readAll()));
}

// The libraries a CMake file declares (tavix_library(<name> ...); CMake's commands ignore case).
QStringList DeclaredLibraries(const QString& code)
{
    static const QRegularExpression declaration(QStringLiteral(R"(\btavix_library\s*\(\s*([\w.+-]+))"),
                                                QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (auto found = declaration.globalMatch(code); found.hasNext();)
        names << found.next().captured(1);
    return names;
}

// The libraries of src/ by name, each at the place of the folder that declares it.
QMap<QString, TPlace> SourceLibraries(const QString& root, const TFamilies& families)
{
    QMap<QString, TPlace> libraries;
    for (const QString& path : SourceCMakeFiles(root))
        if (const std::optional<TPlace> place = PlaceOf(path, families))
            for (const QString& name : DeclaredLibraries(ReadCMakeCode(root, path)))
                libraries.insert(name, *place);
    return libraries;
}

// The libraries of src/ keep the layers as their includes do, so that nothing links what it may not include: a
// CMake file of src/ names no library of a higher layer, of the other side of ui and comm, or of another family (the
// designer and the families neither). Every word of its code counts, not only a tavix_library's DEPENDS: a
// target_link_libraries, or a variable that holds the name, links the library as well. The core and comm link no
// Qt GUI or widget library, so that a window in them does not build.
QStringList FindLinksAcrossLayers(const QString& root, const TFamilies& families)
{
    static const QRegularExpression word(QStringLiteral(R"([\w.+-]+(?:::[\w.+-]+)?)"));
    static const QRegularExpression guiLibrary(QStringLiteral(R"(^Qt6?::(Gui|Widgets)$)"));
    const QMap<QString, TPlace> libraries = SourceLibraries(root, families);
    QStringList violations;
    for (const QString& path : SourceCMakeFiles(root)) {
        const QString code = ReadCMakeCode(root, path);
        const QStringList own = DeclaredLibraries(code);
        const std::optional<TPlace> place = PlaceOf(path, families);
        const bool withoutGui =
            path.startsWith(QLatin1String("src/foundation/")) || path.startsWith(QLatin1String("src/comm/"));
        QStringList named;
        for (auto found = word.globalMatch(code); found.hasNext();)
            named << found.next().captured(0);
        named.removeDuplicates();
        for (const QString& name : named) {
            QString reason;
            if (withoutGui && guiLibrary.match(name).hasMatch())
                reason = QStringLiteral("a Qt GUI library below the windows");
            else if (!libraries.contains(name) || own.contains(name))
                continue;
            else if (!place)
                reason = QStringLiteral("a folder outside the layers");
            else
                reason = CheckUse(*place, libraries.value(name));
            if (!reason.isEmpty())
                violations << QStringLiteral("%1: %2: %3").arg(path, name, reason);
        }
    }
    return violations;
}

// A family with role subfolders keeps every file in them (protocol/, pages/, dialogs/, or a device kind); only
// its registration (zan<Family>Family) lies at its top. So does the designer, with zanTouchScreenForms.
QStringList FindFilesOutsideRoleFolders(const QString& root, const TFamilies& families)
{
    QStringList violations;
    for (const QString& unit : families.Units()) {
        const QString path = SourceFolderOf(unit);
        const QDir folder(root + QLatin1Char('/') + path);
        const QStringList roleFolders = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (roleFolders.isEmpty())
            continue;
        for (const QString& name : folder.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files))
            if (!name.startsWith(RegistrationOf(unit)))
                violations << QStringLiteral("%1/%2: outside the role folders of %3").arg(path, name, UnitTitle(unit));
    }
    return violations;
}

// The words that name a family's devices in a file name: the family's folder and the names its devices go by.
// Left out on purpose, as words several families share: "Switch" (the room family's bus switches, the sensor
// family's switch sensors and the bus-switch requests of comm), "DMX" (the dimmer's DMX lamps and the panel's DMX
// input module), "HVAC" and "Air" (the room family's HVAC controllers and the panels' HVAC blocks), "Load" and
// "Relay" (every output device has them), "Hotel" (the dimmer's hotel module and the panels' hotel pages). The
// designer goes by the touch screen, its designer and the stand-alone designer; "Screen" and "Icon" alone are
// everyone's.
QStringList FamilyWords(const QString& family)
{
    static const QMap<QString, QStringList> otherNames{
        {QStringLiteral("converter"),
         {QStringLiteral("Converter"), QStringLiteral("EIB"), QStringLiteral("Eib"), QStringLiteral("CBUS"),
          QStringLiteral("RS232"), QStringLiteral("Rs232"), QStringLiteral("485To232"), QStringLiteral("SumSung")}},
        {QStringLiteral("dimmer"),
         {QStringLiteral("Que"), QStringLiteral("Dimmer"), QStringLiteral("DALI"), QStringLiteral("LoadCheck")}},
        {QStringLiteral("remote"), {QStringLiteral("Remote"), QStringLiteral("IR"), QStringLiteral("Learner")}},
        {QStringLiteral("room"),
         {QStringLiteral("Room"), QStringLiteral("UniversalSwitch"), QStringLiteral("Curtain"),
          QStringLiteral("Audio"), QStringLiteral("Tuvradio"), QStringLiteral("Card"),
          QStringLiteral("AirCondition"), QStringLiteral("Division")}},
        {QStringLiteral("security"),
         {QStringLiteral("Security"), QStringLiteral("NewSecu"), QStringLiteral("Ammeter"), QStringLiteral("GPRS")}},
        {QStringLiteral("sensor"),
         {QStringLiteral("Sensor"), QStringLiteral("Sensors"), QStringLiteral("Ultrasonic"), QStringLiteral("sonic"),
          QStringLiteral("Linearity"), QStringLiteral("Motion"), QStringLiteral("12Channel"),
          QStringLiteral("12Sensor")}},
        {QStringLiteral("targets"), {}},   // a control target is everyone's: the shared layers name it
        {Designer,
         {QStringLiteral("TouchScreen"), QStringLiteral("TS"), QStringLiteral("Designer"),
          QStringLiteral("Standalone")}},
    };
    if (otherNames.contains(family))
        return otherNames.value(family);
    return {family.left(1).toUpper() + family.mid(1)};
}

// The family (or the designer) whose word begins `name` (a word followed by the name's end or by a capital), or
// empty.
QString FamilyNamedBy(const QString& name, const TFamilies& families)
{
    for (const QString& family : families.Units())
        for (const QString& word : FamilyWords(family))
            if (name.startsWith(word) && (name.size() == word.size() || name.at(word.size()).isUpper()))
                return family;
    return {};
}

// The layers below the families that hold nothing named after one. familylinks is left out: its files are the
// families' faces to one another, each named after the family it shows.
constexpr const char* SharedLayers[] = {"foundation", "ui", "comm", "mainwindow", "backup"};

// A file of a shared layer whose name begins with a family's word: what serves one family lives in that family
// and reaches the others through a registry.
QStringList FindFamilyNamedSharedFiles(const QString& root, const TFamilies& families)
{
    static const QRegularExpression prefix(QStringLiteral("^(zan|unit|Unit)"));
    // Units that several families call with the same frames: the curtain channel requests serve the dimmer
    // family's hotel module and the room family's curtain controllers alike.
    static const QStringList sharedByFamilies{QStringLiteral("src/comm/requests/zanCurtainRequests")};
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
                violations << QStringLiteral("%1: named after %2").arg(QDir(root).relativeFilePath(path), UnitTitle(family));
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
                    violations << QStringLiteral("%1: %2: a value named after %3")
                                      .arg(QDir(root).relativeFilePath(path), value, UnitTitle(family));
            }
        }
    }
    return violations;
}

// The names of the enumerators of a header's enums, its comments left out.
QStringList DeclaredEnumerators(const QString& text)
{
    static const QRegularExpression enumBody(
        QStringLiteral(R"(\benum\b(?:\s+(?:class|struct))?(?:\s+\w+)?\s*(?::[^{;]*)?\{([^{}]*)\})"));
    static const QRegularExpression comment(QStringLiteral(R"(//[^\n]*|/\*.*?\*/)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression enumerator(QStringLiteral(R"((?:^|,)\s*([A-Za-z_]\w*))"));
    QStringList names;
    for (auto bodies = enumBody.globalMatch(text); bodies.hasNext();) {
        const QString body = bodies.next().captured(1).remove(comment);
        for (auto found = enumerator.globalMatch(body); found.hasNext();)
            names << found.next().captured(1);
    }
    return names;
}

// The layers whose kinds name no family or the designer: the bus (comm) and the backup serve every family alike,
// and what one family adds to them it registers (a reply entry, an own code, a backup handler).
constexpr const char* LayersNamingNoFamily[] = {"comm", "backup"};

// An enumerator of a comm or backup header named after a family or the designer: a kind the layer tells apart by
// hand where the family should register it.
QStringList FindFamilyNamedKinds(const QString& root, const TFamilies& families)
{
    QStringList violations;
    for (const char* layer : LayersNamingNoFamily) {
        for (const QString& path : SourceFiles(root + QStringLiteral("/src/") + QLatin1String(layer))) {
            QFile header(path);
            if (!path.endsWith(QLatin1String(".h")) || !header.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            for (const QString& kind : DeclaredEnumerators(QString::fromUtf8(header.readAll())))
                if (const QString family = FamilyNamedBy(kind, families); !family.isEmpty())
                    violations << QStringLiteral("%1: %2: a kind named after %3")
                                      .arg(QDir(root).relativeFilePath(path), kind, UnitTitle(family));
        }
    }
    return violations;
}

// What a family offers the others lives in src/familylinks, which every family links; a links/ folder of a family
// (or of the designer) could serve no other family (none may include it) and is refused.
QStringList FindFamilyLinksFolders(const QString& root, const TFamilies& families)
{
    QStringList violations;
    for (const QString& unit : families.Units())
        if (QFileInfo(root + QLatin1Char('/') + SourceFolderOf(unit) + QStringLiteral("/links")).isDir())
            violations << SourceFolderOf(unit)
                              + QStringLiteral("/links: a family's face to the others lives in src/familylinks");
    return violations;
}

// What may lie in a family's folder besides role folders: its device kinds, each a folder of the editors, pages,
// requests and dialogs of one kind of device the family serves. The designer's kinds are the things it designs.
const QMap<QString, QStringList>& FamilyKindFolders()
{
    static const QMap<QString, QStringList> kinds{
        // the C-BUS and Samsung converters (area 24), the RS232/RS485 converters and the EIB, HAI and CM ones
        {QStringLiteral("converter"), {QStringLiteral("cbus"), QStringLiteral("eib"), QStringLiteral("rs485")}},
        // the DMX lamps and materials, and the load monitors
        {QStringLiteral("dimmer"), {QStringLiteral("dmx"), QStringLiteral("load")}},
        // the graphical logic-table drawing and the control targets of logic groups
        {QStringLiteral("logic"), {QStringLiteral("drawing"), QStringLiteral("targets")}},
        // the DMX input module
        {QStringLiteral("panel"), {QStringLiteral("dmx")}},
        // the USB IR learner and its code library
        {QStringLiteral("remote"), {QStringLiteral("learner")}},
        // the audio players, card reader, curtain controllers, room division, HVAC controllers and bus switches
        {QStringLiteral("room"),
         {QStringLiteral("audio"), QStringLiteral("card"), QStringLiteral("curtain"), QStringLiteral("division"),
          QStringLiteral("hvac"), QStringLiteral("switch")}},
        // the energy meters, GPRS modules, the basic security module and the newer ones
        {QStringLiteral("security"),
         {QStringLiteral("ammeter"), QStringLiteral("gprs"), QStringLiteral("module"), QStringLiteral("newer")}},
        // the area-30 sensors, linear, switch and 12-channel sensors and the ultrasonic sensor
        {QStringLiteral("sensor"),
         {QStringLiteral("area30"), QStringLiteral("linear"), QStringLiteral("switch"), QStringLiteral("twelve"),
          QStringLiteral("ultrasonic")}},
        // the designer's rooms and their objects, the icon library, a room's scenes, the stand-alone designer and
        // the screen's timer
        {Designer,
         {QStringLiteral("design"), QStringLiteral("icons"), QStringLiteral("scenes"), QStringLiteral("standalone"),
          QStringLiteral("timer")}},
    };
    return kinds;
}

// A unit's role folders: a family's protocol/ (requests, replies, stores), pages/ (an editor and its pages),
// dialogs/ and backup/. The designer talks to a screen over TCP with files, not with bus requests: its own roles
// are link/ (the TCP link to a screen: its wire, sessions and transfers, and the windows that run them), files/
// (the files a screen reads and sends) and pictures/ (the pictures' coding and files), beside the families' roles.
bool IsRoleFolder(const QString& unit, const QString& name)
{
    static const QStringList roles{QStringLiteral("protocol"), QStringLiteral("pages"), QStringLiteral("dialogs"),
                                   QStringLiteral("backup")};
    static const QStringList designerRoles{QStringLiteral("link"), QStringLiteral("files"), QStringLiteral("pictures")};
    return roles.contains(name) || (unit == Designer && designerRoles.contains(name));
}

// Kinds that still keep files at their top beside their role folders; empty this list as their files move into
// role folders. The stand-alone designer's windows and stores lie beside its link/.
const QStringList& KindsWithFilesBesideRoleFolders()
{
    static const QStringList kinds{QStringLiteral("src/touchscreen/standalone")};
    return kinds;
}

// The shared layers split into role folders, each named in docs/ARCHITECTURE.md "Layers". The core, ui and comm
// keep every file in them; the main window keeps its own window and the helpers around it at its top.
struct TSplitLayer {
    const char* Folder;
    QStringList RoleFolders;
    bool FilesAtTop;
};

const std::vector<TSplitLayer>& SplitLayers()
{
    static const std::vector<TSplitLayer> layers{
        {"foundation",
         {QStringLiteral("catalogue"), QStringLiteral("database"), QStringLiteral("program"), QStringLiteral("state"),
          QStringLiteral("text")},
         false},
        {"ui",
         {QStringLiteral("controls"), QStringLiteral("deviceviews"), QStringLiteral("events"), QStringLiteral("forms"),
          QStringLiteral("grids")},
         false},
        {"comm",
         {QStringLiteral("dispatch"), QStringLiteral("frames"), QStringLiteral("requests"),
          QStringLiteral("transport")},
         false},
        {"mainwindow",
         {QStringLiteral("accounts"), QStringLiteral("deviceinfo"), QStringLiteral("settings"), QStringLiteral("tools")},
         true},
    };
    return layers;
}

// A folder of a split layer that is none of its role folders, and a file beside them where the layer keeps none.
QStringList FindStrayLayerFolders(const QString& root)
{
    QStringList violations;
    for (const TSplitLayer& layer : SplitLayers()) {
        const QString name = QLatin1String(layer.Folder);
        const QDir folder(root + QStringLiteral("/src/") + name);
        for (const QString& sub : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (!layer.RoleFolders.contains(sub))
                violations << QStringLiteral("src/%1/%2: not a role folder of %1").arg(name, sub);
        if (layer.FilesAtTop)
            continue;
        for (const QString& file : folder.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files))
            violations << QStringLiteral("src/%1/%2: outside the role folders of %1").arg(name, file);
    }
    return violations;
}

// A family's folders are role folders (protocol/, pages/, dialogs/, backup/) or its device kinds (a links/ folder
// is FindFamilyLinksFolders' to report); a kind's folders are role folders, and a kind with role folders keeps its
// files in them, as the family keeps its own (a small kind keeps its files flat, without role folders). The
// designer's folders are its role folders or its kinds, under the same rules.
QStringList FindStrayFamilyFolders(const QString& root, const TFamilies& families)
{
    QStringList violations;
    const auto subfolders = [](const QDir& folder) { return folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot); };
    for (const QString& unit : families.Units()) {
        const QDir folder(root + QLatin1Char('/') + SourceFolderOf(unit));
        for (const QString& name : subfolders(folder)) {
            if (IsRoleFolder(unit, name) || name == QLatin1String("links"))
                continue;
            const QString path = SourceFolderOf(unit) + QLatin1Char('/') + name;
            if (!FamilyKindFolders().value(unit).contains(name)) {
                violations << QStringLiteral("%1: neither a role folder nor a kind of %2").arg(path, UnitTitle(unit));
                continue;
            }
            const QDir kind(folder.filePath(name));
            const QStringList kindFolders = subfolders(kind);
            for (const QString& sub : kindFolders)
                if (!IsRoleFolder(unit, sub))
                    violations << QStringLiteral("%1/%2: not a role folder of the kind").arg(path, sub);
            if (kindFolders.isEmpty() || KindsWithFilesBesideRoleFolders().contains(path))
                continue;
            for (const QString& file : kind.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files))
                violations << QStringLiteral("%1/%2: outside the kind's role folders").arg(path, file);
        }
    }
    return violations;
}

// The folders of `tests` (relative to the root) that are not a test program's name. A program is named by what it
// tests: protocol/ (requests, replies, rules and codecs in the same process), bus/ (the same over the real link),
// editor/ (windows in the same process), endtoend/ (windows over the real link) and backup/.
QStringList UnnamedTestPrograms(const QString& root, const QString& tests)
{
    static const QStringList programs{QStringLiteral("protocol"), QStringLiteral("bus"), QStringLiteral("editor"),
                                      QStringLiteral("endtoend"), QStringLiteral("backup")};
    QStringList violations;
    for (const QString& program : QDir(root + QLatin1Char('/') + tests).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!programs.contains(program))
            violations << QStringLiteral("%1/%2: not a test program's name").arg(tests, program);
    return violations;
}

// A family's test programs, and the touch-screen designer's, which are named as a family's are.
QStringList FindUnnamedTestPrograms(const QString& root, const TFamilies& families)
{
    QStringList violations = UnnamedTestPrograms(root, QStringLiteral("tests/touchscreen"));
    for (const QString& family : families.Names)
        violations << UnnamedTestPrograms(root, QStringLiteral("tests/devices/") + family);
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
    const QString root = QDir(sourceRoot).absolutePath();
    const TFamilies families = FindFamilies(root);
    // An angled include of a project path is read as a quoted one: src/ is on the include path either way.
    const QStringList projectFolders =
        QDir(root + QStringLiteral("/src")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        + QStringList{QStringLiteral("tests"), QStringLiteral("tools")};
    QStringList violations;
    for (const char* top : {"src", "tests", "tools"}) {
        for (const QString& filePath : SourceFiles(root + '/' + QLatin1String(top))) {
            const QString path = QDir(root).relativeFilePath(filePath);
            const std::optional<TPlace> file = PlaceOf(path, families);
            if (!file) {
                // Skipped, such a file could include anything: a folder the layers do not know is refused instead.
                violations << QStringLiteral("%1: a folder outside the layers").arg(path);
                continue;
            }
            QFile source(filePath);
            if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            const bool withoutGui = path.startsWith(QLatin1String("src/foundation/"))
                                    || path.startsWith(QLatin1String("src/comm/"));
            for (const QString& line : QString::fromUtf8(source.readAll()).split('\n')) {
                const auto match = anyInclude.match(line);
                if (!match.hasMatch())
                    continue;
                const bool quoted = match.hasCaptured(1);
                const QString include = quoted ? match.captured(1) : match.captured(2);
                QString reason;
                if (quoted || projectFolders.contains(include.section(QLatin1Char('/'), 0, 0)))
                    reason = CheckInclude(*file, include, families);
                else if (withoutGui && IsGuiHeader(include))
                    reason = QStringLiteral("a Qt GUI header below the windows");
                if (!reason.isEmpty())
                    violations << QStringLiteral("%1: %2: %3").arg(path, include, reason);
            }
        }
    }
    violations << FindFilesOutsideRoleFolders(root, families) << FindFamilyNamedSharedFiles(root, families)
               << FindFamilyNamedSharedValues(root, families) << FindMisplacedFamilyTests(root, families)
               << FindFamilyLinksFolders(root, families) << FindStrayFamilyFolders(root, families)
               << FindUnnamedTestPrograms(root, families) << FindFamilyNamedKinds(root, families)
               << FindStrayLayerFolders(root) << FindLinksAcrossLayers(root, families);
    violations.sort();
    return violations;
}
