/*
 * Edits the validity, start, end and remark of one day type, sends them to the logic controller
 * and then copies them into the shared HolidayModes record. ReceiveValueFrmSrcForm() has to run
 * first: it chooses the day type and fills the fields under filling_, so that loading does not
 * count as a change. Later edits set modified_, and numbers out of range are put back to 0 while
 * they are typed. bitbtnSaveClick() turns down an unmodified form, checks the fields again with
 * tighter limits, and updates the record once the device has accepted both the dates and the
 * remark.
 */
#include "devices/logic/dialogs/unitModifyHoliday.h"

#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanCheck.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanRemarkEdit.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The list index is itself the year byte of the record: index 24 shows 2024 and is stored as 24,
// index 255 stands for no year. Reordering or dropping items would change the meaning of bytes
// already stored.
constexpr int YearItems = 256;   // 2000..2254, then the "no year" item 255

} // namespace

TfrmModifyHoliday::TfrmModifyHoliday(QWidget* owner) : TZanFormOf<QDialog>(owner, ModifyHolidayFormName)
{
    lblCurHoliday = NewControl<QLabel>("lblCurHoliday", this);
    lblCurHolidayValue = NewControl<QLabel>("lblCurHolidayValue", this);
    panNewLogic = NewControl<QFrame>("panNewLogic", this);
    chkIsValid = NewControl<QCheckBox>("chkIsValid", panNewLogic);
    lblStar = NewControl<QLabel>("lblStar", panNewLogic);
    cbStarY = NewControl<QComboBox>("cbStarY", panNewLogic);
    spStarM = NewControl<QLineEdit>("spStarM", panNewLogic);
    spStarD = NewControl<QLineEdit>("spStarD", panNewLogic);
    spStarH = NewControl<QLineEdit>("spStarH", panNewLogic);
    lblColon = NewControl<QLabel>("lblColon", panNewLogic);
    spStarN = NewControl<QLineEdit>("spStarN", panNewLogic);
    lblEnd = NewControl<QLabel>("lblEnd", panNewLogic);
    cbEndY = NewControl<QComboBox>("cbEndY", panNewLogic);
    spEndM = NewControl<QLineEdit>("spEndM", panNewLogic);
    spEndD = NewControl<QLineEdit>("spEndD", panNewLogic);
    spEndH = NewControl<QLineEdit>("spEndH", panNewLogic);
    lblColon2 = NewControl<QLabel>("lblColon2", panNewLogic);
    spEndN = NewControl<QLineEdit>("spEndN", panNewLogic);
    chkIsOverDay = NewControl<QCheckBox>("chkIsOverDay", panNewLogic);
    lblOverDay = NewControl<QLabel>("lblOverDay", panNewLogic);
    spineditHour = NewControl<QLineEdit>("spineditHour", panNewLogic);
    lblSign1 = NewControl<QLabel>("lblSign1", panNewLogic);
    spineditMinute = NewControl<QLineEdit>("spineditMinute", panNewLogic);
    lblRemark = NewControl<QLabel>("lblRemark", panNewLogic);
    editRemark = NewControl<QLineEdit>("editRemark", panNewLogic);
    bitbtnSave = NewDialogButton("bitbtnSave", this);
    bitbtnClose = NewCloseButton(this);
    CreateForm();
    FitRemarkWhileTyping(editRemark, RemarkBusBytes);

    const QString noYear = GetLanguageText("frmModifyHoliday", "00011");
    for (QComboBox* years : {cbStarY, cbEndY}) {
        for (int year = 0; year < YearItems - 1; ++year)
            years->addItem(QString::number(2000 + year));
        years->addItem(noYear);
        // Connected after the items are added, because the first item moves the index from -1 to 0
        // and would count as a change. While filling_ is set the flag keeps its value, otherwise
        // it becomes true.
        connect(years, &QComboBox::currentIndexChanged, this, [this] { modified_ = !filling_ || modified_; });
    }
    // Month and day may be 0 here although Save asks for at least 1, so a field that was reset, or
    // a record without a date, can stand while the user is still editing.
    const struct {
        QLineEdit* Edit;
        int Min;
        int Max;
        const char* Reset;
    } fields[] = {{spStarM, 0, 12, "0"}, {spStarD, 0, 31, "0"}, {spStarH, 0, 23, "0"}, {spStarN, 0, 59, "0"},
                  {spEndM, 0, 12, "0"},  {spEndD, 0, 31, "0"},  {spEndH, 0, 23, "0"},  {spEndN, 0, 59, "0"},
                  {spineditHour, 0, 23, "0"}, {spineditMinute, 0, 59, "0"}};
    for (const auto& field : fields) {
        field.Edit->setMaxLength(field.Edit == spineditHour || field.Edit == spineditMinute ? 2 : 3);
        // textEdited fires for typing but not for setText(), so neither loading a record nor the
        // reset inside the check runs it again. The row is captured by value because the table is
        // gone when the constructor ends.
        connect(field.Edit, &QLineEdit::textEdited, this,
                [this, field] { CheckWhileTyping(field.Edit, field.Min, field.Max, field.Reset); });
    }
    for (QCheckBox* box : {chkIsValid, chkIsOverDay})
        connect(box, &QCheckBox::toggled, this, [this] {
            // toggled fires for setChecked() too, so without this test loading a record would mark
            // the form as modified.
            if (!filling_)
                modified_ = true;
        });
    connect(chkIsOverDay, &QCheckBox::toggled, this, [this] { ShowOverDay(); });
    connect(editRemark, &QLineEdit::textEdited, this, [this] { modified_ = true; });
    connect(bitbtnSave, &QPushButton::clicked, this, [this] { bitbtnSaveClick(); });
    // toggled reports changes only, so the starting state of the box is applied once by hand.
    ShowOverDay();
}

void TfrmModifyHoliday::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmModifyHoliday", "00000"));
}

void TfrmModifyHoliday::ShowOverDay()
{
    // The stop time of a day type running over midnight: shown with its box, kept by the dialog only.
    for (QWidget* part : {static_cast<QWidget*>(lblOverDay), static_cast<QWidget*>(spineditHour),
                          static_cast<QWidget*>(lblSign1), static_cast<QWidget*>(spineditMinute)})
        part->setVisible(chkIsOverDay->isChecked());
}

// Empty text passes, so that a field can be cleared before a new number is typed. Typing 13 into a
// month fails at its second digit: the field becomes 0 and is selected, so the next key replaces
// it.
void TfrmModifyHoliday::CheckWhileTyping(QLineEdit* edit, int min, int max, const char* reset)
{
    modified_ = true;
    const QString text = edit->text().trimmed();
    if (text.isEmpty() || IsNumericOrNA(text, true, min, max, true))
        return;
    edit->setText(QString::fromLatin1(reset));
    edit->setFocus();
    edit->selectAll();
}

void TfrmModifyHoliday::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 holidayIndex,
                                               const QString& dayTypeText, quint16 deviceType)
{
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    holiday_ = holidayIndex;
    deviceType_ = deviceType;
    filling_ = true;
    const THolidayModeFor1102 none;
    // An index outside HolidayModes shows the default record instead of reading past the array.
    // Save tests the same range and refuses to write for such an index.
    const bool known = holidayIndex >= HolidayModes.Low() && holidayIndex <= HolidayModes.High();
    const THolidayModeFor1102& day = known ? HolidayModes[holidayIndex] : none;
    lblCurHolidayValue->setText(dayTypeText);
    panNewLogic->show();
    chkIsValid->setChecked(day.Flag == 1);
    cbStarY->setCurrentIndex(day.StarYear);
    cbEndY->setCurrentIndex(day.EndYear);
    const std::pair<QLineEdit*, quint8> values[] = {{spStarM, day.StarMonth}, {spStarD, day.StarDay},
                                                    {spStarH, day.StarHour},  {spStarN, day.StarMinute},
                                                    {spEndM, day.EndMonth},   {spEndD, day.EndDay},
                                                    {spEndH, day.EndHour},    {spEndN, day.EndMinute}};
    // Stored values go in as they are, because setText() does not start the typing check.
    for (const auto& [edit, value] : values)
        edit->setText(QString::number(value));
    editRemark->setText(day.Remark.trimmed());
    ShowOverDay();
    filling_ = false;
    // Cleared last, so that edits made for a day type shown earlier do not count for this one.
    modified_ = false;
    bitbtnSave->setEnabled(CanModify());
}

// Works from the cheapest test to the costliest: right and index, changed or not, field ranges,
// device, record. A false result leaves HolidayModes and IsHadSaved as they were.
bool TfrmModifyHoliday::bitbtnSaveClick()
{
    if (!CanModify() || holiday_ < HolidayModes.Low() || holiday_ > HolidayModes.High())
        return false;
    if (!modified_) {
        ShowMessageBox(GetLanguageText("frmModifyLogicDrawing", "00031"), windowTitle());
        return false;
    }
    const TDisabledWhile<QPushButton> off(bitbtnSave);
    const TWaitCursor hourglass;
    const struct {
        QLineEdit* Edit;
        int Min;
        int Max;
    } checks[] = {{spStarM, 1, 12}, {spStarD, 1, 31}, {spEndM, 1, 12}, {spEndD, 1, 31},
                  {spStarH, 0, 23}, {spStarN, 0, 59}, {spEndH, 0, 23}, {spEndN, 0, 59}};
    // Stops at the first field that fails and puts the cursor there. Nothing has been sent by
    // then, so the user can correct it and save again.
    for (const auto& check : checks)
        if (!IsNumericOrNA(check.Edit->text().trimmed(), true, check.Min, check.Max, true)) {
            check.Edit->setFocus();
            return false;
        }
    const auto byte = [](const QLineEdit* edit) { return quint8(edit->text().trimmed().toInt()); };
    // The initialiser goes by position: valid flag, then year, month, day, hour and minute of the
    // start, then the same five for the end. The 256 list positions, 0 to 255, just fit the byte.
    const TLogicHolidayDates dates{quint8(chkIsValid->isChecked() ? 1 : 0),
                                   quint8(cbStarY->currentIndex()),
                                   byte(spStarM),
                                   byte(spStarD),
                                   byte(spStarH),
                                   byte(spStarN),
                                   quint8(cbEndY->currentIndex()),
                                   byte(spEndM),
                                   byte(spEndD),
                                   byte(spEndH),
                                   byte(spEndN)};
    const QString remark = editRemark->text();
    // The remark is sent only after the dates were taken. If either call fails, modified_ stays
    // true, so another Save sends both again.
    if (!ModifyLogicHolidayDate(subNetID_, deviceID_, holiday_, dates)
        || !ModifyLogicHolidayRemark(subNetID_, deviceID_, holiday_, remark))
        return false;
    THolidayModeFor1102& day = HolidayModes[holiday_];
    day.Flag = dates.Valid;
    day.StarYear = dates.StartYear;
    day.StarMonth = dates.StartMonth;
    day.StarDay = dates.StartDay;
    day.StarHour = dates.StartHour;
    day.StarMinute = dates.StartMinute;
    day.EndYear = dates.EndYear;
    day.EndMonth = dates.EndMonth;
    day.EndDay = dates.EndDay;
    day.EndHour = dates.EndHour;
    day.EndMinute = dates.EndMinute;
    day.Remark = remark.trimmed();
    // Both parts of the record now equal what the device accepted, so both are flagged as read.
    day.IsDateRead = 1;
    day.IsRemarkRead = 1;
    IsHadSaved = true;
    modified_ = false;
    ShowMessageBox(GetLanguageText("frmModifyLogicDrawing", "00032"), windowTitle());
    return true;
}

void RegisterModifyHolidayDialog()
{
    RegisterFormFactory(ModifyHolidayFormName, [](QWidget* owner) -> QWidget* {
        return new TfrmModifyHoliday(owner);
    });
}
