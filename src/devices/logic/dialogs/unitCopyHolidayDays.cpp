// Copying a whole day type: the source read once from the device, then its dates, validity, remark and seven
// weekday entries written to each chosen day type in turn.

#include "devices/logic/dialogs/unitCopyHoliday.h"

#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanSelection.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QListWidget>
#include <QScopeGuard>

// The byte arrays hold the state and the list boxes only show it, so this follows each change of
// the arrays.
void TfrmCopyHoliday::FillDayLists()
{
    FillListBoxFromBytes(listDayOne, available_);
    FillListBoxFromBytes(listDayTwo, chosen_);
}

void TfrmCopyHoliday::cboDayTypeFor1102Click()
{
    // Combo position 0 is day type 1.
    const int source = cboDayTypeFor1102->currentIndex() + 1;
    available_.fill(0);
    std::size_t slot = 0;
    // Lists what can still be chosen, in rising order with zeros behind. With 12 day types, source
    // 3 and day type 5 already chosen, it holds 1, 2, 4 and 6 to 12, which is ten numbers.
    for (int n = 1; n <= HolidayCount(); ++n)
        if (n != source && std::find(chosen_.begin(), chosen_.end(), quint8(n)) == chosen_.end())
            available_[slot++] = quint8(n);
    // A day type cannot be copied onto itself.
    std::replace(chosen_.begin(), chosen_.end(), quint8(source), quint8(0));
    CompactBytes(chosen_);
    FillDayLists();
}

void TfrmCopyHoliday::btnAddClick()
{
    if (CountNonZeroBytes(available_) == 0) {
        ShowMessageBox(GetLanguageText("frmCopyHoliday", "00020"), windowTitle());
        return;
    }
    if (listDayOne->selectedItems().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmCopyHoliday", "00021"), windowTitle());
        return;
    }
    // The source was left out of available_ when it was selected, so it cannot be moved among the
    // targets here.
    MoveSelectedBytes(available_, chosen_, listDayOne);
    FillDayLists();
}

void TfrmCopyHoliday::btnDelClick()
{
    if (CountNonZeroBytes(chosen_) == 0) {
        ShowMessageBox(GetLanguageText("frmCopyHoliday", "00022"), windowTitle());
        return;
    }
    if (listDayTwo->selectedItems().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmCopyHoliday", "00021"), windowTitle());
        return;
    }
    MoveSelectedBytes(chosen_, available_, listDayTwo);
    FillDayLists();
}

// Copies the source day type to each chosen one and returns true only when all were written. The
// source is read in full before the first write, so a failed read leaves every target as it was.
bool TfrmCopyHoliday::btnStarClick()
{
    if (!CanModify() || busy_)
        return false;
    if (CountNonZeroBytes(chosen_) == 0) {
        ShowMessageBox(GetLanguageText("frmCopyHoliday", "00021"), windowTitle());
        return false;
    }
    const quint8 source = quint8(cboDayTypeFor1102->currentIndex() + 1);
    const TWaitCursor hourglass;
    SetCopyingControls(false);
    ShowGauge(gaProcess, true);
    // Refilling the lists here, on each way out, takes the finished day types off the chosen list
    // and leaves the others showing.
    const auto restore = qScopeGuard([this] {
        SetCopyingControls(true);
        ShowGauge(gaProcess, false);
        FillDayLists();
    });
    if (!zanReadLogicHolidayRemark(subNetID_, deviceID_, source) || !zanReadLogicHolidayDate(subNetID_, deviceID_, source))
        return false;
    for (quint8 week = 0; week < 7; ++week)
        if (!zanReadLogicHolidayMode(subNetID_, deviceID_, source, 0, 0, week))
            return false;
    // Taken after the nine reads (remark, dates, seven weekdays), so it holds what the device has
    // now. A copy by value keeps it apart from the records changed below.
    const THolidayModeFor1102 from = HolidayModes[source];
    const TLogicHolidayDates dates{from.Flag,     from.StarYear, from.StarMonth, from.StarDay,
                                   from.StarHour, from.StarMinute, from.EndYear, from.EndMonth,
                                   from.EndDay,   from.EndHour,    from.EndMinute};
    // By reference, because a finished place is set to zero in chosen_ itself.
    for (quint8& slot : chosen_) {
        // Empty places step the gauge too. Forty places at 3 each would add up to 120, so the
        // stepping stops once 100 is reached.
        if (gaProcess->Progress() < 100)
            StepGauge(gaProcess, 3);
        if (slot == 0)
            continue;
        const quint8 target = slot;
        if (!ModifyLogicHolidayDate(subNetID_, deviceID_, target, dates))
            return false;
        // From here the device holds something new: the page lists its day types again however the copy ends,
        // and the record keeps each step the device took.
        copied_ = true;
        listChanged_ = true;
        THolidayModeFor1102& to = HolidayModes[target];
        to.Flag = from.Flag;
        to.StarYear = from.StarYear;
        to.StarMonth = from.StarMonth;
        to.StarDay = from.StarDay;
        to.StarHour = from.StarHour;
        to.StarMinute = from.StarMinute;
        to.EndYear = from.EndYear;
        to.EndMonth = from.EndMonth;
        to.EndDay = from.EndDay;
        to.EndHour = from.EndHour;
        to.EndMinute = from.EndMinute;
        if (!ModifyLogicHolidayRemark(subNetID_, deviceID_, target, from.Remark))
            return false;
        to.Remark = from.Remark;
        for (quint8 week = 0; week < 7; ++week) {
            const TarayWeekTypeFor1102& entry = from.Weeks[week];
            // The logic number is bounded to 0 to 65535 before narrowing, as in btnSaveClick, so
            // it cannot wrap to another logic number.
            if (!ModifyLogicHolidayMode(subNetID_, deviceID_, target, entry.Flag, week,
                                        quint16(qBound(0, int(entry.LogicTableNo), 0xFFFF))))
                return false;
            // The page reads the entry again when it shows it.
            to.Weeks[week].IsRead = 0;
        }
        // Reached only when the dates, the remark and all seven entries were taken. A day type
        // that failed part way stays chosen, and the next attempt writes it again from its dates.
        slot = 0;
    }
    return true;
}
