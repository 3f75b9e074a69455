/*
 * Builds the requests that read and write a panel's key settings and runs each one to its end. A
 * function lays out its payload bytes, lets Read or Write fill in a TPanelRequest, and adds a
 * context code, timeout text or send hook where that request has one. RunPanelRequest then does
 * the sending, and its result is returned unchanged. Values are not range-checked on the way.
 */
#include "devices/panel/protocol/zanPanelKeyModeRequests.h"

#include "comm/frames/zanFrame.h"
#include "devices/panel/protocol/zanPanelRequest.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "foundation/text/zanLanguage.h"

namespace {

// The flag, not the value, decides whether the byte is sent, so a remote index of 0 still goes out
// when `with` is set.
QByteArray WithOptionalByte(QByteArray payload, bool with, quint8 byte)
{
    if (with)
        payload.append(char(byte));
    return payload;
}

TPanelRequest Read(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload, const char* name)
{
    return {.SubNetID = subNetID,
            .DeviceID = deviceID,
            .Op = op,
            .Payload = payload,
            .Variant = TPanelRequestVariant::ReadWithRefusal,
            .Name = QString::fromLatin1(name)};
}

TPanelRequest Write(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload, const char* name)
{
    // Starting from Read keeps the field setup in one place; a write differs from a read only in
    // its variant.
    TPanelRequest request = Read(subNetID, deviceID, op, payload, name);
    request.Variant = TPanelRequestVariant::WriteWithRefusal;
    return request;
}

TPanelRequest WithContext(TPanelRequest request, quint16 contextCode)
{
    // The request is a copy of its own, so a temporary from Read can be wrapped directly.
    request.ContextCode = contextCode;
    return request;
}

} // namespace

bool ModifyPanelKeyMode(quint8 subNetID, quint8 deviceID, const QByteArray& modes, bool withRemote,
                        quint8 remoteIndex)
{
    TPanelRequest request =
        Write(subNetID, deviceID, 0xE00A, WithOptionalByte(modes, withRemote, remoteIndex), "ModifyPanelKeyFunConfig");
    request.TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00986"));
    return RunPanelRequest(request);
}

bool ReadPanelKeyMutex(quint8 subNetID, quint8 deviceID, quint16 contextCode, bool withRemote, quint8 remoteIndex)
{
    return RunPanelRequest(WithContext(
        Read(subNetID, deviceID, 0xE320, WithOptionalByte({}, withRemote, remoteIndex), "ReadPanelKeyMutex"),
        contextCode));
}

bool ModifyPannelKeyMutex(quint8 subNetID, quint8 deviceID, const QByteArray& data)
{
    return RunPanelRequest(Write(subNetID, deviceID, 0xE322, data, "ModifyPannelKeyMutex"));
}

bool ReadPanelCloseDelay(quint8 subNetID, quint8 deviceID, quint8 keyIndex, quint16 contextCode)
{
    return RunPanelRequest(
        WithContext(Read(subNetID, deviceID, 0xE114, BytesOf({keyIndex}), "ReadPanelCloseDelay"), contextCode));
}

bool ModifyPannelDelayClose(quint8 subNetID, quint8 deviceID, quint8 keyIndex, quint8 minutes, quint8 seconds)
{
    // The sum is an int and at most 255 * 60 + 255 = 15555, so it fits the word. 2 minutes 5
    // seconds give 125, sent as 0x00 0x7D after the key index.
    return RunPanelRequest(Write(subNetID, deviceID, 0xE116,
                                 BytesOf({keyIndex}) + WordBytes(minutes * 60 + seconds), "ModifyPannelDelayClose"));
}

bool ReadPanelDelayClose(quint8 subNetID, quint8 deviceID)
{
    TPanelRequest request = Read(subNetID, deviceID, 0xDA45, {}, "ReadPanelDelayClose");
    request.ErrorTag = QStringLiteral("(ModifilyAirTemTypeOption)");
    return RunPanelRequest(request);
}

bool ModifyPanelDelayCloseTenths(quint8 subNetID, quint8 deviceID, quint8 seconds, quint8 tenths)
{
    // 3 seconds and 5 tenths give 35. The largest sum, 2805, still fits the word.
    return RunPanelRequest(
        Write(subNetID, deviceID, 0xDA47, WordBytes(seconds * 10 + tenths), "ModifyPannelDelayClose"));
}

bool ReadPanelAssembled(quint8 subNetID, quint8 deviceID, quint8 key, quint16 contextCode)
{
    TPanelRequest request =
        WithContext(Read(subNetID, deviceID, 0xE110, BytesOf({key}), "ReadPanelAssembled"), contextCode);
    // Set again before each send, so a repeated request starts from the key asked for even if the
    // shared value changed in between. The key is captured by value, so the hook does not depend
    // on this function's parameter.
    request.BeforeEachSend = [key] { PanelAssembledValue = key; };
    return RunPanelRequest(request);
}

bool ModifyPannelAssembled(quint8 subNetID, quint8 deviceID, quint8 key, quint8 value)
{
    return RunPanelRequest(Write(subNetID, deviceID, 0xE112, BytesOf({key, value}), "ModifyPannelAssembled"));
}
