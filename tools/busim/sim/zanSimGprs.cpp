/*
 * Answers the module's reads and writes from records of fixed size in the device's memory, each
 * under its own name. Rule wraps every handler: it strips the framing of long requests and sets
 * the reply code. KeptRead and KeptWrite serve the plain records, while groups and report parts
 * have handlers of their own because their index is part of the record's name. Handlers check
 * length and index before they look at RefuseWrites, so a malformed write gets no answer even
 * while the module refuses.
 */
#include "tools/busim/sim/zanSimGprs.h"

#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimRuleMakers.h"

#include <functional>
#include <optional>

namespace {

// Indexes count from 0, so groups run from 0 to 98, reports from 0 to 23 and parts from 0 to 2.
constexpr int Groups = 99;
constexpr int Reports = 24;
constexpr int Parts = 3;
constexpr int GroupBytes = 871;
constexpr int PartBytes = 598;

const QByteArray Slot = QByteArrayLiteral("gprs");

// Returns the record itself, not a copy, and creates it as zeros at first use. A record's readers
// and writers must pass the same size: another one would pad or cut what is kept.
QByteArray& Kept(TSimDevice& d, const QByteArray& name, int size)
{
    QByteArray& kept = d.Memory[Slot + name];
    if (kept.size() != size)
        kept = kept.leftJustified(size, '\0', true);
    return kept;
}

// The data of a request: after the two count bytes of a long frame, as far as the count goes.
QByteArray DataOf(const TFrameView& frame)
{
    const QByteArray payload = PayloadOf(frame);
    // If the count exceeds what arrived, mid stops at the end of the payload, so the handlers'
    // size checks see the true length.
    return frame.IsLong() ? payload.mid(2, frame.WordAt(9)) : payload;
}

// The handler gets only the data, never the frame. The long reply flag concerns the answer alone;
// long requests are recognised by the frame itself.
TSimRule Rule(quint16 request, bool longReply, TSimPayloadBuild build)
{
    TSimRule rule{.Request = request,
                  .Reply = quint16(request + 1),
                  .Build = [build](TSimDevice& d, const TFrameView& frame) { return build(d, DataOf(frame)); }};
    rule.LongReply = longReply;
    return rule;
}

// A write of a whole record kept under `name`: [F8], or [F5] while the module refuses.
TSimRule KeptWrite(quint16 op, const QByteArray& name, int size)
{
    return Rule(op, false, [=](TSimDevice& d, const QByteArray& data) -> std::optional<QByteArray> {
        if (data.size() < size)
            return std::nullopt;
        if (d.RefuseWrites)
            return BytesOf({SimRefused});
        // Bytes beyond the record are dropped, which keeps it at the size its read expects.
        Kept(d, name, size) = data.left(size);
        return BytesOf({SimDone});
    });
}

TSimRule KeptRead(quint16 op, const QByteArray& name, int size, bool longReply)
{
    return Rule(op, longReply, [=](TSimDevice& d, const QByteArray&) -> std::optional<QByteArray> {
        return Kept(d, name, size);
    });
}

// The index is appended as a raw byte, which gives each group a record of its own.
QByteArray GroupName(quint8 group)
{
    return QByteArrayLiteral("group") + char(group);
}

// Report and part take one byte each, so no two pairs share a name.
QByteArray ReportName(quint8 report, quint8 part)
{
    return QByteArrayLiteral("report") + char(report) + char(part);
}

std::vector<TSimRule> GprsRules()
{
    return {
        Rule(0xC017, true,
             [](TSimDevice& d, const QByteArray& data) -> std::optional<QByteArray> {
                 if (data.isEmpty() || quint8(data[0]) >= Groups)
                     return std::nullopt;
                 // A copy, so that setting the index below does not change the kept record.
                 QByteArray record = Kept(d, GroupName(quint8(data[0])), GroupBytes);
                 // An unwritten group is all zeros; this makes it still answer with its own
                 // number.
                 record[0] = data[0];
                 return record;
             }),
        Rule(0xC019, false,
             [](TSimDevice& d, const QByteArray& data) -> std::optional<QByteArray> {
                 if (data.size() < GroupBytes || quint8(data[0]) >= Groups)
                     return std::nullopt;
                 if (d.RefuseWrites)
                     return BytesOf({SimRefused});
                 // The index byte is kept as part of the 871 bytes, unlike the report parts, which
                 // are kept without theirs.
                 Kept(d, GroupName(quint8(data[0])), GroupBytes) = data.left(GroupBytes);
                 return BytesOf({SimDone});
             }),
        Rule(0xC01B, false,
             [](TSimDevice& d, const QByteArray&) -> std::optional<QByteArray> {
                 // Nothing is kept for this request; only the confirmation or refusal is sent.
                 return BytesOf({d.RefuseWrites ? SimRefused : SimDone});
             }),
        KeptRead(0xC01D, "simple-control", 438, true),
        KeptWrite(0xC020, "simple-control", 438),
        KeptRead(0xC022, "simple-query", 448, true),
        KeptWrite(0xC024, "simple-query", 448),
        KeptWrite(0xC040, "centre", 16),
        KeptWrite(0xC04C, "clock", 7),
        Rule(0xC04E, false,
             [](TSimDevice& d, const QByteArray&) -> std::optional<QByteArray> {
                 // Centre (16), a byte not read, then the clock as written.
                 return Kept(d, "centre", 16) + char(0) + Kept(d, "clock", 7);
             }),
        Rule(0xC060, true,
             [](TSimDevice& d, const QByteArray& data) -> std::optional<QByteArray> {
                 if (data.size() < 2 || quint8(data[0]) >= Reports || quint8(data[1]) >= Parts)
                     return std::nullopt;
                 // The two index bytes go in front of the 598 kept ones, 600 bytes in all.
                 return data.left(2) + Kept(d, ReportName(quint8(data[0]), quint8(data[1])), PartBytes);
             }),
        Rule(0xC062, false,
             [](TSimDevice& d, const QByteArray& data) -> std::optional<QByteArray> {
                 // Two index bytes and a whole part, so at least 600 bytes.
                 if (data.size() < 2 + PartBytes || quint8(data[0]) >= Reports || quint8(data[1]) >= Parts)
                     return std::nullopt;
                 if (d.RefuseWrites)
                     return data.left(2) + char(SimRefused);
                 // The index bytes are left out here, because the read puts them in front again.
                 Kept(d, ReportName(quint8(data[0]), quint8(data[1])), PartBytes) = data.mid(2, PartBytes);
                 return data.left(2) + char(SimDone);
             }),
        KeptRead(0xC064, "transfer", 720, true),
        KeptWrite(0xC066, "transfer", 720),
        KeptRead(0xC06C, "temporary", 798, true),
        KeptWrite(0xC06E, "temporary", 798),
        KeptRead(0xC072, "area", 6, false),
        KeptWrite(0xC074, "area", 6),
        KeptRead(0xC084, "flags", 1, false),
        Rule(0xC086, false,
             [](TSimDevice& d, const QByteArray& data) -> std::optional<QByteArray> {
                 // Two bytes are required, though only the first is kept.
                 if (data.size() < 2)
                     return std::nullopt;
                 if (d.RefuseWrites)
                     return BytesOf({SimRefused});
                 Kept(d, "flags", 1) = data.left(1);
                 return BytesOf({SimDone});
             }),
    };
}

} // namespace

void RegisterSimGprsKinds()
{
    RegisterSimDeviceKind({SimGprsType}, GprsRules());
}

// Call RegisterSimGprsKinds first: a device gets the rules registered for its type when it is
// created. The clock is stored directly, under the name and size that the clock write uses.
void AddSimDemoGprs(TSimBus& bus)
{
    TSimDevice& module =
        bus.AddDevice(1, 112, SimGprsType, QByteArrayLiteral("Gateway GPRS"), QByteArray::fromHex("5A56000000007001"));
    // Its clock runs, as a module's on a bus does: Saturday 12 December 2026, 08:30:00 (year - 2000, month, day,
    // day of the week from 1 = Sunday, hour, minute, second).
    Kept(module, "clock", 7) = QByteArray::fromHex("1a0c0c07081e00");
}
