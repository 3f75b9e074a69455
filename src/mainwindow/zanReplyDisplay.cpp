#include "mainwindow/zanReplyDisplay.h"

#include "foundation/zanConvert.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanDeviceCaps.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "foundation/zanDeviceInfoStore.h"
#include "comm/zanDispatcher.h"
#include "foundation/zanError.h"
#include "ui/zanFormRegistry.h"
#include "comm/zanFrame.h"
#include "foundation/zanLookup.h"
#include "foundation/zanMessage.h"
#include "foundation/zanPublicConnection.h"
#include "foundation/zanReplyState.h"
#include "foundation/zanWorkTable.h"

#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

namespace {

constexpr int RemarkBytes = 20;
constexpr int MACBytes = 8;
constexpr quint16 IRReceiverRemarkContext = 1810;
constexpr std::size_t IRReceiverRecordBytes = 24;

struct TContextWindow {
    quint16 Context;
    const char* FormName;
};

// Contexts whose window depends on the device type as well.
struct TTypedContextWindow {
    quint16 Context;
    quint16 DeviceType;   // 0: any other type
    const char* FormName; // nullptr: no window
};

constexpr TContextWindow RemarkWindows[] = {
    {3, "frmQueControl"},        {7, "frmQueControl"},           {28, "frmTuvradio"},
    {33, "frmGPRS"},             {34, "frmHaiToBus"},            {35, "frmCM2ZAN"},
    {171, "frmPanel"},           {220, "frmTimer"},              {247, "frmSensorTouchPoint"},
    {249, "frmSensorLinearity"}, {300, "frmRS232To485"},         {450, "frmDMX"},
    {1800, "frm12ChannelSensor"}, {1801, "frmRemoteSender"},     {1802, "frmCurtainController"},
    {1803, "frmAmmeter"},        {1804, "frmRoomDivision"},      {1805, "frmAirCondition"},
    {1806, "frmSumSungConvertToZanBus"}, {1807, "frmEIB"},       {1808, "frmLogicDevice"},
    {1812, "frmCard"},           {1813, "frmEIBNew"},
};

constexpr TContextWindow MACWindows[] = {
    {4, "frmQueControl"},        {10, "frmMACManage"},           {11, "frmAmmeter"},
    {28, "frmTuvradio"},         {33, "frmGPRS"},                {34, "frmHaiToBus"},
    {35, "frmCM2ZAN"},           {170, "frmPanel"},              {221, "frmTimer"},
    {248, "frmSensorTouchPoint"}, {250, "frmSensorLinearity"},   {301, "frmRS232To485"},
    {450, "frmDMX"},             {1800, "frm12ChannelSensor"},   {1801, "frmRemoteSender"},
    {1802, "frmCurtainController"}, {1804, "frmRoomDivision"},   {1805, "frmAirCondition"},
    {1806, "frmSumSungConvertToZanBus"}, {1807, "frmEIB"},       {1808, "frmLogicDevice"},
    {1812, "frmCard"},           {1813, "frmEIBNew"},            {1814, "frmModifyMAC"},
};

constexpr TContextWindow NetInfoWindows[] = {
    {2, "frmPanel"}, {5, "frmQueControl"}, {28, "frmTuvradio"}, {29, "frmSumSungConvertToZanBus"},
    {33, "frmGPRS"}, {223, "frmTimer"},    {1809, "frmLogicDevice"},
};

constexpr TTypedContextWindow RemarkTypedWindows[] = {
    {0, 3055, "frmsecurityModule"}, {0, 3048, "frmNewSecu"}, {0, 0, nullptr},
    {30, 307, "frmSensorsH"},       {30, 0, "frmUltrasonic"},
};

constexpr TTypedContextWindow MACTypedWindows[] = {
    {30, 307, "frmSensorsH"},          {30, 0, "frmUltrasonic"},
    {1811, 3055, "frmsecurityModule"}, {1811, 3049, "frmNewSecu"}, {1811, 0, nullptr},
};

// The window of the context: nothing for a context without a window, an empty name when the device type
// selects none.
std::optional<QString> WindowOf(std::span<const TContextWindow> windows, std::span<const TTypedContextWindow> typed,
                                quint16 context, quint16 deviceType)
{
    for (const TContextWindow& entry : windows)
        if (entry.Context == context)
            return QString::fromLatin1(entry.FormName);
    std::optional<QString> otherTypes;
    for (const TTypedContextWindow& entry : typed) {
        if (entry.Context != context)
            continue;
        const QString name = entry.FormName ? QString::fromLatin1(entry.FormName) : QString();
        if (entry.DeviceType == deviceType)
            return name;
        if (entry.DeviceType == 0)
            otherTypes = name;
    }
    return otherTypes;
}

// Hands the value to the open window of the context. False when the context names a window that is not open:
// the routine then ends without storing anything.
template <typename TLink, typename TShow>
bool ShowInWindow(std::span<const TContextWindow> windows, std::span<const TTypedContextWindow> typed,
                  quint16 context, quint16 deviceType, TShow show)
{
    const std::optional<QString> formName = WindowOf(windows, typed, context, deviceType);
    if (!formName || formName->isEmpty())
        return true;
    QWidget* window = FindForm(*formName);
    if (!window)
        return false;
    if (auto* link = dynamic_cast<TLink*>(window))
        show(*link);
    return true;
}

struct TReplyFields {
    explicit TReplyFields(std::span<const quint8> frame) : Frame(frame), View(frame.data(), int(frame.size())) {}
    quint8 S() const { return View.SourceSubNetID(); }
    quint8 D() const { return View.SourceDeviceID(); }
    quint16 T() const { return View.SourceDeviceType(); }
    quint8 P(int i) const { return View.At(9 + i); }
    std::span<const quint8> Frame;
    TFrameView View;
};

// Context 1810: the IR receiver record, bytes 1 (receiver number from 0) and 4..23 (its remark).
void ShowIRReceiverRemark(std::span<const quint8> record)
{
    if (record.size() < IRReceiverRecordBytes)
        return;
    std::vector<quint8> remarkField(9, 0);   // GetRemark counts from payload byte 0, frame byte 9
    remarkField.insert(remarkField.end(), record.begin() + 4, record.begin() + 4 + RemarkBytes);
    const int row = record[1] + 1;
    if (auto* link = dynamic_cast<IRemoteEnvironLink*>(FindForm(QStringLiteral("frmRemoteSender"))))
        link->ShowEnvironRemark(row, GetRemark(remarkField, 0, RemarkBytes));
}

} // namespace

void ShowDeviceRemark(std::span<const quint8> frame, quint16 contextCode)
{
    try {
        if (contextCode == IRReceiverRemarkContext) {
            ShowIRReceiverRemark(frame);
            return;
        }
        const TReplyFields f(frame);
        const QString remark = GetRemark(frame, 0, RemarkBytes);
        const QString model = GetModelFrmDeviceType(f.T());
        switch (contextCode) {
        case 9:
            // A device the on-line list does not know yet is listed before its remark is stored.
            if (!IsExistOnLineDeviceInLsv(f.S(), f.D(), model, false, QString()))
                SaveSearchedDevice(f.S(), f.D(), f.T(), f.P(20), f.P(21), false, QString(), false);
            break;
        case 177: {
            QWidget* panel = FindForm(QStringLiteral("frmPanel"));
            if (!panel)
                return;
            if (auto* link = dynamic_cast<IPanelKeyFunTargetLink*>(panel))
                link->ShowKeyFunTargetDevice(CurKeyFunIndex, QStringLiteral("%1-%2-%3(%4)")
                                                                 .arg(f.S())
                                                                 .arg(f.D())
                                                                 .arg(model, remark));
            break;
        }
        case 187: {
            QWidget* dialog = FindForm(QStringLiteral("frmEditPanelKeyFunConfig"));
            if (!dialog)
                return;
            if (auto* link = dynamic_cast<IKeyFunConfigDeviceLink*>(dialog))
                link->SetObjDeviceText(link->ObjDeviceText().trimmed() + "-" + model + "  Remark:" + remark);
            break;
        }
        case 205:
            ExecSQL(QStringLiteral("update tmpDevice set SwitchID=?,SwitchPort=? where SubNetID=? and DeviceID=?"),
                    {f.P(20), f.P(21), f.S(), f.D()});
            break;
        case 240:
            ExecSQL(QStringLiteral("update tblDevice set Remark=? where SubNetID=? and DeviceID=?"),
                    {remark, f.S(), f.D()});
            break;
        default:
            if (!ShowInWindow<IDeviceRemarkLink>(RemarkWindows, RemarkTypedWindows, contextCode, f.T(),
                                                 [&](IDeviceRemarkLink& link) { link.ShowDeviceRemark(remark); }))
                return;
        }
        SaveSearchedDevice(f.S(), f.D(), f.T(), f.P(20), f.P(21), true, remark, true);
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.ShowDeviceRemark)"));
    }
}

void ShowDeviceMAC(std::span<const quint8> frame, quint16 contextCode)
{
    try {
        const TReplyFields f(frame);
        QStringList fields;
        for (int i = 0; i < MACBytes; ++i)
            fields << QString::number(f.P(i));
        const QString mac = MACDecToHex(fields.join('.'));
        const QString model = GetModelFrmDeviceType(f.T());
        if (contextCode == 240) {
            ExecSQL(QStringLiteral("update tblDevice set MAC=? where SubNetID=? and DeviceID=?"), {mac, f.S(), f.D()});
        } else if (!ShowInWindow<IDeviceMACLink>(MACWindows, MACTypedWindows, contextCode, f.T(),
                                                 [&](IDeviceMACLink& link) { link.ShowDeviceMAC(mac); })) {
            return;
        }
        SaveDeviceMAC(PublicQuery4, f.S(), f.D(), model, mac);
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.ShowDeviceMAC)"));
    }
}

void ShowDeviceNetInfo(std::span<const quint8> frame, quint16 contextCode)
{
    try {
        const TReplyFields f(frame);
        const auto dotted = [&f](int first) {
            return QStringLiteral("%1.%2.%3.%4").arg(f.P(first)).arg(f.P(first + 1)).arg(f.P(first + 2)).arg(f.P(first + 3));
        };
        TDeviceNetInfo info;
        info.IP = dotted(0);
        info.RouteIP = dotted(4);
        info.IPMACLetters = DefaultIPMACLetters();
        info.IPMACBytes = {f.P(11), f.P(12), f.P(13)};
        info.Port = quint16(f.P(14) << 8 | f.P(15));
        info.HasDMXChannelAndPort = DeviceTypeIsHasDMXChannelAndPort(f.T());
        if (info.HasDMXChannelAndPort) {
            info.DMXChannels = f.P(16);
            info.DMXPort = quint16(f.P(17) << 8 | f.P(18));
        }
        TDeviceNetInfo shown = info;
        if (contextCode == 33)   // the GPRS module shows its own letters; the stored ones stay the same
            shown.IPMACLetters = {QStringLiteral("Z"), QStringLiteral("A"), QStringLiteral("N")};
        if (!ShowInWindow<IDeviceNetInfoLink>(NetInfoWindows, {}, contextCode, f.T(),
                                              [&](IDeviceNetInfoLink& link) { link.ShowDeviceNetInfo(shown); }))
            return;
        ExecSQL(QStringLiteral("update tmpDevice set IP=?,RouteIP=?,IPMAC1=?,IPMAC2=?,IPMAC3=?,IPMAC4=?,IPMAC5=?,"
                               "IPMAC6=?,Port=?,DMXChannels=?,DMXPort=?,IsHadUpdatedNetInfo=1"
                               " where SubNetID=? and DeviceID=?"),
                {info.IP, info.RouteIP, info.IPMACLetters[0], info.IPMACLetters[1], info.IPMACLetters[2],
                 info.IPMACBytes[0], info.IPMACBytes[1], info.IPMACBytes[2], info.Port, info.DMXChannels,
                 info.DMXPort, f.S(), f.D()});
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.ShowDeviceNetInfo)"));
    }
}
