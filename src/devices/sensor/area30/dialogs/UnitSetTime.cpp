/*
 * Edits one sensor's short time: whether it is valid, and its value. ReceiveValueFrmSrcForm keeps
 * the address, marks both fields as not read and fills each one only after its own request has
 * succeeded. Save writes to that kept address, so the entry has to come first. The chosen text is
 * turned into an ID through the defValid notes, and that ID decides whether the time box is shown,
 * asked for and sent.
 */
#include "devices/sensor/area30/dialogs/UnitSetTime.h"

#include "devices/sensor/switch/unitUDPSentconstDeviceAreaMotionSensor.h"
#include "devices/sensor/protocol/zanSensorNoteLists.h"
#include "devices/sensor/protocol/zanSensorState.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboFill.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/controls/zanUnreadSettings.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {

// Only this bit of the status byte is tested on reading: 0x80 and 0x83 both count as valid, 0x03
// does not.
constexpr quint8 ValidBit = 0x80;
constexpr quint8 ValidID = 1;
// The save casts the time to quint8, and 255 is the largest value that survives the cast; 256
// would become 0.
constexpr int MaxShortTime = 255;

} // namespace

TfrmSetTime::TfrmSetTime(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QString::fromLatin1(SetTimeFormName)), unread_(new TUnreadSettings(this))
{
    DeviceLabels = NewSensorAddressLabels(this);
    grpSetTime = NewControl<QGroupBox>("grpSetTime", this);
    cboStatus = NewControl<QComboBox>("cboStatus", grpSetTime);
    lblSetShortTime = NewControl<QLabel>("lblSetShortTime", grpSetTime);
    editSetShortTime = NewControl<QLineEdit>("editSetShortTime", grpSetTime);
    // Three characters still let 999 in, so editSetShortTimeChange checks the range as well.
    editSetShortTime->setMaxLength(3);
    btnSave = NewDialogButton("btnSave", this);
    btnExit = NewDialogButton("btnExit", this);
    CreateForm();
    try {
        SetFormIcon(this, DeviceArea::Sensor);
        FillNoteList(cboStatus, "defValid", "order by ID");
        LoadButtonGlyph(btnSave, QStringLiteral("SAVE.bmp"));
        LoadButtonGlyph(btnExit, QStringLiteral("Close.bmp"));
    } catch (const std::exception&) {
        // A missing glyph or list leaves the dialog usable.
    }
    // With no entry chosen the text is empty, so IsValidChosen is false and the time box starts
    // hidden.
    cboStatus->setCurrentIndex(-1);
    cboStatusChange();
    btnSave->setEnabled(CanModify());

    // activated comes only from the user's choice, not from setCurrentIndex; code that sets the
    // index calls cboStatusChange itself.
    connect(cboStatus, &QComboBox::activated, this, [this] { cboStatusChange(); });
    // textEdited is not emitted by setText, so the handler can put "0" into the box without
    // calling itself again.
    connect(editSetShortTime, &QLineEdit::textEdited, this, [this] { editSetShortTimeChange(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmSetTime::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSetTime", "00001"));
}

bool TfrmSetTime::IsValidChosen() const
{
    TCachedQuery query;
    // The empty text is ruled out first, so no lookup runs while nothing is chosen.
    return !cboStatus->currentText().isEmpty()
           && GetIDFrmNote(query, QStringLiteral("defValid"), cboStatus->currentText()) == ValidID;
}

void TfrmSetTime::cboStatusChange()
{
    const bool valid = IsValidChosen();
    lblSetShortTime->setVisible(valid);
    editSetShortTime->setVisible(valid);
}

void TfrmSetTime::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model)
{
    const TWaitCursor hourglass;
    try {
        subNetID_ = subNetID;
        deviceID_ = deviceID;
        DeviceLabels.Show(subNetID, deviceID, model);
        // Both fields are marked before the first request, so a failed read cannot leave an
        // earlier sensor's values looking current.
        unread_->NotRead(grpSetTime, {cboStatus});
        unread_->NotRead(lblSetShortTime, {editSetShortTime});
        cboStatusChange();
        if (!ReadSensorShortTimeStatus(subNetID, deviceID))
            return;
        unread_->Read({cboStatus});
        const bool valid = (SensorTimeStatus & ValidBit) != 0;
        QString note;
        GetNoteFrmIDInTable(QStringLiteral("defValid"), valid ? 1 : 0, note);
        cboStatus->setCurrentIndex(GetItemIndexIncbo(cboStatus, note, true, 0));
        cboStatusChange();
        // The time is requested only for a valid status. Otherwise its box stays marked as not
        // read, and a user who then chooses valid is asked for a time by Save.
        if (valid && ReadSensorShortTime(subNetID, deviceID)) {
            unread_->Read({editSetShortTime});
            editSetShortTime->setText(QString::number(SensorShortTime));
        }
    } catch (const std::exception&) {
        // The request that failed has said why.
    }
}

void TfrmSetTime::editSetShortTimeChange()
{
    const QString text = editSetShortTime->text();
    // An empty box is let through so that the user can clear it while typing. A refused text, such
    // as 256, becomes a selected "0" that the next key replaces.
    if (!text.isEmpty() && !IsNumericOrNA(text, true, 0, MaxShortTime, true)) {
        editSetShortTime->setText(QStringLiteral("0"));
        editSetShortTime->setFocus();
        editSetShortTime->selectAll();
    }
}

bool TfrmSetTime::Save()
{
    const bool valid = IsValidChosen();
    // What the read did not bring and nobody set is asked for; the time is checked before anything is sent: a
    // status written without its time would leave the sensor with a time it was never given.
    if (unread_->AskFor(valid ? QList<QWidget*>{cboStatus, editSetShortTime} : QList<QWidget*>{cboStatus}))
        return false;
    // Needed although typing is checked, because the typing check accepts an empty box.
    if (valid && !IsNumeric(editSetShortTime->text().trimmed(), true, 0, MaxShortTime, true))
        return false;
    TCachedQuery query;
    const bool on = GetIDFrmNote(query, QStringLiteral("defValid"), cboStatus->currentText()) != 0;
    // The status goes first, and a failure here ends the save before the time is sent.
    if (!ModifySensorShortTimeStatus(subNetID_, deviceID_, on))
        return false;
    // The check above has already limited the number to 0..255, so the cast loses nothing.
    if (valid && !ModifySensorShortTime(subNetID_, deviceID_, quint8(editSetShortTime->text().trimmed().toInt())))
        return false;
    ShowMessageBox(GetLanguageText("frmSetMainSubTable", "00015"));
    return true;
}

void TfrmSetTime::btnSaveClick()
{
    if (!CanModify())
        return;
    const TWaitCursor hourglass;
    // Disabled while Save runs so that a second click cannot start another save; the catch below
    // lets the button come back after an exception too.
    btnSave->setEnabled(false);
    try {
        Save();
    } catch (const std::exception&) {
        // The request that failed has said why.
    }
    btnSave->setEnabled(true);
}

// Only a factory is stored here; a dialog is built each time the factory is called, with the owner
// it is given.
void RegisterSetTimeDialog()
{
    RegisterFormFactory(QString::fromLatin1(SetTimeFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmSetTime(owner); });
}
