/*
 * Builds the two-page copy dialog, runs its weekday page and handles page changes and closing. The
 * opener calls ReceiveValueFrmSrcForm to set the device and the day type. The weekday copy then
 * sends one entry held in HolidayModes to the device for each ticked weekday, and changes the
 * record only after the device has accepted the writes. Both copies share busy_, which
 * SetCopyingControls sets so that neither starts inside the other and the dialog cannot close
 * under one. Choices not yet carried out are offered to the user before they are dropped.
 */
#include "devices/logic/dialogs/unitCopyHoliday.h"

#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanGauge.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

namespace {

// Where the weekday boxes lie in their group: Sunday to Wednesday in the first column, the rest in the second.
constexpr std::array<QPoint, 7> WeekDayPlaces{QPoint(16, 24), {16, 56}, {16, 88}, {16, 120},
                                              {200, 24},      {200, 56}, {200, 88}};

} // namespace

TfrmCopyHoliday::TfrmCopyHoliday(QWidget* owner) : TZanFormOf<QDialog>(owner, CopyHolidayFormName)
{
    CreateControls();
    CreateForm();
    // A combo position is the weekday's number in defWeek, 0 to 6, so the same index serves for
    // chkWeekDays and for the Weeks of a day type.
    for (quint8 day = 0; day < 7; ++day) {
        QString note;
        GetNoteFrmIDInTable(QStringLiteral("defWeek"), day, note);
        cboDayType->addItem(note.trimmed());
    }
    // No source weekday is chosen until ReceiveValueFrmSrcForm sets one, and btnSaveClick refuses
    // to copy while the index is -1.
    cboDayType->setCurrentIndex(-1);
    for (int day = 0; day < 7; ++day) {
        QCheckBox* box = chkWeekDays[std::size_t(day)];
        box->setText(cboDayType->itemText(day).trimmed());
        box->setGeometry(WeekDayPlaces[std::size_t(day)].x(), WeekDayPlaces[std::size_t(day)].y(), 170, 24);
        box->setEnabled(false);
        box->setChecked(false);
    }
    // The copy's gauge lies under the pages, beside the Close button.
    const QRect pages = pageCopy->geometry();
    gaProcess->setGeometry(pages.left(), pages.bottom() + 8, pages.width() / 2, 12);
    gaProcess->hide();
    pageCopy->setCurrentWidget(tabCopyDay);
    // QComboBox::activated comes only from the user's choice. Code that sets the index has to call
    // the handler itself, as ReceiveValueFrmSrcForm does.
    connect(cboDayType, &QComboBox::activated, this, [this] { cboDayTypeChange(); });
    connect(btnSelAll, &QPushButton::clicked, this, [this] { btnSelAllClick(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(cboDayTypeFor1102, &QComboBox::activated, this, [this] { cboDayTypeFor1102Click(); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
    connect(btnDel, &QPushButton::clicked, this, [this] { btnDelClick(); });
    connect(btnStar, &QPushButton::clicked, this, [this] { btnStarClick(); });
    // The signal names only the page now shown, so shownPage_ remembers the one being left.
    // PageChanging must run first, while the chosen day types are still there to ask about; the
    // lists are refilled after it.
    connect(pageCopy, &QTabWidget::currentChanged, this, [this](int page) {
        PageChanging(shownPage_);
        shownPage_ = page;
        if (pageCopy->widget(page) == tabCopyDay) {
            // Day types count from 1 and combo positions from 0, so day type 3 selects index 2.
            cboDayTypeFor1102->setCurrentIndex(holiday_ - 1);
            cboDayTypeFor1102Click();
        }
    });
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmCopyHoliday::CreateControls()
{
    pageCopy = NewControl<QTabWidget>("pageCopy", this);
    tabCopyHoliday = NewControl<QWidget>("tabCopyHoliday", pageCopy);
    pageCopy->addTab(tabCopyHoliday, QString());
    lblCurHoliday = NewControl<QLabel>("lblCurHoliday", tabCopyHoliday);
    lblCurHolidayValue = NewControl<QLabel>("lblCurHolidayValue", tabCopyHoliday);
    lblValue = NewControl<QLabel>("lblValue", tabCopyHoliday);
    lblShowRemark = NewControl<QLabel>("lblShowRemark", tabCopyHoliday);
    lblWeekDay = NewControl<QLabel>("lblWeekDay", tabCopyHoliday);
    cboDayType = NewControl<QComboBox>("cboDayType", tabCopyHoliday);
    gbPrase = NewControl<QGroupBox>("gbPrase", tabCopyHoliday);
    // The weekday boxes are made here and placed by the code, not by the layout file.
    for (QCheckBox*& box : chkWeekDays)
        box = new QCheckBox(gbPrase);
    btnSelAll = NewDialogButton("btnSelAll", tabCopyHoliday);
    btnSave = NewDialogButton("btnSave", tabCopyHoliday);
    // The gauge belongs to the dialog and not to a page, because the copies of both pages use it.
    gaProcess = NewControl<TGauge>("gaProcess", this);
    CreateDayPage();
    btnExit = NewDialogButton("btnExit", this);
}

void TfrmCopyHoliday::CreateDayPage()
{
    tabCopyDay = NewControl<QWidget>("tabCopyDay", pageCopy);
    pageCopy->addTab(tabCopyDay, QString());
    lblSource = NewControl<QLabel>("lblSource", tabCopyDay);
    cboDayTypeFor1102 = NewControl<QComboBox>("cboDayTypeFor1102", tabCopyDay);
    listDayOne = NewControl<QListWidget>("listDayOne", tabCopyDay);
    listDayTwo = NewControl<QListWidget>("listDayTwo", tabCopyDay);
    for (QListWidget* list : {listDayOne, listDayTwo})
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    btnAdd = NewDialogButton("btnAdd", tabCopyDay);
    btnDel = NewDialogButton("btnDel", tabCopyDay);
    btnStar = NewDialogButton("btnStar", tabCopyDay);
}

void TfrmCopyHoliday::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmCopyHoliday", "00015"));
    pageCopy->setTabText(0, GetLanguageText("frmCopyHoliday", "00000"));
    pageCopy->setTabText(1, GetLanguageText("frmCopyHoliday", "00016"));
    // The caption follows selectAll_, so it stays right when the captions are set again after a
    // click.
    btnSelAll->setText(selectAll_ == 1 ? GetLanguageText("frmCopyHoliday", "00013")
                                       : GetLanguageText("frmCopyHoliday", "00014"));
}

// The highest day type number of this controller. Numbers run from 1 to at most CopyHolidaySlots,
// so available_ and chosen_ have a place for each.
int TfrmCopyHoliday::HolidayCount() const
{
    return deviceType_ == 1104 ? 12 : CopyHolidaySlots;
}

void TfrmCopyHoliday::ReceiveValueFrmSrcForm(quint8 weekIndex, quint8 holidayIndex, quint8 deviceID,
                                             quint8 subNetID, quint16 deviceType)
{
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    // Must be set before the check below, since HolidayCount depends on it: day type 20 is kept
    // for a type other than 1104, but becomes 1 for a 1104.
    deviceType_ = deviceType;
    holiday_ = holidayIndex >= 1 && holidayIndex <= HolidayCount() ? holidayIndex : 1;
    const THolidayModeFor1102& day = HolidayModes[holiday_];
    lblCurHolidayValue->setText(QString::number(holiday_) + ":" + day.Remark.trimmed());
    lblValue->setText(day.Flag == 1 ? GetLanguageText("frmCopyHoliday", "00012")
                                    : GetLanguageText("frmCopyHoliday", "00011"));
    lblShowRemark->setText(day.Remark.trimmed());
    {
        // With the signals blocked, showing the first page does not run the page-change handler
        // and its question; shownPage_ is therefore set by hand.
        const QSignalBlocker quiet(pageCopy);
        pageCopy->setCurrentWidget(tabCopyHoliday);
        shownPage_ = 0;
    }
    cboDayTypeFor1102->clear();
    for (int n = 1; n <= HolidayCount(); ++n)
        cboDayTypeFor1102->addItem(GetLanguageText("frmCopyHoliday", "00017") + QString::number(n));
    // An index above 6 falls back to the first weekday, which keeps the combo and the boxes in
    // step.
    cboDayType->setCurrentIndex(weekIndex < 7 ? weekIndex : 0);
    cboDayTypeChange();
    for (QPushButton* button : {btnSave, btnStar})
        button->setEnabled(CanModify());
}

// ---- One weekday's entry -------------------------------------------------------------------------------------------

void TfrmCopyHoliday::cboDayTypeChange()
{
    // A new source weekday drops all ticks and disables its own box, so the source cannot be
    // ticked as a target and btnSelAllClick passes over it.
    for (int day = 0; day < 7; ++day) {
        chkWeekDays[std::size_t(day)]->setChecked(false);
        chkWeekDays[std::size_t(day)]->setEnabled(day != cboDayType->currentIndex());
    }
}

// Ticks or clears the enabled boxes by turns. While selectAll_ is 1 the next click ticks; the
// click then makes it 0 and the caption changes to match.
void TfrmCopyHoliday::btnSelAllClick()
{
    for (QCheckBox* box : chkWeekDays)
        if (box->isEnabled())
            box->setChecked(selectAll_ == 1);
    selectAll_ = selectAll_ == 1 ? 0 : 1;
    btnSelAll->setText(selectAll_ == 1 ? GetLanguageText("frmCopyHoliday", "00013")
                                       : GetLanguageText("frmCopyHoliday", "00014"));
}

// Copies the source weekday's entry to the ticked weekdays and returns false if it was refused or
// a write failed. A box is cleared only after both writes for it succeeded, so after a failure the
// remaining ticks are the weekdays still to do.
bool TfrmCopyHoliday::btnSaveClick()
{
    if (!CanModify() || busy_)
        return false;
    const int source = cboDayType->currentIndex();
    if (source < 0 || std::none_of(chkWeekDays.begin(), chkWeekDays.end(), [](QCheckBox* b) { return b->isChecked(); })) {
        ShowMessageBox(GetLanguageText("frmCopyHoliday", "00010"), windowTitle());
        return false;
    }
    const TWaitCursor hourglass;
    SetCopyingControls(false);
    ShowGauge(gaProcess, true);
    // Runs on each way out below, so a failed write also gives the controls back and hides the
    // gauge.
    const auto restore = qScopeGuard([this] {
        SetCopyingControls(true);
        ShowGauge(gaProcess, false);
    });
    THolidayModeFor1102& day = HolidayModes[holiday_];
    // Taken by value, so the entry being sent stays the same while the targets in the same record
    // are changed.
    const TarayWeekTypeFor1102 entry = day.Weeks[std::size_t(source)];
    for (int target = 0; target < 7; ++target) {
        StepGauge(gaProcess, 17);
        QCheckBox* box = chkWeekDays[std::size_t(target)];
        if (!box->isChecked())
            continue;
        // Bounds the number before it is narrowed to 16 bits: 70000 goes out as 65535, where a
        // plain cast would give 4464, and a negative number goes out as 0.
        const quint16 logicNo = quint16(qBound(0, int(entry.LogicTableNo), 0xFFFF));
        // The remark belongs to the logic number and not to the weekday. It is sent only when the
        // weekday entry was accepted.
        if (!ModifyLogicHolidayMode(subNetID_, deviceID_, holiday_, entry.Flag, quint8(target), logicNo)
            || !ModifyLogicNORemark(subNetID_, deviceID_, logicNo, entry.LogicRemark))
            return false;
        TarayWeekTypeFor1102& copy = day.Weeks[std::size_t(target)];
        copy.Reserved = entry.Reserved;
        copy.WeekNo = quint8(target);
        copy.Flag = entry.Flag;
        copy.LogicTableNo = entry.LogicTableNo;
        copy.LogicRemark = entry.LogicRemark;
        // Set as soon as one weekday is done, so HolidayCopied reports the change even if a later
        // weekday fails.
        copied_ = true;
        box->setChecked(false);
    }
    return true;
}

// Sets busy_ opposite to the controls' state. When the controls come back, the two buttons that
// write are enabled only if the user may modify.
void TfrmCopyHoliday::SetCopyingControls(bool enabled)
{
    busy_ = !enabled;
    for (QWidget* control : {static_cast<QWidget*>(btnSave), static_cast<QWidget*>(btnExit),
                             static_cast<QWidget*>(btnStar), static_cast<QWidget*>(btnAdd),
                             static_cast<QWidget*>(btnDel), static_cast<QWidget*>(cboDayTypeFor1102),
                             static_cast<QWidget*>(listDayOne), static_cast<QWidget*>(listDayTwo)})
        control->setEnabled(enabled && (control != btnSave && control != btnStar ? true : CanModify()));
}

// ---- Leaving ---------------------------------------------------------------------------------------------------------

void TfrmCopyHoliday::PageChanging(int from)
{
    // Only the day page loses its choice when it is left. Whatever the answer, and whether or not
    // the copy succeeds, the chosen list is then emptied.
    if (pageCopy->widget(from) != tabCopyDay)
        return;
    if (std::any_of(chosen_.begin(), chosen_.end(), [](quint8 n) { return n != 0; })) {
        if (AskYesNo(this, GetLanguageText("frmCopyHoliday", "00023"), GetLanguageText("frmCopyHoliday", "00024")))
            btnStarClick();
    }
    chosen_.fill(0);
    listDayTwo->clear();
}

void TfrmCopyHoliday::closeEvent(QCloseEvent* event)
{
    // The window's own close button still works while btnExit is disabled, so closing is refused
    // here until the copy has ended.
    if (busy_) {
        event->ignore();
        return;
    }
    // The two pending choices are offered one after the other. btnSaveClick clears busy_ before it
    // returns, so the day type copy can follow it.
    if (std::any_of(chkWeekDays.begin(), chkWeekDays.end(), [](QCheckBox* b) { return b->isChecked(); })
        && AskYesNo(this, GetLanguageText("frmCopyHoliday", "00025"), GetLanguageText("frmCopyHoliday", "00024")))
        btnSaveClick();
    if (std::any_of(chosen_.begin(), chosen_.end(), [](quint8 n) { return n != 0; })
        && AskYesNo(this, GetLanguageText("frmCopyHoliday", "00026"), GetLanguageText("frmCopyHoliday", "00024")))
        btnStarClick();
    QDialog::closeEvent(event);
}

void RegisterCopyHolidayDialog()
{
    RegisterFormFactory(CopyHolidayFormName, [](QWidget* owner) -> QWidget* { return new TfrmCopyHoliday(owner); });
}
