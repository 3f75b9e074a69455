/*
 * Turns two kinds of panel reply into the global arrays the panel test window works from. Each
 * save routine first checks that the reply belongs to one of the test window's contexts, then
 * copies payload bytes into slots counted from 1, leaving slot 0 out. Values outside their
 * accepted range are replaced on the way in, so readers of the arrays need not check them again.
 */
#include "mainwindow/zanPanelTestReplies.h"

#include "foundation/zanDeviceCaps.h"
#include "comm/zanFrame.h"
#include "foundation/zanLookup.h"
#include "mainwindow/zanPanelTestRequests.h"
#include "foundation/zanPublicVariant.h"

#include <algorithm>

namespace {

constexpr int MaxKeyModeID = 103;
constexpr int PaginationKeyCount = 16;
constexpr quint16 FiftyKeyPanelType = 285;
constexpr int FiftyKeyCount = 50;

bool IsTestContext(quint16 contextCode)
{
    return contextCode == TestPanelKeyModeContext || contextCode == TestPanelKeyFunContext;
}

int KeyCountOf(quint16 deviceType)
{
    // Tested before the pagination capability, so this type gets 50 whatever its capability says.
    if (deviceType == FiftyKeyPanelType)
        return FiftyKeyCount;
    if (DeviceTypeIsHasPagination(deviceType))
        return PaginationKeyCount;
    return GetMaxValueFrmDeviceType(deviceType);
}

struct TRunTime {
    quint8 Minutes = 0;
    quint8 Seconds = 0;
};

// Bytes 7 and 8 of a key-target record: seconds high byte first, except the function types that carry minutes
// and seconds apart.
TRunTime DecodeRunTime(quint8 type, quint8 first, quint8 second)
{
    switch (type) {
    case 0x5D:
        // A first byte above 20 becomes 1: bytes 35 and 10 give 1 minute 10 seconds.
        return {quint8(first > 20 ? 1 : first), second};
    case 0x5F:
        return {first, 0};
    case 0x60:
        return {quint8(first == 0 || first > 250 ? 1 : first), second};
    case 0x67:
        return {first, second};
    default: {
        // The two bytes are one count of seconds: 1 and 44 make 300, stored as 5 minutes 0
        // seconds.
        const int seconds = first * 256 + second;
        return {quint8(seconds / 60), quint8(seconds % 60)};
    }
    }
}

quint8 LimitedFirstParameter(quint8 type, quint8 parameter)
{
    if (type == 0x5E && parameter > 2)
        return 0;
    if (type == 0x5F && parameter > 21)
        return 0;
    return parameter;
}

} // namespace

void SaveTestPanelKeyModes(const QByteArray& frame, quint16 contextCode)
{
    if (!IsTestContext(contextCode))
        return;
    const TFrameView view(frame);
    // Cleared before filling, so keys the panel lacks or a short reply leaves out read 0 rather
    // than an earlier panel's mode.
    TestPanelKeyModes.Fill(0);
    const int keys = std::min<int>(KeyCountOf(view.SourceDeviceType()), int(TestPanelKeyModes.size()));
    for (int key = 1; key <= keys && view.HasPayload(key - 1); ++key) {
        const quint8 mode = view.Payload(key - 1);
        TestPanelKeyModes[std::size_t(key)] = mode > MaxKeyModeID ? 0 : mode;
    }
}

void SaveTestPanelKeyTarget(const QByteArray& frame, quint16 contextCode)
{
    const TFrameView view(frame);
    // Index 8 is the highest one read below, so this single check covers the whole record.
    if (!IsTestContext(contextCode) || !view.HasPayload(8))
        return;
    const quint8 type = view.Payload(2);
    const TRunTime runTime = DecodeRunTime(type, view.Payload(7), view.Payload(8));
    // The type comes before the target address in the reply but after it in the store: payload
    // byte 2 lands in slot 4.
    const quint8 record[] = {view.Payload(1), view.Payload(3), view.Payload(4), type,
                             LimitedFirstParameter(type, view.Payload(5)), view.Payload(6), runTime.Minutes,
                             runTime.Seconds};
    for (std::size_t i = 0; i < std::size(record); ++i)
        TestPanelKeyTargets[i + 1] = record[i];
}
