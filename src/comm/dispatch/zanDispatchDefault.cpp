// The dispatcher's handling of devices it learns about from their frames: search answers, MAC answers of the
// address tools, and the default step that lists a device nobody answered for.

#include "comm/dispatch/zanCommWindows.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "comm/dispatch/zanDispatchSteps.h"
#include "comm/dispatch/zanDispatcher.h"
#include "foundation/state/zanOpenWindows.h"
#include "foundation/catalogue/zanLookup.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"

#include <QStringList>
#include <algorithm>

namespace {

constexpr int UniversalSwitchArea = 10;
constexpr int BusSwitchArea = 3;
constexpr int RemarkOffset = 9;    // frame byte of payload byte 0
constexpr int RemarkLength = 20;

QString RemarkOf(const QByteArray& frame)
{
    return GetRemark(FrameBytes(frame), 0, RemarkLength);
}

} // namespace

QByteArray WithRemarkTerminated(const QByteArray& frame)
{
    QByteArray copy = frame;
    const int end = std::min<int>(int(copy.size()), RemarkOffset + RemarkLength);
    bool cleared = false;
    for (int i = RemarkOffset; i < end; ++i) {
        if (cleared)
            copy[i] = 0;
        else if (copy[i] == 0)
            cleared = true;
    }
    return copy;
}

void CopyToRecBuf(const QByteArray& frame, int first, int count)
{
    count = std::min<int>(count, int(RecBuf.size()));
    for (int i = 0; i < count; ++i) {
        const int from = first + i;
        RecBuf[std::size_t(i)] = from >= 0 && from < frame.size() ? quint8(frame[from]) : 0;
    }
}

void AddSearchResult(const TDispatchFrame& f)
{
    if (!IsWindowOpen(SearchFormName))
        return;
    // The remark is bound as a value when it is stored, so it is kept exactly as the device sent it. The row and
    // its mark in one transaction: one commit an answer, a thousand answers a search.
    RunInTransaction([&] {
        SaveSearchedDevice(f.S(), f.D(), f.T(), f.P(20), f.P(21), true, RemarkOf(WithRemarkTerminated(f.Frame)),
                           true);
        MarkSearchedDevice(f.S(), f.D(), f.T());
        return true;
    });
    if (IMainWindowLink* main = MainWindowLink())
        main->RefreshOnLineDeviceList(true, f.S(), f.D());
    IsStopSearch = false;
}

void ShowAddressManageReply(const TDispatchFrame& f)
{
    IAddressManagementLink* window = AddressManagementLink();
    if (!window)
        return;
    QStringList fields;
    for (int i = 0; i < 8; ++i)
        fields << QString::number(f.P(i));
    const QString mac = MACDecToHex(fields.join('.'));
    const QString model = GetModelFrmDeviceType(f.T());
    if (!window->IsExistInLsv(f.S(), f.D(), model, mac))
        window->AddDeviceRow(f.S(), f.D(), model, GetDescribeFrmDeviceType(f.T()), mac);
    IsStopSearch = false;
}

void RunDefaultStep(const TDispatchFrame& f, int deviceArea)
{
    RunOpenWindowFrameHandlers(f.Frame, f.O());

    IMainWindowLink* main = MainWindowLink();
    if (!main || !main->IsActiveForm() || IsWindowOpen(SearchFormName) || deviceArea == UniversalSwitchArea
        || deviceArea == BusSwitchArea)
        return;
    const QString model = GetModelFrmDeviceType(f.T());
    if (IsExistOnLineDeviceInLsv(f.S(), f.D(), model, false, QString()))
        return;
    if (f.O() == 0x000F)
        SaveSearchedDevice(f.S(), f.D(), f.T(), 0, 0, true, RemarkOf(WithRemarkTerminated(f.Frame)), false);
    else
        SaveSearchedDevice(f.S(), f.D(), f.T(), 0, 0, false, QString(), false);
    main->RefreshOnLineDeviceList(false, f.S(), f.D());
}
