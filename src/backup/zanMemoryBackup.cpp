#include "backup/zanMemoryBackup.h"

#include "backup/zanBackupDevice.h"
#include "backup/zanDownloadProgress.h"
#include "backup/zanIniBackup.h"
#include "backup/zanRestoreFailure.h"
#include "backup/zanUpload.h"
#include "comm/frames/zanFrame.h"
#include "comm/requests/zanReplyWait.h"
#include "foundation/state/zanBlockTransferState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/state/zanTransportState.h"

#include <QRandomGenerator>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr quint16 MemoryRead = 0xFA6F;
constexpr quint16 MemoryWrite = 0xFA71;
constexpr quint8 StepBlock = 0;
constexpr quint8 StepOpen = 1;
constexpr quint8 StepEnd = 2;
// A block value line: range, three address bytes, then the count byte and the data.
constexpr int BlockHead = 4;
// The largest block whose write (step, number, line with its count byte) fits an ordinary frame, whose L counts
// the payload and 11 bytes: the transfer has no long form.
constexpr int LargestBlock = MaxShortFrameLength - 11 - 3 - BlockHead - 1;

const QString MemoryTypeSection = QStringLiteral("BackupCPU");

QString MemoryAddressSection(int range)
{
    return QStringLiteral("Address%1").arg(range);
}
QString MemoryBlockSection(int range)
{
    return QStringLiteral("CPU%1").arg(range);
}
QString MemoryBlockKey(int block)
{
    return QStringLiteral("Datas%1").arg(block);
}

struct TMemoryBlock {
    qint32 Address = 0;
    int Length = 0;
};

// The blocks of a range: full blocks of the block size, then the rest.
std::vector<TMemoryBlock> MemoryBlocksOf(const TMemRange& range, int blockSize)
{
    std::vector<TMemoryBlock> blocks;
    for (qint32 address = range.Start; address < range.End; address += blockSize)
        blocks.push_back({address, int(std::min<qint32>(blockSize, range.End - address))});
    return blocks;
}

struct TMemoryLayout {
    std::vector<TMemRange> Ranges;
    int BlockSize = 0;
};

bool SendMemoryRequest(const TBackupDevice& device, const QByteArray& data, quint16 op)
{
    return SendAndWaitReply(device.SubNetID, device.DeviceID, data, int(data.size()), op, false,
                            GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")), QString(), 0);
}

QByteArray MemoryAddressBytes(qint32 address)
{
    return BytesOf({quint8(address >> 16), quint8(address >> 8), quint8(address)});
}

// The device's ranges and block size; nothing when it does not answer or reports a layout the transfer cannot
// carry (no range, a range ending before its start, blocks too large for a frame).
std::optional<TMemoryLayout> ReadMemoryLayout(const TBackupDevice& device)
{
    CurTransferType = StepOpen;
    MemRanges.clear();
    MemRangeCount = 0;
    if (!SendMemoryRequest(device, QByteArray(1, char(StepOpen)), MemoryRead))
        return std::nullopt;
    TMemoryLayout layout{MemRanges, int(MemRangeCount)};
    if (layout.BlockSize < 1 || layout.BlockSize > LargestBlock || layout.Ranges.empty())
        return std::nullopt;
    for (const TMemRange& range : layout.Ranges)
        if (range.End < range.Start)
            return std::nullopt;
    return layout;
}

// Block values of the reply in RecBuf, when it is the block asked for.
std::optional<std::vector<int>> ReadMemoryBlock(const TBackupDevice& device, int range, const TMemoryBlock& block)
{
    CurTransferType = StepBlock;
    CurMemAddress = block.Address;
    RecBuf.fill(0);
    const QByteArray request = QByteArray(1, char(StepBlock)) + char(range) + MemoryAddressBytes(block.Address) + char(block.Length);
    if (!SendMemoryRequest(device, request, MemoryRead))
        return std::nullopt;
    // RecBuf holds the reply from its transfer-type byte: range, address, count byte, data.
    const qint32 echoed = (qint32(RecBuf[2]) << 16) | (qint32(RecBuf[3]) << 8) | RecBuf[4];
    const int count = RecBuf[5];
    if (RecBuf[0] != StepBlock || RecBuf[1] != range || echoed != block.Address || count != block.Length + 1)
        return std::nullopt;
    std::vector<int> values;
    for (int i = 1; i < 1 + BlockHead + count; ++i)
        values.push_back(RecBuf[std::size_t(i)]);
    return values;
}

// One block frame of the restore: the file's line behind step 0 and the transfer number.
struct TBlockFrame {
    qint32 Address = 0;
    QByteArray Line;
};

// Reads and checks every block line of the file against the device's layout.
std::optional<std::vector<TBlockFrame>> PlanMemoryBlocks(const TProfileIni& ini, const TMemoryLayout& layout,
                                                   QString& refusal)
{
    TIniBackupReader reader(ini);
    reader.Number(MemoryTypeSection, QStringLiteral("DeviceType"), 0, 0xFFFF);
    std::vector<TBlockFrame> frames;
    for (std::size_t i = 0; i < layout.Ranges.size() && !reader.Failed(); ++i) {
        const int range = int(i) + 1;
        const TMemRange& device = layout.Ranges[i];
        const int start = reader.Number(MemoryAddressSection(range), QStringLiteral("StartAddress"), 0, 0xFFFFFF);
        const int end = reader.Number(MemoryAddressSection(range), QStringLiteral("EndAddress"), 0, 0xFFFFFF);
        if (reader.Failed())
            break;
        if (start != device.Start || end != device.End) {
            refusal = GetLanguageText(QStringLiteral("other"), QStringLiteral("00398")).replace(QLatin1Char('%'), QString::number(range));
            return std::nullopt;
        }
        const std::vector<TMemoryBlock> blocks = MemoryBlocksOf(device, layout.BlockSize);
        for (std::size_t k = 0; k < blocks.size() && !reader.Failed(); ++k) {
            std::vector<quint8> line(std::size_t(BlockHead + 1 + layout.BlockSize));
            const int count = reader.Bytes(MemoryBlockSection(range), MemoryBlockKey(int(k)), 0, line);
            const TMemoryBlock& block = blocks[k];
            const QByteArray expectedHead = QByteArray(1, char(range)) + MemoryAddressBytes(block.Address) + char(block.Length + 1);
            const QByteArray head(reinterpret_cast<const char*>(line.data()), BlockHead + 1);
            if (!reader.Failed() && (count != BlockHead + 1 + block.Length || head != expectedHead))
                reader.Reject(MemoryBlockSection(range), MemoryBlockKey(int(k)));
            frames.push_back({block.Address, QByteArray(reinterpret_cast<const char*>(line.data()), count)});
        }
    }
    // A file of more ranges than the device keeps does not fit it either.
    const int extra = int(layout.Ranges.size()) + 1;
    if (!reader.Failed() && ini.SectionExists(MemoryAddressSection(extra))) {
        refusal = GetLanguageText(QStringLiteral("other"), QStringLiteral("00398")).replace(QLatin1Char('%'), QString::number(extra));
        return std::nullopt;
    }
    if (reader.Failed()) {
        refusal = reader.Refusal();
        return std::nullopt;
    }
    return frames;
}

QByteArray MemoryTransferStep(quint8 step, quint16 number)
{
    return BytesOf({step, quint8(number >> 8), quint8(number & 0xFF)});
}

// Ends the write transfer; the device leaves its write mode whatever became of the blocks.
void EndMemoryTransfer(const TBackupDevice& target, quint16 number)
{
    CurTransferType = StepEnd;
    CurPacketNo = number;
    const TUnstoppableRequests evenAfterACancel;
    SendMemoryRequest(target, MemoryTransferStep(StepEnd, number), MemoryWrite);
}

bool WriteMemoryBlocks(const TBackupDevice& target, const std::vector<TBlockFrame>& frames, quint16 number)
{
    CurPacketNo = number;
    CurTransferType = StepOpen;
    if (!SendMemoryRequest(target, MemoryTransferStep(StepOpen, number), MemoryWrite))
        return false;
    CurTransferType = StepBlock;
    for (const TBlockFrame& frame : frames) {
        CurMemAddress = frame.Address;
        if (target.Cancelled() || !SendMemoryRequest(target, MemoryTransferStep(StepBlock, number) + frame.Line, MemoryWrite))
            return false;
        StepRestoreProgress(RestoreWindowCaller, 1);
    }
    return true;
}

} // namespace

bool BackupCPUToIni(const TBackupDevice& device, TProfileIni& ini)
{
    if (!ini.WriteInteger(MemoryTypeSection, QStringLiteral("DeviceType"), device.DeviceType))
        return false;
    const std::optional<TMemoryLayout> layout = ReadMemoryLayout(device);
    if (!layout)
        return false;
    int totalBlocks = 0;
    for (std::size_t i = 0; i < layout->Ranges.size(); ++i) {
        const TMemRange& range = layout->Ranges[i];
        const QString section = MemoryAddressSection(int(i) + 1);
        if (!ini.WriteInteger(section, QStringLiteral("StartAddress"), range.Start) ||
            !ini.WriteInteger(section, QStringLiteral("EndAddress"), range.End))
            return false;
        totalBlocks += int(MemoryBlocksOf(range, layout->BlockSize).size());
    }
    // One step of the bar for each hundredth of the blocks, or for each block when there are fewer.
    const int blocksPerStep = std::max(1, totalBlocks / 100);
    int done = 0;
    for (std::size_t i = 0; i < layout->Ranges.size(); ++i) {
        const int range = int(i) + 1;
        const std::vector<TMemoryBlock> blocks = MemoryBlocksOf(layout->Ranges[i], layout->BlockSize);
        for (std::size_t k = 0; k < blocks.size(); ++k) {
            if (device.Cancelled())
                return false;
            const std::optional<std::vector<int>> values = ReadMemoryBlock(device, range, blocks[k]);
            if (!values || !ini.WriteString(MemoryBlockSection(range), MemoryBlockKey(int(k)), ValueListText(*values)))
                return false;
            if (++done % blocksPerStep == 0)
                StepBackupProgress(device.StepsProgress, 1);
        }
    }
    return true;
}

bool RunMemoryBackup(const TBackupDevice& device, const QString& path, QString* why)
{
    return BuildIniFile(
        path, [&device](TProfileIni& ini) { return BackupCPUToIni(device, ini) && !device.Cancelled(); }, why);
}

TMemoryRestoreResult DownloadCPUMemory(const TBackupDevice& target, const TProfileIni& ini, QString& why)
{
    // A file that cannot be read is named before the device is asked anything.
    why = IniFileRefusal(ini.FileName());
    if (why.isEmpty())
        why = IniReadRefusal(ini);
    if (!why.isEmpty())
        return TMemoryRestoreResult::Refused;
    // Every frame of the restore counts, the range read and the end step's tries among them.
    TRestoreFailureReport report(target.SubNetID, target.DeviceID, RestoreStepName(TRestoreStep::Memory));
    const std::optional<TMemoryLayout> layout = ReadMemoryLayout(target);
    std::optional<std::vector<TBlockFrame>> frames;
    if (layout)
        frames = PlanMemoryBlocks(ini, *layout, why);
    if (!frames) {
        // Nothing was opened: the end step carries no transfer number.
        EndMemoryTransfer(target, 0);
        if (layout)
            return TMemoryRestoreResult::Refused;
        // The device refused or did not tell its ranges: the restore stops before its first write and says so.
        why = GetLanguageText(QStringLiteral("frmDataRestore"), QStringLiteral("06007"))
                  .replace(QLatin1Char('%'), RestoreStepName(TRestoreStep::Memory));
        return TMemoryRestoreResult::Failed;
    }
    const quint16 number = quint16(QRandomGenerator::global()->bounded(1, 0x10000));
    // From the opening of the transfer on, the device is being written: a failure says how many frames it got,
    // counted once the end step went out too.
    const bool written = WriteMemoryBlocks(target, *frames, number);
    if (!written) {
        EndMemoryTransfer(target, number);
        why = report.FailureText(target.Cancelled());
        return TMemoryRestoreResult::Failed;
    }
    {
        // The end step does not decide the restore once every block went in; its end names a failed one.
        const TGoOnPastFailure goOn;
        EndMemoryTransfer(target, number);
    }
    why = report.PassedOverText(true);
    return why.isEmpty() ? TMemoryRestoreResult::Succeeded : TMemoryRestoreResult::WentOnPastFailures;
}
