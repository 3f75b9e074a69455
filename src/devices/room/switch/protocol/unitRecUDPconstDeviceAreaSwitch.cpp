/*
 * Takes the bus switches' answers, reports them to the waiting request and stores their contents
 * in tmpSwitch and tmpSwitchPort. ReceiveUDPOfSwitch checks sender and length as each code needs,
 * then marks an answer in LastReplyCommand or a refusal in IsReplyFail. Configuration and network
 * answers go straight on to their store functions, which act for the store context alone. Remark
 * frames are just left in RecBuf, from which the reading loop hands them to ShowSwitchRemark. The
 * configuration must be stored first, because the network and remark stores update rows and add
 * none.
 */
#include "devices/room/switch/protocol/unitRecUDPconstDeviceAreaSwitch.h"

#include "comm/dispatch/zanWriteConfirmation.h"
#include "comm/frames/zanFrame.h"
#include "comm/requests/zanReplyWait.h"
#include "devices/room/switch/protocol/unitUDPSentconstDeviceAreaSwitch.h"
#include "devices/room/switch/protocol/zanSwitchState.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/zanBusSwitchAnswer.h"

#include <QStringList>
#include <algorithm>

namespace {

// Makes 17 bytes: 1 ID, 8 sub-nets and 8 MAC bytes. The MAC's length is counted through
// SwitchPorts too, so another port count would need a separate MAC length here. HasPayload takes
// the index of the last byte needed, hence ConfigBytes - 1 in the checks.
constexpr int ConfigBytes = 1 + 2 * SwitchPorts;   // switch ID, port sub-nets, MAC
// IP in bytes 0-3, route IP in 4-7, IP MAC in 8-13, IP port in 14-15.
constexpr int NetInfoBytes = 16;
constexpr int VersionBytes = 22;

// Borrows the frame's bytes without copying them, so the span must not outlive the frame or a
// change to it.
std::span<const quint8> Bytes(const QByteArray& frame)
{
    return {reinterpret_cast<const quint8*>(frame.constData()), std::size_t(frame.size())};
}

QString DottedBytes(const TFrameView& view, int first, int count)
{
    QStringList parts;
    for (int i = first; i < first + count; ++i)
        parts << QString::number(view.Payload(i));
    return parts.join('.');
}

// Clearing first keeps the tail of a longer earlier frame from standing behind a shorter one. As
// the frame starts with its length byte, RecBuf[0] later tells the remark and network loops where
// it ends.
void KeepInRecBuf(const QByteArray& frame)
{
    RecBuf.fill(0);
    std::copy_n(frame.constData(), std::min<std::size_t>(frame.size(), RecBuf.size()), RecBuf.begin());
}

// A write's answer: done marks it, a refusal ends the request (which says so).
void TakeConfirmation(const TFrameView& view, quint16 op)
{
    // Any other status changes neither value, so the request goes on waiting.
    if (view.Payload(0) == ReplyDone)
        LastReplyCommand = op;
    else if (view.Payload(0) == ReplyRefused)
        IsReplyFail = true;
}


// Keeps the last 10 characters of the text, so "ABCDEFGHIJKL" becomes "(CDEFGHIJKL)". An answer
// with fewer than 22 bytes is read as far as it goes and still counts as the reply.
void TakeVersion(const QByteArray& frame, const TFrameView& view)
{
    const int length = std::min(VersionBytes, view.PayloadLength());
    const QString text = GetRemark(Bytes(frame), 0, length);
    ReplyText = QStringLiteral("(") + text.right(10) + QStringLiteral(")");
    LastReplyCommand = 0xFF11;
}

} // namespace

// Finds the row by the switch ID in payload byte 0, not by the sender's address. Rows that exist
// are updated and others inserted, so reading the same switch again adds no duplicates.
bool ShowSwitchConfig(const QByteArray& frame, quint16 contextCode)
{
    const TFrameView view(frame);
    if (contextCode != SwitchStoreContext || !view.HasPayload(ConfigBytes - 1))
        return true;
    try {
        const quint16 type = view.SourceDeviceType();
        // A type with 5 ports stores payload bytes 1 to 5 and leaves 6 to 8 alone; the MAC still
        // starts at byte 9.
        const int ports = std::min<int>(GetMaxValueFrmDeviceType(type), SwitchPorts);
        const quint8 switchID = view.Payload(0);
        const QString mac = DottedBytes(view, 1 + SwitchPorts, 8);
        return RunInTransaction([&] {
            const bool stored =
                HasRows(QStringLiteral("select SwitchID from tmpSwitch where SwitchID=?"), {switchID})
                    ? ExecSQL(QStringLiteral("update tmpSwitch set SwitchMac=?, DeviceType=? where SwitchID=?"),
                              {mac, type, switchID})
                    : ExecSQL(QStringLiteral("insert into tmpSwitch(SwitchID, SwitchMac, DeviceType) values(?, ?, ?)"),
                              {switchID, mac, type});
            if (!stored)
                return false;
            // The port number doubles as the payload index, because the switch ID takes byte 0.
            for (int port = 1; port <= ports; ++port) {
                const quint8 subNetID = view.Payload(port);
                const bool kept =
                    HasRows(QStringLiteral("select PortID from tmpSwitchPort where SwitchID=? and PortID=?"),
                            {switchID, port})
                        ? ExecSQL(QStringLiteral("update tmpSwitchPort set PortSubNetID=? where SwitchID=? and PortID=?"),
                                  {subNetID, switchID, port})
                        : ExecSQL(QStringLiteral("insert into tmpSwitchPort(PortID, SwitchID, PortSubNetID) values(?, ?, ?)"),
                                  {port, switchID, subNetID});
                if (!kept)
                    return false;
            }
            return true;
        });
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmMain.ShowSwitchConfig)"));
        return false;
    }
}

// Here the row is found by the sender's device ID, since the payload names no switch. A failure is
// reported by the result alone, without an error box.
bool ShowSwitchNetInfo(const QByteArray& frame, quint16 contextCode)
{
    const TFrameView view(frame);
    if (contextCode != SwitchStoreContext || !view.HasPayload(NetInfoBytes - 1))
        return true;
    // Bytes 8 to 10 are skipped for that reason, and 11 to 13 fill IPMAC4 to IPMAC6. The port
    // comes high byte first: 0x17, 0x70 gives 23 * 256 + 112 = 6000.
    try {
        // The first three IP MAC bytes are always the letters the dialog fixes.
        return ExecSQL(QStringLiteral("update tmpSwitch set IP=?, RouteIP=?, IPMAC1='Z', IPMAC2='A', IPMAC3='N',"
                                      " IPMAC4=?, IPMAC5=?, IPMAC6=?, IPPort=? where SwitchID=?"),
                       {DottedBytes(view, 0, 4), DottedBytes(view, 4, 4), view.Payload(11), view.Payload(12),
                        view.Payload(13), view.Payload(14) * 256 + view.Payload(15), view.SourceDeviceID()});
    } catch (const std::exception&) {
        return false;
    }
}

// The port byte is followed by RemarkBusBytes of text, so the index of the last byte needed is
// RemarkBusBytes itself, without the - 1 of the other checks.
bool ShowSwitchRemark(const QByteArray& frame, quint16 contextCode)
{
    const TFrameView view(frame);
    if ((contextCode != SwitchStoreContext && contextCode != SwitchRemarkContext) || !view.HasPayload(RemarkBusBytes))
        return true;
    try {
        const quint8 port = view.Payload(0);
        const QString remark = GetRemark(Bytes(frame), 1, RemarkBusBytes).trimmed();
        if (port == 0)
            return ExecSQL(QStringLiteral("update tmpSwitch set Remark=? where SwitchID=?"),
                           {remark, view.SourceDeviceID()});
        // A port number beyond the eight is ignored and counts as success, so it does not stop the
        // loop that reads all remarks.
        if (port > SwitchPorts)
            return true;
        return ExecSQL(QStringLiteral("update tmpSwitchPort set Remark=? where SwitchID=? and PortID=?"),
                       {remark, view.SourceDeviceID(), port});
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmMain.ShowSwitchRemark)"));
        return false;
    }
}

void ReceiveUDPOfSwitch(const QByteArray& frame, quint16 op, quint16 contextCode)
{
    try {
        const TFrameView view(frame);
        // Requests go to sub-net 255 while a switch answers from its own. With 255/12 asked, an
        // answer from 3/12 is therefore accepted, and one from 3/13 is not.
        const bool fromAsked = view.SourceDeviceID() == CurDeviceID
                               && (CurSubNetID == AllSubNets || view.SourceSubNetID() == CurSubNetID);
        switch (op) {
        case 0xFF01:
            // A port's sub-net is a bus address byte: 255 would address every sub-net.
            if (view.HasPayload(2) && view.Payload(2) != 255) {
                LastReplyCommand = op;
                SaveSystemSubNetID(frame);
            }
            break;
        case 0xFF03:
            // Every switch answers the broadcast read; the mark is for that read's wait only, so that a late answer
            // never marks over another request's reply.
            if (view.HasPayload(ConfigBytes - 1)) {
                if (IsAwaitingReply(op))
                    LastReplyCommand = op;
                ShowSwitchConfig(frame, contextCode);
            }
            break;
        case 0xFF05:
            if (fromAsked && view.HasPayload(0))
                TakeConfirmation(view, op);
            break;
        case 0xFF07:
            if (fromAsked && view.HasPayload(RemarkBusBytes)) {
                // Nothing is stored here: ReadAllSwitchRemark takes the frame from RecBuf once its
                // request has returned.
                KeepInRecBuf(frame);
                LastReplyCommand = op;
            }
            break;
        case 0xFF09:
            // The remark write's answer carries nothing the program needs, so any answer confirms it but a
            // refusal, which the dispatcher reads beside the port the write named while it waits.
            if (fromAsked)
                MarkUnlessRefused(view, op);
            break;
        case 0xFF0B:
            if (fromAsked && view.HasPayload(NetInfoBytes - 1)) {
                LastReplyCommand = op;
                KeepInRecBuf(frame);
                // The result is dropped here. ReadAllSwitchNetInfo stores the same frame again
                // from RecBuf and so learns whether the store worked.
                ShowSwitchNetInfo(frame, contextCode);
            }
            break;
        case 0xFF0D:
            // A stray confirmation must not end another switch's write.
            if (IsAwaitingReply(op) && fromAsked && view.HasPayload(0))
                TakeConfirmation(view, op);
            break;
        case 0xFF0F:
            // After a change from ID 12 to 40 the confirmation may come from either. SwitchOldID
            // lets 12 through on any sub-net, and the wait check keeps that leftover value from
            // accepting answers at other times.
            if (IsAwaitingReply(op) && (fromAsked || view.SourceDeviceID() == SwitchOldID) && view.HasPayload(0))
                TakeConfirmation(view, op);
            break;
        case 0xFF11:
            if (fromAsked)
                TakeVersion(frame, view);
            break;
        default:
            break;
        }
    } catch (...) {
        // The receive path goes on with the next frame.
    }
}
