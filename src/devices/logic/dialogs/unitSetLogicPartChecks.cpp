// The block editor's checks of typed values: a field out of range gets its message and, where the stored byte
// is the better guess, that byte back; the years and the high value are checked when they are left; the
// universal switch's remark of the 1105-1107 is read for a typed number and written when its field is left.

#include "devices/logic/dialogs/unitSetLogicPart.h"

#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/events/zanQuietly.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace {

// What a field that does not pass gets back.
enum class TRestore { Nothing, Para2, Para3, Para5, Para6, NumberOne };

// Min and Max go to IsNumericOrNA as the range of one field, and Restore picks what
// CheckEnteredValue writes back when that test fails.
struct TFieldCheck {
    int Min;
    int Max;
    TRestore Restore;
};

} // namespace

void TfrmSetLogicPart::ConnectValueChecks()
{
    // textEdited fires for the user's typing and not for setText, so filling the fields from a
    // block or putting a stored byte back does not run the check again. The three year fields are
    // not in this list: a year half typed, such as 20 on the way to 2024, would fail a check made
    // at each key.
    for (QLineEdit* edit : {editSubNetID, editPanelSubNetIDValue, editRemoteSubNetIDValue, editRegSubNetIDValue,
                            editIRSubNetIDValue, editSecuritySubIDvalue, editDeviceID, editPanelDeviceIDValue,
                            editRemoteDeviceIDValue, editRegDeviceIDValue, editIRDeviceIDValue,
                            editSecurityDevIDValue, editNO, editRemoteNoValue, editRegNoValue, editStatus, edtHigh,
                            editValue, editIRValue, editsecurityAreaValue, editGroupNoValue, editIRGroupValue,
                            editIRGroupPos})
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { CheckEnteredValue(edit); });
    // These fields also report the loss of focus to eventFilter. edtHigh is in both lists: its
    // range is checked while typing, its relation to the low value on leaving.
    for (QLineEdit* edit : {editYear1, editYear2, editYear3, edtHigh, editUVremark})
        edit->installEventFilter(this);
    // Without this flag, merely passing through the remark field would write it to the device.
    connect(editUVremark, &QLineEdit::textEdited, this, [this] { uvRemarkChanged_ = true; });
}

void TfrmSetLogicPart::CheckEnteredValue(QLineEdit* edit)
{
    if (!HasBlock())
        return;
    const QString text = edit->text().trimmed();
    // An empty field passes here so that the user can clear it before typing another number;
    // ReadNumber refuses it when the values are read.
    if (text.isEmpty())
        return;
    const bool familyB = IsLogicFamilyBModel(deviceType_);
    // Fields without a branch below, such as the three of the IR group, keep this default: 0 to
    // 255 and nothing put back.
    TFieldCheck check{0, 255, TRestore::Nothing};
    // The order of the branches does not matter, as each field appears in one of them. The limit
    // of editStatus depends on the screen: 255 while edtHigh is shown for a value range, otherwise
    // 99, the same limits as in ReadValues.
    if (edit == editSubNetID || edit == editPanelSubNetIDValue || edit == editRemoteSubNetIDValue
        || edit == editRegSubNetIDValue || edit == editIRSubNetIDValue)
        check = {0, 254, TRestore::Para2};
    else if (edit == editDeviceID || edit == editPanelDeviceIDValue || edit == editRemoteDeviceIDValue
             || edit == editRegDeviceIDValue || edit == editIRDeviceIDValue)
        check = {0, 254, TRestore::Para3};
    else if (edit == editSecuritySubIDvalue || edit == editSecurityDevIDValue)
        check = {0, 254, TRestore::Nothing};
    else if (edit == editNO || edit == editRemoteNoValue || edit == editRegNoValue)
        check = {1, familyB ? 255 : 99, TRestore::NumberOne};
    else if (edit == editStatus)
        check = {0, edtHigh->isHidden() ? 99 : 255, TRestore::Para5};
    else if (edit == edtHigh)
        check = {0, 255, TRestore::Para6};
    else if (edit == editValue)
        check = {0, 255, TRestore::Para5};
    else if (edit == editIRValue)
        check = {1, 255, TRestore::Para5};
    else if (edit == editsecurityAreaValue)
        check = {1, 8, TRestore::Nothing};
    if (IsNumericOrNA(text, true, check.Min, check.Max, true)) {
        MarkPinChanged();
        // This runs at each accepted key, so typing 12 reads the remark of switch 1 and then that
        // of switch 12.
        if (edit == editNO && familyB && IdOfTextInKindList() == LogicKindA::SwitchStatus)
            ReadUVSwitchRemark();
        return;
    }
    // The bytes put back are those of the block's input, not the text before the last key: with 7
    // in Para2, typing 300 brings back 7.
    const LogicInput& input = Input();
    switch (check.Restore) {
    case TRestore::Para2: edit->setText(QString::number(input.Para2)); break;
    case TRestore::Para3: edit->setText(QString::number(input.Para3)); break;
    case TRestore::Para5: edit->setText(QString::number(input.Para5)); break;
    case TRestore::Para6: edit->setText(QString::number(input.Para6)); break;
    case TRestore::NumberOne:
        // The number of a switch, channel or register starts at 1.
        if (familyB || input.Para4 == 0) {
            // A family A field whose Para4 is not 0 skips this and keeps the rejected text.
            edit->setText(QStringLiteral("1"));
            // With the 1 selected, the next digit replaces it: typing 5 gives 5 and not 15.
            if (familyB)
                edit->selectAll();
        }
        break;
    case TRestore::Nothing: break;
    }
}

// Both ends, 2000 and 2255, are accepted. Empty text fails toInt and is refused too, unlike in
// CheckEnteredValue. On failure the focus returns to the field with its text selected.
bool TfrmSetLogicPart::CheckYearOnLeave(QLineEdit* edit)
{
    bool number = false;
    const int year = edit->text().trimmed().toInt(&number);
    if (number && year >= 2000 && year <= 2255) {
        MarkPinChanged();
        return true;
    }
    ShowMessageBox(GetLanguageText("frmSetLogicPart", "00053"));
    edit->setFocus();
    edit->selectAll();
    return false;
}

// This is a warning and nothing more: text and focus stay as they are. With 50 as low and 20 as
// high the message appears, while equal values pass. If either text is no number, nothing is said
// here.
void TfrmSetLogicPart::CheckHighOnLeave()
{
    bool lowNumber = false;
    bool highNumber = false;
    const int low = editStatus->text().trimmed().toInt(&lowNumber);
    const int high = edtHigh->text().trimmed().toInt(&highNumber);
    if (lowNumber && highNumber && high < low)
        ShowMessageBox(GetLanguageText("public", "99905") + "0-255", QString());
}

void TfrmSetLogicPart::ReadUVSwitchRemark()
{
    bool number = false;
    const int switchNo = editNO->text().trimmed().toInt(&number);
    if (!number || switchNo < 1 || switchNo > 255)
        return;
    // The remark comes back through the shared LogicUVSwitchRemark, so it is taken over only after
    // a successful read. setText leaves uvRemarkChanged_ alone, so showing the remark does not
    // cause a write.
    Quietly([&] {
        const TWaitCursor hourglass;
        if (ReadLogicUVSwitchRemark(subNetID_, deviceID_, quint8(switchNo), 0, 1))
            editUVremark->setText(LogicUVSwitchRemark.trimmed());
    });
}

void TfrmSetLogicPart::WriteUVSwitchRemark()
{
    // The flag is cleared before the tests, so a write that is refused is not tried again until
    // the remark is typed in once more.
    uvRemarkChanged_ = false;
    bool number = false;
    const int switchNo = editNO->text().trimmed().toInt(&number);
    // A remark is written to the device only by a user allowed to change it.
    if (!number || switchNo < 1 || switchNo > 255 || !CanModify())
        return;
    Quietly([&] {
        const TWaitCursor hourglass;
        ModifyLogicUVSwitchRemark(subNetID_, deviceID_, quint8(switchNo), 0, editUVremark->text(), 1);
    });
}

bool TfrmSetLogicPart::eventFilter(QObject* watched, QEvent* event)
{
    // While filling_ is set, focus changes are ignored. A field that is hidden loses its focus as
    // well, hence the isVisibleTo tests: switching the year mode must not complain about a year no
    // longer on screen.
    if (event->type() == QEvent::FocusOut && !filling_) {
        if (watched == editYear1 || watched == editYear2 || watched == editYear3) {
            auto* edit = static_cast<QLineEdit*>(watched);
            if (edit->isVisibleTo(this))
                CheckYearOnLeave(edit);
        } else if (watched == edtHigh) {
            if (edtHigh->isVisibleTo(this))
                CheckHighOnLeave();
        } else if (watched == editUVremark && uvRemarkChanged_) {
            WriteUVSwitchRemark();
        }
    }
    // The event is passed on in all cases, so the field still does its own focus handling.
    return TZanFormOf<QDialog>::eventFilter(watched, event);
}

// The combo holds notes, not codes, so the shown text is looked up in the table to get the code.
// With the database closed the result is 0.
quint8 TfrmSetLogicPart::IdOfTextInKindList() const
{
    if (!PublicConnection.isOpen())
        return 0;
    TCachedQuery query;
    return GetIDFrmNote(query, QStringLiteral("defLogicType"), cboType->currentText().trimmed());
}
