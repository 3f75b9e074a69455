/*
 * Builds and runs the read and write requests for the converters' command tables, remarks, serial
 * strings and port settings. Most functions fill a TConverterAsk and pass it to RunConverterAsk,
 * which refuses operation 0 with a message and otherwise runs the request. The reads of the RS485
 * tables go through ReadRs485 and call SendAndWaitReply directly. Both paths put the command and
 * object numbers in CurObjNo and CurSubObjNo before sending, because answers are matched against
 * these globals. The functions here return only success or failure and store no answer data
 * themselves.
 */
#include "devices/converter/cbus/zanConverterTableRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "devices/converter/cbus/zanConverterRequests.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanReplyState.h"

#include <memory>
#include <optional>
#include <utility>

namespace {

// Passed to ReadRs485 for the RS485-to-bus object and remark reads; the other reads on that path
// give no code.
constexpr quint16 ObjectReadContext = 1502;
constexpr quint16 RemarkReadContext = 1500;
constexpr int ConfigDataBytesOfOlderTypes = 25;

// One request of the table: its frame, the numbers the answer echoes and its texts.
struct TConverterAsk {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint16 Op = 0;               // 0: the type or table kind has no such request
    QByteArray Payload;
    int Numbers = 0;              // payload bytes that are the command and object numbers the answer echoes
    // Left unset, the request is built without a context code; this differs from a code of 0.
    std::optional<quint16> Context;
    QString TimeoutText;
    QString ErrorTag;
    bool PauseAfterSend = false;  // 10 ms on the wait clock after each send before waiting
};

QString ConverterTimeoutText()
{
    return GetLanguageText(QStringLiteral("public"), QStringLiteral("99915"));
}

// A type that is neither Samsung nor C-BUS gives 0, which RunConverterAsk turns into the message
// and false.
quint16 BySamsungOrCBus(quint16 deviceType, quint16 samsungOp, quint16 cbusOp)
{
    if (deviceType == SamsungConverterType)
        return samsungOp;
    return IsCBusConverterType(deviceType) ? cbusOp : 0;
}

bool RunConverterAsk(const TConverterAsk& ask)
{
    if (ask.Op == 0) {
        ShowNoSuchConverterRequest();
        return false;
    }
    // Each try waits from just after its send; the object read lets the converter settle 10 ms first.
    auto justSent = std::make_shared<bool>(false);
    return RunDeviceRequest(
        [&] {
            // The builder copies what it needs out of the ask, and the callbacks hold only copies
            // and the shared flag, not references to the ask.
            TBusRequest request = ask.Context
                                      ? DeviceRequestWithContext(ask.SubNetID, ask.DeviceID, ask.Op, *ask.Context, ask.Payload)
                                      : DeviceRequest(ask.SubNetID, ask.DeviceID, ask.Op, ask.Payload);
            request.StopOnReplyFail = true;
            // The numbers are taken from the front of the payload, so a payload with echoed
            // numbers must begin with the command and then the object.
            const QByteArray numbers = ask.Payload.left(ask.Numbers);
            request.BeforeEachSend = [numbers, justSent] {
                // A request without numbers leaves both globals as they were, and one with a
                // single number leaves CurSubObjNo as it was.
                if (!numbers.isEmpty())
                    CurObjNo = quint8(numbers[0]);
                if (numbers.size() > 1)
                    CurSubObjNo = quint8(numbers[1]);
                *justSent = true;
            };
            if (ask.PauseAfterSend) {
                // The first wait after a send finds the flag set, clears it and pauses 10 ms.
                // Later waits of the same try find it cleared and pass time up to the given
                // moment, until the next send sets it again.
                request.Pass = [justSent](qint64 untilMs) {
                    if (std::exchange(*justSent, false))
                        PauseOnWaitClock(10);
                    else
                        ReplyWaitClock().PassUntil(untilMs);
                };
            }
            return request;
        },
        {.Name = QString(), .TimeoutText = ask.TimeoutText, .ErrorTag = ask.ErrorTag});
}

// The numbers argument says how many leading payload bytes are echoed: 1 for the command, 2 for
// command and object, 0 for none. Callers that give no tag share the default one in their error
// text.
TConverterAsk ConverterAsk(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload, int numbers,
                  const char* tag = "ModifySumSungCMDConfigFor1006")
{
    TConverterAsk ask;
    ask.SubNetID = subNetID;
    ask.DeviceID = deviceID;
    ask.Op = op;
    ask.Payload = payload;
    ask.Numbers = numbers;
    ask.TimeoutText = ConverterTimeoutText();
    ask.ErrorTag = QStringLiteral("(%1)").arg(QString::fromLatin1(tag));
    return ask;
}

QByteArray ConverterBytes(std::initializer_list<quint8> bytes)
{
    QByteArray out;
    for (const quint8 byte : bytes)
        out.append(char(byte));
    return out;
}

// Kinds outside 1 to 4 have no remark write and give 0, which ends in the message instead of a
// send.
quint16 CBusRemarkOp(quint8 tableKind)
{
    switch (tableKind) {
    case 1: return 0xE41A;
    case 2: return 0xE42A;
    case 3: return 0xDA5B;
    case 4: return 0xDA6B;
    default: return 0;
    }
}

// Needs at least one byte in numbers, since the first is read without a check. There is no device
// type here and so no refusal: the caller must know that the converter has RS485 tables.
bool ReadRs485(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& numbers,
               std::optional<quint16> context = std::nullopt)
{
    // Without a context the global keeps whatever code it held before the call.
    if (context)
        CurContextCode = *context;
    CurObjNo = quint8(numbers[0]);
    if (numbers.size() > 1)
        CurSubObjNo = quint8(numbers[1]);
    return SendAndWaitReply(subNetID, deviceID, numbers, int(numbers.size()), op, false, QString(), QString(), 0);
}

} // namespace

bool ReadSumSungCommand(quint8 subNetID, quint8 deviceID, quint8 commandNo, quint16 context, quint16 deviceType)
{
    // One read serves both families; only the operation differs, and the payload is the command
    // number alone.
    TConverterAsk ask = ConverterAsk(subNetID, deviceID, BySamsungOrCBus(deviceType, 0xE401, 0xE410), ConverterBytes({commandNo}), 1,
                            "ReadSumSungCommand");
    ask.Context = context;
    return RunConverterAsk(ask);
}

bool ReadSumSungCommandRemark(quint8 subNetID, quint8 deviceID, quint8 commandNo, quint16 context,
                              quint16 deviceType)
{
    TConverterAsk ask = ConverterAsk(subNetID, deviceID, BySamsungOrCBus(deviceType, 0xE409, 0xE418), ConverterBytes({commandNo}), 1,
                            "ReadSumSungCommandRemark");
    ask.Context = context;
    return RunConverterAsk(ask);
}

bool ReadSumSungObject(quint8 subNetID, quint8 deviceID, quint8 commandNo, quint8 objectNo, quint16 context,
                       quint16 deviceType)
{
    TConverterAsk ask = ConverterAsk(subNetID, deviceID, BySamsungOrCBus(deviceType, 0xE405, 0xE414),
                            ConverterBytes({commandNo, objectNo}), 2, "ReadSumSungObject");
    ask.Context = context;
    // Only this read asks for the settling pause after each send.
    ask.PauseAfterSend = true;
    const bool result = RunConverterAsk(ask);
    // Cleared after success and failure alike, so that the code of an object read does not linger
    // for later requests. The result is held in a variable for this reason.
    CurContextCode = 0;
    return result;
}

bool ModifySumSungCMDConfig(quint8 subNetID, quint8 deviceID, quint8 commandNo, quint8 attribute, quint8 value1,
                            quint8 value2, quint8 value3, quint8 mode)
{
    // The payload is 8 bytes, the last two fixed at 0. No type is passed in, so the caller decides
    // whether the converter takes this operation.
    TConverterAsk ask = ConverterAsk(subNetID, deviceID, 0xE403, ConverterBytes({commandNo, attribute, value1, value2, value3, mode, 0, 0}),
                            1, "ModifySumSungCMDConfig");
    // Replaces the general timeout text that ConverterAsk has filled in, so it must come after
    // that call.
    ask.TimeoutText = GetLanguageText(QStringLiteral("other"), QStringLiteral("00441"));
    return RunConverterAsk(ask);
}

bool ModifySumSungCMDConfigFor1006(quint8 subNetID, quint8 deviceID, quint8 commandNo, const QByteArray& data,
                                   quint16 deviceType, quint8 tableKind)
{
    const bool carriesAll = deviceType == 1009 || deviceType == 1013 || deviceType == 1016;
    // Other types get exactly 25 bytes: 10 bytes of data are followed by 15 zeros, and 40 are cut
    // to the first 25. With the command number in front the payload is then 26 bytes.
    const QByteArray sent = carriesAll ? data : data.left(ConfigDataBytesOfOlderTypes)
                                                    .leftJustified(ConfigDataBytesOfOlderTypes, '\0');
    const quint16 op = !IsCBusConverterType(deviceType) ? 0 : tableKind == 3 ? 0xDA53 : 0xE412;
    // A char plus a QByteArray puts the byte in front of the data; no number is added up.
    return RunConverterAsk(ConverterAsk(subNetID, deviceID, op, char(commandNo) + sent, 1));
}

bool ModifySumSungCMDRemark(quint8 subNetID, quint8 deviceID, quint8 commandNo, const QString& remark,
                            quint16 deviceType, quint8 tableKind)
{
    // The table kind matters on C-BUS types only; a Samsung converter takes its one remark write
    // whatever the kind.
    const quint16 op = BySamsungOrCBus(deviceType, 0xE40B, CBusRemarkOp(tableKind));
    return RunConverterAsk(ConverterAsk(subNetID, deviceID, op, char(commandNo) + RemarkField(remark), 1, "ModifySumSungCMDRemark"));
}

bool ReadRs232Command(quint8 subNetID, quint8 deviceID, quint8 commandNo)
{
    return RunConverterAsk(ConverterAsk(subNetID, deviceID, 0xE420, ConverterBytes({commandNo}), 1));
}

bool ReadRs232CommandRemark(quint8 subNetID, quint8 deviceID, quint8 commandNo)
{
    return RunConverterAsk(ConverterAsk(subNetID, deviceID, 0xE428, ConverterBytes({commandNo}), 1));
}

bool ReadRs232Object(quint8 subNetID, quint8 deviceID, quint8 commandNo, quint8 objectNo)
{
    return RunConverterAsk(ConverterAsk(subNetID, deviceID, 0xE424, ConverterBytes({commandNo, objectNo}), 2));
}

bool ModifyRs232To485Option(quint8 subNetID, quint8 deviceID, quint8 commandNo, quint8 triggerKind, quint8 first,
                            quint8 second, quint8 variant)
{
    // Variant 0 addresses the bus-to-RS232 table and any other value the bus-to-RS485 one; the
    // same holds for the other functions with a variant.
    return RunConverterAsk(ConverterAsk(subNetID, deviceID, variant == 0 ? 0xE422 : 0xDA63,
                               ConverterBytes({commandNo, triggerKind, first, second}), 1));
}

bool ModifyRs232ObjectInfo(quint8 subNetID, quint8 deviceID, quint8 commandNo, quint8 objectNo,
                           const QByteArray& data, quint8 variant)
{
    return RunConverterAsk(ConverterAsk(subNetID, deviceID, variant == 0 ? 0xE426 : 0xDA67,
                               ConverterBytes({commandNo, objectNo}) + data, 1));
}

bool ReadComSetting(quint8 subNetID, quint8 deviceID, quint8 variant)
{
    // The port settings belong to the converter and not to a command, so the payload is empty and
    // no number is set for the echo.
    return RunConverterAsk(ConverterAsk(subNetID, deviceID, variant == 0 ? 0xE41C : 0xDA5D, {}, 0));
}

bool ModifyComSetting(quint8 subNetID, quint8 deviceID, const QByteArray& data, int start, quint8 variant)
{
    // Two bytes from start must exist. With 4 bytes of data, start 2 sends bytes 2 and 3, while
    // start 3 is refused; without this check mid would quietly return a shorter payload.
    if (start < 0 || start + 1 >= data.size()) {
        ShowErrorBox(QStringLiteral("The serial settings are shorter than asked for."),
                     QStringLiteral("(ModifySumSungCMDConfigFor1006)"));
        return false;
    }
    return RunConverterAsk(ConverterAsk(subNetID, deviceID, variant == 0 ? 0xE41E : 0xDA5F, data.mid(start, 2), 0));
}

bool zanReadRS232ToBUSMode(quint8 subNetID, quint8 deviceID)
{
    constexpr quint16 op = 0xE42C;
    TConverterAsk ask = ConverterAsk(subNetID, deviceID, op, {}, 0, "zanReadRS232ToBUSMode");
    // The operation is added to the timeout text in brackets, ending in 0xE42C. Only the digits
    // are put in upper case, so the prefix keeps its small x.
    ask.TimeoutText = ConverterTimeoutText() + QLatin1Char('(') +
                      GetLanguageText(QStringLiteral("frmTest"), QStringLiteral("00004")) + QStringLiteral("0x") +
                      QStringLiteral("%1").arg(op, 4, 16, QLatin1Char('0')).toUpper() + QLatin1Char(')');
    return RunConverterAsk(ask);
}

bool ModifyRS232ToBUSMode(quint8 subNetID, quint8 deviceID, quint8 mode)
{
    // The mode byte is the whole payload and is not an echoed number, hence 0.
    return RunConverterAsk(ConverterAsk(subNetID, deviceID, 0xE42E, ConverterBytes({mode}), 0, "ModifyRS232ToBUSMode"));
}

bool ReadRs485ToBusCommand(quint8 subNetID, quint8 deviceID, quint8 commandNo)
{
    return ReadRs485(subNetID, deviceID, 0xDA51, ConverterBytes({commandNo}));
}

bool ReadRs485ToBusObject(quint8 subNetID, quint8 deviceID, quint8 commandNo, quint8 objectNo)
{
    // The command goes first and the object second, the order in which ReadRs485 copies them to
    // the globals.
    return ReadRs485(subNetID, deviceID, 0xDA55, ConverterBytes({commandNo, objectNo}), ObjectReadContext);
}

bool ReadRs485ToBusRemark(quint8 subNetID, quint8 deviceID, quint8 commandNo)
{
    return ReadRs485(subNetID, deviceID, 0xDA59, ConverterBytes({commandNo}), RemarkReadContext);
}

bool ReadBusToRs485Trigger(quint8 subNetID, quint8 deviceID, quint8 commandNo)
{
    return ReadRs485(subNetID, deviceID, 0xDA61, ConverterBytes({commandNo}));
}

bool ReadBusToRs485String(quint8 subNetID, quint8 deviceID, quint8 commandNo, quint8 objectNo)
{
    return ReadRs485(subNetID, deviceID, 0xDA65, ConverterBytes({commandNo, objectNo}));
}

bool ReadBusToRs485Remark(quint8 subNetID, quint8 deviceID, quint8 commandNo)
{
    return ReadRs485(subNetID, deviceID, 0xDA69, ConverterBytes({commandNo}));
}
