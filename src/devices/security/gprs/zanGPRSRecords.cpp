/*
 * Translates between the editor's structures and the byte records exchanged with the module, by
 * fixed offsets. Each encoder starts from a record of full size with a uniform filler and writes
 * its fields over it; the matching decoder reads the same offsets, so the two must be changed
 * together. The order of remark and number, the entry width and the treatment of empty entries
 * differ from record to record.
 */
#include "devices/security/gprs/zanGPRSRecords.h"

#include "devices/security/gprs/zanGPRSFields.h"

namespace {

constexpr quint8 FlagOn = 0x11;
constexpr quint8 FlagOff = 0x10;

std::span<quint8> Bytes(QByteArray& record)
{
    // The span points into the array's own storage, so the array must not be resized or destroyed
    // while the span is in use.
    return {reinterpret_cast<quint8*>(record.data()), std::size_t(record.size())};
}

// A byte past the end of a short record reads as 0, which is not `FlagOn`, so missing switches
// come out as off.
quint8 ByteAt(std::span<const quint8> record, int i)
{
    return std::size_t(i) < record.size() ? record[std::size_t(i)] : 0;
}

// Lets the encoders take lists of any length: missing entries are written as empty, and those
// beyond the record's count are never asked for.
const TPhoneInfo& EntryOr(const std::vector<TPhoneInfo>& entries, std::size_t i)
{
    static const TPhoneInfo none;
    return i < entries.size() ? entries[i] : none;
}

std::vector<TPhoneInfo> DecodeSimplePhonesAt(std::span<const quint8> block)
{
    std::vector<TPhoneInfo> phones(GPRSSimplePhones);
    for (int p = 0; p < GPRSSimplePhones; ++p)
        phones[std::size_t(p)] = {ReadGPRSNumber(block, 20 + 36 * p), ReadGPRSRemark(block, 36 * p)};
    return phones;
}

// Each phone takes 36 bytes, remark then number: phone 2 has its remark at 72 and its number at
// 92. Twelve phones end at 432, and the caller fills the zeros from there on.
QByteArray SimplePhonesBlock(const std::vector<TPhoneInfo>& phones, int size)
{
    QByteArray block(size, '\0');
    for (std::size_t p = 0; p < std::size_t(GPRSSimplePhones); ++p) {
        const TPhoneInfo& phone = EntryOr(phones, p);
        WriteGPRSRemark(phone.Remark, Bytes(block), 36 * int(p));
        // An empty number keeps its zeros here instead of becoming a run of 0x45; both read back
        // as empty.
        if (!phone.Number.isEmpty())
            WriteGPRSNumber(phone.Number, Bytes(block), 20 + 36 * int(p));
    }
    return block;
}

} // namespace

// Byte 0, the group's index, is not kept in the result, which is why the encoder takes it as a
// parameter.
TPhoneGroup DecodePhoneGroup(std::span<const quint8> d)
{
    TPhoneGroup group;
    group.Remark = ReadGPRSRemark(d, 1);
    group.SMSText = ReadGPRSUnicode(d, 21, 30);
    for (int s = 0; s < GPRSGroupPhones; ++s)
        group.Phones[std::size_t(s)] = {ReadGPRSNumber(d, 73 + 36 * s), ReadGPRSRemark(d, 53 + 36 * s)};
    for (int t = 0; t < GPRSGroupTargets; ++t) {
        auto& target = group.Targets[std::size_t(t)];
        // The eight target bytes are rotated: the last one in the record, the valid mark, becomes
        // element 0. For target 1 `at` is 493, so byte 500 goes to element 0 and bytes 493 to 499
        // to elements 1 to 7.
        const int at = 485 + 8 * t;
        target[0] = ByteAt(d, at + 7);
        for (int i = 0; i < 7; ++i)
            target[std::size_t(i + 1)] = ByteAt(d, at + i);
    }
    group.Verify = ByteAt(d, 869) == FlagOn;
    group.Feedback = ByteAt(d, 870) == FlagOn;
    return group;
}

QByteArray EncodePhoneGroup(quint8 groupIndex, const TPhoneGroup& group)
{
    QByteArray record(GPRSGroupRecordSize, '\0');
    const std::span<quint8> d = Bytes(record);
    d[0] = groupIndex;
    WriteGPRSRemark(group.Remark, d, 1);
    WriteGPRSUnicode(group.SMSText, d, 21, 30);
    for (int s = 0; s < GPRSGroupPhones; ++s) {
        WriteGPRSRemark(group.Phones[std::size_t(s)].Remark, d, 53 + 36 * s);
        WriteGPRSNumber(group.Phones[std::size_t(s)].Number, d, 73 + 36 * s);
    }
    for (int t = 0; t < GPRSGroupTargets; ++t) {
        const auto& target = group.Targets[std::size_t(t)];
        const int at = 485 + 8 * t;
        for (int i = 0; i < 7; ++i)
            d[std::size_t(at + i)] = target[std::size_t(i + 1)];
        // Decoding keeps this byte as received, but writing allows two values: whatever is not
        // `GPRSValidByte` goes out as not valid.
        d[std::size_t(at + 7)] = target[0] == GPRSValidByte ? GPRSValidByte : GPRSNotValidByte;
    }
    d[869] = group.Verify ? FlagOn : FlagOff;
    d[870] = group.Feedback ? FlagOn : FlagOff;
    return record;
}

TphoneReport DecodePhoneReport(std::span<const quint8> r)
{
    TphoneReport report;
    report.Remark = ReadGPRSRemark(r, 0);
    for (int e = 0; e < GPRSReportEntries; ++e) {
        // An entry is 177 bytes: remark 20, number 16, text 140 and send mark 1. Entry 1 thus
        // starts at 201, right after entry 0's mark at 200. The initialiser lists remark before
        // number, the opposite of `TPhoneInfo`.
        const int at = 177 * e;
        report.Entries[std::size_t(e)] = {ReadGPRSRemark(r, 24 + at), ReadGPRSNumber(r, 44 + at),
                                          ReadGPRSUnicode(r, 60 + at, 140), ByteAt(r, 200 + at) == GPRSValidByte};
    }
    return report;
}

QByteArray EncodePhoneReport(const TphoneReport& report)
{
    QByteArray record(GPRSReportRecordSize, '\0');
    const std::span<quint8> r = Bytes(record);
    WriteGPRSRemark(report.Remark, r, 0);
    for (int e = 0; e < GPRSReportEntries; ++e) {
        const TSMSReprot& entry = report.Entries[std::size_t(e)];
        const int at = 177 * e;
        WriteGPRSRemark(entry.Remark, r, 24 + at);
        WriteGPRSNumber(entry.Number, r, 44 + at);
        WriteGPRSUnicode(entry.SMSText, r, 60 + at, 140);
        r[std::size_t(200 + at)] = entry.Send ? GPRSValidByte : GPRSNotValidByte;
    }
    return record;
}

std::vector<TPhoneInfo> DecodeSimplePhones(std::span<const quint8> block)
{
    return DecodeSimplePhonesAt(block);
}

// The six characters follow the phones at 432 to 437, one byte each, in the order the caller
// gives.
QByteArray EncodeSimpleControl(const std::vector<TPhoneInfo>& phones, const std::array<char, 6>& firstChars)
{
    QByteArray block = SimplePhonesBlock(phones, GPRSSimpleControlSize);
    for (int i = 0; i < 6; ++i)
        block[432 + i] = firstChars[std::size_t(i)];
    return block;
}

QByteArray EncodeSimpleQuery(const std::vector<TPhoneInfo>& phones, const std::array<QString, 4>& words)
{
    QByteArray block = SimplePhonesBlock(phones, GPRSSimpleQuerySize);
    // Each word has 4 bytes, that is two UTF-16 units; longer words are cut. The last one starts
    // at 444 and ends the 448-byte block.
    for (int i = 0; i < 4; ++i)
        WriteGPRSUnicode(words[std::size_t(i)], Bytes(block), 432 + 4 * i, 4);
    return block;
}

// Meant for the query form only: in a control block the same offsets hold single-byte characters,
// which would be paired into wrong units.
std::array<QString, 4> DecodeSimpleQueryWords(std::span<const quint8> block)
{
    std::array<QString, 4> words;
    for (int i = 0; i < 4; ++i)
        words[std::size_t(i)] = ReadGPRSUnicode(block, 432 + 4 * i, 4);
    return words;
}

std::vector<TPhoneInfo> DecodeTransferNumbers(std::span<const quint8> list)
{
    std::vector<TPhoneInfo> entries(GPRSTransferEntries);
    // Here the number comes first and the remark 16 bytes later, the reverse of the simple and
    // temporary lists.
    for (int e = 0; e < GPRSTransferEntries; ++e)
        entries[std::size_t(e)] = {ReadGPRSNumber(list, 36 * e), ReadGPRSRemark(list, 16 + 36 * e)};
    return entries;
}

QByteArray EncodeTransferNumbers(const std::vector<TPhoneInfo>& entries)
{
    // Unset fields stay 0xFF, number and remark independently of each other. A remark that is set
    // is padded with blanks, so "AB" gives two letters and 18 times 0x20.
    QByteArray list(GPRSTransferListSize, char(0xFF));
    for (std::size_t e = 0; e < std::size_t(GPRSTransferEntries); ++e) {
        const TPhoneInfo& entry = EntryOr(entries, e);
        if (!entry.Remark.isEmpty())
            WriteGPRSRemark(entry.Remark, Bytes(list), 16 + 36 * int(e), 20, 0x20);
        if (!entry.Number.isEmpty())
            WriteGPRSNumber(entry.Number, Bytes(list), 36 * int(e));
    }
    return list;
}

std::vector<TPhoneInfo> DecodeTempNumbers(std::span<const quint8> list)
{
    std::vector<TPhoneInfo> entries(GPRSTempEntries);
    // Entries are 38 bytes apart though remark and number use 36; the encoder leaves the last two
    // zero. Entry 1 has its remark at 38 and its number at 58.
    for (int e = 0; e < GPRSTempEntries; ++e)
        entries[std::size_t(e)] = {ReadGPRSNumber(list, 20 + 38 * e), ReadGPRSRemark(list, 38 * e)};
    return entries;
}

QByteArray EncodeTempNumbers(const std::vector<TPhoneInfo>& entries)
{
    QByteArray list(GPRSTempListSize, '\0');
    for (std::size_t e = 0; e < std::size_t(GPRSTempEntries); ++e) {
        const TPhoneInfo& entry = EntryOr(entries, e);
        WriteGPRSRemark(entry.Remark, Bytes(list), 38 * int(e));
        // The manager's number is written even when empty, giving sixteen 0x45 bytes, while an
        // empty number in a later entry stays zero.
        if (e == 0 || !entry.Number.isEmpty())
            WriteGPRSNumber(entry.Number, Bytes(list), 20 + 38 * int(e));
    }
    return list;
}
