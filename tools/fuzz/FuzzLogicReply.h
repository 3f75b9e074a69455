#pragma once
// The fuzz target's unit for the logic reply entry of area 51: the frame as a real logic controller type sends it
// (so that every rule by model is reached), with the block-read contexts 1 and 2, raw mode on and off, the echo
// numbers the frame carries or not, and the logic window open or closed by the input's flags.

#include "comm/frames/zanFrame.h"
#include "familylinks/zanLogicWindowLinks.h"
#include "devices/logic/protocol/unitReceiveUDPForLogic.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/state/zanReplyState.h"
#include "ui/forms/zanForm.h"

#include <QWidget>
#include <iterator>

namespace fuzz_logic {

// The logic window: what it is given is dropped.
struct TLogicWindow final : TZanFormOf<QWidget>, ILogicDeviceLink {
    TLogicWindow() : TZanFormOf<QWidget>(nullptr, LogicDeviceFormName) {}
    void SetOpen(bool open) { setObjectName(open ? LogicDeviceFormName : QStringLiteral("closed")); }
    void ShowDeviceClock(const TLogicDeviceClock&) override {}
    void ShowLocation(const TLogicLocationView&) override {}
    void ShowDeviceEnable(bool) override {}
};

// The logic controller types, and one no model lists.
constexpr quint16 LogicTypes[] = {1101, 1102, 1103, 1104, 1105, 1106, 1107, 0x7033};

inline void DriveLogicReply(QByteArray frame, quint8 flags)
{
    static TLogicWindow window;
    window.SetOpen(flags & 0x08);
    const quint16 type = LogicTypes[(flags ^ quint8(frame.size())) % std::size(LogicTypes)];
    if (frame.size() > 4) {
        frame[3] = char(type >> 8);
        frame[4] = char(type & 0xFF);
    }
    const TFrameView view(frame);
    CurContextCode = flags & 0x10 ? 2 : 1;
    IsLogicRawReply = flags & 0x20 ? 1 : 0;
    // The echo numbers the frame carries (or, with flag 0x04, one off), as words and as bytes.
    const quint16 miss = flags & 0x04 ? 1 : 0;
    CurObjNo = quint16((flags & 0x02 ? view.Payload(1) : view.WordAt(10)) ^ miss);
    CurSubObjNo = quint16(view.Payload(flags & 0x01 ? 2 : 3) ^ miss);
    RecLogicReply(frame, view.OperationCode());
    IsLogicRawReply = 0;
}

} // namespace fuzz_logic
