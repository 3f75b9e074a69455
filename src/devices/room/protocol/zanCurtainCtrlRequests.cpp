/*
 * Builds the fresh-air and module-control requests of the curtain controllers and waits for their
 * answers. Each public function pairs an operation code with its payload and passes them to
 * RunCurtainCtrlRequest, the module-control ones through RunModuleRequest, which picks the read or
 * the write code. The returned bool tells only how the request ended; values that were read are
 * found afterwards in the shared records, which the reply entry fills. Two of the writes also take
 * their payload from those records, so a caller must fill them before asking for a Modify.
 */
#include "devices/room/protocol/zanCurtainCtrlRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "devices/room/protocol/zanCurtainRecords.h"
#include "foundation/text/zanLanguage.h"

namespace {

// Whether a refusal recorded in IsReplyFail ends the request at once or is passed over while it
// goes on trying.
enum class TRefusal { Watched, Ignored };

// Takes the request by value because the refusal choice is written into it before it runs.
bool RunCurtainCtrlRequest(const char* errorName, TBusRequest request, TRefusal refusal)
{
    request.StopOnReplyFail = refusal == TRefusal::Watched;
    TDeviceRequestReport report;
    report.TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915"));
    report.MainCaption = false;
    // The name follows an error's text in parentheses, for example "(ReadNewAirTime)".
    report.ErrorTag = QStringLiteral("(%1)").arg(QLatin1String(errorName));
    return RunDeviceRequest([&request] { return request; }, report);
}

// The module-control requests report their errors under one name.
bool RunModuleRequest(quint8 subNetID, quint8 deviceID, TReadOrModify mode, quint16 readOp, quint16 modifyOp,
                      const QByteArray& written)
{
    // A read goes out without a payload: whatever the caller built in `written` is dropped, so
    // callers can pass it in both modes.
    const bool modify = mode == TReadOrModify::Modify;
    return RunCurtainCtrlRequest("SaveNewAirControl",
                                 DeviceRequest(subNetID, deviceID, modify ? modifyOp : readOp,
                                               modify ? written : QByteArray()),
                                 TRefusal::Watched);
}

// N comes from the array's type, so the payload length is fixed at compile time and cannot differ
// from what the caller declared.
template <std::size_t N> QByteArray BytesOfArray(const std::array<quint8, N>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(N));
}

// The first `count` bytes of a record numbered from 1.
template <typename TRecord> QByteArray RecordBytes(const TRecord& record, int count)
{
    // The reverse of CopyInto in the reply entry: record[1] becomes payload byte 0, so a record
    // that was read and sent back keeps its layout.
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes.append(char(record[std::size_t(i)]));
    return bytes;
}

constexpr quint8 RelayQuestion = 0xF8;   // the relay requests carry the confirmation byte first

} // namespace

// The value holds the mode in its upper four bits and the state in the lower: mode 2 with state 1
// is 2 x 16 + 1 = 33 (0x21).
bool SaveNewAirControl(quint8 subNetID, quint8 deviceID, quint8 value)
{
    // Bytes 2 to 9 are fixed: the controller expects them as they stand and nothing reads them back. Byte 0 is the
    // control written (the one its read asks for), beside which a refusal may stand in the answer the reply entry
    // takes whatever it holds.
    const QByteArray payload = BytesOf({0x01, value, 0x30, 0x19, 0x12, 0xFF, 0x00, 0x00, 0x18, 0x19});
    return RunCurtainCtrlRequest(
        "SaveNewAirControl",
        RefusableWrite(DeviceRequest(subNetID, deviceID, 0xE3F0, payload), payload.left(1), TStatusPlace::Open),
        TRefusal::Watched);
}

// The answer names the item beside its value, so NewAirControlNo tells which item
// NewAirControlValue belongs to.
bool ReadNewAirControl(quint8 subNetID, quint8 deviceID, quint8 item)
{
    return RunCurtainCtrlRequest("ReadNewAirControl", DeviceRequest(subNetID, deviceID, 0xE3F2, BytesOf({item})),
                                 TRefusal::Watched);
}

// The confirmation stores nothing: CurtainWindTimes keeps its earlier values until ReadNewAirTime
// is called or the caller sets them.
bool SaveNewAirTime(quint8 subNetID, quint8 deviceID, const std::array<quint8, 4>& times)
{
    return RunCurtainCtrlRequest("SaveNewAirTime", DeviceRequest(subNetID, deviceID, 0xE3F6, BytesOfArray(times)),
                                 TRefusal::Watched);
}

bool ReadNewAirTime(quint8 subNetID, quint8 deviceID)
{
    return RunCurtainCtrlRequest("ReadNewAirTime", DeviceRequest(subNetID, deviceID, 0xE3F4), TRefusal::Watched);
}

// Like the times, the written levels are not copied into CurtainWindSpeeds.
bool SaveNewAirWindEle(quint8 subNetID, quint8 deviceID, const std::array<quint8, 3>& levels)
{
    return RunCurtainCtrlRequest("SaveNewAirWindEle",
                                 DeviceRequest(subNetID, deviceID, 0xE3FA, BytesOfArray(levels)), TRefusal::Watched);
}

bool ReadNewAirWindEle(quint8 subNetID, quint8 deviceID)
{
    return RunCurtainCtrlRequest("ReadNewAirWindEle", DeviceRequest(subNetID, deviceID, 0xE3F8), TRefusal::Watched);
}

// A refusal does not end this request, so a device that keeps refusing costs all 4 tries of 2000
// ms, about 8 seconds.
bool ReadNewRelayFunction(quint8 subNetID, quint8 deviceID, quint8 relay)
{
    return RunCurtainCtrlRequest("TfrmMain.ReadNewRelayFunction",
                                 DeviceRequest(subNetID, deviceID, 0xE3FC, BytesOf({RelayQuestion, relay})),
                                 TRefusal::Ignored);
}

bool SaveNewAirRelayFun(quint8 subNetID, quint8 deviceID, quint8 relay, quint8 function,
                        const std::array<quint8, 4>& steps)
{
    // Seven bytes in the layout the read's answer has in CurtainStepReply: relay 2 with function 3
    // starts 0xF8, 0x02, 0x03, and the four steps follow.
    const QByteArray payload = BytesOf({RelayQuestion, relay, function}) + BytesOfArray(steps);
    return RunCurtainCtrlRequest("SaveNewAirRelayFun", DeviceRequest(subNetID, deviceID, 0xE3FE, payload),
                                 TRefusal::Watched);
}

// The flag counts only for Modify; leaving it out there writes the default 0.
bool ReadModifyAutoRunFlag(quint8 subNetID, quint8 deviceID, TReadOrModify mode, quint8 flag)
{
    return RunModuleRequest(subNetID, deviceID, mode, 0x018C, 0x018E, BytesOf({flag}));
}

bool ReadModifyOutputVoltage(quint8 subNetID, quint8 deviceID, TReadOrModify mode, quint8 kind)
{
    return RunModuleRequest(subNetID, deviceID, mode, 0x0184, 0x0186, BytesOf({kind}));
}

// Modify sends CurtainAutoSetting[1..9] as it stands, so read first and then change single
// entries. A Read overwrites the same record, including edits not yet sent.
bool ReadModifyAutoSetting(quint8 subNetID, quint8 deviceID, TReadOrModify mode)
{
    return RunModuleRequest(subNetID, deviceID, mode, 0x017C, 0x017E,
                            RecordBytes(CurtainAutoSetting, ModuleAutoSettingBytes));
}

// Works on CurtainNowStatus the way ReadModifyAutoSetting works on its record, except that a read
// fills ten bytes and a write sends the first seven.
bool ReadModifyNowStatus(quint8 subNetID, quint8 deviceID, TReadOrModify mode)
{
    // Bytes 7 to 9 (the temperature and what the module runs at) are the module's own: never written.
    return RunModuleRequest(subNetID, deviceID, mode, 0x0180, 0x0182,
                            RecordBytes(CurtainNowStatus, ModuleNowStatusWrittenBytes));
}
