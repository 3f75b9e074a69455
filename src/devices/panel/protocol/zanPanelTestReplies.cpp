/*
 * Stores what the panel test window reads, numbered from 1, and ignores replies whose context is
 * not one of that window's two. The frame version decodes the modes and passes them to
 * SetTestPanelKeyModes, which checks the context and does the storing.
 */
#include "devices/panel/protocol/zanPanelTestReplies.h"

#include "devices/panel/protocol/zanPanelKeyModes.h"
#include "foundation/state/zanBusToolState.h"
#include "comm/frames/zanFrame.h"
#include "devices/panel/protocol/zanPanelTestRequests.h"

#include <algorithm>

namespace {

constexpr int MaxKeyModeID = 103;

bool IsTestContext(quint16 contextCode)
{
    return contextCode == TestPanelKeyModeContext || contextCode == TestPanelKeyFunContext;
}

} // namespace

void SaveTestPanelKeyModes(const QByteArray& frame, quint16 contextCode)
{
    const TFrameView view(frame);
    const int keys = std::min<int>(PanelKeyModeCount(view.SourceDeviceType()), int(TestPanelKeyModes.size()));
    std::vector<quint8> modes;
    // Stops at the end of a short reply; the keys it does not carry then stay at the 0 set by the
    // clearing in SetTestPanelKeyModes.
    for (int key = 1; key <= keys && view.HasPayload(key - 1); ++key) {
        const quint8 mode = view.Payload(key - 1);
        modes.push_back(mode > MaxKeyModeID ? 0 : mode);
    }
    SetTestPanelKeyModes(modes, contextCode);
}

void SetTestPanelKeyModes(const std::vector<quint8>& modes, quint16 contextCode)
{
    if (!IsTestContext(contextCode))
        return;
    // Without this, a list shorter than the last one would leave old modes behind its end.
    TestPanelKeyModes.Fill(0);
    const std::size_t count = std::min(modes.size(), std::size_t(TestPanelKeyModes.size()));
    for (std::size_t i = 0; i < count; ++i)
        TestPanelKeyModes[i + 1] = modes[i];
}

void SaveTestPanelKeyTarget(const TKeyTarget& target, quint16 contextCode)
{
    if (!IsTestContext(contextCode))
        return;
    const quint8 record[] = {target.FunIndex,       target.SubNetID,        target.DeviceID, target.Type,
                             target.FirstParameter, target.SecondParameter, target.Minutes,  target.Seconds};
    // The order of the record is the layout: function number at [1], seconds at [8].
    for (std::size_t i = 0; i < std::size(record); ++i)
        TestPanelKeyTargets[i + 1] = record[i];
}
