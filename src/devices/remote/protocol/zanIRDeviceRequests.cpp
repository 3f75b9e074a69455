/*
 * Builds the requests for receiver keys, sensor sensitivity and delay, logic blocks, remarks and
 * the remote sensor's settings. Each function describes one frame (code, payload, time-out text,
 * error tag) and hands it to RunIRRequest. The bool it returns carries none of the data read: the
 * family's reply unit takes the answer under the code plus one and passes it to a handler. Where
 * the answer needs context, the Expect callback puts it into shared values, so a later request can
 * overwrite what an earlier one left there. Checks of the caller's input sit in the payload
 * callbacks and so run inside RunIRRequest.
 */
#include "devices/remote/protocol/zanIRDeviceRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "devices/remote/protocol/zanIRRequestForm.h"
#include "devices/remote/protocol/zanRemoteDeviceTypes.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"

namespace {

const QString NoName = QStringLiteral("()");
const QString LogicBlockTag = QStringLiteral("(TfrmMain.ReadDeviceLogicBlockRemark)");
const QString Remote305Tag = QStringLiteral("(TfrmsetRemote305InTotal)");

// High byte first: 300 becomes 0x01 0x2C. Only the low 16 bits are kept, so callers limit the
// number to 0..65535 beforehand.
QByteArray Word(int value)
{
    return BytesOf({quint8(value >> 8), quint8(value & 0xFF)});
}

// Each of the two parts of a remote sensor's logic block.
constexpr int Remote305PartBytes = 6;

// Gives an empty text when the caller wants none shown. The text is looked up on each call instead
// of being kept in a constant like the tags above.
QString LogicText(bool showText)
{
    return showText ? GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00959")) : QString();
}

} // namespace

// The answer, 0xD93B, goes to ShowReceiverKeyRemark in the reply unit.
bool ReadRemoteD93A(quint8 subNetID, quint8 deviceID, quint8 receiverKey)
{
    return RunIRRequest(subNetID, deviceID,
        {.Op = 0xD93A,
            .Payload = [=] { return BytesOf({receiverKey}); },
            .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
            .WatchRefusal = true,
            .ErrorTag = NoName});
}

// The answer, 0xD941, goes to ShowReceiverKeyMode; ModifyReceiverKeyMode writes the same setting.
bool ReadRemoteD940(quint8 subNetID, quint8 deviceID, quint8 receiverKey)
{
    return RunIRRequest(subNetID, deviceID,
        {.Op = 0xD940,
            .Payload = [=] { return BytesOf({receiverKey}); },
            .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
            .WatchRefusal = true,
            .ErrorTag = NoName});
}

// The reply unit takes the answer, 0xD943, only as an arrival or a refusal, so the mode now in
// force is learned by reading it with ReadRemoteD940.
bool ModifyReceiverKeyMode(quint8 subNetID, quint8 deviceID, quint8 receiverKey, quint8 mode)
{
    return RunIRRequest(subNetID, deviceID,
        {.Op = 0xD942,
            .Payload =
                [=] {
                    return BytesOf({receiverKey, mode});
                },
            .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
            .WatchRefusal = true,
            .ItemBytes = 1,   // the receiver key
            .ErrorTag = NoName});
}

// Sends the code without a payload; the answer, 0xD829, goes to ShowSensitivity.
bool ReadRemoteInfoD828(quint8 subNetID, quint8 deviceID)
{
    return RunIRRequest(subNetID, deviceID,
        {.Op = 0xD828, .TimeoutText = LogicText(true), .ErrorTag = LogicBlockTag, .ResetAfter = false});
}

// The callback holds `text` by reference, which works because RunIRRequest builds the payload
// before it returns.
bool ModifyMoveSensorSensitivity(quint8 subNetID, quint8 deviceID, const QString& text)
{
    return RunIRRequest(subNetID, deviceID,
        {.Op = 0xD826,
            .Payload = [&] {
                // The scale is turned round on the bus: an entered 0 sends RemoteSensitivityBase,
                // and an entered RemoteSensitivityBase sends 0. The range limit keeps the
                // difference from going below zero and wrapping in the byte.
                return BytesOf({quint8(RemoteSensitivityBase - NumberInRange(text, 0, RemoteSensitivityBase))});
            },
            .TimeoutText = LogicText(true),
            .WatchRefusal = true,
            .ErrorTag = LogicBlockTag,
            .ResetAfter = false});
}

// Sends the same write as ModifyMoveSensorSensitivity, but takes the byte as it goes on the bus. A
// value typed by the user must first be subtracted from RemoteSensitivityBase.
bool ReadRemoteInfoD826(quint8 subNetID, quint8 deviceID, quint8 sensitivityByte)
{
    return RunIRRequest(subNetID, deviceID,
        {.Op = 0xD826,
            .Payload = [=] { return BytesOf({sensitivityByte}); },
            .TimeoutText = LogicText(true),
            .WatchRefusal = true,
            .ErrorTag = LogicBlockTag,
            .ResetAfter = false});
}

// The answer, 0xD819, goes to ShowDepartTime.
bool ReadRemoteInfoD818(quint8 subNetID, quint8 deviceID, bool showText)
{
    return RunIRRequest(subNetID, deviceID,
        {.Op = 0xD818, .TimeoutText = LogicText(showText), .ErrorTag = LogicBlockTag, .ResetAfter = false});
}

// The delay travels as two bytes, hence the limit of 65535: "300" is sent as 0x01 0x2C. The
// answer, 0xD80D, goes to ShowDelayWritten.
bool ModifyMoveSensorDelay(quint8 subNetID, quint8 deviceID, const QString& text, bool showText)
{
    return RunIRRequest(subNetID, deviceID,
        {.Op = 0xD80C,
            .Payload = [&] { return Word(NumberInRange(text, 0, 0xFFFF)); },
            .TimeoutText = LogicText(showText),
            .ErrorTag = LogicBlockTag,
            .ResetAfter = false});
}

// The frame has no payload and is the same for either value of `toSender`, so the choice is noted
// in IsLightReadBySender for the time the answer, 0xD993, arrives.
bool ReadDevicelight_v(quint8 subNetID, quint8 deviceID, bool toSender, bool showText)
{
    return RunIRRequest(subNetID, deviceID,
        {.Op = 0xD992,
            .Expect = [=] { IsLightReadBySender = toSender; },
            .TimeoutText = showText ? GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00959"))
                                    : QString(),
            .ErrorTag = QStringLiteral("(TfrmRemoteSender.ReadDevicelight_v)")});
}

// IRSenderKeyCount holds the logic number during this request, not a count of keys; whatever was
// kept there before is lost.
bool ReadRemoteDB32(quint8 subNetID, quint8 deviceID, quint8 logic)
{
    return RunIRRequest(subNetID, deviceID,
        {.Op = 0xDB32,
            .Payload = [=] { return BytesOf({logic}); },
            .Expect = [=] { IRSenderKeyCount = logic; },
            .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
            .WatchRefusal = true,
            .ErrorTag = NoName});
}

// The reply unit looks for the status of the answer, 0xDB31, at payload index 2, behind two other
// bytes.
bool ModifyRemoteDB30(quint8 subNetID, quint8 deviceID, quint8 logic, quint8 status)
{
    return RunIRRequest(subNetID, deviceID,
        {.Op = 0xDB30,
            .Payload =
                [=] {
                    return BytesOf({logic, status});
                },
            .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
            .WatchRefusal = true,
            .ErrorTag = NoName});
}

// One call reads one half of a logic remark, so the whole text takes a call for each half. The
// leading 0 also opens the frame with which ModifyRemoteRemark writes a half.
bool ReadRemoteBlockD986(quint8 subNetID, quint8 deviceID, quint8 logic, quint8 half, bool showText)
{
    return RunIRRequest(subNetID, deviceID,
        {.Op = 0xD986,
            .Payload =
                [=] {
                    return BytesOf({0, logic, half});
                },
            .Expect =
                [=] {
                    // Both values take the number exactly as it is sent, without a shift.
                    CurLogicNo = logic;
                    CurSecurityItemNo = logic;
                },
            .TimeoutText = LogicText(showText),
            .ErrorTag = LogicBlockTag,
            .ResetAfter = false});
}

// A logic block comes in two parts, so a full read takes a call for each; the answers, 0xD983, go
// to CopyLogicBlock.
bool ReadRemoteBlockD982(quint8 subNetID, quint8 deviceID, quint8 part, quint8 logic)
{
    return RunIRRequest(subNetID, deviceID,
        {.Op = 0xD982,
            .Payload =
                [=] {
                    return BytesOf({part, logic});
                },
            .TimeoutText = LogicText(true),
            .ErrorTag = LogicBlockTag,
            .ResetAfter = false});
}

// Writes one of the block's two parts; the other needs its own call. The reply unit reads the
// status of the answer, 0xD985, at payload index 2.
bool ModifyRemote305Condition(quint8 subNetID, quint8 deviceID, bool showText, quint8 part, quint8 logic,
                              const QByteArray& partBytes)
{
    return RunIRRequest(subNetID, deviceID,
        {.Op = 0xD984,
            .Payload =
                [&] {
                    // Checked before the payload is put together, so a part of the wrong length
                    // never becomes a frame. A right one gives eight bytes: part, logic and the
                    // six of the part.
                    if (partBytes.size() != Remote305PartBytes)
                        throw EZanError(QStringLiteral("A logic block part has %1 bytes where %2 are due")
                                            .arg(partBytes.size())
                                            .arg(Remote305PartBytes));
                    return BytesOf({part, logic}) + partBytes;
                },
            .TimeoutText = LogicText(showText),
            .WatchRefusal = true,
            .ErrorTag = QStringLiteral("(TfrmRemote305.ModifyRemote305Condition)")});
}

// The answer, 0xDB01, goes to ShowRemote305State.
bool ReadRemote305State(quint8 subNetID, quint8 deviceID, quint8 logic)
{
    return RunIRRequest(subNetID, deviceID,
        {.Op = 0xDB00,
            .Payload = [=] { return BytesOf({logic}); },
            .TimeoutText = LogicText(true),
            .ErrorTag = LogicBlockTag});
}

// Reads one target of a logic. The target number is kept in IRReceiverObjNo for the answer,
// 0xD98B, which goes to StoreLogicTarget. A program that is closing does not count as success
// here, so a target that was not read is not reported as read.
bool ReadSensorBlockObjectInfo(quint8 subNetID, quint8 deviceID, quint8 logic, quint8 target)
{
    return RunIRRequest(subNetID, deviceID,
        {.Op = 0xD98A,
            .Payload =
                [=] {
                    return BytesOf({logic, target});
                },
            .Expect = [=] { IRReceiverObjNo = target; },
            .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
            .ErrorTag = QStringLiteral("(TfrmMain.ReadSensorBlockObjectInfo)"),
            .ClosingIsSuccess = false});
}

// The device type picks the code: types with a whole remark are asked with 0xDB0A, the others with
// 0xDB34. The answers go to different handlers, CopyItemRemark and CopyIndexedRemark. The cast is
// needed because the conditional yields an int, which a braced initializer does not narrow to
// quint16.
bool ReadRemoteRemark(quint8 subNetID, quint8 deviceID, quint8 index, quint16 deviceType)
{
    return RunIRRequest(subNetID, deviceID,
        {.Op = quint16(HasWholeRemoteRemark(deviceType) ? 0xDB0A : 0xDB34),
            .Payload = [=] { return BytesOf({index}); },
            .Expect = [=] { RemoteRemarkItemNo = index; },
            .TimeoutText = LogicText(true),
            .WatchRefusal = true,
            .ErrorTag = LogicBlockTag,
            .ResetAfter = false});
}

// The answer, 0xDB07, goes to ShowSecurityItem.
bool Remote305InTotalDB06(quint8 subNetID, quint8 deviceID, quint8 item)
{
    return RunIRRequest(subNetID, deviceID,
        {.Op = 0xDB06,
            .Payload = [=] { return BytesOf({item}); },
            .TimeoutText = GetLanguageText(QStringLiteral("frmRemoteSender"), QStringLiteral("03849")),
            .WatchRefusal = true,
            .ErrorTag = Remote305Tag});
}

// Changes two shared values besides sending: CurDeviceType is also what the reply unit compares
// with the sender's type for the key and code replies. The answer, 0xD995, goes to
// ShowInputEnables.
bool Remote305InTotalD994(quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    return RunIRRequest(subNetID, deviceID,
        {.Op = 0xD994,
            .Expect =
                [=] {
                    IRSenderKeyCount = 0;
                    CurDeviceType = deviceType;
                },
            .TimeoutText = GetLanguageText(QStringLiteral("frmRemoteSender"), QStringLiteral("03849")),
            .WatchRefusal = true,
            .ErrorTag = Remote305Tag,
            // A read here; an energy meter writes a time period with the code.
            .Writes = false});
}

// The answer, 0xD991, goes to ShowLightLimits; Remote305InTotalD98E writes the limits.
bool Remote305InTotalD990(quint8 subNetID, quint8 deviceID, quint8 item)
{
    return RunIRRequest(subNetID, deviceID,
        {.Op = 0xD990,
            .Payload = [=] { return BytesOf({item}); },
            .TimeoutText = GetLanguageText(QStringLiteral("frmRemoteSender"), QStringLiteral("03849")),
            .WatchRefusal = true,
            .ErrorTag = Remote305Tag});
}

// The answer, 0xD98F, is accepted only while CurDeviceType equals the type of the answering
// device; its status is read at payload index 0.
bool Remote305InTotalD98E(
    quint8 subNetID, quint8 deviceID, quint8 item, const QString& lowText, const QString& highText)
{
    return RunIRRequest(subNetID, deviceID,
        {.Op = 0xD98E,
            .Payload =
                [&] {
                    // The high limit goes first, the reverse of the parameter order: item 1 with
                    // low 100 and high 500 is sent as 01 01 F4 00 64.
                    return BytesOf({item}) + Word(NumberInRange(highText, 0, 0xFFFF))
                        + Word(NumberInRange(lowText, 0, 0xFFFF));
                },
            .TimeoutText = GetLanguageText(QStringLiteral("frmRemoteSender"), QStringLiteral("03849")),
            .WatchRefusal = true,
            .ErrorTag = Remote305Tag});
}

// Here the item stands before the remark, whereas the 0xDB08 frame of ModifyRemoteRemark has it
// behind. The item is also kept in CurRemarkItemNo for the answer, 0xDB37, which goes to
// ConfirmDeviceRemark.
bool ModifyDeviceRemarkDB36(quint8 subNetID, quint8 deviceID, quint8 item, const QString& remark)
{
    return RunIRRequest(subNetID, deviceID,
        {.Op = 0xDB36,
            .Payload = [&] { return BytesOf({item}) + RemarkField(remark); },
            .Expect = [=] { CurRemarkItemNo = item; },
            .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00989")),
            .WatchRefusal = true,
            .ErrorTag = QStringLiteral("(TfrmMain.ModifyDeviceRemark)"),
            .ResetAfter = false});
}
