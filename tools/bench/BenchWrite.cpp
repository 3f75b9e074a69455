// What writing a backup's INI file costs once the device has been read: the program's own INI backups of the demo
// installation's devices that keep one (made once over the bus, each kind's whole range), the memory image of the
// demo's dimmer 1/50, and a logic backup filled to the size of the demo's logic controller 1/90 (type 1102: 24 logic
// numbers of 24 blocks, BenchLogicFile.h). Each file is written again as its backup writes it: through BuildIniFile,
// key by key in the file's order, into a building file beside the target that is put in its place when whole; what
// is written is compared with the backup's own file. Each figure is the median of the rounds, every round counted:
// a write has nothing to read or prepare the first time (the slowest files take minutes a round before the saves
// were held to the end).
// `valgrind --tool=callgrind --zero-before='BenchCountedWrite*' --dump-before='BenchWriteSpanEnd*'
// tavix_bench --write N --file logic` (or memory, demo) writes one dump a counted round: the inclusive count of
// BenchCountedWrite in it (`callgrind_annotate --inclusive=yes`) is that round's instructions.

#include "tools/bench/BenchBackups.h"
#include "tools/bench/BenchBus.h"
#include "tools/bench/BenchLogicFile.h"
#include "tools/bench/BenchPhases.h"
#include "tools/bench/BenchSupport.h"

#include "backup/zanIniBackup.h"
#include "backup/zanMemoryBackup.h"
#include "foundation/program/zanProfileIni.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The demo's devices whose backup is an INI file, each of its own kind or model.
struct TDemoIniDevice {
    quint8 SubNetID;
    quint8 DeviceID;
    quint16 DeviceType;
    const char* Name;
};
constexpr TDemoIniDevice DemoIniDevices[] = {
    {1, 100, 302, "IR sender"},
    {6, 30, 306, "IR sender plus"},
    {1, 102, 305, "IR remote sensor"},
    {1, 132, 1013, "C-BUS converter"},
    {1, 134, 1000, "EIB converter, 60 entries"},
    {DemoSubNetID, DemoEibID, DemoEibType, "EIB converter, 254 entries"},
    {1, 112, 33, "GPRS module"},
    {DemoSubNetID, DemoLogicID, DemoLogicType, "logic controller"},
    {1, 91, 1104, "logic controller"},
    {1, 92, 1106, "logic controller"},
};

struct TIniEntry {
    QString Section;
    QString Key;
    QString Value;
};

// A file to write again: its entries in its order, and the bytes its backup wrote.
struct TWrittenFile {
    QString Source;
    std::vector<TIniEntry> Entries;
    QByteArray Bytes;
    TSpanFigure Figure;
};

QByteArray BytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<TIniEntry> EntriesOf(const QString& path)
{
    const TProfileIni ini(path);
    std::vector<TIniEntry> entries;
    for (const QString& section : ini.ReadSections())
        for (const QString& key : ini.ReadSection(section))
            entries.push_back({section, key, ini.ReadString(section, key)});
    return entries;
}

} // namespace

// Every counted span runs inside the first function and ends in the second, so that callgrind's --zero-before and
// --dump-before on them count exactly each round (not the making of the files).
Q_NEVER_INLINE void BenchCountedWrite(const std::function<void()>& span)
{
    span();
}

Q_NEVER_INLINE void BenchWriteSpanEnd(TSpanCost& cost)
{
    cost.End();
}

namespace {

void WriteAgain(TWrittenFile& file, const QString& target)
{
    TSpanCost cost;
    bool built = false;
    BenchCountedWrite([&] {
        cost.Start();
        built = BuildIniFile(target, [&file](TProfileIni& ini) {
            for (const TIniEntry& entry : file.Entries)
                if (!ini.WriteString(entry.Section, entry.Key, entry.Value))
                    return false;
            return true;
        });
        BenchWriteSpanEnd(cost);
    });
    file.Figure.Add(true, cost,
                    !built                          ? QStringLiteral("the write failed")
                    : BytesOf(target) == file.Bytes ? QStringLiteral("the backup's bytes")
                                                    : QStringLiteral("NOT the backup's bytes"));
    QFile::remove(target);
}

} // namespace

int RunWrite(int rounds, const QString& only)
{
    const auto wanted = [&only](const char* kind) { return only.isEmpty() || only == QLatin1String(kind); };
    TBenchBus bus;
    QTemporaryDir folder;
    if (!bus.Start() || !folder.isValid())
        return 1;
    std::vector<TWrittenFile> files;
    bool made = true;
    const auto add = [&](const QString& path, const QString& name) {
        made = made && !path.isEmpty();
        if (path.isEmpty())
            return;
        std::vector<TIniEntry> entries = EntriesOf(path);
        const QString title = QStringLiteral("%1, %2 keys, %3").arg(name).arg(entries.size()).arg(BenchFileSize(path));
        files.push_back({path, std::move(entries), BytesOf(path), TSpanFigure(title)});
    };
    if (wanted("demo")) {
        for (const TDemoIniDevice& demo : DemoIniDevices) {
            TBackupDevice device = BenchListedDevice(demo.SubNetID, demo.DeviceID, demo.DeviceType);
            const TIniBackupHandler* handler = IniBackupHandlerOf(device.DeviceArea);
            if (handler && handler->RangeLimit) {
                device.FirstObject = 1;
                device.LastObject = handler->RangeLimit(device.DeviceType);
            }
            const QString path =
                folder.filePath(QStringLiteral("demo-%1-%2.ini").arg(demo.SubNetID).arg(demo.DeviceID));
            add(BenchIniBackup(device, path), QStringLiteral("%1 %2/%3 (type %4)")
                                                  .arg(QLatin1String(demo.Name))
                                                  .arg(demo.SubNetID)
                                                  .arg(demo.DeviceID)
                                                  .arg(demo.DeviceType));
        }
    }
    if (wanted("memory")) {
        const TBackupDevice dimmer = BenchListedDevice(DemoSubNetID, DemoDimmerID, DemoDimmerType);
        const QString path = folder.filePath(QStringLiteral("memory.ini"));
        add(RunMemoryBackup(dimmer, path) ? path : QString(),
            QStringLiteral("memory image of dimmer 1/50 (type 7)"));
    }
    if (wanted("logic"))
        add(FullLogicBackup(BenchListedDevice(DemoSubNetID, DemoLogicID, DemoLogicType),
                            folder.filePath(QStringLiteral("logic.ini"))),
            QStringLiteral("logic 1/90 (type 1102), 24 numbers of 24 blocks"));
    if (!made) {
        std::fprintf(stderr, "the backups could not be made\n");
        return 1;
    }

    std::printf("A backup's INI file written, %d rounds each (median)\n", rounds);
    std::printf("  %-60s %13s  %13s\n", "", "processor", "wall");
    const QString target = folder.filePath(QStringLiteral("written.ini"));
    for (TWrittenFile& file : files) {
        for (int round = 0; round < rounds; ++round)
            WriteAgain(file, target);
        file.Figure.Print();
    }
    return 0;
}
