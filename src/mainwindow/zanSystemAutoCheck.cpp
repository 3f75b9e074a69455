#include "mainwindow/zanSystemAutoCheck.h"

#include "mainwindow/tools/zanBusToolHelpers.h"
#include "comm/dispatch/zanCommWindows.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanReplyState.h"
#include "mainwindow/zanMainDeviceLists.h"
#include "ui/grids/zanListView.h"
#include "comm/requests/zanOnLineCheck.h"
#include "ui/deviceviews/zanOnlineList.h"
#include "comm/requests/zanReplyWait.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QVariant>

namespace {

// The row still lists the device that was asked (the list may change during the question).
bool StillHolds(const QTreeWidgetItem* row, quint8 subNetID, quint8 deviceID)
{
    return row && SubItem(row, 0).trimmed() == QString::number(subNetID)
           && SubItem(row, 1).trimmed() == QString::number(deviceID);
}

// Only the row's image: the check is a view of the list, the working table keeps what the search found.
void ShowState(QTreeWidgetItem* row, bool isOnLine)
{
    SetItemImageIndex(row, isOnLine ? OnLineImage : OffLineImage);
}

} // namespace

TSystemAutoCheck::TSystemAutoCheck(QObject* parent, std::function<bool()> isMainWindowActive)
    : QObject(parent), isMainWindowActive_(std::move(isMainWindowActive))
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
}

void TSystemAutoCheck::Start()
{
    if (running_)
        return;
    running_ = true;
    timer_.start(0);
}

void TSystemAutoCheck::Stop()
{
    running_ = false;
    timer_.stop();
}

bool TSystemAutoCheck::IsMainWindowActive() const
{
    if (isMainWindowActive_)
        return isMainWindowActive_();
    const IMainWindowLink* main = MainWindowLink();
    return main && main->IsActiveForm();
}

bool TSystemAutoCheck::MayGoOn() const
{
    return running_ && !IsAppClosing && !IsOnLineListBusy;
}

int TSystemAutoCheck::NextDelayMs() const
{
    if (!IsMainWindowActive())
        return InactiveRetryMs;
    const QTreeWidget* list = MainOnlineList();
    // An empty list is looked at again after the pause, not in a busy loop.
    if (IsAutoCheckRoundDone || !list || list->topLevelItemCount() == 0)
        return PauseMs;
    return 0;
}

void TSystemAutoCheck::Tick()
{
    if (!running_ || IsAppClosing || inTurn_)
        return;
    AutoCheckSystem();
    if (running_ && !IsAppClosing)
        timer_.start(NextDelayMs());
}

void TSystemAutoCheck::AutoCheckSystem()
{
    // A user's request that waits now has the bus: this turn is skipped and comes again.
    if (inTurn_ || !MayGoOn() || !IsMainWindowActive() || IsRequestPending())
        return;
    QTreeWidget* list = MainOnlineList();
    if (!list)
        return;
    inTurn_ = true;
    const struct TTurnEnd {
        bool& flag;
        ~TTurnEnd() { flag = false; }
    } turnEnd{inTurn_};

    if (list->topLevelItemCount() > 0) {
        if (nextRow_ >= list->topLevelItemCount()) {
            IsAutoCheckRoundDone = true;
            IsAutoCheckReset = false;
            nextRow_ = 0;
        }
        const QTreeWidgetItem* row = list->topLevelItem(nextRow_);
        const QString subNetText = SubItem(row, 0).trimmed();
        const QString deviceText = SubItem(row, 1).trimmed();
        // A row that holds no address is passed over.
        if (IsAddressText(subNetText, 0, 255, false) && IsAddressText(deviceText, 0, 255, false)) {
            const quint8 subNetID = AddressByte(subNetText);
            const quint8 deviceID = AddressByte(deviceText);
            const TOnLineAnswer answer = AskDeviceOnLine(subNetID, deviceID, IsAutoCheckRoundDone);
            // Without a verdict (a user's request or a double click came first) the row is asked again.
            if (answer == TOnLineAnswer::Interrupted || !MayGoOn())
                return;
            if (nextRow_ >= list->topLevelItemCount()) {
                // Rows were removed meanwhile.
                IsAutoCheckRoundDone = true;
                nextRow_ = 0;
                return;
            }
            QTreeWidgetItem* asked = list->topLevelItem(nextRow_);
            if (StillHolds(asked, subNetID, deviceID))
                ShowState(asked, answer == TOnLineAnswer::Answered);
        }
    }
    if (MayGoOn())
        ++nextRow_;
}

TSystemAutoCheck& SystemAutoCheck()
{
    // Owned by the application, so that its timer goes with it.
    static TSystemAutoCheck* check = new TSystemAutoCheck(QCoreApplication::instance());
    return *check;
}

void StartSystemAutoCheck()
{
    try {
        TCachedQuery query;
        if (!RunStatement(query, QStringLiteral("select IsNeedCheck from tblSystemCheck limit 1"), {}) || !query.next())
            return;
        if (query.value(0).toInt() != 0)
            SystemAutoCheck().Start();
        else
            SystemAutoCheck().Stop();
    } catch (...) {
        // The check keeps its state.
    }
}

void StopSystemAutoCheck()
{
    SystemAutoCheck().Stop();
}
