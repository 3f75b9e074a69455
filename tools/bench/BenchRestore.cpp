// What a restore costs before its first frame, on whole backups that the program's own backup made of the demo
// installation's dimmer 1/50 (type 7) and hotel room module 1/20 (type 603) over the bus: the restore run as the
// restore window runs it, from the chosen file up to the first frame it would send (its private copy, schema
// check, page check, field and row-place checks). A stop scope ends that frame's request before it goes out, so
// nothing is sent. Besides: the dimmer's backup with 20,000 extra empty tables, whose checks pass it or refuse it
// as the program decides (making it takes some 40 s: SQLite reads the schema for each table it adds), and a
// backup of 50 MB chosen in the restore window (the device type read from the file). Each figure is the median
// of the rounds after one not counted. INI backups beside them, each file read and checked up to its first frame the
// same way: the demo's EIB converter 1/135 (type 1001, 254 entries) and a logic backup filled to the size of the
// demo's logic controller 1/90 (type 1102: 24 logic numbers of 24 blocks, BenchLogicFile.h).
// `valgrind --tool=callgrind --zero-before='BenchCountedRestore*' --dump-before='BenchRestoreSpanEnd*'
// tavix_bench --restore N --file dimmer` (or hotel, tables, large, eib, logic) writes one dump a counted round: the
// inclusive count of BenchCountedRestore in it (`callgrind_annotate --inclusive=yes`) is that round's instructions.

#include "tools/bench/BenchBackups.h"
#include "tools/bench/BenchBus.h"
#include "tools/bench/BenchLogicFile.h"
#include "tools/bench/BenchPhases.h"
#include "tools/bench/BenchSupport.h"

#include "backup/unitDataRestore.h"
#include "backup/zanBackupDatabase.h"
#include "backup/zanDeviceBackupRun.h"
#include "backup/zanDeviceRestoreRun.h"
#include "backup/zanIniBackup.h"
#include "comm/requests/zanReplyWait.h"
#include "devices/dimmer/backup/zanBackupSelection.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanDBAccess.h"
#include "ui/forms/zanFormRegistry.h"

#include <QComboBox>
#include <QFile>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr quint8 DemoHotelID = 20;   // the demo's hotel room module, type 603
constexpr quint16 DemoHotelType = 603;
constexpr int FillerRows = 50'000;   // of 1,000 random bytes each: a backup of some 50 MB
constexpr int ExtraTables = 20'000;

} // namespace

// Every counted span runs inside the first function and ends in the second, so that callgrind's --zero-before and
// --dump-before on them count exactly each counted round (not the warm-up, not what follows the first frame).
Q_NEVER_INLINE void BenchCountedRestore(const std::function<void()>& span)
{
    span();
}

Q_NEVER_INLINE void BenchRestoreSpanEnd(TSpanCost& cost)
{
    cost.End();
}

namespace {

// One round, counted or the warm-up (which reads the language texts and prepares the statements once, as a
// program that has run a while has done).
struct TRestoreRound {
    bool Counted = false;
    void Run(const std::function<void()>& span) const { Counted ? BenchCountedRestore(span) : span(); }
    void End(TSpanCost& cost) const { Counted ? BenchRestoreSpanEnd(cost) : cost.End(); }
};

// A restore measured: the device, the file and the figure.
struct TMeasuredRestore {
    TBackupDevice Target;
    QString Path;
    TSpanFigure Figure;
};

// A whole backup of the device into the file (every scene of a module; one ticked, as the backup asks for a
// choice); the file, or empty when the backup failed.
QString BackUpWhole(const TBackupDevice& device, const QString& path)
{
    if (!SetSceneChosen(FindOrAddBackupDevice(device.SubNetID, device.DeviceID, device.DeviceType), 1, 0, true))
        return {};
    TDeviceBackupJob job;
    job.Device = device;
    job.Path = path;
    job.Replace = true;
    job.Selective = false;
    return RunDeviceBackup(job) == TDeviceBackupResult::Succeeded ? path : QString();
}

// A copy of the backup with the statements run on it in one transaction; empty when one failed.
QString CopyWith(const QString& backup, const QString& copy, const QStringList& statements)
{
    QFile::remove(copy);
    if (!QFile::copy(backup, copy))
        return {};
    TBackupConnection file(copy, QStringLiteral("bench-copy"));
    if (!file.Open() || !file.Database().transaction())
        return {};
    QSqlQuery query(file.Database());
    for (const QString& statement : statements)
        if (!query.exec(statement)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(statement), qPrintable(query.lastError().text()));
            return {};
        }
    return file.Database().commit() ? copy : QString();
}

QString WithFiller(const QString& backup, const QString& copy)
{
    return CopyWith(backup, copy,
                    {QStringLiteral("create table BenchFiller (Bytes blob)"),
                     QStringLiteral("with recursive n(x) as (select 1 union all select x + 1 from n where x < %1) "
                                    "insert into BenchFiller select randomblob(1000) from n")
                         .arg(FillerRows)});
}

QString WithExtraTables(const QString& backup, const QString& copy)
{
    QStringList statements;
    for (int table = 1; table <= ExtraTables; ++table)
        statements << QStringLiteral("create table BenchExtra%1 (Value integer)").arg(table);
    return CopyWith(backup, copy, statements);
}

// The restore of the file into the device up to its first frame, which the stop scope ends before it goes out;
// one that ends before (a refusal) ends the span where it returns.
void RestoreUntilFirstFrame(const TRestoreRound& round, TMeasuredRestore& restore)
{
    TSpanCost cost;
    bool atFirstFrame = false;
    const TRequestStopScope stopAtFirstFrame([&] {
        if (!cost.Ended) {
            round.End(cost);
            atFirstFrame = true;
        }
        return true;
    });
    const TDeviceRestoreJob job{restore.Target, restore.Path, {}};
    const bool ini = IsIniBackupArea(restore.Target.DeviceArea);
    QString why;
    cost.Start();
    round.Run([&] {
        if (ini)
            RunIniRestore(job, &why);
        else
            RunDeviceRestore(job, &why);
        if (!cost.Ended)
            round.End(cost);
    });
    restore.Figure.Add(round.Counted, cost,
                       atFirstFrame    ? QStringLiteral("checked, stopped at its first frame")
                       : why.isEmpty() ? QStringLiteral("ended before its first frame without a refusal")
                                       : QStringLiteral("refused: ") + why.simplified().left(80));
}

// The file chosen in the restore window, whose kind of device was chosen first, as an installer has it.
void ChooseInRestoreWindow(const TRestoreRound& round, TfrmDataRestore& window, const QString& path,
                           TSpanFigure& figure)
{
    TSpanCost cost;
    cost.Start();
    round.Run([&] {
        window.SetSourcePath(path);
        round.End(cost);
    });
    figure.Add(round.Counted, cost, QStringLiteral("devices of its type listed: %1").arg(window.cboDevice->count()));
}

// The rounds of the choice of the large file, in a restore window opened for it.
bool MeasureChoice(int rounds, quint8 deviceArea, const QString& path)
{
    auto* window = qobject_cast<TfrmDataRestore*>(OpenOrCreateForm(QStringLiteral("frmDataRestore")));
    if (!window) {
        std::fprintf(stderr, "the restore window did not open\n");
        return false;
    }
    window->cboDeviceArea->setCurrentIndex(window->cboDeviceArea->findData(deviceArea));
    Q_EMIT window->cboDeviceArea->activated(window->cboDeviceArea->currentIndex());
    TSpanFigure figure(QStringLiteral("a backup of %1 chosen in the restore window").arg(BenchFileSize(path)));
    for (int round = 0; round <= rounds; ++round)
        ChooseInRestoreWindow(TRestoreRound{round > 0}, *window, path, figure);
    figure.Print();
    window->close();
    return true;
}

} // namespace

int RunRestore(int rounds, const QString& only)
{
    const auto wanted = [&only](const char* file) { return only.isEmpty() || only == QLatin1String(file); };
    TBenchBus bus;
    QTemporaryDir folder;
    if (!bus.Start() || !folder.isValid())
        return 1;
    const auto file = [&folder](const char* name) { return folder.filePath(QLatin1String(name)); };
    std::vector<TMeasuredRestore> restores;
    const auto measure = [&restores](const TBackupDevice& target, const QString& path, const QString& name) {
        restores.push_back({target, path, TSpanFigure(QStringLiteral("%1, %2").arg(name, BenchFileSize(path)))});
    };
    const TBackupDevice dimmer = BenchListedDevice(DemoSubNetID, DemoDimmerID, DemoDimmerType);
    const QString dimmerBackup = BackUpWhole(dimmer, file("dimmer.db"));
    if (wanted("dimmer"))
        measure(dimmer, dimmerBackup, QStringLiteral("dimmer 1/50 (type 7), whole backup"));
    if (wanted("hotel")) {
        const TBackupDevice hotel = BenchListedDevice(DemoSubNetID, DemoHotelID, DemoHotelType);
        measure(hotel, BackUpWhole(hotel, file("hotel.db")),
                QStringLiteral("hotel module 1/20 (type 603), whole backup"));
    }
    if (wanted("eib")) {
        const TBackupDevice eib = BenchListedDevice(DemoSubNetID, DemoEibID, DemoEibType);
        measure(eib, BenchIniBackup(eib, file("eib.ini")), QStringLiteral("EIB converter 1/135 (type 1001), 254 entries"));
    }
    if (wanted("logic")) {
        const TBackupDevice logic = BenchListedDevice(DemoSubNetID, DemoLogicID, DemoLogicType);
        measure(logic, FullLogicBackup(logic, file("logic.ini")),
                QStringLiteral("logic controller 1/90 (type 1102), 24 numbers of 24 blocks"));
    }
    if (wanted("tables"))
        measure(dimmer, WithExtraTables(dimmerBackup, file("tables.db")),
                QStringLiteral("the dimmer's backup with %1 empty tables")
                    .arg(QLocale(QLocale::English).toString(ExtraTables)));
    const QString large = wanted("large") ? WithFiller(dimmerBackup, file("large.db")) : QString();
    const auto unmade = [](const TMeasuredRestore& restore) { return restore.Path.isEmpty(); };
    if (dimmerBackup.isEmpty() || (wanted("large") && large.isEmpty())
        || std::any_of(restores.begin(), restores.end(), unmade)) {
        std::fprintf(stderr, "the backups could not be made\n");
        return 1;
    }

    std::printf("Restore before its first frame, %d rounds each after one not counted (median)\n", rounds);
    std::printf("  %-60s %13s  %13s\n", "", "processor", "wall");
    for (int round = 0; round <= rounds; ++round)
        for (TMeasuredRestore& restore : restores)
            RestoreUntilFirstFrame(TRestoreRound{round > 0}, restore);
    for (const TMeasuredRestore& restore : restores)
        restore.Figure.Print();
    return large.isEmpty() || MeasureChoice(rounds, dimmer.DeviceArea, large) ? 0 : 1;
}
