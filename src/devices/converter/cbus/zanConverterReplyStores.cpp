/*
 * Copies accepted converter answers into the shared command, trigger, remark and object tables.
 * Each store checks the command number, and the object number where there is one, against the
 * limits of the sending type, then the length, and only then writes and sets the entry's updated
 * flag. The public functions mostly pair a table with its limit and leave the work to the
 * templates. They expect a caller that has already matched the answer to its read and checked that
 * the numbers are present. A result of false means that the answer was not taken.
 */
#include "devices/converter/cbus/zanConverterReplyStores.h"

#include "comm/frames/zanFrame.h"
#include "devices/converter/cbus/zanConverterTypes.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "foundation/catalogue/zanTargetRunTime.h"
#include "foundation/text/zanConvert.h"

#include <array>

namespace {

constexpr int CommandRemarkBytes = 20;
constexpr quint8 UnknownKind = 87;
constexpr quint8 LastCBusKind = 102;
constexpr quint8 UniversalSwitchKind = 88;
constexpr quint8 LastAttribute = 2;
constexpr quint8 LastDelayCode = 8;
// A fixed place in the payload, whatever the length of the string in the answer.
constexpr int ReplyByte19At = 19;

// Payload bytes of the answers: status, command, object, then the item.
constexpr int CommandAt = 1;
constexpr int ObjectAt = 2;

// Does no length check; callers must make sure first that the byte is there.
quint8 ReplyByte(const TFrameView& f, int i)
{
    return f.Payload(i);
}

// The command number of the answer, when it lies in the table of the sender's type; else 0.
int CommandIn(const TFrameView& f, TConverterTable table)
{
    const int command = ReplyByte(f, CommandAt);
    // 0 can serve as "no command" because entries count from 1. A type whose last command is 0
    // gets 0 for every number.
    return command >= 1 && command <= LastConverterCommand(f.SourceDeviceType(), table) ? command : 0;
}

// The object number of the answer, when it lies in the sender's objects of a command; else 0.
int ObjectIn(const TFrameView& f)
{
    const int object = ReplyByte(f, ObjectAt);
    // Numbered from 1 like the commands, so 0 is free to mean "no object".
    return object >= 1 && object <= ConverterObjectsPerCommand(f.SourceDeviceType()) ? object : 0;
}

// The 20 remark bytes from payload byte 2 on; the caller has checked that the frame carries them.
QString RemarkOf(const TFrameView& f)
{
    std::array<quint8, CommandRemarkBytes> bytes{};
    for (int i = 0; i < CommandRemarkBytes; ++i)
        bytes[std::size_t(i)] = ReplyByte(f, 2 + i);
    return GetBufferRemark(bytes, 0, CommandRemarkBytes);
}

// Payload bytes `first` on into the string, as many as it holds (none when it was never sized for a read).
bool CopyString(const TFrameView& f, int first, TConverterString& text)
{
    // The array's size sets the length, not the answer. A 12-byte array filled from byte 3 needs
    // payload byte 14; a shorter answer is refused before anything is overwritten.
    if (!f.HasPayload(first + int(text.size()) - 1))
        return false;
    for (std::size_t j = 0; j < text.size(); ++j)
        text[j] = ReplyByte(f, first + int(j));
    return true;
}

template <std::size_t N>
bool StoreCBusCommand(const TFrameView& f, TArray1<TCBUS, N>& commands, TConverterTable table)
{
    const int n = CommandIn(f, table);
    if (n == 0 || !f.HasPayload(2))
        return false;
    TCBUS& command = commands[std::size_t(n)];
    // Comes before the other fields, so an answer too short for the string leaves the whole entry
    // as it was.
    if (!CopyString(f, 3, command.Command))
        return false;
    command.CmdNo = quint8(n);
    // Reduces the flag to 1 or 0: an answer of 255 is stored as 0.
    command.Valid = ReplyByte(f, 2) == 1 ? 1 : 0;
    command.IsHadUpdated = 1;
    return true;
}

template <std::size_t N>
bool StoreTrigger(const TFrameView& f, TArray1<TRs232To485, N>& commands, TConverterTable table)
{
    const int n = CommandIn(f, table);
    if (n == 0 || !f.HasPayload(4))
        return false;
    TRs232To485& command = commands[std::size_t(n)];
    // Any trigger kind but 88 becomes 0, so 85 is stored as 0 while its two parameters are still
    // kept.
    command.DecKind = ReplyByte(f, 2) == UniversalSwitchKind ? UniversalSwitchKind : 0;
    command.Par1 = ReplyByte(f, 3);
    command.Par2 = ReplyByte(f, 4);
    command.IsHadUpdated = 1;
    return true;
}

// The remark into entry n of the table; the remark field and its flag are named alike in every record.
template <typename TTable>
bool StoreRemark(const TFrameView& f, TTable& commands, TConverterTable table)
{
    const int n = CommandIn(f, table);
    // The remark fills payload bytes 2 to 21, so byte 21 must exist before RemarkOf reads them.
    if (n == 0 || !f.HasPayload(1 + CommandRemarkBytes))
        return false;
    commands[std::size_t(n)].Remark = RemarkOf(f);
    commands[std::size_t(n)].IsHadUpdatedRemark = 1;
    return true;
}

// The object's fields; `cbus` applies the C-BUS rules for the kind and the run time. False, with the object
// untouched, for a run time no object holds.
bool FillObject(const TFrameView& f, int m, bool cbus, TSumSungObject& stored)
{
    // Worked on as a copy and written back at the end, because the run time can still be rejected
    // after the other fields are set.
    TSumSungObject object = stored;
    const quint8 kind = ReplyByte(f, 3);
    object.ObjNo = quint8(m);
    // Kind 103 becomes 0 under the C-BUS rules but stays 103 for a Samsung object; 87 becomes 0
    // for both.
    object.Kind = kind == UnknownKind || (cbus && kind > LastCBusKind) ? 0 : kind;
    object.SubNetID = ReplyByte(f, 4);
    object.DeviceID = ReplyByte(f, 5);
    object.Param1 = ReplyByte(f, 6);
    object.Param2 = ReplyByte(f, 7);
    // For these two kinds the first run-time byte is a plain value, not the high half of a time,
    // and the second byte is not used.
    if (cbus && (object.Kind == 93 || object.Kind == 96)) {
        object.RunTimeMinute = ReplyByte(f, 8);
        object.RunTimeSecond = 0;
    } else {
        // High byte first: bytes 1 and 44 make 300 seconds.
        const std::optional<TTargetRunTime> runTime = TargetRunTimeOfSeconds(ReplyByte(f, 8) * 256 + ReplyByte(f, 9));
        if (!runTime)
            return false;
        object.RunTimeMinute = runTime->Minutes;
        object.RunTimeSecond = runTime->Seconds;
    }
    object.IsHadUpdated = 1;
    stored = object;
    return true;
}

template <std::size_t N>
bool StoreCBusObject(const TFrameView& f, TArray1<TCBUS, N>& commands, TConverterTable table)
{
    const int n = CommandIn(f, table);
    const int m = ObjectIn(f);
    // Byte 9 is the low half of the run time, the last byte FillObject reads.
    if (n == 0 || m == 0 || !f.HasPayload(9))
        return false;
    return FillObject(f, m, true, commands[std::size_t(n)].Objects[std::size_t(m)]);
}

template <std::size_t N>
bool StoreString(const TFrameView& f, TArray1<TRs232To485, N>& commands, TConverterTable table)
{
    const int n = CommandIn(f, table);
    const int m = ObjectIn(f);
    // Byte 19 is needed even when the string is short; CopyString makes its own check for a string
    // that reaches further.
    if (n == 0 || m == 0 || !f.HasPayload(ReplyByte19At))
        return false;
    TRs232Obj& string = commands[std::size_t(n)].Objects[std::size_t(m)];
    if (!CopyString(f, 4, string.Data))
        return false;
    // Codes 0 to 8 are kept and 9 becomes 0.
    string.RsTime = ReplyByte(f, 3) > LastDelayCode ? 0 : ReplyByte(f, 3);
    // The string starts at byte 4, so in an array of 16 bytes or more this same byte is also
    // stored as string byte 15.
    string.ReplyByte19 = ReplyByte(f, ReplyByte19At);
    string.IsHadUpdated = 1;
    return true;
}

} // namespace

bool StoreSamsungCommand(const TFrameView& f)
{
    const int n = CommandIn(f, TConverterTable::SamsungCommands);
    // Byte 6, the mode, is the last one read below.
    if (n == 0 || !f.HasPayload(6))
        return false;
    TSumSungCommand& command = SumSungCommands[std::size_t(n)];
    command.CmdNo = quint8(n);
    // Attributes 0 to 2 are kept; 3 becomes 0.
    command.Attribute = ReplyByte(f, 2) > LastAttribute ? 0 : ReplyByte(f, 2);
    command.Value1 = ReplyByte(f, 3);
    command.Value2 = ReplyByte(f, 4);
    command.Value3 = ReplyByte(f, 5);
    command.Mode = ReplyByte(f, 6);
    command.IsHadUpdated = 1;
    return true;
}

bool StoreRs232ToBusCommand(const TFrameView& f)
{
    // The table and the TConverterTable value must belong together: the value sets the range
    // check, the table is what gets indexed. The same holds for the other pairs below.
    return StoreCBusCommand(f, CBUSTable, TConverterTable::Rs232ToBus);
}

bool StoreRs485ToBusCommand(const TFrameView& f)
{
    return StoreCBusCommand(f, CBUSTable2, TConverterTable::Rs485ToBus);
}

bool StoreBusToRs232Trigger(const TFrameView& f)
{
    return StoreTrigger(f, Rs232To485Table, TConverterTable::BusToRs232);
}

bool StoreBusToRs485Trigger(const TFrameView& f)
{
    return StoreTrigger(f, Rs232To485Table2, TConverterTable::BusToRs485);
}

bool StoreCommandRemark(const TFrameView& f)
{
    // One function serves two reply codes, so the sender's type, not the code, chooses the table.
    const quint16 type = f.SourceDeviceType();
    if (type == SamsungConverterType)
        return StoreRemark(f, SumSungCommands, TConverterTable::SamsungCommands);
    if (IsCBusConverterType(type))
        return StoreRemark(f, CBUSTable, TConverterTable::Rs232ToBus);
    // Another type has no such table: the answer still ends the read.
    return f.HasPayload(1 + CommandRemarkBytes);
}

bool StoreRs485ToBusRemark(const TFrameView& f)
{
    // The RS485 commands themselves are in CBUSTable2, so a command and its remark are found in
    // two tables under the same number.
    return StoreRemark(f, SumSungCommands2, TConverterTable::Rs485ToBus);
}

bool StoreBusToRs232Remark(const TFrameView& f)
{
    return StoreRemark(f, Rs232To485Table, TConverterTable::BusToRs232);
}

bool StoreBusToRs485Remark(const TFrameView& f)
{
    return StoreRemark(f, Rs232To485Table2, TConverterTable::BusToRs485);
}

bool StoreSamsungObject(const TFrameView& f)
{
    const int n = CommandIn(f, TConverterTable::SamsungCommands);
    const int m = ObjectIn(f);
    if (n == 0 || m == 0 || !f.HasPayload(9))
        return false;
    // With false the C-BUS rules are off: the run time is read as seconds for every kind, 93 and
    // 96 included.
    return FillObject(f, m, false, SumSungCommands[std::size_t(n)].Objects[std::size_t(m)]);
}

bool StoreRs232ToBusObject(const TFrameView& f)
{
    return StoreCBusObject(f, CBUSTable, TConverterTable::Rs232ToBus);
}

bool StoreRs485ToBusObject(const TFrameView& f)
{
    return StoreCBusObject(f, CBUSTable2, TConverterTable::Rs485ToBus);
}

bool StoreBusToRs232String(const TFrameView& f)
{
    return StoreString(f, Rs232To485Table, TConverterTable::BusToRs232);
}

bool StoreBusToRs485String(const TFrameView& f)
{
    return StoreString(f, Rs232To485Table2, TConverterTable::BusToRs485);
}
