#include "devices/security/backup/zanGPRSBackup.h"

#include "backup/zanBackupDevice.h"
#include "backup/zanDownloadProgress.h"
#include "backup/zanIniBackup.h"
#include "devices/security/gprs/zanGPRSRecords.h"
#include "devices/security/gprs/zanGPRSRequests.h"
#include "devices/security/gprs/zanGPRSTypes.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"

#include <QByteArray>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace {

const QString GPRSGroupSection = QStringLiteral("GPRS");
// The key of a control group's record, "%1" standing for its number (the group + 1).
const QString GPRSGroupKeyName = QStringLiteral("GroupNo%1");

QString GPRSGroupKey(int groupNo)
{
    return GPRSGroupKeyName.arg(groupNo);
}

// The one number of the file that names a place, declared once: the restore reads it through this, and the file's
// place check takes it. Each control group's record: the group its key names, among the module's 99.
TIniBackupPlace GPRSGroupPlace()
{
    return {.Section = GPRSGroupSection, .Key = GPRSGroupKeyName, .Piece = 0, .First = 0,
            .Last = GPRSControlGroups - 1, .Own = IniPlaceNamedNumber(0, 1)};
}

QString GPRSMessageSection(int messageNo)
{
    return QStringLiteral("GPRSMSM%1").arg(messageNo);
}

QString GPRSPartKey(int part)
{
    return QStringLiteral("MSM%1").arg(part + 1);
}

// The messages of the backup's own requests appear under this caption.
QString GPRSBackupText()
{
    return QStringLiteral("GPRS");
}

QString RecBufList(std::size_t from, int count)
{
    const std::vector<int> values(RecBuf.begin() + std::ptrdiff_t(from), RecBuf.begin() + std::ptrdiff_t(from) + count);
    return ValueListText(values);
}

bool BackUpGPRSGroups(const TBackupDevice& device, TProfileIni& ini, TCountedWindowProgress* progress)
{
    for (int group = 0; group < GPRSControlGroups; ++group) {
        // The reply fills RecBuf with the record, which starts with its group index: another group's record
        // would be kept under the wrong key.
        if (device.Cancelled() ||
            !ReadGPRSControlGroup(device.SubNetID, device.DeviceID, quint8(group), GPRSBackupText()) ||
            RecBuf[0] != group ||
            !ini.WriteString(GPRSGroupSection, GPRSGroupKey(group + 1), RecBufList(0, GPRSGroupRecordSize)))
            return false;
        if (progress)
            progress->Step();
    }
    return true;
}

bool BackUpGPRSMessages(const TBackupDevice& device, TProfileIni& ini, TCountedWindowProgress* progress)
{
    for (int message = 0; message < GPRSReportGroups; ++message)
        for (int part = 0; part < GPRSReportParts; ++part) {
            // Only the echo of this part is taken (GPRSReplyByte), into RecBuf at its part's place.
            const std::size_t at = std::size_t(part) * GPRSReportPartSize;
            if (device.Cancelled() ||
                !ReadGPRSReportPart(device.SubNetID, device.DeviceID, quint8(message), quint8(part), GPRSBackupText()) ||
                !ini.WriteString(GPRSMessageSection(message + 1), GPRSPartKey(part), RecBufList(at, GPRSReportPartSize)))
                return false;
            if (progress)
                progress->Step();
        }
    return true;
}

// A file as the restore sends it: each group's record and each message part, every one read whole into a buffer
// of its own (a list cut short refuses the file), so no bytes of the group or part before it are ever sent.
struct TGPRSFile {
    std::vector<QByteArray> Groups;
    std::vector<std::array<QByteArray, GPRSReportParts>> Messages;
};

// The record of the section's key, `line` the key's text.
QByteArray ReadGPRSFileRecord(TIniBackupReader& reader, const QString& section, const QString& key, QStringView line,
                              int size)
{
    QByteArray record(size, '\0');
    reader.AllBytes(section, key, line, 0, std::span(reinterpret_cast<quint8*>(record.data()), std::size_t(size)));
    return record;
}

std::optional<TGPRSFile> ReadGPRSFile(const TProfileIni& ini, QString& refusal)
{
    TIniBackupReader reader(ini);
    const TIniBackupPlace groupPlace = GPRSGroupPlace();
    TGPRSFile file;
    for (int group = 0; group < GPRSControlGroups && !reader.Failed(); ++group) {
        const QString key = GPRSGroupKey(group + 1);
        const QString line = reader.Text(GPRSGroupSection, key);
        file.Groups.push_back(ReadGPRSFileRecord(reader, GPRSGroupSection, key, line, GPRSGroupRecordSize));
        // The module files a record under the index it starts with.
        reader.HoldPlace(groupPlace, {group + 1}, GPRSGroupSection, key, line);
    }
    for (int message = 0; message < GPRSReportGroups && !reader.Failed(); ++message) {
        std::array<QByteArray, GPRSReportParts> parts;
        const QString section = GPRSMessageSection(message + 1);
        for (int part = 0; part < GPRSReportParts; ++part) {
            const QString key = GPRSPartKey(part);
            parts[std::size_t(part)] =
                ReadGPRSFileRecord(reader, section, key, reader.Text(section, key), GPRSReportPartSize);
        }
        file.Messages.push_back(parts);
    }
    if (reader.Failed()) {
        refusal = reader.Refusal();
        return std::nullopt;
    }
    return file;
}

bool WriteGPRSFile(const TGPRSFile& file, const TBackupDevice& target)
{
    // The module's replies are taken from the device written to only.
    CurSubNetID = target.SubNetID;
    CurDeviceID = target.DeviceID;
    TCountedWindowProgress progress(DataRestoreFormName, GPRSBackupSteps);
    for (const QByteArray& record : file.Groups) {
        if (target.Cancelled() || !ModifyGPRSControlGroup(target.SubNetID, target.DeviceID, record, GPRSBackupText()))
            return false;
        progress.Step();
    }
    for (int message = 0; message < GPRSReportGroups; ++message)
        for (int part = 0; part < GPRSReportParts; ++part) {
            if (target.Cancelled() ||
                !ModifyGPRSReportPart(target.SubNetID, target.DeviceID, quint8(message), quint8(part),
                                      file.Messages[std::size_t(message)][std::size_t(part)], GPRSBackupText()))
                return false;
            progress.Step();
        }
    return true;
}

std::optional<TIniRestoreWrites> PlanGPRSRestore(const TProfileIni& ini, const TBackupDevice&, QString& refusal)
{
    std::optional<TGPRSFile> file = ReadGPRSFile(ini, refusal);
    if (!file)
        return std::nullopt;
    auto shared = std::make_shared<const TGPRSFile>(std::move(*file));
    return [shared](const TBackupDevice& target) { return WriteGPRSFile(*shared, target); };
}

} // namespace

bool BackupGPRSToIni(const TBackupDevice& device, TProfileIni& ini)
{
    // The module's replies are taken from the device read only.
    CurSubNetID = device.SubNetID;
    CurDeviceID = device.DeviceID;
    std::optional<TCountedWindowProgress> progress;
    if (device.StepsProgress)
        progress.emplace(QStringLiteral("frmDataBackup"), GPRSBackupSteps);
    TCountedWindowProgress* steps = progress ? &*progress : nullptr;
    return BackUpGPRSGroups(device, ini, steps) && BackUpGPRSMessages(device, ini, steps);
}

void RegisterGPRSBackup()
{
    RegisterIniBackupHandler({33},
                             {.WriteBackup = BackupGPRSToIni,
                              .Plan = PlanGPRSRestore,
                              .Places = [](quint16) { return std::vector{GPRSGroupPlace()}; }});
}
