#pragma once
// The fuzz target's unit for the area-24 reply entry: the frame as a real converter type sends it (so that every
// type's tables and ranges are reached, and a type that has none), under the remark, command and object contexts
// or none, with the echo numbers the frame carries or one off, the strings of the command it names sized for a
// read or not, the converter window open or closed, and inside a waiting read of the frame's own code and numbers
// or outside any.

#include "comm/frames/zanFrame.h"
#include "devices/converter/cbus/zanConverterReply.h"
#include "devices/converter/cbus/zanConverterWindowLinks.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "foundation/state/zanReplyState.h"
#include "ui/forms/zanForm.h"

#include <QWidget>
#include <functional>
#include <iterator>

namespace fuzz_converter {

// The converter window: the mode it is shown is dropped.
struct TConverterWindow final : TZanFormOf<QWidget>, IConverterWindowLink {
    TConverterWindow() : TZanFormOf<QWidget>(nullptr, ConverterWindowFormName) {}
    void SetOpen(bool open) { setObjectName(open ? ConverterWindowFormName : QStringLiteral("closed")); }
    void ShowReportedMode(const QString&) override {}
};

constexpr quint16 ConverterTypes[] = {1005, 1006, 1007, 1008, 1009, 1013, 1016, 0x7018};
constexpr quint16 ConverterContexts[] = {0, 1500, 1501, 1502};

// Sizes (or empties) every string the numbers name, in every table that has them.
inline void SizeNamedStrings(quint8 command, quint8 object, bool sized)
{
    const std::size_t bytes = sized ? 26 : 0;
    if (command >= 1 && command <= 200) {
        CBUSTable[command].Command.assign(bytes, 0);
        if (object >= 1 && object <= 20)
            Rs232To485Table[command].Objects[object].Data.assign(bytes, 0);
    }
    if (command >= 1 && command <= 99) {
        CBUSTable2[command].Command.assign(bytes, 0);
        if (object >= 1 && object <= 20)
            Rs232To485Table2[command].Objects[object].Data.assign(bytes, 0);
    }
}

// `whileWaiting(op, payload, action)` runs the action inside a waiting request of that code and payload.
using TWhileWaiting = std::function<void(quint16, const QByteArray&, const std::function<void()>&)>;

inline void DriveConverterReply(QByteArray frame, quint8 flags, const TWhileWaiting& whileWaiting)
{
    static TConverterWindow window;
    window.SetOpen(flags & 0x08);
    const quint16 type = ConverterTypes[(flags ^ quint8(frame.size())) % std::size(ConverterTypes)];
    if (frame.size() > 4) {
        frame[3] = char(type >> 8);
        frame[4] = char(type & 0xFF);
    }
    const TFrameView view(frame);
    const quint16 op = view.OperationCode();
    const quint16 context = ConverterContexts[(flags >> 4) & 0x03];
    const quint8 miss = flags & 0x04 ? 1 : 0;
    CurObjNo = quint8(view.Payload(1) ^ miss);
    CurSubObjNo = quint8(view.Payload(2) ^ miss);
    SizeNamedStrings(view.Payload(1), view.Payload(2), flags & 0x02);
    const auto receive = [&frame, op, context] { ReceiveUDPOfSumSung(frame, op, context); };
    if (flags & 0x01)
        whileWaiting(quint16(op - 1), BytesOf({quint8(CurObjNo), quint8(CurSubObjNo)}), receive);
    else
        receive();
}

} // namespace fuzz_converter
