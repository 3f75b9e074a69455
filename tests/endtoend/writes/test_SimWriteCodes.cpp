// The write codes the families name (registered as the program's start-up registers them), held against what the
// simulated devices of every kind do with each request they know: a request a device stores (a write rule, or one
// that changes what it keeps) or refuses when it refuses writes is a registered write; one the devices only read with
// (a read rule, or an answer with data that changes nothing) is not. A code that one kind writes and another reads is
// a conflict its reading request settles by saying so itself; the conflicts are exactly those known.

#include "app/families/zanFamilies.h"
#include "comm/requests/zanRequestKind.h"
#include "tests/endtoend/writes/SimWriteEvidence.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimDemo.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace test_SimWriteCodes {

namespace {

using sim_write_evidence::CodeText;
using sim_write_evidence::EvidenceOf;
using sim_write_evidence::TEvidence;

// What the devices of each kind do with each code.
struct TCodeUse {
    std::set<quint16> Writing;   // device types
    std::set<quint16> Reading;
};

// A request of the PC (1/254) to the device at 1/10, from its length byte on: an ordinary frame, or a long one with
// the count of its payload in front.
QByteArray ProbeFrame(quint16 op, const QByteArray& payload, bool isLong)
{
    QByteArray bytes = payload;
    if (isLong)
        bytes.prepend(char(payload.size() & 0xFF)).prepend(char(payload.size() >> 8));
    return BuildFrameFrom({1, 254, 0xFFFE}, reinterpret_cast<const quint8*>(bytes.constData()), int(bytes.size()), op,
                          1, 10, isLong)
        .mid(2);
}

// What a fresh device of the kind does with the request of a rule built from code, its payload of every length a
// rule may ask for (item 1 or 2 of every list) in an ordinary and in a long frame: it wrote with one of them, it read
// with one.
struct TProbed {
    bool Writes = false;
    bool Reads = false;
};
TProbed Probed(const TSimDevice& fresh, quint16 op)
{
    TProbed probed;
    for (const bool isLong : {false, true})
        for (const char item : {'\1', '\2'})
            for (const int length : {0, 1, 2, 4, 8, 24, 64, 160}) {
                const QByteArray frame = ProbeFrame(op, QByteArray(length, item), isLong);
                const TFrameView request(frame);
                TSimDevice device = fresh;
                const std::optional<TSimAnswer> answer = device.Answer(request);
                const TEvidence evidence = EvidenceOf(fresh, request, answer, device);
                probed.Writes |= evidence == TEvidence::Writes;
                probed.Reads |= evidence == TEvidence::Reads;
            }
    return probed;
}

// Every code of every kind the simulator registers, by what its devices do with it.
std::map<quint16, TCodeUse> FindCodeUses()
{
    RegisterEverySimKind();
    std::map<quint16, TCodeUse> uses;
    for (const quint16 type : SimRegisteredDeviceTypes()) {
        const TSimDevice fresh(1, 10, type);
        for (const quint16 op : fresh.RuleCodes()) {
            const TSimRule& rule = *fresh.RuleFor(op);
            TProbed probed;
            if (rule.Build || rule.BuildAnswer || rule.Kind == TSimRuleKind::Answer)
                probed = Probed(fresh, op);
            else
                probed = {.Writes = rule.Kind == TSimRuleKind::Write, .Reads = rule.Kind == TSimRuleKind::Read};
            if (probed.Writes)
                uses[op].Writing.insert(type);
            if (probed.Reads)
                uses[op].Reading.insert(type);
        }
    }
    return uses;
}

const std::map<quint16, TCodeUse>& CodeUses()
{
    static const std::map<quint16, TCodeUse> uses = FindCodeUses();
    return uses;
}

// The device types, the first few of them.
QString Types(const std::set<quint16>& types)
{
    constexpr int Shown = 8;
    QStringList listed;
    for (const quint16 type : types)
        if (listed.size() < Shown)
            listed << QString::number(type);
    if (types.size() > Shown)
        listed << QStringLiteral("and %1 more").arg(types.size() - Shown);
    return listed.join(QLatin1Char(' '));
}

// The families registered as the program's start-up registers them: their write codes with them.
class SimWriteCodes : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterAllFamilies(); }
};

// Every code a device of some kind stores, or refuses when it refuses writes, is a registered write; a code the
// devices only read with (a read rule, or an answer with data that changed nothing) is not.
TEST_F(SimWriteCodes, WhatADeviceWritesIsARegisteredWriteAndWhatItOnlyReadsIsNot)
{
    QStringList faults;
    int writes = 0;
    int reads = 0;
    for (const auto& [op, use] : CodeUses()) {
        if (!use.Writing.empty()) {
            ++writes;
            if (!IsWriteOperation(op))
                faults << CodeText(op) + QLatin1String(" is written by types ") + Types(use.Writing)
                              + QLatin1String(" but no family names it a write");
        }
        const bool onlyReads = use.Writing.empty() && !use.Reading.empty();
        if (onlyReads) {
            ++reads;
            if (IsWriteOperation(op))
                faults << CodeText(op) + QLatin1String(" only reads on types ") + Types(use.Reading)
                              + QLatin1String(" but is named a write");
        }
    }
    EXPECT_GT(writes, 300) << "the simulator's writes were found";
    EXPECT_GT(reads, 300) << "the simulator's reads were found";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The codes that one kind of device writes with and another reads with (or one kind reads and writes with, told
// apart by the payload): each is registered a write, and its reading requests say they read.
TEST_F(SimWriteCodes, ACodeThatWritesOnOneKindAndReadsOnAnotherIsAKnownConflict)
{
    const std::map<quint16, QString> known = {
        {0xD904, QStringLiteral("an energy meter reads its power factors, an IR sender deletes a key")},
        {0xD90E, QStringLiteral("an energy meter reads its frequency, an IR sender writes a key remark")},
        {0xD914, QStringLiteral("an IR sender reads its key count, an energy meter writes a power calibration")},
        {0xD994, QStringLiteral("a remote sensor reads its switches, an energy meter writes a time period")},
        {0xDB04, QStringLiteral("an energy meter reads a period's degrees, a remote sensor writes its security")},
        {0x0216, QStringLiteral("an audio player reads and writes its playlist index")},
        {0x0226, QStringLiteral("an audio player reads and writes a setting")},
    };
    QStringList faults;
    std::set<quint16> found;
    for (const auto& [op, use] : CodeUses()) {
        if (!IsWriteOperation(op) || use.Reading.empty())
            continue;
        found.insert(op);
        if (!known.contains(op))
            faults << CodeText(op) + QLatin1String(" is a write that types ") + Types(use.Reading)
                          + QLatin1String(" read with: their requests must say they read");
    }
    for (const auto& [op, what] : known)
        if (!found.contains(op))
            faults << CodeText(op) + QLatin1String(" (") + what + QLatin1String(") is no registered write read by a kind");
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace

} // namespace test_SimWriteCodes
