/*
 * Builds the requests to the bus switches and runs each through RunSwitchRequest, which gives them
 * the same refusal handling and error reporting. Answers do not come back as return values:
 * ReceiveUDPOfSwitch marks them and, for remarks and network settings, leaves the frame in RecBuf.
 * The two ReadAll functions list the switches from tmpSwitch, ask them one after another and store
 * each frame from RecBuf before the next request can overwrite it. They therefore depend on
 * tmpSwitch having been filled from the configuration answers.
 */
#include "devices/room/switch/protocol/unitUDPSentconstDeviceAreaSwitch.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "devices/room/switch/protocol/unitRecUDPconstDeviceAreaSwitch.h"
#include "devices/room/switch/protocol/zanSwitchState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"

#include <QSqlQuery>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int RemarkReadTries = 5;

// Works on its own copy of the request, so the caller's stays unchanged. StopOnReplyFail makes the
// IsReplyFail set by the reply unit end the wait instead of letting the tries run out. The lambda
// refers to the local copy and must not be kept beyond this call.
bool RunSwitchRequest(TBusRequest request, const QString& timeoutText, const QString& tag)
{
    request.StopOnReplyFail = true;
    TDeviceRequestReport report;
    report.TimeoutText = timeoutText;
    report.MainCaption = false;
    report.ErrorTag = tag;
    report.RefusalText = GetLanguageText("frmMainZanVelmora", "00918");
    return RunDeviceRequest([&request] { return request; }, report);
}

// The length is passed explicitly, so zero bytes, common in addresses, do not cut the data short.
// The result owns a copy.
template <std::size_t N>
QByteArray Raw(const std::array<quint8, N>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(N));
}

// Rebuilds the frame KeepInRecBuf left. Byte 0 is its length, so a value of 36 yields the first 36
// bytes without the zero filling behind them; the clamp keeps the length within the buffer.
QByteArray RecBufFrame()
{
    const int length = std::clamp<int>(RecBuf[0], 0, int(RecBuf.size()));
    return QByteArray(reinterpret_cast<const char*>(RecBuf.data()), length);
}

// (switch ID, device type) of every row of tmpSwitch, read before any request runs.
std::vector<std::pair<quint8, quint16>> ListedSwitches()
{
    std::vector<std::pair<quint8, quint16>> switches;
    TCachedQuery query;
    // Throwing keeps a failed query apart from an empty table, for which the loops below have
    // nothing to do and return true.
    if (!RunStatement(query, QStringLiteral("select SwitchID, DeviceType from tmpSwitch order by SwitchID"), {}))
        throw EZanError(QStringLiteral("The bus switches cannot be listed"));
    while (query.next())
        switches.emplace_back(quint8(query.value(0).toUInt()), quint16(query.value(1).toUInt()));
    return switches;
}

} // namespace

bool ModifySwitchConfig(quint8 oldSwitchID, quint8 newSwitchID, const TSwitchPortSubNets& ports, const TSwitchMAC& mac)
{
    TBusRequest request =
        DeviceRequest(AllSubNets, oldSwitchID, 0xFF04, QByteArray(1, char(newSwitchID)) + Raw(ports) + Raw(mac));
    // The answer is awaited from another address than the one written to: changing 12 to 40 sends
    // to 255/12 and waits for device 40 on any sub-net.
    request.SourceRule = TBusRequest::TSource::Given;
    request.ExpectedSubNetID = AllSubNets;
    request.ExpectedDeviceID = newSwitchID;
    return RunSwitchRequest(request, GetLanguageText("frmMainZanVelmora", "00964"),
                            QStringLiteral("(TfrmMain.ModifySwitchConfig)"));
}

bool ModifySwitchRemark(quint8 switchID, quint8 port, const QString& remark)
{
    const QString timeout = port == 0 ? GetLanguageText("frmMainZanVelmora", "00972")
                                      : GetLanguageText("frmMainZanVelmora", "00973");
    // Its answer is taken whatever it holds: a refusal stands beside the port written.
    const QByteArray item(1, char(port));
    return RunSwitchRequest(
        RefusableWrite(DeviceRequest(AllSubNets, switchID, 0xFF08, item + RemarkField(remark)), item,
                       TStatusPlace::Open),
        timeout, QStringLiteral("(TfrmMain.ModifyQueRemark)"));
}

// The context code decides whether the reply unit stores the answer on arrival; the frame is left
// in RecBuf whatever the code.
bool ReadSwitchNetInfo(quint8 switchID, quint16 contextCode)
{
    return RunSwitchRequest(DeviceRequestWithContext(AllSubNets, switchID, 0xFF0A, contextCode),
                            GetLanguageText("frmMainZanVelmora", "00954"),
                            QStringLiteral("(TfrmMain.ReadChnsLimit)"));
}

bool ModifySwitchNetInfo(quint8 switchID, quint16 ipPort, const std::array<quint8, 4>& ip,
                         const std::array<quint8, 4>& routeIP, const std::array<quint8, 6>& ipMAC)
{
    // Sixteen bytes in the order ShowSwitchNetInfo reads them, the port high byte first: 6000 is
    // 0x1770 and goes out as 0x17, 0x70.
    const QByteArray payload = Raw(ip) + Raw(routeIP) + Raw(ipMAC) + char(ipPort >> 8) + char(ipPort & 0xFF);
    return RunSwitchRequest(DeviceRequest(AllSubNets, switchID, 0xFF0C, payload),
                            GetLanguageText("frmMainZanVelmora", "00966"),
                            QStringLiteral("(TfrmMain.ModifySwitchNetInfo)"));
}

bool ModifySwitchIDByMAC(quint8 oldSwitchID, quint8 newSwitchID, const TSwitchMAC& mac)
{
    // The switch confirms from its old ID or, having taken it, from the new one.
    TBusRequest request = DeviceRequest(AllSubNets, oldSwitchID, 0xFF0E, Raw(mac) + char(newSwitchID));
    request.SourceRule = TBusRequest::TSource::Given;
    request.ExpectedSubNetID = AllSubNets;
    request.ExpectedDeviceID = newSwitchID;
    // Gives the reply unit the second ID it may accept, set again with each send so that it is in
    // place for every try. The ID is captured by value because the callback outlives this
    // statement.
    request.BeforeEachSend = [oldSwitchID] { SwitchOldID = oldSwitchID; };
    return RunSwitchRequest(request, GetLanguageText("frmMainZanVelmora", "00965"),
                            QStringLiteral("(TfrmMain.ModifySwitchConfig)"));
}

bool ReadSwitchRemark(quint8 switchID, quint8 port, quint16 contextCode)
{
    TBusRequest request =
        DeviceRequestWithContext(AllSubNets, switchID, 0xFF06, contextCode, QByteArray(1, char(port)));
    request.Tries = RemarkReadTries;
    const QString timeout = port == 0 ? GetLanguageText("frmMainZanVelmora", "00925")
                                      : GetLanguageText("frmMainZanVelmora", "00926");
    return RunSwitchRequest(request, timeout, QStringLiteral("(TfrmMain.ReadSwitchRemark)"));
}

bool ReadAllSwitchRemark()
{
    try {
        for (const auto& [switchID, type] : ListedSwitches()) {
            const int ports = std::min<int>(GetMaxValueFrmDeviceType(type), SwitchPorts);
            // Port 0 is the switch's own remark, so a type with 5 ports takes six reads. The read
            // must succeed before the store, as RecBuf holds this port's answer only then.
            for (int port = 0; port <= ports; ++port)
                if (!ReadSwitchRemark(switchID, quint8(port), SwitchStoreContext)
                    || !ShowSwitchRemark(RecBufFrame(), SwitchRemarkContext))
                    return false;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool ReadAllSwitchNetInfo()
{
    try {
        // With this context the reply unit has already stored the frame when it arrived; storing
        // it again from RecBuf is what lets a database failure stop the loop.
        for (const auto& [switchID, type] : ListedSwitches())
            if (!ReadSwitchNetInfo(switchID, SwitchStoreContext)
                || !ShowSwitchNetInfo(RecBufFrame(), SwitchStoreContext))
                return false;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
