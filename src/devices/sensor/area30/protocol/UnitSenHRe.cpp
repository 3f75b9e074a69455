#include "devices/sensor/area30/protocol/UnitSenHRe.h"

#include "comm/frames/zanFrame.h"
#include "devices/sensor/area30/protocol/UnitSenHReShow.h"
#include "devices/sensor/area30/protocol/zanSensorHState.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanConvert.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"
#include "ui/forms/zanFormRegistry.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <map>
#include <span>

namespace {

// What a status other than done does.
enum class TOtherStatus {
    Refuse,       // any other status fails the request
    RefuseOnF5,   // 0xF5 fails it, any other status is ignored
    Ignore,       // nothing
    Unchecked,    // the reply has no status (or it does not matter): the handler takes every frame
};

struct TSenHReply {
    const QByteArray& Frame;
    TFrameView View;
    quint16 Op;

    quint8 P(int i) const { return View.Payload(i); }
    bool Has(int last) const { return View.HasPayload(last); }
    void Release() const { LastReplyCommand = Op; }
    static void Refuse() { IsReplyFail = true; }
};

struct TSenHRow;
using TSenHHandler = void (*)(const TSenHReply& reply, const TSenHRow& row);

struct TSenHRow {
    TSenHHandler Handle;
    int Last = 0;          // the last payload byte the reply must carry (-1: none)
    TOtherStatus Other = TOtherStatus::Refuse;
    int First = 0;         // the first payload byte copied (to RecBuf 0 on); the display mode; the number of lists
};

bool IsLogicBlock(int block)
{
    return block >= 1 && block <= SensorLogicBlocks;
}

IUltrasonicWindowLink* UltrasonicWindow()
{
    return FindFormAs<IUltrasonicWindowLink>(UltrasonicFormName);
}

// Payload bytes row.First .. row.Last into the buffer from position 0.
template <std::size_t N>
void CopyPayload(const TSenHReply& r, const TSenHRow& row, std::array<quint8, N>& buffer)
{
    for (int i = row.First, at = 0; i <= row.Last && std::size_t(at) < N; ++i, ++at)
        buffer[std::size_t(at)] = r.P(i);
}

void Acknowledge(const TSenHReply& r, const TSenHRow&)
{
    r.Release();
}

// A window that fails on the values must not keep the request waiting: the reply was seen.
void ShowReply(const TSenHReply& r, const TSenHRow& row)
{
    const auto mode = TSensorsHDisplay(row.First);
    if (!r.Has(SensorsHDisplayLastByte(r.View.SourceDeviceType(), mode)))
        return;
    r.Release();
    ShowSensorsHReply(r.Frame, mode);
}

void ToRecBuf(const TSenHReply& r, const TSenHRow& row)
{
    CopyPayload(r, row, RecBuf);
    r.Release();
}

void ToFireSettings(const TSenHReply& r, const TSenHRow& row)
{
    CopyPayload(r, row, FireSettings);
    r.Release();
}

void StoreBlockRemark(const TSenHReply& r, const TSenHRow&)
{
    if (!IsLogicBlock(r.P(1)))
        return;
    SensorLogics[r.P(1)].Remark = SensorsHRemarkAt(r.Frame, 2);
    r.Release();
}

void StoreBlockConditions(const TSenHReply& r, const TSenHRow&)
{
    if (!IsLogicBlock(r.P(1)))
        return;
    TBytes<23>& conditions = SensorLogics[r.P(1)].Conditions;
    for (std::size_t i = 0; i < conditions.size(); ++i)
        conditions[i] = r.P(2 + int(i));
    r.Release();
}

void StoreBlockValid(const TSenHReply& r, const TSenHRow&)
{
    for (int block = 1; block <= SensorLogicBlocks; ++block)
        SensorLogics[std::size_t(block)].Valid = r.P(block);
    r.Release();
}

void StorePowerOnStates(const TSenHReply& r, const TSenHRow&)
{
    constexpr int DelayByte = SensorLogicBlocks + 1;
    for (int block = 1; block <= SensorLogicBlocks; ++block)
        SensorLogics[std::size_t(block)].PowerOnState = r.P(block);
    r.Release();
    if (IUltrasonicWindowLink* window = UltrasonicWindow())
        window->ShowPowerOnDelay(r.P(DelayByte));
}

// One target of the list the window asked for: another list is a refusal. row.First is the number of lists
// the sensor type has.
void StoreLogicTarget(const TSenHReply& r, const TSenHRow& row)
{
    const int list = CurSensorLogicNo;
    const int slot = r.P(2);
    if (r.P(1) != list) {
        r.Refuse();
        return;
    }
    if (list < 1 || list > row.First || slot < 1 || slot > SensorTargetSlots)
        return;
    TSensorTargetSlot& target = SensorLogicTargets[std::size_t(list)][std::size_t(slot)];
    for (int i = 0; i < SensorTargetBytes; ++i)
        target[std::size_t(i)] = r.P(3 + i);
    r.Release();
}

void StoreUniversalSwitchStatus(const TSenHReply& r, const TSenHRow&)
{
    UniversalSwitchStatus = r.P(1);
    r.Release();
}

// The 40 key modes; 6 and anything above 7 are not modes of this sensor and read as 0.
void StoreKeyModes(const TSenHReply& r, const TSenHRow&)
{
    constexpr int HighestKeyMode = 7;
    constexpr int UnusedKeyMode = 6;
    TUltrasonicKeyModes modes{};
    for (int key = 1; key <= UltrasonicKeys; ++key) {
        const quint8 mode = r.P(key);
        modes[std::size_t(key - 1)] = mode > HighestKeyMode || mode == UnusedKeyMode ? 0 : mode;
    }
    r.Release();
    if (IUltrasonicWindowLink* window = UltrasonicWindow())
        window->SetKeyModes(modes);
}

void ShowKeyRemark(const TSenHReply& r, const TSenHRow&)
{
    r.Release();
    const int key = r.P(1);
    if (key < 1 || key > UltrasonicKeys)
        return;
    if (IUltrasonicWindowLink* window = UltrasonicWindow())
        window->ShowKeyRemark((key - 1) % UltrasonicKeysPerPage + 1, SensorsHRemarkAt(r.Frame, 2));
}

void StoreRelayRecord(const TSenHReply& r, const TSenHRow& row)
{
    const IUltrasonicWindowLink* window = UltrasonicWindow();
    if (!window || r.P(1) != window->CurRelayNo())
        return;
    ToRecBuf(r, row);
}

void StoreCodeCount(const TSenHReply& r, const TSenHRow&)
{
    r.Release();
    if (IUltrasonicWindowLink* window = UltrasonicWindow())
        window->SetCodeCount(r.P(1), r.P(2));
}

bool EchoesCodeIndex(const TSenHReply& r)
{
    const IUltrasonicWindowLink* window = UltrasonicWindow();
    return window && r.P(2) == window->CurCodeIndex();
}

void ConfirmCode(const TSenHReply& r, const TSenHRow&)
{
    if (EchoesCodeIndex(r))
        r.Release();
}

// Half 0 is the first ten bytes of the remark, half 1 the second ten, which completes the text; whichever code
// the half belongs to, it is kept. The delete and test-send confirmations have the same layout, but their
// release needs only the code index: a half they carry is kept as well.
void StoreCodeRemarkHalf(const TSenHReply& r, const TSenHRow&)
{
    constexpr int HalfBytes = 10;
    constexpr int LastRemarkByte = 13;
    if (EchoesCodeIndex(r))
        r.Release();
    const int half = r.P(3);
    if (!r.Has(LastRemarkByte) || (half != 0 && half != 1))
        return;
    for (int i = 0; i < HalfBytes; ++i)
        KeyRemarkBuf[std::size_t(half * HalfBytes + i)] = r.P(4 + i);
    if (half == 1) {
        std::array<quint8, 9 + std::tuple_size_v<TSensorKeyRemarkBuf>> asFrame{};
        std::copy(KeyRemarkBuf.begin(), KeyRemarkBuf.end(), asFrame.begin() + 9);
        KeyRemarkText = GetRemark(asFrame, 0, int(KeyRemarkBuf.size()));
    }
}

// Count a, then count b, both without a status byte: the space the stored codes take, b / a in percent.
void ShowCodeSpace(const TSenHReply& r, const TSenHRow&)
{
    r.Release();
    const int total = r.View.WordAt(9);
    const int used = r.View.WordAt(11);
    if (!r.Has(3) || total == 0)
        return;
    if (IUltrasonicWindowLink* window = UltrasonicWindow())
        window->ShowCodeSpace(QLocale::c().toString(double(used) / total * 100, 'f', 2) + QLatin1Char('%'));
}

constexpr int TargetLists307 = 24;
constexpr int TargetLists308 = SensorTargetLists;

using O = TOtherStatus;
const std::map<quint16, TSenHRow>& Rows()
{
    static const std::map<quint16, TSenHRow> rows = {
        // The multi-function sensor.
        {0x1601, {ShowReply, 0, O::Refuse, int(TSensorsHDisplay::Compensation)}},
        {0x1603, {Acknowledge}},
        {0x1605, {ShowReply, 0, O::RefuseOnF5, int(TSensorsHDisplay::LiveStatus)}},
        {0x1607, {StoreBlockRemark, 21}},
        {0x1609, {Acknowledge}},
        {0x160B, {ToRecBuf, 24, O::Refuse, 1}},
        {0x160D, {Acknowledge}},
        {0x160F, {StoreBlockConditions, 24}},
        {0x1611, {Acknowledge}},
        {0x1613, {StoreLogicTarget, 9, O::Refuse, TargetLists307}},
        {0x1615, {Acknowledge}},
        {0x1619, {StoreBlockValid, 24}},
        {0x161B, {Acknowledge}},
        {0x161D, {ShowReply, 0, O::Refuse, int(TSensorsHDisplay::EnableFlags)}},
        {0x161F, {Acknowledge}},
        {0x1621, {ShowReply, 0, O::Refuse, int(TSensorsHDisplay::Simulation)}},
        {0x1623, {Acknowledge}},
        {0x1625, {ShowReply, 0, O::Refuse, int(TSensorsHDisplay::ItemRemark)}},
        {0x1627, {Acknowledge}},
        {0x1629, {ToFireSettings, 9, O::Refuse, 1}},
        {0x162B, {Acknowledge}},
        {0x162D, {ToRecBuf, 11, O::Refuse, 1}},
        {0x162F, {Acknowledge}},
        {0xE019, {StoreUniversalSwitchStatus, 1, O::Unchecked}},
        // The ultrasonic sensor.
        {0x1642, {ShowReply, 0, O::Refuse, int(TSensorsHDisplay::Compensation)}},
        {0x1644, {Acknowledge}},
        {0x1646, {ShowReply, 0, O::RefuseOnF5, int(TSensorsHDisplay::LiveStatus)}},
        {0x1649, {StoreBlockRemark, 21}},
        {0x164B, {Acknowledge}},
        {0x164D, {ToRecBuf, 24, O::Refuse, 1}},
        {0x164F, {Acknowledge}},
        {0x1651, {StoreBlockConditions, 24}},
        {0x1653, {Acknowledge}},
        {0x1655, {StoreLogicTarget, 9, O::Refuse, TargetLists308}},
        {0x1657, {Acknowledge}},
        {0x165B, {StoreBlockValid, 24}},
        {0x165D, {Acknowledge}},
        {0x165F, {ShowReply, 0, O::Refuse, int(TSensorsHDisplay::EnableFlags)}},
        {0x1661, {Acknowledge}},
        {0x1663, {ShowReply, 0, O::Refuse, int(TSensorsHDisplay::Simulation)}},
        {0x1665, {Acknowledge}},
        {0x1667, {ShowReply, 0, O::Refuse, int(TSensorsHDisplay::ItemRemark)}},
        {0x1669, {Acknowledge}},
        {0x166B, {ToFireSettings, 9, O::Refuse, 1}},
        {0x166D, {Acknowledge}},
        {0x166F, {ToRecBuf, 10, O::Ignore, 1}},
        {0x1671, {Acknowledge}},
        {0x1673, {StoreKeyModes, UltrasonicKeys, O::Ignore}},
        {0x1675, {Acknowledge}},
        {0x1677, {ToRecBuf, 9, O::Ignore, 1}},
        {0x1679, {Acknowledge}},
        {0x167B, {ShowKeyRemark, 21, O::Ignore}},
        {0x167D, {Acknowledge}},
        {0x167F, {ToRecBuf, 8, O::Refuse, 1}},
        {0x1681, {Acknowledge}},
        {0x1683, {StoreRelayRecord, 21, O::RefuseOnF5, 1}},
        {0x1685, {Acknowledge}},
        {0x168B, {StoreCodeCount, 2, O::RefuseOnF5}},
        {0x168D, {ToRecBuf, 17, O::RefuseOnF5, 2}},
        {0x168F, {StoreCodeRemarkHalf, 13, O::RefuseOnF5}},
        {0x1691, {ConfirmCode, 2, O::RefuseOnF5}},
        {0x1693, {ConfirmCode, 2, O::RefuseOnF5}},
        {0x1695, {ConfirmCode, 2, O::RefuseOnF5}},
        {0x1697, {ShowCodeSpace, -1, O::Unchecked}},
        {0x1699, {Acknowledge, -1, O::Unchecked}},
        {0x169B, {StoreCodeRemarkHalf, 2, O::RefuseOnF5}},
        {0x169D, {StoreCodeRemarkHalf, 2, O::RefuseOnF5}},
        {0x169F, {StorePowerOnStates, 25}},
        {0x16A1, {Acknowledge}},
    };
    return rows;
}

void Handle(const TSenHReply& r, const TSenHRow& row)
{
    if (row.Other != O::Unchecked) {
        if (!r.Has(0))
            return;
        if (r.P(0) != ReplyDone) {
            if (row.Other == O::Refuse || (row.Other == O::RefuseOnF5 && r.P(0) == ReplyRefused))
                r.Refuse();
            return;
        }
    }
    if (row.Last >= 0 && !r.Has(row.Last))
        return;
    row.Handle(r, row);
}

} // namespace

void ReceiveUDPOfSensorsH(const QByteArray& frame, quint16 op, quint16)
{
    try {
        const TSenHReply reply{frame, TFrameView(frame), op};
        if (reply.View.SourceSubNetID() != CurSubNetID || reply.View.SourceDeviceID() != CurDeviceID)
            return;
        const auto row = Rows().find(op);
        if (row != Rows().end())
            Handle(reply, row->second);
    } catch (...) {
        // A frame that raises counts only as far as it had got.
    }
}
