/*
 * Builds a large logic backup from a small real one. FullLogicBackup has the device's logic number
 * 1 backed up to a temporary file, takes one block and its group members from it as templates, and
 * writes them out for each logic number and block with the identifying values changed. WithValues
 * does the renumbering, and TIniTextWriter gathers the text in memory until it is complete.
 */
#include "tools/bench/BenchLogicFile.h"

#include "backup/zanBackupDevice.h"
#include "backup/zanDeviceBackupRun.h"
#include "backup/zanIniBackup.h"
#include "devices/logic/backup/zanLogicIniBackup.h"
#include "devices/logic/protocol/zanLogicModels.h"
#include "devices/logic/protocol/zanLogicRecords.h"
#include "foundation/program/zanProfileIni.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <map>
#include <set>

namespace {

// The list with the values at the given places replaced.
QString WithValues(const QString& list, const std::map<int, int>& values)
{
    // Places count from 0, and a place past the end is skipped, so the list never grows.
    QStringList pieces = list.split(QLatin1Char(','));
    for (const auto& [at, value] : values)
        if (at < pieces.size())
            pieces[at] = QString::number(value);
    return pieces.join(QLatin1Char(','));
}

class TIniTextWriter {
public:
    void Section(const QString& name) { text_ += QLatin1Char('[') + name + QStringLiteral("]\n"); }
    void Key(const QString& key, const QString& value) { text_ += key + QLatin1Char('=') + value + QLatin1Char('\n'); }
    bool Write(const QString& path) const
    {
        // QSaveFile replaces the target only at commit, so a failed write leaves an earlier file
        // at the path as it was.
        QSaveFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text_.toUtf8()) >= 0 && file.commit();
    }

private:
    QString text_;
};

} // namespace

QString FullLogicBackup(const TBackupDevice& device, const QString& path)
{
    const QString one = path + QStringLiteral(".one");
    TDeviceBackupJob job;
    job.Device = device;
    job.Device.FirstObject = 1;
    job.Device.LastObject = 1;
    job.Path = one;
    job.Replace = true;
    if (RunIniBackup(job) != TDeviceBackupResult::Succeeded)
        return {};
    // The temporary file is removed before the values are read, so TProfileIni must hold its
    // contents from construction on.
    const TProfileIni backup(one);
    QFile::remove(one);
    const QString table = LogicTableSection(1, 1);
    const QString content = backup.ReadString(table, QStringLiteral("Content"));
    const QString remark = backup.ReadString(table, QStringLiteral("Remark"));
    QStringList members;
    for (int member = 1; member <= LogicGroupMemberSlots; ++member)
        members << backup.ReadString(LogicGroupSection(LogicBackupGroupNo(1, 1)), LogicMemberKey(member));
    // One missing member is enough to give up; a null QString equals an empty one in this search.
    if (content.isEmpty() || members.contains(QString()))
        return {};

    const int numbers = LogicBackupNumberLimit(device.DeviceType);
    const int blocks = LogicModelOfReply(device.DeviceType).MaxBlocks;
    TIniTextWriter ini;
    ini.Section(LogicModuleSection);
    ini.Key(QStringLiteral("FrmNo"), QStringLiteral("1"));
    ini.Key(QStringLiteral("ToNo"), QString::number(numbers));
    ini.Key(QStringLiteral("Enable"), backup.ReadString(LogicModuleSection, QStringLiteral("Enable")));
    // The count comes first, then the block numbers: three blocks give 3, 1, 2, 3.
    std::vector<int> list{blocks};
    for (int block = 1; block <= blocks; ++block)
        list.push_back(block);
    // A group that two logic numbers' blocks share ((n - 1) x 20 + t past 20 blocks) stands once, where the backup
    // first writes it.
    std::set<int> groupsWritten;
    for (int logicNo = 1; logicNo <= numbers; ++logicNo) {
        ini.Section(LogicNumberSection(logicNo));
        ini.Key(QStringLiteral("Remark"), QStringLiteral("Logic %1").arg(logicNo));
        ini.Key(QStringLiteral("TotalTables"), ValueListText(list));
        for (int block = 1; block <= blocks; ++block) {
            ini.Section(LogicTableSection(logicNo, block));
            // The logic number is split into high and low byte: 300 becomes 1 and 44 in places 0
            // and 1, with the block in place 2.
            ini.Key(QStringLiteral("Content"), WithValues(content, {{0, logicNo >> 8}, {1, logicNo & 0xFF}, {2, block}}));
            ini.Key(QStringLiteral("Remark"), remark);
            const int groupNo = LogicBackupGroupNo(logicNo, block);
            // By that formula block 21 of logic number 1 and block 1 of logic number 2 both give
            // group 21; the second finds it in the set and is skipped.
            if (!groupsWritten.insert(groupNo).second)
                continue;
            ini.Section(LogicGroupSection(groupNo));
            for (int member = 1; member <= LogicGroupMemberSlots; ++member)
                ini.Key(LogicMemberKey(member), WithValues(members[member - 1], {{0, groupNo}, {1, member}}));
        }
    }
    return ini.Write(path) ? path : QString();
}
