/*
 * Edits one weekday entry of a day type, held in HolidayModes: its logic number, its flag and its
 * remark. ReceiveValueFrmSrcForm picks the entry and fills the controls, and both write methods
 * refuse to work until it has named a known one. Saving sends the number and flag, while the
 * remark goes out through a button of its own, so neither write includes the other. Both change
 * HolidayModes only after the device accepted the request. Each action checks the typed number
 * against its own maximum.
 */
#include "devices/logic/dialogs/unitModifilyLogicNoFor1102.h"

#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicModels.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanRemarkEdit.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int MaxLogicNo = 300;   // the logic number whose remark is read, on every model
constexpr int MaxRemarkLogicNo = 1000;   // the remark and the editor take numbers the weekday entry cannot

} // namespace

TfrmModiflyLogicNoFor1102::TfrmModiflyLogicNoFor1102(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QLatin1String(ModifyLogicNoFormName))
{
    grpDeviceInfo = NewControl<QGroupBox>("grpDeviceInfo", this);
    lblDayType = NewControl<QLabel>("lblDayType", grpDeviceInfo);
    lblDayTypeValue = NewControl<QLabel>("lblDayTypeValue", grpDeviceInfo);
    lblSubNetID = NewControl<QLabel>("lblSubNetID", grpDeviceInfo);
    lblSubNetIDValue = NewControl<QLabel>("lblSubNetIDValue", grpDeviceInfo);
    lblDeviceID = NewControl<QLabel>("lblDeviceID", grpDeviceInfo);
    lblDeviceIDValue = NewControl<QLabel>("lblDeviceIDValue", grpDeviceInfo);
    lblModel = NewControl<QLabel>("lblModel", grpDeviceInfo);
    lblModelValue = NewControl<QLabel>("lblModelValue", grpDeviceInfo);
    lblWeekType = NewControl<QLabel>("lblWeekType", this);
    cboWeekType = NewControl<QComboBox>("cboWeekType", this);
    lblLogicNO = NewControl<QLabel>("lblLogicNO", this);
    editLogicNO = NewControl<QLineEdit>("editLogicNO", this);
    lblNum1 = NewControl<QLabel>("lblNum1", this);
    chkLogicFlag = NewControl<QCheckBox>("chkLogicFlag", this);
    lblLogicNORemark = NewControl<QLabel>("lblLogicNORemark", this);
    editLogicNORemark = NewControl<QLineEdit>("editLogicNORemark", this);
    bitbtnReadLogicRemark = NewControl<QPushButton>("bitbtnReadLogicRemark", this);
    bitbtnModifyLogicNORemark = NewControl<QPushButton>("bitbtnModifyLogicNORemark", this);
    bitbtnViewLogicDtl = NewControl<QPushButton>("bitbtnViewLogicDtl", this);
    bitbtnSave = NewControl<QPushButton>("bitbtnSave", this);
    bitbtnClose = NewControl<QPushButton>("bitbtnClose", this);
    CreateForm();
    FitRemarkWhileTyping(editLogicNORemark, RemarkBusBytes);
    // Four characters are enough for 1000, the highest number any action here accepts.
    editLogicNO->setMaxLength(4);
    // The weekday is the entry's: the list shows it and is not a choice.
    cboWeekType->setEnabled(false);
    {
        TCachedQuery query;
        // The order matters: a row's position in the list is used as the weekday index. If the
        // query fails the list stays empty, and ReceiveValueFrmSrcForm then selects nothing.
        if (RunStatement(query, QStringLiteral("select %1 from defWeek order by ID").arg(LanguageNoteColumn()), {}))
            while (query.next())
                cboWeekType->addItem(query.value(0).toString().trimmed());
        // A combo box selects the first item added to it, so the selection is taken back until a
        // weekday is known.
        cboWeekType->setCurrentIndex(-1);
    }
    // Cleared once per dialog and set by a successful save. A later save that is refused does not
    // clear it again.
    IsHadSaved = false;
    connect(editLogicNO, &QLineEdit::textChanged, this, [this] { editLogicNOChange(); });
    connect(bitbtnSave, &QPushButton::clicked, this, [this] { bitbtnSaveClick(); });
    connect(bitbtnReadLogicRemark, &QPushButton::clicked, this, [this] { bitbtnReadLogicRemarkClick(); });
    connect(bitbtnModifyLogicNORemark, &QPushButton::clicked, this, [this] { bitbtnModifyLogicNORemarkClick(); });
    connect(bitbtnViewLogicDtl, &QPushButton::clicked, this, [this] { bitbtnViewLogicDtlClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmModiflyLogicNoFor1102::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmModifyLogicMode", "00037"));
}

// Looked up at each call, because the device type is not known until ReceiveValueFrmSrcForm has
// run.
int TfrmModiflyLogicNoFor1102::SaveMaximum() const
{
    return LogicModelOfReply(deviceType_).HighestLogicNo;
}

// The day index counts from 0 and HolidayModes is addressed one higher, so the upper test is on
// dayIndex_ + 1: if High() were 8, indexes 0-7 would pass. The weekday index is used without a
// shift. Every access to the entry relies on this test.
bool TfrmModiflyLogicNoFor1102::IsKnownEntry() const
{
    return dayIndex_ >= 0 && dayIndex_ + 1 <= int(HolidayModes.High()) && weekIndex_ < LogicWeekdays;
}

void TfrmModiflyLogicNoFor1102::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model,
                                                       const QString& dayTypeText, int dayTypeIndex,
                                                       quint16 deviceType, quint8 weekIndex)
{
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    deviceType_ = deviceType;
    dayIndex_ = dayTypeIndex;
    weekIndex_ = weekIndex;
    lblNum1->setText(deviceType == 1104 ? GetLanguageText("frmModifyLogicMode", "00044")
                                        : GetLanguageText("frmModifyLogicMode", "00043"));
    lblSubNetIDValue->setText(QString::number(subNetID));
    lblDeviceIDValue->setText(QString::number(deviceID));
    lblModelValue->setText(model);
    lblDayTypeValue->setText(dayTypeText);
    cboWeekType->setCurrentIndex(weekIndex < cboWeekType->count() ? weekIndex : -1);
    // setText emits textChanged just as typing does. Without this flag, a stored number above the
    // model's maximum would be reset to "0" while the dialog is being filled.
    filling_ = true;
    if (IsKnownEntry()) {
        const TarayWeekTypeFor1102& week = HolidayModes[std::size_t(dayIndex_ + 1)].Weeks[weekIndex_];
        chkLogicFlag->setChecked(week.Flag == 1);
        editLogicNO->setText(QString::number(quint16(week.LogicTableNo)));
        editLogicNORemark->setText(week.LogicRemark.trimmed());
    }
    filling_ = false;
    // Only the two writing buttons depend on the entry and the user's right; reading the remark
    // and opening the editor do not.
    const bool mayWrite = IsKnownEntry() && CanModify();
    bitbtnSave->setEnabled(mayWrite);
    bitbtnModifyLogicNORemark->setEnabled(mayWrite);
}

// Returns the typed number, but also changes the edit when the text fails the check. With a
// maximum of 300, "12" gives 12, while "301" gives nothing and leaves a selected "0" to type over.
std::optional<int> TfrmModiflyLogicNoFor1102::LogicNumber(int maximum)
{
    const QString text = editLogicNO->text().trimmed();
    if (!IsNumericOrNA(text, true, 0, maximum, true)) {
        // This emits textChanged and so enters editLogicNOChange again. The nested check accepts
        // 0, which ends the recursion after one round.
        editLogicNO->setText(QStringLiteral("0"));
        editLogicNO->setFocus();
        editLogicNO->selectAll();
        return std::nullopt;
    }
    bool whole = false;
    // Text can pass the check without being a whole number; it then gives no number and stays in
    // the edit.
    const int number = text.toInt(&whole);
    return whole ? std::optional(number) : std::nullopt;
}

// Called for the reset that LogicNumber makes, so its result is dropped. Empty text is let
// through, since the user would otherwise get a "0" back while clearing the edit to type a new
// number.
void TfrmModiflyLogicNoFor1102::editLogicNOChange()
{
    const QString text = editLogicNO->text().trimmed();
    if (filling_ || text.isEmpty())
        return;
    LogicNumber(SaveMaximum());
}

bool TfrmModiflyLogicNoFor1102::bitbtnSaveClick()
{
    if (!IsKnownEntry() || !CanModify())
        return false;
    // "N/A" passes the typing check but names no logic number: nothing goes out and the entry stays.
    const std::optional<int> number = LogicNumber(SaveMaximum());
    if (!number)
        return false;
    const TWaitCursor hourglass;
    const TDisabledWhile<QPushButton> off(bitbtnSave);
    const quint8 enable = chkLogicFlag->isChecked() ? 1 : 0;
    // Day types count from 1 on the device and weekdays from 0: dayIndex_ 2 goes out as 3 and is
    // stored in HolidayModes[3], while weekIndex_ is passed as it is.
    if (!ModifyLogicHolidayMode(subNetID_, deviceID_, quint8(dayIndex_ + 1), enable, weekIndex_, quint16(*number)))
        return false;
    // Reached only when the device took the entry, so a refused save leaves the record with its
    // old flag and number.
    TarayWeekTypeFor1102& week = HolidayModes[std::size_t(dayIndex_ + 1)].Weeks[weekIndex_];
    week.Flag = enable;
    week.LogicTableNo = quint16(*number);
    IsHadSaved = true;
    return true;
}

bool TfrmModiflyLogicNoFor1102::bitbtnReadLogicRemarkClick()
{
    // Cleared before any check, so a failed read leaves an empty edit and not the remark of
    // another number.
    editLogicNORemark->clear();
    const std::optional<int> number = LogicNumber(MaxLogicNo);
    if (!number)
        return false;
    // 0 lies within the checked range but has no remark to read, so it gets a message instead of a
    // request.
    if (*number == 0) {
        ShowMessageBox(GetLanguageText("frmModifyLogicMode", "00005"), windowTitle());
        return false;
    }
    const TWaitCursor hourglass;
    const TDisabledWhile<QPushButton> off(bitbtnReadLogicRemark);
    // The text comes back through this shared variable and not as a result. It is emptied first so
    // that an earlier reply cannot be shown as this one.
    LogicReplyText.clear();
    if (!zanReadLogicNORemark(subNetID_, deviceID_, quint16(*number), deviceType_))
        return false;
    editLogicNORemark->setText(LogicReplyText.trimmed());
    return true;
}

bool TfrmModiflyLogicNoFor1102::bitbtnModifyLogicNORemarkClick()
{
    // A known entry is needed even though the remark is sent by logic number, because the accepted
    // text is stored in the weekday's record.
    if (!IsKnownEntry() || !CanModify())
        return false;
    const std::optional<int> number = LogicNumber(MaxRemarkLogicNo);
    if (!number)
        return false;
    if (quint16(*number) == 0) {
        ShowMessageBox(GetLanguageText("frmModifyLogicMode", "00005"), windowTitle());
        return false;
    }
    // The trimmed text is both sent and stored. A remark of spaces only counts as empty and ends
    // here without a message.
    const QString remark = editLogicNORemark->text().trimmed();
    if (remark.isEmpty())
        return false;
    const TWaitCursor hourglass;
    const TDisabledWhile<QPushButton> off(bitbtnModifyLogicNORemark);
    // The entry shows the remark the device keeps: a refused one leaves it as it was.
    if (!ModifyLogicNORemark(subNetID_, deviceID_, quint16(*number), remark))
        return false;
    // Only the remark is stored. The number typed beside it reaches the record through
    // bitbtnSaveClick alone.
    HolidayModes[std::size_t(dayIndex_ + 1)].Weeks[weekIndex_].LogicRemark = remark;
    ShowMessageBox(GetLanguageText("frmModifyLogicMode", "00007"), windowTitle());
    return true;
}

// Makes the range check itself instead of calling LogicNumber, so unsuitable text just ends the
// click and the edit keeps what was typed.
void TfrmModiflyLogicNoFor1102::bitbtnViewLogicDtlClick()
{
    const QString text = editLogicNO->text().trimmed();
    if (!IsNumericOrNA(text, true, 0, MaxRemarkLogicNo, true))
        return;
    bool whole = false;
    const int number = text.toInt(&whole);
    if (!whole)
        return;
    {
        // The inner block ends the wait cursor and enables the button again before the remark is
        // read, which sets up guards of its own.
        const TWaitCursor hourglass;
        const TDisabledWhile<QPushButton> off(bitbtnViewLogicDtl);
        // The logic number on its own, with no day type: the editor loads it when the user asks.
        RunFamilyDialog<IModifyLogicDrawingEntry>(ModifyLogicDrawingFormName, this,
                                                  [&](IModifyLogicDrawingEntry& entry) {
                                                      entry.ReceiveValueFrmSrcForm(quint16(number), subNetID_,
                                                                                   deviceID_, lblModelValue->text(),
                                                                                   deviceType_, 0, QString());
                                                      return true;
                                                  });
    }
    // 0 is left out because reading its remark would only bring up the message box.
    if (number != 0)
        bitbtnReadLogicRemarkClick();
}

void RegisterModiflyLogicNoDialog()
{
    RegisterFormFactory(QLatin1String(ModifyLogicNoFormName), [](QWidget* owner) -> QWidget* {
        return new TfrmModiflyLogicNoFor1102(owner);
    });
}
