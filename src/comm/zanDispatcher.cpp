/*
 * Takes a received frame through a fixed order of steps: log it, check its CRC, log it as checked,
 * try the dispatcher's own operation codes, then route it by its sender's device area. A step that
 * ends the frame keeps the later ones from seeing it. The database supplies the area and the reply
 * registry the handler. A separate query searches the main window's online list for a device.
 */
#include "comm/zanDispatcher.h"

#include "comm/zanCommState.h"
#include "comm/zanCommWindows.h"
#include "foundation/zanDBAccess.h"
#include "comm/zanDispatchSteps.h"
#include "foundation/zanError.h"
#include "foundation/zanListView.h"
#include "foundation/zanOnlineList.h"
#include "foundation/zanMessage.h"
#include "comm/zanReplyRegistry.h"
#include "comm/zanTestLog.h"

#include <QTreeWidget>

namespace {

enum class TLogKind { All, CRC };

// Steps 1 and 3: the command test window's log, when it asks for this kind of line.
void LogToTestWindow(TLogKind kind, const TDispatchFrame& frame)
{
    ITestWindowLink* window = TestWindowLink();
    if (!window)
        return;
    const TTestWindowOptions options = window->Options();
    const bool wanted = kind == TLogKind::All ? options.LogAll : options.LogCRC;
    if (!options.IsOutput || !wanted)
        return;
    if (!PassesTestLogFilter(options, frame.View(), PCSubNetID, PCDeviceID))
        return;
    // Counted only after the option and filter tests, one counter per kind, so a frame left out of
    // the log leaves no gap in the numbers.
    const int number = kind == TLogKind::All ? ++AllFrameCount : ++TestFrameCount;
    const QString prefix = kind == TLogKind::All ? QStringLiteral("All") : QStringLiteral("CRC");
    window->AppendLogLine(TestLogLine(prefix, number, QTime::currentTime(), frame.View(), frame.Len));
}

// Step 2. Long frames are not checked.
bool PassesCRC(const TDispatchFrame& frame)
{
    if (frame.IsLong)
        return true;
    // A length below 2 would make the count below negative, and one beyond the array would read
    // past its end: Len 12 with 10 bytes delivered is refused.
    if (frame.Len < 2 || frame.Len > frame.Frame.size())
        return false;
    return CheckCRC(reinterpret_cast<const quint8*>(frame.Frame.constData()), frame.Len - 2);
}

// Step 5.
void RouteByDeviceArea(const TDispatchFrame& frame)
{
    const int area = DeviceAreaOf(frame.T());
    const TRegisteredReplyEntry* entry = FindReplyEntry(area);
    if (entry) {
        entry->Entry(frame.Frame, frame.O(), CurContextCode);
        // Without End the frame goes on to the default step too, as it does for an area that has
        // no entry.
        if (entry->After == TAfterReplyEntry::End)
            return;
    }
    RunDefaultStep(frame, area);
}

} // namespace

int DeviceAreaOf(quint16 deviceType)
{
    return GetIntFrmSQL(QStringLiteral("select DeviceArea from defDeviceType where DeviceType=?"),
                        QStringLiteral("DeviceArea"), {int(deviceType)});
}

void DispatchFrame(const QByteArray& frame, int len, bool isLong)
{
    try {
        const TDispatchFrame dispatch{frame, len, isLong};
        LogToTestWindow(TLogKind::All, dispatch);
        // Set before the CRC check, so a frame that fails the check has still changed this shared
        // value.
        CurFrameDeviceType = dispatch.T();
        if (!PassesCRC(dispatch))
            return;
        LogToTestWindow(TLogKind::CRC, dispatch);
        if (HandleOwnCode(dispatch) == TOwnCodeResult::End)
            return;
        RouteByDeviceArea(dispatch);
    } catch (...) {
        // A frame that breaks a handler is lost; the receive path goes on with the next one.
    }
}

// Columns 0 to 3 hold sub-net, device, model and remark. Addresses compare as numbers, so a cell
// "05" matches 5. The model cell is trimmed but the model argument is not, while the remark is
// trimmed on both sides. A missing list gives false.
bool IsExistOnLineDeviceInLsv(quint8 subNetID, quint8 deviceID, const QString& model, bool compareRemark,
                              const QString& remark)
{
    try {
        const QTreeWidget* list = MainOnlineList();
        if (!list)
            return false;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = list->topLevelItem(i);
            if (SubItem(row, 0).isEmpty() || SubItem(row, 1).isEmpty())
                continue;
            bool subNetOk = false;
            bool deviceOk = false;
            const int s = SubItem(row, 0).trimmed().toInt(&subNetOk);
            const int d = SubItem(row, 1).trimmed().toInt(&deviceOk);
            // toInt gives 0 for text that is no number; without the two flags such a row would
            // match address 0.
            if (!subNetOk || !deviceOk || s != subNetID || d != deviceID || SubItem(row, 2).trimmed() != model)
                continue;
            if (!compareRemark || SubItem(row, 3).trimmed() == remark.trimmed())
                return true;
        }
        return false;
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.IsExistOnLineDeviceInLsv)"));
        return false;
    }
}
