/*
 * Reads a period's alarm history from a module and shows it as rows, or clears the log in the
 * module. A read goes in two passes: the count calls leave counts and record number ranges in
 * globals of the protocol layer, then the records are asked for by number, and ShowHistory turns
 * HistoryContexts into rows. That order is fixed, since each step works on what the one before
 * left behind. Both button handlers take the module from the host's remembered device text and
 * hold the host busy while they talk to it.
 */
#include "devices/security/module/pages/unitSecurityHistoryBox.h"

#include "devices/security/module/pages/unitSecurityPageKit.h"
#include "devices/security/protocol/zanSecurityModuleRequests.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/text/zanQuestion.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

void SetUpHistoryDates(QDateEdit* start, QDateEdit* end)
{
    ReadsLeaveAlone({start, end});   // the days whose history is read
    for (QDateEdit* date : {start, end}) {
        date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        date->setCalendarPopup(true);
        // The year is narrowed to one byte after the base is taken off, so the range stops at 255
        // years: 2025 is sent as 25 and 2255 as 255, while 2256 would wrap to 0 and mean 2000.
        date->setDateRange(QDate(SecurityYearBase, 1, 1), QDate(SecurityYearBase + 255, 12, 31));
        date->setDate(QDate::currentDate());
    }
}

QTreeWidget* NewHistoryList(QGroupBox* group)
{
    auto* list = NewControl<QTreeWidget>("listHistory", group);
    list->setRootIsDecorated(false);
    // The count has to match the eight texts in AddHistoryRow and the eight header labels and
    // widths in SetCaptions.
    list->setColumnCount(8);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    return list;
}

void AddHistoryRow(QTreeWidget* list, int number, const THistoryContext& entry)
{
    // The item appends itself to the list given as its parent, which then owns it, so the pointer
    // need not be kept.
    new QTreeWidgetItem(list, {QString(), QString::number(number), entry.Date, entry.Time, entry.Address,
                               QString::number(entry.Channel), SecurityEventText(entry.Type), entry.Remark});
}

TSecurityHistoryBox::TSecurityHistoryBox(ISecurityModuleHost& host, QWidget* page) : QGroupBox(page), host_(host)
{
    setObjectName(QStringLiteral("grpHistory"));
    NewControl<QLabel>("lblDateStart", this);
    DateStart = NewControl<QDateEdit>("DateStart", this);
    NewControl<QLabel>("lblDateEnd", this);
    DateEnd = NewControl<QDateEdit>("DateEnd", this);
    SetUpHistoryDates(DateStart, DateEnd);
    BitBtnReadHistory = NewControl<QPushButton>("BitBtnReadHistory", this);
    BitBtnClearAll = NewControl<QPushButton>("BitBtnClearAll", this);
    listHistory = NewHistoryList(this);
    connect(BitBtnReadHistory, &QPushButton::clicked, this, [this] { BitBtnReadHistoryClick(); });
    connect(BitBtnClearAll, &QPushButton::clicked, this, [this] { BitBtnClearAllClick(); });
}

void TSecurityHistoryBox::SetCaptions()
{
    listHistory->setHeaderLabels({QString(), GetLanguageText("frmsecurityModule", "00190"),
                                  GetLanguageText("frmsecurityModule", "00191"),
                                  GetLanguageText("frmsecurityModule", "00192"),
                                  GetLanguageText("frmsecurityModule", "00193"),
                                  GetLanguageText("frmsecurityModule", "00194"),
                                  GetLanguageText("frmsecurityModule", "00195"),
                                  GetLanguageText("frmsecurityModule", "00196")});
    // One share for each column in header order, adding up to 1; the empty first column gets 0.02
    // and the remark 0.26.
    KeepListColumnsFitted(listHistory, {0.02, 0.07, 0.13, 0.11, 0.11, 0.1, 0.2, 0.26});
}

void TSecurityHistoryBox::SetControlsEnabled(bool enabled)
{
    BitBtnReadHistory->setEnabled(enabled);
    // The right is tested again in the click handler, because this state is only as fresh as the
    // last call.
    BitBtnClearAll->setEnabled(enabled && CanModify());
}

bool TSecurityHistoryBox::ReadRecords(quint8 subNetID, quint8 deviceID, quint8 kind, quint16 first, quint16 last)
{
    // Both ends are included, so 5 to 7 asks for three records. The counter is an int because a
    // quint16 would wrap after 65535 and never pass a last number of 65535.
    for (int number = first; number <= last; ++number)
        if (!ReadHistoryRecord(subNetID, deviceID, quint16(number), kind))
            return false;
    return true;
}

void TSecurityHistoryBox::BitBtnReadHistoryClick()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOfText(host_.CurDeviceText());
    if (!module)
        return;
    // These three guards undo themselves in reverse order on every way out, so the early returns
    // below need no cleanup.
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QPushButton> off(BitBtnReadHistory);
    // The dates are taken once, so both kinds are counted over the same period.
    const QDate start = DateStart->date();
    const QDate end = DateEnd->date();
    const auto count = [&](quint8 kind) {
        return ReadHistoryCount(module->SubNetID, module->DeviceID, quint8(start.year() - SecurityYearBase),
                                quint8(start.month()), quint8(start.day()), quint8(end.year() - SecurityYearBase),
                                quint8(end.month()), quint8(end.day()), kind);
    };
    const bool first = count(0);
    const bool second = count(1);   // asked even when the first failed
    if (!first || !second)
        return;
    const int total = SecurityHistoryCount + SecurityHistoryCount2;
    if (total == 0) {
        ShowMessageBox(GetLanguageText("frmsecurityModule", "00197"), host_.Caption());
        return;
    }
    // Sized for both kinds together before any record is asked for: counts of 3 and 2 give five
    // blank entries.
    HistoryContexts.assign(std::size_t(total), {});
    // A kind without records has to be skipped: ReadRecords includes both ends, so even a range of
    // 0 to 0 would ask for record 0.
    if (SecurityHistoryCount != 0
        && !ReadRecords(module->SubNetID, module->DeviceID, 0, SecurityHistoryFirstNo, SecurityHistoryLastNo))
        return;
    if (SecurityHistoryCount2 != 0
        && !ReadRecords(module->SubNetID, module->DeviceID, 1, SecurityHistoryFirstNo2, SecurityHistoryLastNo2))
        return;
    // Reached only when every record was read; after a failure the rows already on screen stay.
    listHistory->clear();
    ShowHistory();
}

void TSecurityHistoryBox::ShowHistory()
{
    // The number is the place in the list, not the module's record number. Rows are appended, so
    // the caller clears the list first.
    int number = 0;
    for (const THistoryContext& entry : HistoryContexts)
        AddHistoryRow(listHistory, ++number, entry);
}

void TSecurityHistoryBox::BitBtnClearAllClick()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOfText(host_.CurDeviceText());
    if (!module || !CanModify())
        return;
    // The module keeps no password for this: the question and the modify right stand in for it.
    if (AskYesNoCancel(host_.Window(), GetLanguageText("frmsecurityModule", "00198"), host_.Caption()) != TAnswer::Yes)
        return;
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QPushButton> off(BitBtnClearAll);
    // The status byte is reset before the request, so that a value left in the shared buffer by an
    // earlier reply cannot pass for this one's success.
    RecBuf[SecurityHistoryClearStatusAt] = 0;
    if (ModifySecurity014A(module->SubNetID, module->DeviceID)
        && RecBuf[SecurityHistoryClearStatusAt] == SecurityFlagOn)
        listHistory->clear();
}
