/*
 * Lets the user choose between a serial port and the network, stores the choice and reopens the
 * communication with it. On an open database the stored way is shown first, and the click handlers
 * of the radio buttons switch between the two groups of settings. Saving goes to one of three
 * methods, for a serial port, a listed address or a typed one; each checks its input, updates
 * tblCurCommunicateWay and then calls Reopen. Their results travel back as one flag that says
 * whether the save button stays enabled.
 */
#include "mainwindow/settings/unitSetCommunicateWay.h"

#include "mainwindow/settings/zanSerialPortChoice.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "foundation/text/zanCheck.h"
#include "comm/transport/zanCommState.h"
#include "comm/transport/zanCommunicateWay.h"
#include "comm/transport/zanSerialTransport.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanError.h"
#include "ui/forms/zanFormLayout.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanPCIdentity.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanTransportState.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

namespace {

// Holds the replacement for the real reopening, shared by all instances of the dialog. Being a
// local static it is built on first use, and it starts empty, which Reopen takes as "use the real
// one".
TReopenWay& Reopener()
{
    static TReopenWay reopen;
    return reopen;
}

const QString loopbackAddress = QStringLiteral("127.0.0.1");

} // namespace

void SetCommunicateWayReopener(TReopenWay reopen)
{
    Reopener() = std::move(reopen);
}

TfrmSetCommunicateWay::TfrmSetCommunicateWay(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QStringLiteral("frmSetCommunicateWay"))
{
    grpSelCommunicateWay = NewControl<QGroupBox>("grpSelCommunicateWay", this);
    rdobtnCOM = NewControl<QRadioButton>("rdobtnCOM", grpSelCommunicateWay);
    rdobtnNet = NewControl<QRadioButton>("rdobtnNet", grpSelCommunicateWay);
    grpSelCOM = NewControl<QGroupBox>("grpSelCOM", this);
    lblCOM = NewControl<QLabel>("lblCOM", grpSelCOM);
    cboCOM = NewControl<QComboBox>("cboCOM", grpSelCOM);
    grpSetLocalIP = NewControl<QGroupBox>("grpSetLocalIP", this);
    rdobtnAutoGetLocalIP = NewControl<QRadioButton>("rdobtnAutoGetLocalIP", grpSetLocalIP);
    rdobtnInputocalIP = NewControl<QRadioButton>("rdobtnInputocalIP", grpSetLocalIP);
    cboIP = NewControl<QComboBox>("cboIP", grpSetLocalIP);
    maskeditIP = NewControl<QLineEdit>("maskeditIP", grpSetLocalIP);
    // Each 0 in the mask allows a digit without requiring it, and the space after the semicolon
    // marks an unfilled place, so short fields such as "10" are possible.
    maskeditIP->setInputMask(QStringLiteral("000.000.000.000; "));
    bitbtnSave = NewControl<QPushButton>("bitbtnSave", this);
    bitbtnClose = NewControl<QPushButton>("bitbtnClose", this);
    for (QPushButton* button : {bitbtnSave, bitbtnClose})
        button->setAutoDefault(false);
    // The serial and the network settings take turns on one place, as do the address list and the typed address.
    DeclareOverlap(grpSelCOM, grpSetLocalIP);
    DeclareOverlap(cboIP, maskeditIP);
    // The machine's ports are listed when the serial way is shown; a device path may be typed as well.
    cboCOM->setEditable(true);
    // Without this, Enter on a typed device path would add it to the list.
    cboCOM->setInsertPolicy(QComboBox::NoInsert);
    // This is the state shown when no database is open: network, with the address list visible.
    // The signals are connected further down, so setting it triggers no handler.
    rdobtnNet->setChecked(true);
    rdobtnAutoGetLocalIP->setChecked(true);
    maskeditIP->hide();
    grpSelCOM->hide();

    LoadFormIcon(this, QStringLiteral("NET1.ico"));
    LoadButtonGlyph(bitbtnSave, QStringLiteral("SAVE.bmp"));
    CreateForm();

    // The clicked signal does not follow setChecked, so code that checks a radio button must also
    // call its handler.
    connect(rdobtnCOM, &QRadioButton::clicked, this, [this] { rdobtnCOMClick(); });
    connect(rdobtnNet, &QRadioButton::clicked, this, [this] { rdobtnNetClick(); });
    connect(rdobtnAutoGetLocalIP, &QRadioButton::clicked, this, [this] { rdobtnAutoGetLocalIPClick(); });
    connect(rdobtnInputocalIP, &QRadioButton::clicked, this, [this] { rdobtnInputocalIPClick(); });
    connect(cboCOM, &QComboBox::activated, this, [this] { bitbtnSave->setEnabled(true); });
    // Unlike activated, this signal also fires when code changes the text; FillSerialPortList
    // therefore blocks it while it refills the combo.
    connect(cboCOM, &QComboBox::editTextChanged, this, [this] { bitbtnSave->setEnabled(true); });
    connect(cboIP, &QComboBox::activated, this, [this] { cboIPClick(); });
    connect(maskeditIP, &QLineEdit::textEdited, this, [this] { bitbtnSave->setEnabled(true); });
    connect(bitbtnSave, &QPushButton::clicked, this, [this] { bitbtnSaveClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, &QWidget::close);
    // The stored way can be read only from an open database; otherwise the defaults set above
    // remain.
    if (PublicConnection.isOpen())
        FormShow();
}

void TfrmSetCommunicateWay::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSetCommunicateWay", "02300"));
}

void TfrmSetCommunicateWay::Say(const QString& text)
{
    ShowMessageBox(text, windowTitle());
}

void TfrmSetCommunicateWay::FormShow()
{
    const int way = GetIntFrmSQL(QStringLiteral("select CommunicateWayID from tblCurCommunicateWay"),
                                 QStringLiteral("CommunicateWayID"));
    // 0 stands for the serial way, any other number for the network. SaveSerialWay and
    // StoreAddress write 0 and 1 to match.
    if (way == 0) {
        rdobtnCOM->setChecked(true);
        rdobtnCOMClick();
    } else {
        rdobtnNet->setChecked(true);
        rdobtnNetClick();
    }
    // Filled for the serial way too, because rdobtnNetClick only shows the list and does not fill
    // it.
    FillAddressList();
}

// The computer's addresses other than the loopback, after an empty first item. The address in use (the open
// way's, else the stored one) is always offered and selected, also when it is the loopback a new project starts
// with, and the typed address starts from it, so the dialog never hides where the program speaks now.
void TfrmSetCommunicateWay::FillAddressList()
{
    cboIP->clear();
    cboIP->addItem(QString());
    for (const QString& address : RefreshLocalIPList())
        if (address != loopbackAddress)
            cboIP->addItem(address);
    const QString inUse = AddressInUse();
    // With no address known, the empty first item stays selected, and SaveListedAddress refuses it
    // until the user chooses one.
    if (inUse.isEmpty())
        return;
    // This also brings back the loopback skipped in the loop when it is the address in use.
    if (cboIP->findText(inUse) < 0)
        cboIP->addItem(inUse);
    cboIP->setCurrentIndex(cboIP->findText(inUse));
    maskeditIP->setText(MaskedAddressText(inUse));
}

QString TfrmSetCommunicateWay::AddressInUse() const
{
    // The address of the open connection goes before the stored one, as the two may differ.
    if (IsUDPOpen && !PCIPAddr.isEmpty())
        return PCIPAddr;
    QString stored;
    // The condition limits this to a stored network way; once SaveSerialWay has set the way to 0,
    // no row matches.
    GetSearchResultFrmDB(QStringLiteral("select IPAddr from tblCurCommunicateWay where CommunicateWayID=1"),
                         QStringLiteral("IPAddr"), QString(), stored);
    return stored.trimmed();
}

QString MaskedAddressText(const QString& address)
{
    QStringList fields = address.split('.');
    // A text such as "10.0.0" has three fields and gives an empty result.
    if (fields.size() != 4)
        return QString();
    for (QString& field : fields)
        field = field.trimmed().leftJustified(3, ' ', true);
    return fields.join('.');
}

void TfrmSetCommunicateWay::rdobtnCOMClick()
{
    bitbtnSave->setEnabled(true);
    grpSelCOM->show();
    grpSetLocalIP->hide();
    // The ports are read again on each call, so an adapter plugged in meanwhile appears. A typed
    // path that was not saved is replaced.
    FillSerialPortList();
}

// This machine's serial ports, with the stored one selected and kept in the list when the machine lacks it.
void TfrmSetCommunicateWay::FillSerialPortList()
{
    QString storedName;
    GetSearchResultFrmDB(QStringLiteral("select COMPortName from tblCurCommunicateWay"), QStringLiteral("COMPortName"),
                         QString(), storedName);
    const TSerialPortChoices choices = SerialPortChoices(AvailableSerialPorts(), StoredComPort(), storedName);
    // Clearing and filling an editable combo changes its text. The blocker, active to the end of
    // the method, keeps that from counting as an edit by the user.
    const QSignalBlocker quiet(cboCOM);
    cboCOM->clear();
    cboCOM->addItems(choices.Items);
    cboCOM->setCurrentIndex(choices.Selected);
}

int TfrmSetCommunicateWay::StoredComPort() const
{
    return GetByteFrmSQL(QStringLiteral("select COMPort from tblCurCommunicateWay"), QStringLiteral("COMPort"));
}

void TfrmSetCommunicateWay::rdobtnNetClick()
{
    try {
        bitbtnSave->setEnabled(true);
        grpSetLocalIP->show();
        grpSelCOM->hide();
        rdobtnAutoGetLocalIP->setChecked(true);
        // The controls always follow the checked choice, also when the typed address was shown before.
        rdobtnAutoGetLocalIPClick();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmSetCommunicateWay.rdobtnNetClick)"));
    }
}

void TfrmSetCommunicateWay::rdobtnAutoGetLocalIPClick()
{
    // Only the visibility changes; the hidden control keeps its content for when the user switches
    // back.
    cboIP->show();
    maskeditIP->hide();
}

void TfrmSetCommunicateWay::rdobtnInputocalIPClick()
{
    maskeditIP->show();
    cboIP->hide();
}

void TfrmSetCommunicateWay::cboIPClick()
{
    try {
        // The empty first item is no address: the user is told so, and the save button keeps its
        // state.
        if (cboIP->currentText().trimmed().isEmpty())
            Say(GetLanguageText("frmSetCommunicateWay", "02313"));
        else
            bitbtnSave->setEnabled(true);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmSetCommunicateWay.cboIPClick)"));
    }
}

void TfrmSetCommunicateWay::bitbtnSaveClick()
{
    if (!MayModifyDevices(windowTitle()))
        return;
    // Starts as true so that an exception leaves the button enabled.
    bool saveAgain = true;
    try {
        // The serial choice must be tested first: the address radio buttons are in another group
        // box, and one of them stays checked while the serial way is selected.
        if (rdobtnCOM->isChecked())
            saveAgain = SaveSerialWay();
        else if (rdobtnAutoGetLocalIP->isChecked())
            saveAgain = SaveListedAddress();
        else
            saveAgain = SaveTypedAddress();
    } catch (const std::exception&) {
        // Not saved; the user may try again.
    }
    bitbtnSave->setEnabled(saveAgain);
}

bool TfrmSetCommunicateWay::SaveSerialWay()
{
    if (cboCOM->currentText().trimmed().isEmpty()) {
        Say(GetLanguageText("frmSetCommunicateWay", "02310"));
        return true;
    }
    const std::optional<TSerialPortSetting> setting = SerialPortSettingOf(cboCOM->currentText(), StoredComPort());
    if (!setting) {
        Say(GetLanguageText("frmSetCommunicateWay", "02314"));
        return true;
    }
    // A COM number clears the name, which would override it.
    if (!ExecSQL(QStringLiteral("update tblCurCommunicateWay set CommunicateWayID=0, COMPort=?, COMPortName=?"),
                 {setting->ComPort, setting->Name.isEmpty() ? QVariant() : QVariant(setting->Name)}))
        return true;
    // A successful reopening gives false and disables the save button. After a failed one the new
    // setting is already stored, but the button stays enabled for another try.
    return !Reopen(false);
}

bool TfrmSetCommunicateWay::SaveListedAddress()
{
    const QString address = cboIP->currentText().trimmed();
    if (address.isEmpty()) {
        Say(GetLanguageText("frmSetCommunicateWay", "02311"));
        return true;
    }
    return StoreAddress(address, false);
}

bool TfrmSetCommunicateWay::SaveTypedAddress()
{
    const QString typed = maskeditIP->text();
    QStringList fields;
    for (int n = 1; n <= 4; ++n) {
        const QString field = GetSubString(typed, n, QStringLiteral("."));
        // 255 in any field is a broadcast address, never the PC's own.
        if (!IsNumeric(field, true, 0, 254, false)) {
            Say(GetLanguageText("frmSetCommunicateWay", "02309"));
            // Returning false disables the save button until the user edits the address, which
            // enables it again through textEdited.
            return false;
        }
        // The number is written back without leading zeros, so "007" becomes "7" and the text can
        // be compared with the addresses in LocalIPList. Reading the value directly relies on the
        // check above.
        fields << QString::number(*TextToInt(field));
    }
    const QString address = fields.join('.');
    // The question is asked only for an address this computer does not have. Answering no stores
    // nothing and keeps the save button enabled.
    if (std::find(LocalIPList.begin(), LocalIPList.end(), address) == LocalIPList.end()
        && !AskYesNo(this, GetLanguageText("frmSetCommunicateWay", "02312"), windowTitle()))
        return true;
    return StoreAddress(address, true);
}

bool TfrmSetCommunicateWay::StoreAddress(const QString& address, bool useStoredIP)
{
    // The address already in use on an open connection needs neither storing nor reopening. With
    // the connection closed, the same address goes on and is opened again.
    if (address == PCIPAddr && IsUDPOpen) {
        Say(GetLanguageText("frmMainZanVelmora", "01010"));
        return false;
    }
    // The port columns are left alone, so the serial port chosen earlier is still offered when the
    // user switches back.
    if (!ExecSQL(QStringLiteral("update tblCurCommunicateWay set CommunicateWayID=1 ,IPAddr=?"), {address}))
        return true;
    return !Reopen(useStoredIP);
}

bool TfrmSetCommunicateWay::Reopen(bool useStoredIP)
{
    const bool open = Reopener() ? Reopener()(useStoredIP) : ReopenCommunicateWay(useStoredIP);
    // The failure is told here, so the callers only turn the result into the state of the save
    // button.
    if (!open)
        Say(GetLanguageText("frmMainZanVelmora", "01009"));
    return open;
}
