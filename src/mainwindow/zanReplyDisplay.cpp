/*
 * Takes a device's remark, MAC or network reply, shows it where the context code says, then stores
 * it in the database. Tables map a context, and for some contexts the device type too, to a form
 * name; the open form is found by that name and receives the value through its link interface. A
 * context whose window is not open ends the routine before the final store, while a context
 * without a window goes on to it. For remarks, a view registered for the context takes the place
 * of the built-in handling.
 */
#include "mainwindow/zanReplyDisplay.h"

#include "foundation/text/zanConvert.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "comm/dispatch/zanDispatcher.h"
#include "foundation/text/zanError.h"
#include "ui/forms/zanFormRegistry.h"
#include "comm/frames/zanFrame.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/database/zanWorkTable.h"

#include <QStringList>
#include <QWidget>
#include <map>
#include <optional>

namespace {

constexpr int MACBytes = 8;

std::map<quint16, TRemarkContextView>& RemarkContextViews()
{
    // A function-local static, so views can be registered before the rest of this unit is
    // initialised.
    static std::map<quint16, TRemarkContextView> views;
    return views;
}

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

// The newer security modules are every type of device area 9 but the 3055: one entry serves the models the
// catalogue has and those it gains, so each shows its remark and MAC in its editor.
constexpr quint16 NewerSecurityTypes = 0xFFFF;
constexpr quint8 SecurityDeviceArea = 9;

// The security marker matches by device area, other entries by exact type. A row with type 0 is
// not a wildcard here; WindowOf treats it as the fallback.
bool IsTypeOf(const TTypedContextWindow& entry, quint16 deviceType)
{
    if (entry.DeviceType == NewerSecurityTypes)
        return GetDeviceAreaFrmDeviceType(deviceType) == SecurityDeviceArea;
    return entry.DeviceType == deviceType;
}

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

// The 3055 row has to stay ahead of the area row of the same context, because the first matching
// row wins. The nullptr row makes context 0 with any other type a context without a window, so its
// remark is still stored.
constexpr TTypedContextWindow RemarkTypedWindows[] = {
    {0, 3055, "frmsecurityModule"}, {0, NewerSecurityTypes, "frmNewSecu"}, {0, 0, nullptr},
    {30, 307, "frmSensorsH"},       {30, 0, "frmUltrasonic"},
};

constexpr TTypedContextWindow MACTypedWindows[] = {
    {30, 307, "frmSensorsH"},          {30, 0, "frmUltrasonic"},
    {1811, 3055, "frmsecurityModule"}, {1811, NewerSecurityTypes, "frmNewSecu"}, {1811, 0, nullptr},
};

// The window of the context: nothing for a context without a window, an empty name when the device type
// selects none.
std::optional<QString> WindowOf(std::span<const TContextWindow> windows, std::span<const TTypedContextWindow> typed,
                                quint16 context, quint16 deviceType)
{
    // Untyped rows are searched first, so a context listed here never reaches the typed rows.
    for (const TContextWindow& entry : windows)
        if (entry.Context == context)
            return QString::fromLatin1(entry.FormName);
    std::optional<QString> otherTypes;
    for (const TTypedContextWindow& entry : typed) {
        if (entry.Context != context)
            continue;
        const QString name = entry.FormName ? QString::fromLatin1(entry.FormName) : QString();
        if (IsTypeOf(entry, deviceType))
            return name;
        // Remembered rather than returned, so an exact row placed after the fallback can still
        // win.
        if (entry.DeviceType == 0)
            otherTypes = name;
    }
    // For context 30, type 307 returns frmSensorsH above, and another type ends here with
    // frmUltrasonic. A context found in neither table leaves this without a value.
    return otherTypes;
}

// Hands the value to the open window of the context. False when the context names a window that is not open:
// the routine then ends without storing anything.
template <typename TLink, typename TShow>
bool ShowInWindow(std::span<const TContextWindow> windows, std::span<const TTypedContextWindow> typed,
                  quint16 context, quint16 deviceType, TShow show)
{
    const std::optional<QString> formName = WindowOf(windows, typed, context, deviceType);
    // No entry and an empty name both count as success: there is nothing to show, and the caller
    // goes on to store.
    if (!formName || formName->isEmpty())
        return true;
    QWidget* window = FindForm(*formName);
    if (!window)
        return false;
    // The cast goes from the widget to an interface it may implement. An open window without that
    // interface is shown nothing, yet the result is still true and the value is stored.
    if (auto* link = dynamic_cast<TLink*>(window))
        show(*link);
    return true;
}

struct TReplyFields {
    // Frame only borrows the caller's bytes, so this object must not outlive the frame.
    explicit TReplyFields(std::span<const quint8> frame) : Frame(frame), View(frame.data(), int(frame.size())) {}
    quint8 S() const { return View.SourceSubNetID(); }
    quint8 D() const { return View.SourceDeviceID(); }
    quint16 T() const { return View.SourceDeviceType(); }
    // Payload bytes are counted from 0 and start at index 9 of the view, so P(20) reads index 29.
    quint8 P(int i) const { return View.At(9 + i); }
    std::span<const quint8> Frame;
    TFrameView View;
};

// What the remark routine does in a context no family's view took; false ends the routine without storing.
bool ShowRemarkInContext(const TReplyFields& f, const TDeviceRemarkReply& reply, quint16 contextCode)
{
    switch (contextCode) {
    case 9:
        // A device the on-line list does not know yet is listed before its remark is stored.
        if (!IsExistOnLineDeviceInLsv(f.S(), f.D(), reply.Model, false, QString()))
            SaveSearchedDevice(f.S(), f.D(), f.T(), f.P(20), f.P(21), false, QString(), false);
        return true;
    case 205:
        // This context writes bytes 20 and 21 to tmpDevice as the switch's ID and port; returning
        // true then lets the ordinary store run as well.
        ExecSQL(QStringLiteral("update tmpDevice set SwitchID=?,SwitchPort=? where SubNetID=? and DeviceID=?"),
                {f.P(20), f.P(21), f.S(), f.D()});
        return true;
    case 240:
        ExecSQL(QStringLiteral("update tblDevice set Remark=? where SubNetID=? and DeviceID=?"),
                {reply.Remark, f.S(), f.D()});
        return true;
    default:
        return ShowInWindow<IDeviceRemarkLink>(RemarkWindows, RemarkTypedWindows, contextCode, f.T(),
                                               [&](IDeviceRemarkLink& link) { link.ShowDeviceRemark(reply.Remark); });
    }
}

} // namespace

// Decodes the remark from the start of the payload and looks up the model by the source device
// type, without touching windows or the database.
TDeviceRemarkReply DeviceRemarkReplyOf(std::span<const quint8> frame)
{
    const TReplyFields f(frame);
    return {.SubNetID = f.S(), .DeviceID = f.D(), .DeviceType = f.T(), .Remark = GetRemark(frame, 0, RemarkBusBytes),
            .Model = GetModelFrmDeviceType(f.T())};
}

void RegisterRemarkContextView(quint16 contextCode, TRemarkContextView view)
{
    // A second registration for the same context replaces the first. An empty view counts as none,
    // so the built-in handling applies.
    RemarkContextViews()[contextCode] = std::move(view);
}

void ClearRemarkContextViews()
{
    RemarkContextViews().clear();
}

void ShowDeviceRemark(std::span<const quint8> frame, quint16 contextCode)
{
    try {
        const auto view = RemarkContextViews().find(contextCode);
        const bool shownByView = view != RemarkContextViews().end() && view->second;
        // A view that returns false has ended the routine: nothing is stored. The function is
        // called in place in the map, so a view must not replace or clear its own entry while it
        // runs.
        if (shownByView && !view->second(frame))
            return;
        const TReplyFields f(frame);
        const TDeviceRemarkReply reply = DeviceRemarkReplyOf(frame);
        // Skipped when a view has shown the remark, so a context is not handled twice.
        if (!shownByView && !ShowRemarkInContext(f, reply, contextCode))
            return;
        // Reached after a view or the built-in handling agreed to go on, so one store serves both
        // paths.
        SaveSearchedDevice(f.S(), f.D(), f.T(), f.P(20), f.P(21), true, reply.Remark, true);
    } catch (const std::exception& e) {
        // Standard exceptions stop here and become a message box instead of reaching the caller.
        // What was shown or written before the throw stays as it is.
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.ShowDeviceRemark)"));
    }
}

void ShowDeviceMAC(std::span<const quint8> frame, quint16 contextCode)
{
    try {
        const TReplyFields f(frame);
        QStringList fields;
        // The eight bytes are written in decimal and joined with dots, as in 1.2.3.4.5.6.7.8, the
        // form handed to MACDecToHex.
        for (int i = 0; i < MACBytes; ++i)
            fields << QString::number(f.P(i));
        const QString mac = MACDecToHex(fields.join('.'));
        const QString model = GetModelFrmDeviceType(f.T());
        // Context 240 has no window: it updates tblDevice directly and then also reaches
        // SaveDeviceMAC below.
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

// Reads a fixed layout: bytes 0 to 3 the address, 4 to 7 the route address, 11 to 13 the last
// three MAC bytes, 14 and 15 the port. Bytes 8 to 10 are not read; the first three MAC parts come
// from the default letters instead.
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
        // High byte first: 0x17 and 0x70 give 5888 + 112 = 6000.
        info.Port = quint16(f.P(14) << 8 | f.P(15));
        info.HasDMXChannelAndPort = DeviceTypeIsHasDMXChannelAndPort(f.T());
        // The three DMX bytes are read only for types with this capability. For others the fields
        // keep the defaults of TDeviceNetInfo, and those are what the update writes.
        if (info.HasDMXChannelAndPort) {
            info.DMXChannels = f.P(16);
            info.DMXPort = quint16(f.P(17) << 8 | f.P(18));
        }
        // A copy, so that changing the letters for display cannot reach the values stored below.
        TDeviceNetInfo shown = info;
        if (contextCode == 33)   // the GPRS module shows its own letters; the stored ones stay the same
            shown.IPMACLetters = {QStringLiteral("Z"), QStringLiteral("A"), QStringLiteral("N")};
        // No typed rows are passed, so the device type plays no part in choosing this window.
        if (!ShowInWindow<IDeviceNetInfoLink>(NetInfoWindows, {}, contextCode, f.T(),
                                              [&](IDeviceNetInfoLink& link) { link.ShowDeviceNetInfo(shown); }))
            return;
        // Updates only rows that already exist for this sub-net and device; a device absent from
        // tmpDevice is not added. The updated flag is set in the same statement as the values, so
        // it is not set without them. The bound values must keep the order of the question marks,
        // with the address pair last.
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
