/*
 * Shows and changes the key or keys, the time and the threshold of an IR sender's control object.
 * LoadControlObject marks the fields as not read, then fills them from the shared state that the
 * protocol reads leave behind. The two save buttons work separately: each first asks unread_ about
 * its own fields, then checks their ranges, then writes. A successful write sets isChanged_, which
 * done() uses to decide whether the opener must read again.
 */
#include "devices/remote/dialogs/unitSetControlObject.h"

#include "devices/remote/dialogs/zanRemoteNumberCells.h"
#include "devices/remote/protocol/zanIRGroupRequests.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "ui/controls/zanUnreadSettings.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"
#include "ui/events/zanWaitCursor.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

namespace {

// A time of 0 is accepted, while the threshold starts at 1.
constexpr TNumberRange TimeRange{0, 255};
constexpr TNumberRange ThresholdRange{1, 255};
constexpr quint8 FirstKey = 0;
constexpr quint8 SecondKey = 1;

// The field's number when it holds one in the range; else the range message, the field focused with its text
// selected (kept as typed), and nothing.
std::optional<int> FieldNumber(QLineEdit* field, TNumberRange range)
{
    const QString text = field->text().trimmed();
    if (IsNumericInRange(text, true, range.Low, range.High, true))
        return TextToInt(text);
    field->setFocus();
    field->selectAll();
    return std::nullopt;
}

} // namespace

TfrmSetControlObject::TfrmSetControlObject(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QString::fromLatin1(SetControlObjectFormName)), unread_(new TUnreadSettings(this))
{
    grpDevice = NewControl<QGroupBox>("grpDevice", this);
    lblModel = NewControl<QLabel>("lblModel", grpDevice);
    lblModelValue = NewControl<QLabel>("lblModelValue", grpDevice);
    lblSubNetID = NewControl<QLabel>("lblSubNetID", grpDevice);
    lblSubNetIDValue = NewControl<QLabel>("lblSubNetIDValue", grpDevice);
    lblDeviceID = NewControl<QLabel>("lblDeviceID", grpDevice);
    lblDeviceIDValue = NewControl<QLabel>("lblDeviceIDValue", grpDevice);
    grpKeys = NewControl<QGroupBox>("grpKeys", this);
    rbSingle = NewControl<QRadioButton>("rbSingle", grpKeys);
    rbDouble = NewControl<QRadioButton>("rbDouble", grpKeys);
    labKeyOne = NewControl<QLabel>("labKeyOne", grpKeys);
    editKeyOne = NewControl<QLineEdit>("editKeyOne", grpKeys);
    labKeyTwo = NewControl<QLabel>("labKeyTwo", grpKeys);
    editKeyTwo = NewControl<QLineEdit>("editKeyTwo", grpKeys);
    lblModeOne = NewControl<QLabel>("lblModeOne", grpKeys);
    lalStat = NewControl<QLabel>("lalStat", grpKeys);
    btnModifily = NewControl<QPushButton>("btnModifily", grpKeys);
    grpTimeEle = NewControl<QGroupBox>("grpTimeEle", this);
    labTimeValue = NewControl<QLabel>("labTimeValue", grpTimeEle);
    editTimeValue = NewControl<QLineEdit>("editTimeValue", grpTimeEle);
    labEleValue = NewControl<QLabel>("labEleValue", grpTimeEle);
    editEleValue = NewControl<QLineEdit>("editEleValue", grpTimeEle);
    labNewEleValue = NewControl<QLabel>("labNewEleValue", grpTimeEle);
    lblNewEleValue = NewControl<QLabel>("lblNewEleValue", grpTimeEle);
    btnSaveTimeEle = NewControl<QPushButton>("btnSaveTimeEle", this);
    btnReadInfo = NewControl<QPushButton>("btnReadInfo", this);
    btnExit = NewControl<QPushButton>("btnExit", this);
    // Three characters are enough for 255 but also let 999 through, so the range checks are still
    // needed.
    for (QLineEdit* field : {editKeyOne, editKeyTwo, editTimeValue, editEleValue})
        field->setMaxLength(3);
    // Must come before ShowKeyMode, which takes the mode from the radio buttons.
    rbSingle->setChecked(true);
    CreateForm();
    LoadFormIconIfExists(this, QStringLiteral("RemoteSender.ico"));
    ShowKeyMode();

    connect(rbSingle, &QRadioButton::clicked, this, [this] { rbSingleClick(); });
    connect(rbDouble, &QRadioButton::clicked, this, [this] { rbDoubleClick(); });
    // A text that is no number in its range is refused while typing; an emptied field waits for a digit.
    const std::pair<QLineEdit*, TNumberRange> fields[] = {
        {editKeyOne, RemoteKeyRange}, {editKeyTwo, RemoteKeyRange}, {editTimeValue, TimeRange},
        {editEleValue, ThresholdRange}};
    // textEdited comes from typing and not from setText, so values read from the device bypass
    // this check. The captures copy field and range, because the array they come from is gone once
    // the constructor returns.
    for (const auto& [field, range] : fields)
        connect(field, &QLineEdit::textEdited, this, [field = field, range = range] { AcceptTypedNumber(field, range); });
    connect(btnModifily, &QPushButton::clicked, this, [this] { btnModifilyClick(); });
    connect(btnSaveTimeEle, &QPushButton::clicked, this, [this] { btnSaveTimeEleClick(); });
    connect(btnReadInfo, &QPushButton::clicked, this, [this] { btnReadInfoClick(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmSetControlObject::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSetControlObject", "00000"));
    // The first key's label has a different text in each mode, so it is set there and not here.
    ShowKeyMode();
}

void TfrmSetControlObject::ShowKeyMode()
{
    // Switching to one key only hides the second field; its text stays. btnModifilyClick therefore
    // goes by the mode and not by what that field holds.
    const bool twoKeys = rbDouble->isChecked();
    labKeyOne->setText(twoKeys ? GetLanguageText("frmSetControlObject", "00016")
                               : GetLanguageText("frmSetControlObject", "00009"));
    labKeyTwo->setVisible(twoKeys);
    editKeyTwo->setVisible(twoKeys);
}

// Checks the radio button itself, because LoadControlObject also calls this directly: setChecked
// does not emit clicked, so a change made in code would otherwise leave the labels in the old
// mode.
void TfrmSetControlObject::rbSingleClick()
{
    rbSingle->setChecked(true);
    ShowKeyMode();
}

void TfrmSetControlObject::rbDoubleClick()
{
    rbDouble->setChecked(true);
    ShowKeyMode();
}

void TfrmSetControlObject::LoadControlObject(quint8 subNetID, quint8 deviceID, const QString& model,
                                             quint16 deviceType)
{
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    deviceType_ = deviceType;
    lblModelValue->setText(model);
    lblSubNetIDValue->setText(QString::number(subNetID));
    lblDeviceIDValue->setText(QString::number(deviceID));
    // All fields are marked before the first request, so an early return below leaves them marked
    // and the save buttons still ask for them.
    unread_->NotRead(grpKeys, {rbSingle, rbDouble});
    unread_->NotRead(labKeyOne, {editKeyOne});
    unread_->NotRead(labKeyTwo, {editKeyTwo});
    unread_->NotRead(labTimeValue, {editTimeValue});
    unread_->NotRead(labEleValue, {editEleValue});
    ShowKeyMode();
    Quietly([this] {
        const TWaitCursor hourglass;
        // The return leaves just the lambda; a failed read ends the loading with the remaining
        // fields still unread.
        if (!ReadRemoteD962(subNetID_, deviceID_, deviceType_))
            return;
        // Copied before the next request, so the keys shown are those of this read even if the
        // shared state changes afterwards.
        const quint8 firstKey = ControlKeyNo1;
        const quint8 secondKey = ControlKeyNo2;
        // The keys count as read only when this second request succeeds too.
        if (!ReadRemoteD964(subNetID_, deviceID_, deviceType_))
            return;
        unread_->Read({rbSingle, rbDouble, editKeyOne, editKeyTwo});
        // A second key of 0 stands for single-key mode: 5 and 0 show one field with 5, while 5 and
        // 9 show both fields.
        if (secondKey != 0) {
            rbDoubleClick();
            editKeyTwo->setText(QString::number(secondKey));
        } else {
            rbSingleClick();
        }
        editKeyOne->setText(QString::number(firstKey));
        ReadLoadState();
        ReadControlTimeEle();
    });
}

// Sends no request itself: it shows ControlObjState, so both callers run ReadRemoteD964
// successfully first. A state other than 0 or 1 leaves the label as it was.
void TfrmSetControlObject::ReadLoadState()
{
    if (ControlObjState == 1)
        lalStat->setText(GetLanguageText("frmSetControlObject", "00014"));
    else if (ControlObjState == 0)
        lalStat->setText(GetLanguageText("frmSetControlObject", "00015"));
}

// Makes two requests. If the first fails, the second is not sent and the fields keep their read or
// unread mark; if just the second fails, time and threshold are shown and the present value stays
// as it was. A successful read replaces typed values that were not saved.
void TfrmSetControlObject::ReadControlTimeEle()
{
    if (!ReadNewAirControlD970(subNetID_, deviceID_))
        return;
    unread_->Read({editTimeValue, editEleValue});
    editTimeValue->setText(QString::number(ControlObjTimeValue));
    editEleValue->setText(QString::number(ControlObjEleValue));
    if (ReadNewAirControlD974(subNetID_, deviceID_))
        lblNewEleValue->setText(QString::number(ControlObjNewEleValue));
}

void TfrmSetControlObject::btnModifilyClick()
{
    const bool twoKeys = rbDouble->isChecked();
    // The second key is asked about in two-key mode only, since its field is hidden otherwise.
    if (unread_->AskFor(twoKeys ? QList<QWidget*>{rbSingle, rbDouble, editKeyOne, editKeyTwo}
                                : QList<QWidget*>{rbSingle, rbDouble, editKeyOne}))
        return;
    const std::optional<int> first = FieldNumber(editKeyOne, RemoteKeyRange);
    if (!first)
        return;
    // With one key the hidden field is not checked and the value is 0. An optional holding 0 still
    // counts as filled, so the test below lets it pass; a single key 5 is written as 5, then 0,
    // which LoadControlObject reads back as single mode.
    const std::optional<int> second = twoKeys ? FieldNumber(editKeyTwo, RemoteKeyRange) : std::optional<int>(0);
    if (!second)
        return;
    // A named local, so that it lasts until the method returns and covers the whole exchange with
    // the sender.
    const TDisabledWhile<QPushButton> off(btnModifily);
    Quietly([&] {
        const TWaitCursor hourglass;
        // The second key only after the sender took the first.
        if (!ModifyRemoteD960(subNetID_, deviceID_, deviceType_, FirstKey, quint8(*first))
            || !ModifyRemoteD960(subNetID_, deviceID_, deviceType_, SecondKey, quint8(*second)))
            return;
        isChanged_ = true;
        // Keeps the shared key numbers in step with what the sender has just taken.
        ControlKeyNo1 = quint8(*first);
        ControlKeyNo2 = quint8(*second);
    });
}

void TfrmSetControlObject::btnSaveTimeEleClick()
{
    if (unread_->AskFor({editTimeValue, editEleValue}))
        return;
    // Both fields are checked before anything is sent, because one request carries both values.
    // With two bad fields, the focus goes to the time first.
    const std::optional<int> time = FieldNumber(editTimeValue, TimeRange);
    if (!time)
        return;
    const std::optional<int> threshold = FieldNumber(editEleValue, ThresholdRange);
    if (!threshold)
        return;
    const TDisabledWhile<QPushButton> off(btnSaveTimeEle);
    Quietly([&] {
        const TWaitCursor hourglass;
        if (ModifyNewAirControlD972(subNetID_, deviceID_, quint8(*time), quint8(*threshold)))
            isChanged_ = true;
    });
}

void TfrmSetControlObject::btnReadInfoClick()
{
    // Refreshes the time, threshold, present value and load state but not the keys, so keys being
    // typed are kept. The load state is requested even when the time read fails.
    const TDisabledWhile<QPushButton> off(btnReadInfo);
    Quietly([this] {
        const TWaitCursor hourglass;
        ReadControlTimeEle();
        if (ReadRemoteD964(subNetID_, deviceID_, deviceType_))
            ReadLoadState();
    });
}

// QDialog's accept, reject and close on a visible dialog all end here, so the opener's read is not
// tied to the exit button. It runs before QDialog::done closes the dialog.
void TfrmSetControlObject::done(int result)
{
    // The opener reads again only what a write the sender took may have changed.
    if (isChanged_ && ReadAgainOnClose) {
        const TDisabledWhile<QPushButton> off(btnExit);
        Quietly([this] { ReadAgainOnClose(); });
    }
    // Cleared so that a later use of the same dialog starts unchanged; IsControlObjectChanged()
    // therefore answers false once the dialog has closed.
    isChanged_ = false;
    QDialog::done(result);
}

void RegisterSetControlObjectDialog()
{
    RegisterFormFactory(QString::fromLatin1(SetControlObjectFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmSetControlObject(owner); });
}
