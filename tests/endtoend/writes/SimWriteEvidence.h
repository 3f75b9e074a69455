#pragma once
// What a simulated device's handling of one request says of it, told from the device alone: it wrote (it changed a
// value it kept, or a device that refuses writes would have answered it otherwise: refused it as a write), it read (it
// answered with data and changed nothing), or nothing is known (it stayed silent, answered nothing, or answered with
// a status alone: a done or a refusal, which a read of an item the device lacks may give too).

#include "comm/frames/zanFrame.h"
#include "tools/busim/sim/zanSimDevice.h"

#include <QString>

#include <optional>

namespace sim_write_evidence {

// A code as the faults name it: 0xD002.
inline QString CodeText(quint16 op)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(op, 4, 16, QLatin1Char('0')).toUpper();
}

enum class TEvidence { None, Writes, Reads };

// Whether a value the device kept before is gone or changed, or the device took another address. A value it keeps
// from now on does not count: a read may fill in what it answers with (a default it had not stored).
inline bool ChangedWhatItKept(const TSimDevice& before, const TSimDevice& after)
{
    if (before.SubNetID != after.SubNetID || before.DeviceID != after.DeviceID)
        return true;
    for (const auto& [slot, value] : before.Memory) {
        const auto now = after.Memory.find(slot);
        if (now == after.Memory.end() || now->second != value)
            return true;
    }
    return false;
}

// An answer that is a status (0xF8 done, 0xF5 refused) at its start or its end, beside no more than the item the
// request named and a byte: no data.
inline bool IsStatusAnswer(const QByteArray& answer, const QByteArray& request)
{
    const auto isStatus = [](char byte) { return quint8(byte) == SimDone || quint8(byte) == SimRefused; };
    return !answer.isEmpty() && (isStatus(answer.front()) || isStatus(answer.back()))
           && answer.size() <= request.size() + 2;
}

// The answer the device as it was before would have given, had it refused writes.
inline std::optional<TSimAnswer> AnswerRefusingWrites(const TSimDevice& before, const TFrameView& request)
{
    TSimDevice refusing = before;
    refusing.RefuseWrites = true;
    return refusing.Answer(request);
}

inline bool SameAnswer(const std::optional<TSimAnswer>& a, const std::optional<TSimAnswer>& b)
{
    return a.has_value() == b.has_value() && (!a || (a->Op == b->Op && a->Payload == b->Payload));
}

// The device as it was before the request, as it is after, and its answer.
inline TEvidence EvidenceOf(const TSimDevice& before, const TFrameView& request, const std::optional<TSimAnswer>& answer,
                            const TSimDevice& after)
{
    if (!answer)
        return TEvidence::None;
    if (ChangedWhatItKept(before, after) || !SameAnswer(answer, AnswerRefusingWrites(before, request)))
        return TEvidence::Writes;
    const TSimRule* rule = before.RuleFor(request.OperationCode());
    const QByteArray payload = PayloadOf(request).mid(rule ? rule->SkipBytes : 0);
    if (answer->Payload.isEmpty() || IsStatusAnswer(answer->Payload, payload))
        return TEvidence::None;
    return TEvidence::Reads;
}

} // namespace sim_write_evidence
