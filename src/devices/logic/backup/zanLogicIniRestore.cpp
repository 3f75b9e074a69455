// The restore of a logic controller's INI backup (zanLogicIniBackup.h): the whole file is read and checked for
// the target first, then written number by number in the target's own block form.

#include "devices/logic/backup/zanLogicIniBackup.h"

#include "backup/zanBackupDevice.h"
#include "backup/zanDownloadProgress.h"
#include "backup/zanIniBackup.h"
#include "backup/zanRestoreFields.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicBlockCodec.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/protocol/zanLogicModels.h"
#include "devices/logic/protocol/zanLogicRecords.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanTextBytes.h"

#include <QStringTokenizer>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int LogicFileContentBytes = 54;
constexpr int LogicMemberValues = 9;
// The block count and up to 24 block numbers (a 1102 lists all its blocks).
constexpr int LogicFileListBytes = 1 + LogicBlockCount;

struct TLogicFileBlock {
    quint8 BlockNo = 0;
    std::array<quint8, LogicFileContentBytes> Content{};
    QString Remark;
    std::array<TTargetBytes, LogicGroupMemberSlots> Members{};
};

struct TLogicFileNumber {
    int LogicNo = 0;
    QString Remark;
    std::vector<TLogicFileBlock> Blocks;
};

struct TLogicFile {
    int Enable = 0;
    int From = 1;
    int To = 1;
    std::vector<TLogicFileNumber> Numbers;
};

// The numbers of the file that name places on a controller of the model, each declared once: the restore reads
// them through these, and the file's place check takes them all.
struct TLogicIniPlaces {
    TIniBackupPlace From;           // the range's logic numbers
    TIniBackupPlace To;
    TIniBackupPlace Blocks;         // a logic number's blocks, once each
    TIniBackupPlace ContentHigh;    // a block's content: its logic number, high byte first, and its block
    TIniBackupPlace ContentLow;
    TIniBackupPlace ContentBlock;
    TIniBackupPlace MemberGroup;    // a member line: its group and member
    TIniBackupPlace Member;
    // The values of a block's content the device holds within a range, groups among them.
    std::vector<TLogicBlockField> BlockFields;

    std::vector<TIniBackupPlace> All() const
    {
        return {From, To, Blocks, ContentHigh, ContentLow, ContentBlock, MemberGroup, Member};
    }
};

// The logic numbers of the range, each number's blocks (on the models that keep no list of them 1 to the count in
// order, as their backup lists them), the logic number and block each block's content names and the group and
// member each member line names (the ones its section and key name), all among those of the target's model.
TLogicIniPlaces LogicIniPlaces(quint16 deviceType)
{
    const TLogicModel& model = LogicModelOfReply(deviceType);
    const int limit = LogicBackupNumberLimit(deviceType);
    const auto first = IniPlaceNamedNumber(0);
    const auto second = IniPlaceNamedNumber(1);
    const QString content = QStringLiteral("Content");
    TIniBackupPlace blocks{.Section = LogicNumberSectionName, .Key = QStringLiteral("TotalTables"), .Piece = 1,
                           .First = 1, .Last = model.MaxBlocks, .Once = true, .CountPiece = 0};
    if (!model.ListsBlocksInPartList)
        blocks.Own = second;   // the block's position in the list
    return {.From = {.Section = LogicModuleSection, .Key = QStringLiteral("FrmNo"), .First = 1, .Last = limit},
            .To = {.Section = LogicModuleSection, .Key = QStringLiteral("ToNo"), .First = 1, .Last = limit},
            .Blocks = blocks,
            .ContentHigh = {.Section = LogicTableSectionName, .Key = content, .Piece = 0, .First = 0,
                            .Last = limit >> 8, .Own = [](const std::vector<int>& numbers) { return numbers[0] >> 8; }},
            .ContentLow = {.Section = LogicTableSectionName, .Key = content, .Piece = 1, .First = 1, .Last = limit,
                           .Own = [](const std::vector<int>& numbers) { return numbers[0] & 0xFF; }},
            .ContentBlock = {.Section = LogicTableSectionName, .Key = content, .Piece = 2, .First = 1,
                             .Last = model.MaxBlocks, .Own = second},
            .MemberGroup = {.Section = LogicGroupSectionName, .Key = LogicMemberKeyName, .Piece = 0, .First = 1,
                            .Last = model.MaxGroupNo, .Own = first},
            .Member = {.Section = LogicGroupSectionName, .Key = LogicMemberKeyName, .Piece = 1, .First = 1,
                       .Last = LogicGroupMemberSlots, .Own = second},
            .BlockFields = LogicBlockHeldFields(model)};
}

// What the device takes for a field of a block's content, naming the field and its values in the list (from 1).
QString LogicContentFieldForm(const TLogicBlockField& field)
{
    const QString form = BackupFieldForm({"", field.First, double(field.Last)});
    const QString name = field.Input ? QStringLiteral("%1 %2").arg(QLatin1String(field.Name)).arg(field.Input)
                                     : QLatin1String(field.Name);
    QString text = field.Bytes == 1 ? GetLanguageText(QStringLiteral("other"), QStringLiteral("00435"))
                                    : GetLanguageText(QStringLiteral("other"), QStringLiteral("00436"));
    return text
        .replace(QLatin1Char('#'), QString::number(field.Offset + 1))
        .replace(QLatin1Char('&'), QString::number(field.Offset + field.Bytes))
        .replace(QLatin1Char('*'), form)
        .replace(QLatin1Char('%'), name);
}

// The keys CMDNo1 to CMDNo20 of the member lines, made once: each block's group has them all.
const std::array<QString, LogicGroupMemberSlots>& LogicMemberKeys()
{
    static const std::array<QString, LogicGroupMemberSlots> keys = [] {
        std::array<QString, LogicGroupMemberSlots> made;
        for (int member = 1; member <= LogicGroupMemberSlots; ++member)
            made[std::size_t(member - 1)] = LogicMemberKey(member);
        return made;
    }();
    return keys;
}

// A member line of the group's section: exactly nine whole numbers, naming its own group and member, each value
// within what the member write sends (a time of minutes and seconds below 60, or two bytes of their own on the kinds
// that keep it so).
std::optional<TTargetBytes> ReadLogicMember(TIniBackupReader& reader, const TLogicIniPlaces& places,
                                            const QString& section, int groupNo, int memberNo)
{
    const QString& key = LogicMemberKeys()[std::size_t(memberNo - 1)];
    const QString line = reader.Text(section, key);
    if (reader.Failed())
        return std::nullopt;
    std::array<int, LogicMemberValues> v{};
    bool valid = line.count(QLatin1Char(',')) == LogicMemberValues - 1;
    std::size_t i = 0;
    for (const QStringView piece : qTokenize(line, u',')) {
        if (!valid)
            break;
        v[i] = ListInt(piece, &valid);
        valid = valid && v[i] >= 0 && (i == 0 || v[i] <= 255);
        ++i;
    }
    if (!valid) {
        reader.Reject(section, key);
        return std::nullopt;
    }
    reader.HoldPlace(places.MemberGroup, {groupNo, memberNo}, section, key, line);
    reader.HoldPlace(places.Member, {groupNo, memberNo}, section, key, line);
    if (!reader.Failed() && !LogicMemberHasTwoTimeBytes(quint8(v[2])) && v[8] >= 60)
        reader.Reject(section, key);
    if (reader.Failed())
        return std::nullopt;
    return TTargetBytes{.Kind = quint8(v[2]), .SubNetID = quint8(v[3]), .DeviceID = quint8(v[4]),
                        .First = quint8(v[5]), .Second = quint8(v[6]), .Third = quint8(v[7]),
                        .Fourth = quint8(v[8])};
}

std::optional<TLogicFileBlock> ReadLogicBlock(TIniBackupReader& reader, const TLogicIniPlaces& places, int logicNo,
                                              int blockNo)
{
    TLogicFileBlock block;
    block.BlockNo = quint8(blockNo);
    const QString section = LogicTableSection(logicNo, blockNo);
    const QString& key = places.ContentBlock.Key;
    const QString content = reader.Text(section, key);
    reader.AllBytes(section, key, content, 0, block.Content);
    // The content starts with the block's own logic number and block number; its values are held to the model
    // as a day-type backup's block is.
    for (const TIniBackupPlace* place : {&places.ContentHigh, &places.ContentLow, &places.ContentBlock})
        reader.HoldPlace(*place, {logicNo, blockNo}, section, key, content);
    if (!reader.Failed())
        if (const TLogicBlockField* field = LogicBlockFieldOutside(block.Content, places.BlockFields))
            reader.Reject(section, key, LogicContentFieldForm(*field));
    block.Remark = reader.Remark(section, QStringLiteral("Remark"));
    const int groupNo = LogicBackupGroupNo(logicNo, blockNo);
    const QString group = LogicGroupSection(groupNo);
    for (int member = 1; member <= LogicGroupMemberSlots && !reader.Failed(); ++member)
        if (const auto m = ReadLogicMember(reader, places, group, groupNo, member))
            block.Members[std::size_t(member - 1)] = *m;
    if (reader.Failed())
        return std::nullopt;
    return block;
}

std::optional<TLogicFileNumber> ReadLogicNumber(TIniBackupReader& reader, const TLogicIniPlaces& places, int logicNo)
{
    TLogicFileNumber number;
    number.LogicNo = logicNo;
    const QString section = LogicNumberSection(logicNo);
    number.Remark = reader.Remark(section, QStringLiteral("Remark"));
    const QString& key = places.Blocks.Key;
    const QString line = reader.Text(section, key);
    std::array<quint8, LogicFileListBytes> list{};
    const int count = reader.Bytes(section, key, line, 0, list);
    // The count, then as many block numbers; each a block of the target named once (a block listed twice would be
    // written twice and another never).
    if (!reader.Failed() && count < 1 + list[0])
        reader.Reject(section, key);
    const std::vector<int> blocks = reader.HoldPlaceList(places.Blocks, {logicNo}, section, key, line);
    for (const int blockNo : blocks)
        if (const std::optional<TLogicFileBlock> block = ReadLogicBlock(reader, places, logicNo, blockNo))
            number.Blocks.push_back(*block);
    if (reader.Failed())
        return std::nullopt;
    return number;
}

std::optional<TLogicFile> ReadLogicFile(const TProfileIni& ini, const TBackupDevice& target, QString& refusal)
{
    TIniBackupReader reader(ini);
    const TLogicIniPlaces places = LogicIniPlaces(target.DeviceType);
    TLogicFile file;
    file.Enable = reader.Number(LogicModuleSection, QStringLiteral("Enable"), 0, 255);
    file.From = reader.Place(places.From, {});
    file.To = reader.Place(places.To, {});
    for (int logicNo = file.From; logicNo <= file.To && !reader.Failed(); ++logicNo)
        if (const std::optional<TLogicFileNumber> number = ReadLogicNumber(reader, places, logicNo))
            file.Numbers.push_back(*number);
    if (reader.Failed()) {
        refusal = reader.Refusal();
        return std::nullopt;
    }
    return file;
}

quint16 ContentWord(const TLogicFileBlock& block, int at)
{
    return quint16(block.Content[std::size_t(at)] << 8 | block.Content[std::size_t(at) + 1]);
}

// The block in the target's own form: the head as backed up, then the inputs in the target's width.
bool WriteLogicBlock(const TBackupDevice& target, int logicNo, const TLogicFileBlock& block)
{
    const TLogicModel& model = LogicModelOfReply(target.DeviceType);
    const int inputBytes = LogicBlockWireSize(model) - LogicBlockHeadBytes;
    const QByteArray inputs(reinterpret_cast<const char*>(block.Content.data()) + LogicBlockHeadBytes, inputBytes);
    const TLogicBlockGroups groups{.GroupLoopNumber = block.Content[11],
                                   .GroupNowRunNumber = block.Content[12],
                                   .Group1 = ContentWord(block, 13),
                                   .Group2 = ContentWord(block, 15),
                                   .Group3 = ContentWord(block, 17),
                                   .Group4 = ContentWord(block, 19)};
    if (!ModifyLogicTablePart(target.SubNetID, target.DeviceID, quint16(logicNo), block.BlockNo, block.Content[3],
                              block.Content[4], ContentWord(block, 5), ContentWord(block, 7), ContentWord(block, 9),
                              inputs, target.DeviceType, groups) ||
        !ModiflyLogicTableRemark(target.SubNetID, target.DeviceID, quint16(logicNo), block.BlockNo, block.Remark))
        return false;
    const int groupNo = LogicBackupGroupNo(logicNo, block.BlockNo);
    for (int member = 1; member <= LogicGroupMemberSlots; ++member)
        if (!ModifyLogicControlledMember(target.SubNetID, target.DeviceID, quint16(groupNo), quint8(member),
                                         block.Members[std::size_t(member - 1)]))
            return false;
    return true;
}

// The block count, on the models that list their blocks with the block numbers of the file; the logic
// window's list and device type are put back afterwards.
bool WriteLogicBlockCount(const TBackupDevice& target, const TLogicFileNumber& number)
{
    const TLogicPartIndexList savedList = CurPartIndexList;
    const quint16 savedType = CurLogicDeviceType;
    CurLogicDeviceType = target.DeviceType;
    CurPartIndexList.fill(0);
    CurPartIndexList[0] = quint8(number.Blocks.size());
    for (std::size_t k = 0; k < number.Blocks.size() && k + 1 < CurPartIndexList.size(); ++k)
        CurPartIndexList[k + 1] = number.Blocks[k].BlockNo;
    const bool written =
        ModifyLogicTableSize(target.SubNetID, target.DeviceID, quint16(number.LogicNo), quint8(number.Blocks.size()));
    CurPartIndexList = savedList;
    CurLogicDeviceType = savedType;
    return written;
}

bool WriteLogicFile(const TLogicFile& file, const TBackupDevice& target)
{
    // The logic replies are taken from the device written to only.
    CurSubNetID = target.SubNetID;
    CurDeviceID = target.DeviceID;
    if (!ModifyLogicDeviceEnable(target.SubNetID, target.DeviceID, 1, quint8(file.Enable)))
        return false;
    for (const TLogicFileNumber& number : file.Numbers) {
        if (target.Cancelled() ||
            !ModifyLogicNORemark(target.SubNetID, target.DeviceID, quint16(number.LogicNo), number.Remark) ||
            !WriteLogicBlockCount(target, number))
            return false;
        for (const TLogicFileBlock& block : number.Blocks)
            if (target.Cancelled() || !WriteLogicBlock(target, number.LogicNo, block))
                return false;
        StepRestoreProgress(RestoreWindowCaller, 100 / (file.To - file.From + 1));
    }
    return true;
}

std::optional<TIniRestoreWrites> PlanLogicRestore(const TProfileIni& ini, const TBackupDevice& target,
                                                  QString& refusal)
{
    std::optional<TLogicFile> file = ReadLogicFile(ini, target, refusal);
    if (!file)
        return std::nullopt;
    auto shared = std::make_shared<const TLogicFile>(std::move(*file));
    return [shared](const TBackupDevice& device) { return WriteLogicFile(*shared, device); };
}

} // namespace

void RegisterLogicIniBackup()
{
    RegisterIniBackupHandler({51}, {.WriteBackup = BackupLogicToIni,
                                    .Plan = PlanLogicRestore,
                                    .RangeLimit = LogicBackupNumberLimit,
                                    .Places = [](quint16 type) { return LogicIniPlaces(type).All(); }});
}
