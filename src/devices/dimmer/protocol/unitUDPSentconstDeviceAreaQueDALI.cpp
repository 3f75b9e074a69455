/*
 * Builds the frames that put a DALI module through automatic addressing, device-table reading,
 * lamp flashing and leaving the setting state, and runs each to its answer. DALIRequest adds the
 * stop on a refusal for all but DALIExitSetStatus, which fills in its own report because it may
 * treat silence as success.
 */
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueDALI.h"

#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueBase.h"
#include "foundation/text/zanLanguage.h"

namespace {

constexpr int ExitSetStatusTimeoutMs = 180000;

// Every DALI request stops on a refusal.
bool DALIRequest(const QString& label, const TBusRequest& bus)
{
    return RunModuleRequest(label, bus, true);
}

// Mode decides which argument counts: mode 1 with group 3 gives 64 + 3 = 67 and ignores the
// address, mode 2 ignores the group.
QByteArray FlashTarget(quint8 mode, quint8 group, quint8 address)
{
    switch (mode) {
    case 0:
        return BytesOf({0xFF});
    case 1:
        return BytesOf({quint8(64 + group)});
    case 2:
        return BytesOf({address});
    default:
        return BytesOf({0});
    }
}

} // namespace

bool ReadDALIAutoSetAddr(quint8 subNetID, quint8 deviceID, quint8 first, quint8 mode, quint8 value,
                         const QByteArray& list)
{
    // The list goes out without a length byte and replaces `value` in mode 1; in the other modes
    // the list is ignored.
    const QByteArray payload = mode == 1 ? BytesOf({first, 1}) + list : BytesOf({first, mode, value});
    return DALIRequest(QStringLiteral("(TfrmMain.ReadDALIAutoSetAddr)"),
                       DeviceRequest(subNetID, deviceID, 0xA006, payload));
}

bool DALIViewDeviceTable(quint8 subNetID, quint8 deviceID, quint8 table)
{
    return DALIRequest(QStringLiteral("(TfrmMain.DALIViewDeviceTable)"),
                       DeviceRequest(subNetID, deviceID, 0xA008, BytesOf({table})));
}

bool DALIFlash(quint8 subNetID, quint8 deviceID, quint8 mode, quint8 group, quint8 address)
{
    return DALIRequest(QStringLiteral("(TfrmMain.DALIFlash)"),
                       RefusableWrite(DeviceRequest(subNetID, deviceID, 0xA014, FlashTarget(mode, group, address))));
}

bool DALIExitSetStatus(quint8 subNetID, quint8 deviceID, bool retry)
{
    TDeviceRequestReport report = QueReport(QStringLiteral("(TfrmMain.DALIExitSetStatus)"),
                                            retry ? GetLanguageText("public", "99915") : QString());
    // A silent module must not fail a caller that is on its way out, so silence fails only the
    // retrying form.
    report.TimeoutIsSuccess = !retry;
    return RunDeviceRequest(
        [&] {
            TBusRequest bus = DeviceRequest(subNetID, deviceID, 0xA016);
            bus.StopOnReplyFail = true;
            if (!retry)
                bus.Tries = 1;
            return bus;
        },
        report);
}

bool DALIExitSetStatusA018(quint8 subNetID, quint8 deviceID, std::function<bool()> isCancelled)
{
    TBusRequest bus = DeviceRequest(subNetID, deviceID, 0xA018);
    // The limit holds for one try, so a module silent through all four keeps the caller here for
    // 12 minutes unless `isCancelled` ends it.
    bus.TimeoutMs = ExitSetStatusTimeoutMs;
    bus.IsCancelled = std::move(isCancelled);
    return DALIRequest(QString(), bus);
}
