/*
 * Runs the dialog that adds a device to the stored devices by hand, with two helpers for the model
 * list and the editor's device list. The opener passes an area through ReceiveValueFrmSrcForm,
 * which fills the area list and then the models of that area; choosing a model shows its
 * description. A save checks the input, the right and the address before it writes. deviceArea_
 * carries the chosen area between these steps, with -1 for none.
 */
#include "mainwindow/settings/unitAddNewDevice.h"

#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/controls/zanComboFill.h"
#include "foundation/database/zanDBAccess.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/zanMenuWindowLinks.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/zanStoredDevices.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>

QString StoredDeviceText(quint8 subNetID, quint8 deviceID, const QString& model)
{
    // The model goes in last, so a "%1" inside its name is not taken for a place to fill. Address
    // 1, 20 gives "1-20-" followed by the model.
    return QStringLiteral("%1-%2-%3").arg(subNetID).arg(deviceID).arg(model);
}

void FillModelCombo(QComboBox* combo, int deviceArea)
{
    // Quiet while it fills: a handler that reads the database would take the shared query the fill walks.
    const QSignalBlocker quiet(combo);
    combo->clear();
    cboAddItem(combo, QStringLiteral("select Model from defDeviceType where DeviceArea=? order by Model"),
               QStringLiteral("Model"), QString(), QString(), false, {deviceArea});
    // No model is chosen after a fill. As signals are blocked, a handler of the combo does not
    // hear of it, and a caller must clear what depends on the choice itself.
    combo->setCurrentIndex(-1);
}

// With `keepItsSelection` the editor's present selection is used and `deviceText` is ignored. When
// the form is not found or does not offer the link, the cast gives null and nothing happens.
void RefreshStoredDevicesOfEditor(const QString& deviceText, bool keepItsSelection)
{
    auto* editor = dynamic_cast<IStoredDevicesLink*>(FindForm(QStringLiteral("frmQueControl")));
    if (editor)
        editor->RefreshStoredDevices(keepItsSelection ? editor->SelectedStoredDevice() : deviceText);
}

TfrmAddNewDevice::TfrmAddNewDevice(QWidget* owner) : TZanFormOf<QDialog>(owner, QStringLiteral("frmAddNewDevice"))
{
    grpDevice = NewControl<QGroupBox>("grpDevice", this);
    lblDeviceArea = NewControl<QLabel>("lblDeviceArea", grpDevice);
    cboDeviceArea = NewControl<QComboBox>("cboDeviceArea", grpDevice);
    lblModel = NewControl<QLabel>("lblModel", grpDevice);
    cboDeviceType = NewControl<QComboBox>("cboDeviceType", grpDevice);
    lblDescribe = NewControl<QLabel>("lblDescribe", grpDevice);
    lblDescribeValue = NewControl<QLabel>("lblDescribeValue", grpDevice);
    lblDescribeValue->setWordWrap(true);
    lblSubNetID = NewControl<QLabel>("lblSubNetID", grpDevice);
    editSubNetID = NewControl<QLineEdit>("editSubNetID", grpDevice);
    lblDeviceID = NewControl<QLabel>("lblDeviceID", grpDevice);
    editDeviceID = NewControl<QLineEdit>("editDeviceID", grpDevice);
    for (QLineEdit* edit : {editSubNetID, editDeviceID})
        edit->setMaxLength(3);
    bitbtnSave = NewControl<QPushButton>("bitbtnSave", this);
    bitbtnClose = NewControl<QPushButton>("bitbtnClose", this);
    // Otherwise Enter in an edit could press one of these buttons, as a dialog does with its
    // auto-default buttons.
    for (QPushButton* button : {bitbtnSave, bitbtnClose})
        button->setAutoDefault(false);
    CreateForm();
    bitbtnSave->setEnabled(false);
    cboDeviceType->installEventFilter(this);
    // `activated` comes only from the user's choice, so filling the area list does not clear the
    // address edits. The model list uses currentIndexChanged instead, which also reports changes
    // made in code.
    connect(cboDeviceArea, &QComboBox::activated, this, [this] { cboDeviceAreaClick(); });
    connect(cboDeviceType, &QComboBox::currentIndexChanged, this, [this] { cboDeviceTypeClick(); });
    // Typing an address is what turns the save button on; choosing a model alone does not.
    for (QLineEdit* edit : {editSubNetID, editDeviceID})
        connect(edit, &QLineEdit::textEdited, this, [this] { bitbtnSave->setEnabled(true); });
    connect(bitbtnSave, &QPushButton::clicked, this, [this] { bitbtnSaveClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmAddNewDevice::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmAddNewDevice", "02200"));
}

void TfrmAddNewDevice::Say(const QString& text)
{
    ShowMessageBox(text, windowTitle());
}

void TfrmAddNewDevice::ReceiveValueFrmSrcForm(quint8 deviceArea, bool areaListEnabled)
{
    deviceArea_ = deviceArea;
    cboDeviceArea->clear();
    const QString note = LanguageNoteColumn();
    TCachedQuery query;
    // A column name cannot be bound as a value, so it is placed in the text. Each item keeps its
    // area number as data, which findData looks up below.
    if (RunStatement(query,
                     QStringLiteral("select DeviceArea, %1 from defDeviceArea where DeviceArea<>10 order by DeviceArea")
                         .arg(note),
                     {}))
        while (query.next())
            cboDeviceArea->addItem(query.value(1).toString(), query.value(0).toInt());
    cboDeviceArea->setCurrentIndex(cboDeviceArea->findData(int(deviceArea)));
    // An area that is not in the list leaves nothing selected: area 10 is filtered out above, so
    // passing 10 ends with deviceArea_ at -1.
    if (cboDeviceArea->currentIndex() < 0)
        deviceArea_ = -1;
    FillModels();
    cboDeviceArea->setEnabled(areaListEnabled);
}

void TfrmAddNewDevice::FillModels()
{
    FillModelCombo(cboDeviceType, deviceArea_);
    // The fill is silent, so cboDeviceTypeClick does not run and the old model's description has
    // to be cleared here.
    lblDescribeValue->clear();
}

void TfrmAddNewDevice::cboDeviceAreaClick()
{
    // Set before FillModels, which reads deviceArea_ to pick the models.
    deviceArea_ = cboDeviceArea->currentIndex() < 0 ? -1 : cboDeviceArea->currentData().toInt();
    editSubNetID->clear();
    editDeviceID->clear();
    FillModels();
}

bool TfrmAddNewDevice::eventFilter(QObject* watched, QEvent* event)
{
    // The model list belongs to an area: without one it says so instead of opening.
    if (watched == cboDeviceType && event->type() == QEvent::MouseButtonPress && cboDeviceArea->currentIndex() < 0) {
        Say(GetLanguageText("frmAddNewDevice", "03115"));
        return true;
    }
    return TZanFormOf<QDialog>::eventFilter(watched, event);
}

void TfrmAddNewDevice::cboDeviceTypeClick()
{
    const QString model = cboDeviceType->currentText();
    // The text is empty when the selection is reset to -1, as after a successful save; this clears
    // the description.
    if (model.isEmpty()) {
        lblDescribeValue->clear();
        return;
    }
    const QString column = LanguageType == 0 ? QStringLiteral("DescribeInChn") : QStringLiteral("DescribeInEng");
    QString description;
    GetSearchResultFrmDB(QStringLiteral("select %1 as Remark from defDeviceType where Model=?").arg(column),
                         QStringLiteral("Remark"), QString(), description, {model});
    lblDescribeValue->setText(description);
}

// Nothing is written until the area, the fields, the right to modify and the address have passed,
// in that order. The first failure ends the save and leaves the typed values in place to be
// corrected.
void TfrmAddNewDevice::bitbtnSaveClick()
{
    if (cboDeviceArea->currentText().isEmpty() || deviceArea_ < 0)
        return Say(GetLanguageText("frmAddNewDevice", "03115"));
    const std::optional<TStoredDeviceFields> fields = CheckStoredDeviceFields(
        cboDeviceType->currentText(), editSubNetID->text(), editDeviceID->text(),
        {GetLanguageText("frmAddNewDevice", "02202"), GetLanguageText("frmAddNewDevice", "02203"),
         GetLanguageText("frmAddNewDevice", "02204")},
        [this](const QString& text) { Say(text); });
    if (!fields || !MayModifyDevices(windowTitle()))
        return;
    // The address alone decides: a stored device at the same subnet and device ID blocks the new
    // one, whatever its model.
    if (IsStoredAddress(fields->SubNetID, fields->DeviceID))
        return Say(GetLanguageText("frmAddNewDevice", "02205"));
    // The cast needs the area check above: -1 would turn into 255.
    if (!AddNewDeviceToDB(quint8(deviceArea_), fields->Model, fields->SubNetID, fields->DeviceID)) {
        bitbtnSave->setEnabled(true);
        return Say(GetLanguageText("frmAddNewDevice", "02207"));
    }
    // Only a device of area 1 makes the editor reload its list, and the editor keeps its own
    // selection.
    if (deviceArea_ == 1)
        RefreshStoredDevicesOfEditor(QString(), true);
    isAdded_ = true;
    // Resetting the model also clears its description through cboDeviceTypeClick. The area stays
    // chosen, so another device of the same area can be entered at once.
    cboDeviceType->setCurrentIndex(-1);
    editSubNetID->clear();
    editDeviceID->clear();
    Say(GetLanguageText("frmAddNewDevice", "02206"));
}
