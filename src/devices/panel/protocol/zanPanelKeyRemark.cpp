/*
 * Remembers which key-remark read is waiting, tests replies against it, and turns a reply into a
 * grid update, a tmpKey row or both. AskPanelKeyRemark puts the wanted key and remote index into
 * shared panel state, and AnswersPanelKeyRemarkRead compares a frame with that state.
 * ShowPanelKeyRemark does not repeat this comparison; it checks the frame against the device list
 * and the model's key range, then shows the text where the context says. Except for the remote
 * sender, what it accepts ends in SaveKeyRemarkToTmpKey.
 */
#include "devices/panel/protocol/zanPanelKeyRemark.h"

#include "comm/frames/zanFrame.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanError.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "familylinks/zanPanelKeyRemarkLinks.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "devices/panel/protocol/zanPanelTypeGroups.h"
#include "foundation/database/zanPublicConnection.h"

#include <QWidget>
#include <span>

namespace {

constexpr int RemarkBytes = 20;
// The text fills payload bytes 1 to 20 behind the key at byte 0, so the remote index is
// RemarkBytes + 1.
constexpr int RemoteIndexByte = 21;
constexpr quint8 AnyRemoteIndex = 255;
constexpr int RemoteIndexes = 4;           // a wireless receiver's remote addresses 0..3
constexpr int WirelessKeysPerButton = 2;
constexpr int PagedPanelPages = 4;

// Shows the remark in the key grid of the window the context names; false when that window is not open.
bool ShowInKeyGrid(const QString& formName, quint8 keyNo, const QString& remark)
{
    auto* grid = FindFormAs<IPanelKeyRemarkGridLink>(formName);
    if (!grid)
        return false;
    grid->ShowKeyRemark(keyNo, remark);
    return true;
}

} // namespace

void AskPanelKeyRemark(quint8 key, bool withRemoteIndex, quint8 remoteIndex)
{
    PanelReqKeyRemarkNo = key;
    // 255 lies outside the remote addresses 0..3, so it can stand for "no index asked" without
    // clashing with a real one.
    PanelReqRemarkRemoteIndex = withRemoteIndex ? remoteIndex : AnyRemoteIndex;
    IsPanelKeyRemarkAsked = true;
}

bool AnswersPanelKeyRemarkRead(const QByteArray& frame)
{
    const TFrameView view(frame);
    // The flag is tested as well as the key, because a key number left in the state does not show
    // that a read is waiting. HasPayload comes before Payload so that an empty reply is refused
    // instead of read.
    if (!IsPanelKeyRemarkAsked || !view.HasPayload(0) || view.Payload(0) != PanelReqKeyRemarkNo)
        return false;
    return PanelReqRemarkRemoteIndex == AnyRemoteIndex
           || (view.HasPayload(RemoteIndexByte) && view.Payload(RemoteIndexByte) == PanelReqRemarkRemoteIndex);
}

// With a catalogue value of 8, a wireless receiver gives 16 and a paged panel 32. Area 22 is
// tested first, so a wireless type is doubled and never multiplied by the page count as well. A
// result of 0 makes ShowPanelKeyRemark refuse every key of that type.
int PanelKeyTableSize(quint16 deviceType)
{
    const int keys = GetMaxValueFrmDeviceType(deviceType);
    if (GetDeviceAreaFrmDeviceType(deviceType) == 22)
        return keys * WirelessKeysPerButton;
    if (DeviceTypeIsHasPagination(deviceType) || deviceType == NetworkPanelType)
        return keys * PagedPanelPages;
    return keys;
}

bool ShowPanelKeyRemark(const QByteArray& frame, quint16 contextCode)
{
    try {
        const TFrameView view(frame);
        const bool isWireless = GetDeviceAreaFrmDeviceType(view.SourceDeviceType()) == 22;
        // RemarkBytes is also the index of the last text byte, as the text starts at 1. A wireless
        // reply must reach one byte further, since its remote index is read below.
        if (!view.HasPayload(isWireless ? RemoteIndexByte : RemarkBytes))
            return false;
        QString dIndex;
        GetDIndexFrmDeviceType(PublicQuery3, view.SourceSubNetID(), view.SourceDeviceID(), view.SourceDeviceType(),
                               true, dIndex);
        if (dIndex.isEmpty())
            return false;
        const quint8 keyNo = view.Payload(0);
        // The remote sender numbers its own keys; a panel's key is one of its model's.
        if (contextCode != RemoteSenderRemarkContext
            && (keyNo < 1 || keyNo > PanelKeyTableSize(view.SourceDeviceType())
                || (isWireless && view.Payload(RemoteIndexByte) >= RemoteIndexes)))
            return false;
        const std::span<const quint8> bytes(reinterpret_cast<const quint8*>(frame.constData()),
                                            std::size_t(frame.size()));
        const QString remark = GetRemark(bytes, 1, RemarkBytes);
        const quint8 remoteIndex = isWireless ? view.Payload(RemoteIndexByte) : 0;
        switch (contextCode) {
        case PanelKeyRemarkContext:
            if (!ShowInKeyGrid(QStringLiteral("frmPanel"), keyNo, remark))
                return false;
            break;
        case DMXKeyRemarkContext:
            if (!ShowInKeyGrid(QStringLiteral("frmDMX"), keyNo, remark))
                return false;
            break;
        // Returning here skips the save after the switch, which is what keeps these remarks out of
        // tmpKey.
        case RemoteSenderRemarkContext: {
            auto* sender = FindFormAs<IRemoteSenderKeyRemarkLink>(QStringLiteral("frmRemoteSender"));
            if (!sender)
                return false;
            sender->ShowRemoterKeyRemark(keyNo, remark);
            return true;
        }
        default:
            break;
        }
        // The save reports nothing back, so true also follows when the row could not be written.
        SaveKeyRemarkToTmpKey(dIndex, keyNo, remark, remoteIndex, isWireless);
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.ShowPanelKeyRemark)"));
        return false;
    }
}

void SaveKeyRemarkToTmpKey(const QString& dIndex, quint8 keyNo, const QString& remark, quint8 remoteIndex,
                           bool useRemoteIndex)
{
    // Panels without remote addresses keep index 0, which the row key of tmpKey includes.
    const int index = useRemoteIndex ? remoteIndex : 0;
    // The conflict clause needs a unique key on exactly these three columns. An existing row has
    // only its remark and updated flag changed; its other columns keep their values.
    ExecSQLQuiet(QStringLiteral("insert into tmpKey (DIndex, KeyIndex, RemodeAddrIndex, Remark, IsHadUpdatedRemark) "
                                "values (?, ?, ?, ?, 1) on conflict (DIndex, KeyIndex, RemodeAddrIndex) "
                                "do update set Remark=excluded.Remark, IsHadUpdatedRemark=1"),
                 {dIndex.toInt(), keyNo, index, remark});
}
