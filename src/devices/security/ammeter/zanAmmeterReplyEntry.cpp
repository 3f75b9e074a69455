#include "devices/security/ammeter/zanAmmeterReplyEntry.h"

#include "comm/frames/zanFrame.h"
#include "comm/frames/zanTargetBytes.h"
#include "comm/dispatch/zanWriteConfirmation.h"
#include "devices/security/ammeter/zanAmmeterTypes.h"
#include "devices/security/ammeter/zanAmmeterValues.h"
#include "familylinks/zanSecurityWindowLinks.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/state/zanBlockTransferState.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/state/zanOpenWindows.h"
#include "foundation/state/zanReplyState.h"

#include <exception>
#include <map>

namespace {

constexpr quint8 MeterPeriods = 12;

// One meter reply as the handlers read it: payload byte i is P(i); the entry has checked that the frame carries
// every byte its code's handler reads.
struct TMeterReply {
    const TFrameView& View;
    quint16 ContextCode;

    quint8 P(int i) const { return View.Payload(i); }
    TAmmeterGroup Group(int from) const { return {P(from), P(from + 1), P(from + 2), P(from + 3)}; }
};

IAmmeterEditorLink* Editor()
{
    return FindOpenWindowAs<IAmmeterEditorLink>(AmmeterEditorFormName);
}

// The checks of the codes that have one (the others are taken as they come).
bool IsDoneFirst(const TMeterReply& r)
{
    return r.P(0) == ReplyDone;
}

bool EchoesPhase(const TMeterReply& r)
{
    return r.P(0) == CurTransferType;
}

bool IsRangeWritten(const TMeterReply& r)
{
    return EchoesPhase(r) && r.P(1) == ReplyDone;
}

bool IsTableRow(const TMeterReply& r)
{
    return r.P(0) < MeterPeriods;
}

bool IsAskedTarget(const TMeterReply& r)
{
    return r.P(10) == ReplyDone && r.P(2) == CurTransferType;
}

// The decoders: store what the reply says, then show it in the open editor.
void ShowVoltages(const TMeterReply& r)
{
    const std::array<QString, 3> texts{AmmeterVoltageText(r.Group(0)), AmmeterVoltageText(r.Group(4)),
                                       AmmeterVoltageText(r.Group(8))};
    if (IAmmeterEditorLink* editor = Editor())
        editor->ShowAmmeterVoltages(texts, r.View.SourceDeviceType() == VoltageMonitorAmmeterType);
}

void ShowPowerFactors(const TMeterReply& r)
{
    TAmmeterPhaseTexts texts;
    for (int i = 0; i < 4; ++i)
        texts[std::size_t(i)] = AmmeterPowerFactorText(r.Group(4 * i));
    if (IAmmeterEditorLink* editor = Editor())
        editor->ShowAmmeterPowerFactors(texts);
}

void ShowCurrents(const TMeterReply& r)
{
    std::array<QString, 3> texts;
    for (int i = 0; i < 3; ++i)
        texts[std::size_t(i)] = AmmeterCurrentText(r.Group(4 * i), AmmeterRate);
    if (IAmmeterEditorLink* editor = Editor())
        editor->ShowAmmeterCurrents(texts);
}

void ShowPowers(const TMeterReply& r)
{
    if (AmmeterRate == 0)
        AmmeterRate = 1;
    std::array<TAmmeterPhaseTexts, 3> kinds;   // active, reactive, apparent
    for (int kind = 0; kind < 3; ++kind)
        for (int i = 0; i < 4; ++i) {
            const int at = 8 * kind + 2 * i;
            kinds[std::size_t(kind)][std::size_t(i)] = AmmeterPowerText(r.P(at), r.P(at + 1), AmmeterRate);
        }
    if (IAmmeterEditorLink* editor = Editor())
        editor->ShowAmmeterPowers(kinds[0], kinds[1], kinds[2]);
}

void ShowFrequency(const TMeterReply& r)
{
    if (IAmmeterEditorLink* editor = Editor())
        editor->ShowAmmeterFrequency(AmmeterVoltageText(r.Group(0)));
}

void ShowAdjustedVoltage(const TMeterReply& r)
{
    if (IAmmeterEditorLink* editor = Editor())
        editor->ShowAmmeterAdjustedVoltage(AmmeterVoltageText(r.Group(0)), AmmeterPhaseLetter(r.P(4)));
}

void ShowAdjustedCurrent(const TMeterReply& r)
{
    if (IAmmeterEditorLink* editor = Editor())
        editor->ShowAmmeterAdjustedCurrent(AmmeterCurrentRawText(r.Group(0)), AmmeterPhaseLetter(r.P(4)));
}

// The first power register answers for contexts 1 and 2, the second for 3 and 4.
void ShowAdjustResult(const TMeterReply& r, int firstContext)
{
    if (r.ContextCode != firstContext && r.ContextCode != firstContext + 1)
        return;
    if (IAmmeterEditorLink* editor = Editor())
        editor->ShowAmmeterAdjustResult(r.ContextCode, QString::number(r.P(0) << 8 | r.P(1)));
}

void ShowFirstRegister(const TMeterReply& r)
{
    ShowAdjustResult(r, 1);
}

void ShowSecondRegister(const TMeterReply& r)
{
    ShowAdjustResult(r, 3);
}

void ShowEnergies(const TMeterReply& r)
{
    TAmmeterPhaseTexts active;
    TAmmeterPhaseTexts reactive;
    for (int i = 0; i < 4; ++i) {
        active[std::size_t(i)] = AmmeterEnergyText(r.Group(4 * i), AmmeterRate);
        reactive[std::size_t(i)] = AmmeterEnergyText(r.Group(16 + 4 * i), AmmeterRate);
    }
    if (IAmmeterEditorLink* editor = Editor())
        editor->ShowAmmeterEnergies(active, reactive);
}

void StoreRate(const TMeterReply& r)
{
    AmmeterRate = r.P(0) << 8 | r.P(1);
}

void StoreScratch(const TMeterReply& r, int from)
{
    for (int i = 0; i < int(AmmeterScratch.size()); ++i)
        AmmeterScratch[std::size_t(i)] = r.P(from + i);
}

void StoreRange(const TMeterReply& r)
{
    StoreScratch(r, 1);
}

void StorePeriodEnergy(const TMeterReply& r)
{
    StoreScratch(r, 0);
}

// The record goes to the period its own byte 0 names, whatever period was asked for.
void StorePeriod(const TMeterReply& r)
{
    const quint8 number = r.P(0);
    if (AmmeterPeriods.size() <= number)
        AmmeterPeriods.resize(MeterPeriods);
    TAmmeterPeriod& period = AmmeterPeriods[number];
    for (int i = 0; i < int(period.size()); ++i)
        period[std::size_t(i)] = r.P(i);
}

void StoreTimerAddress(const TMeterReply& r)
{
    AmmeterTimerSubNetID = r.P(0);
    AmmeterTimerDeviceID = r.P(1);
}

void StoreOutputRecord(const TMeterReply& r)
{
    AmmeterOutputRecord.fill(0);
    for (int i = 0; i <= 10; ++i)
        AmmeterOutputRecord[std::size_t(i)] = r.P(i);
}

// The meter's clock, corrected as the security module's is; a date that still does not exist shows nothing.
void ShowDateTime(const TMeterReply& r)
{
    int month = r.P(1);
    int day = r.P(2);
    if (month > 12 || day > 31)
        month = day = 1;
    const auto inRange = [](int value, int last) { return value > last ? 0 : value; };
    const TSecurityDateTime clock{QDate(2000 + r.P(0), month, day), inRange(r.P(3), 23), inRange(r.P(4), 59),
                                  inRange(r.P(5), 59)};
    if (!clock.Date.isValid())
        return;
    if (IAmmeterEditorLink* editor = Editor())
        editor->ShowAmmeterDateTime(clock);
}

struct TMeterCode {
    int LastByte = -1;                                // the last payload byte read; -1: none
    bool (*Accepts)(const TMeterReply&) = nullptr;    // the code's check; nullptr: any reply
    void (*Take)(const TMeterReply&) = nullptr;       // store and show; nullptr: only counted as seen
    int StatusByte = -1;                              // a write's status: 0xF5 there is a refusal; -1: a read
    // A calibration: its answer is a reading or a result without a status, so the meter refuses it with the status
    // alone, which no answer of its length can be mistaken for.
    bool RefusedByStatusAlone = false;
};

const std::map<quint16, TMeterCode>& MeterCodes()
{
    static const std::map<quint16, TMeterCode> codes{
        {0xD903, {11, nullptr, ShowVoltages}},
        {0xD905, {15, nullptr, ShowPowerFactors}},
        {0xD909, {11, nullptr, ShowCurrents}},
        {0xD90B, {23, nullptr, ShowPowers}},
        {0xD90F, {3, nullptr, ShowFrequency}},
        {0xD911, {4, nullptr, ShowAdjustedVoltage, -1, true}},
        {0xD913, {4, nullptr, ShowAdjustedCurrent, -1, true}},
        {0xD915, {1, nullptr, ShowFirstRegister, -1, true}},
        {0xD919, {1, nullptr, ShowSecondRegister, -1, true}},
        {0xD91B, {31, nullptr, ShowEnergies}},
        {0xD91D, {.StatusByte = 0}},
        {0xD91F, {.StatusByte = 0}},
        {0xD921, {1, nullptr, StoreRate}},
        {0xD955, {5, EchoesPhase, StoreRange}},
        {0xD957, {1, IsRangeWritten, nullptr, 1}},
        {0xD995, {0, IsDoneFirst, nullptr, 0}},
        {0xD997, {6, IsTableRow, StorePeriod}},
        {0xD999, {.StatusByte = 0}},
        {0xD99B, {1, nullptr, StoreTimerAddress}},
        {0xD99D, {0, IsDoneFirst, nullptr, 0}},
        {0xD99F, {5, nullptr, ShowDateTime}},
        {0xDB03, {0, IsDoneFirst, nullptr, 0}},
        {0xDB05, {4, nullptr, StorePeriodEnergy}},
        {0xD815, {10, IsAskedTarget, StoreOutputRecord}},
    };
    return codes;
}

void TakeMeterReply(const QByteArray& frame, quint16 op, quint16 contextCode)
{
    if (op == 0xD80B) {
        // The alarm target's record comes back with the status after it.
        ConfirmWriteAt(frame, op, TargetRecordWriteStatusIndex(TFrameView(frame).SourceDeviceType()));
        return;
    }
    const auto found = MeterCodes().find(op);
    if (found == MeterCodes().end())
        return;
    const TMeterCode& code = found->second;
    const TFrameView view(frame);
    if (view.SourceSubNetID() != CurSubNetID || view.SourceDeviceID() != CurDeviceID)
        return;
    if (code.RefusedByStatusAlone && view.PayloadLength() == 1 && view.Payload(0) == ReplyRefused) {
        IsReplyFail = true;
        return;
    }
    if (code.LastByte >= 0 && !view.HasPayload(code.LastByte))
        return;
    // A refused write ends its wait at once, also for the writes whose answer counts whatever else it carries.
    if (code.StatusByte >= 0 && view.HasPayload(code.StatusByte) && view.Payload(code.StatusByte) == ReplyRefused) {
        IsReplyFail = true;
        return;
    }
    const TMeterReply reply{view, contextCode};
    if (code.Accepts && !code.Accepts(reply))
        return;
    if (code.Take)
        code.Take(reply);
    LastReplyCommand = op;
}

} // namespace

void ReceiveUDPOfAmmeter(const QByteArray& frame, quint16 op, quint16 contextCode)
{
    // An editor's control may throw while it takes a text; the reply still arrived and the program goes on.
    try {
        TakeMeterReply(frame, op, contextCode);
    } catch (const std::exception&) {
    }
}
