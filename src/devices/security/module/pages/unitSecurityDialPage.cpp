/*
 * Edits two separate settings of a module's area: the auto-dial record and, for a chosen kind of
 * message, four rows with a number and a time window. Enter reads the dial record at once, while
 * the message rows are read only when a kind is picked in cboModeSelect. Each half works through a
 * shared buffer: SecurityAdvancedInfo for the record and SecurityModeTimes for the rows. Saving
 * the record takes its area and last byte from SecurityAdvancedInfo, so a read has to come before
 * it.
 */
#include "devices/security/module/pages/unitSecurityDialPage.h"

#include "devices/security/module/pages/unitSecurityPageKit.h"
#include "devices/security/protocol/zanSecurityModuleRequests.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanChoiceKind.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// SecurityAdvancedInfo as the dial-out read fills it: status, area, enable, delay, auto-dial sub-net, device,
// channel, GPRS sub-net, device, a byte sent back as it came.
constexpr int DialAreaAt = 1;
constexpr int DialEnableAt = 2;
constexpr int DialDelayAt = 3;
constexpr int DialAddressAt = 4;   // the five address bytes
constexpr int DialDelayMax = 255;  // one byte on the bus
constexpr int MessageNumberMax = 24;

// Builds numbered control names, such as SpinEdit and 12 to SpinEdit12. The returned temporary
// lives until the end of the statement that uses it.
QByteArray Name(const char* stem, int number)
{
    return QByteArray(stem) + QByteArray::number(number);
}

} // namespace

TSecurityDialPage::TSecurityDialPage(ISecurityModuleHost& host, QTabWidget* pages)
    : TSecurityPage(host, pages, "TabSheet3", TSecurityPageKind::Dial)
{
    grpDeviceInDial = NewControl<QGroupBox>("grpDeviceInDial", this);
    NewControl<QLabel>("lblDeviceInDial", grpDeviceInDial);
    cboDeviceInDial = NewControl<QComboBox>("cboDeviceInDial", grpDeviceInDial);
    cboDeviceInDial->setEnabled(false);   // set by the page change only
    grpAreaDial = NewControl<QGroupBox>("grpAreaDial", this);
    NewControl<QLabel>("lblAreaNoDial", grpAreaDial);
    cboAreaNoDial = NewSecurityAreaCombo("cboAreaNoDial", grpAreaDial, false);
    Button4 = NewControl<QPushButton>("Button4", grpAreaDial);
    // Both boxes have to be built before the connections below, which use their controls.
    BuildDialBox();
    BuildMessageBox();

    connect(cboAreaNoDial, &QComboBox::activated, this, [this] { ReadAutoDialSetting(); });
    // The button repeats the read for the area already chosen, which the combo does not need to be
    // touched for.
    connect(Button4, &QPushButton::clicked, this, [this] {
        const TDisabledWhile<QPushButton> off(Button4);
        ReadAutoDialSetting();
    });
    connect(chbEnableDial, &QCheckBox::clicked, this, [this] { chbEnableDialClick(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(cboModeSelect, &QComboBox::activated, this, [this] { cboModeSelectChange(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    // textChanged also fires for setText, so the numbers filled in by ReadAutoDialSetting pass
    // through this check as well as typed ones.
    for (QLineEdit* edit : AddressEdits())
        connect(edit, &QLineEdit::textChanged, this,
                [edit] { QuietlyCheckedSecurityNumber(edit, 1, 254, SecurityDefaultNumberText); });
    // textEdited fires for typing only, so numbers shown from a read are not checked here. A
    // refused number keeps the focus in its field.
    for (QLineEdit* edit : MSn)
        connect(edit, &QLineEdit::textEdited, this, [edit] {
            if (!QuietlyCheckedSecurityNumber(edit, 1, MessageNumberMax, SecurityDefaultNumberText))
                edit->setFocus();
        });
}

void TSecurityDialPage::BuildDialBox()
{
    grpDial = NewControl<QGroupBox>("grpDial", this);
    chbEnableDial = NewControl<QCheckBox>("chbEnableDial", grpDial);
    NewControl<QLabel>("lblADDelay", grpDial);
    EditADDelay = NewControl<QLineEdit>("EditADDelay", grpDial);
    NewControl<QLabel>("lblDialDevice", grpDial);
    Edit18 = NewControl<QLineEdit>("Edit18", grpDial);
    Edit19 = NewControl<QLineEdit>("Edit19", grpDial);
    Edit20 = NewControl<QLineEdit>("Edit20", grpDial);
    NewControl<QLabel>("stextGPRSInfo", grpDial);
    Edit22 = NewControl<QLineEdit>("Edit22", grpDial);
    Edit23 = NewControl<QLineEdit>("Edit23", grpDial);
    // Runs after the five edits exist, because AddressEdits hands out their pointers.
    for (QLineEdit* edit : AddressEdits()) {
        AcceptDigitsOnly(edit);
        // Three digits still allow 256 to 999, so Button3Click checks the range again before it
        // sends.
        edit->setMaxLength(3);
    }
    Button3 = NewControl<QPushButton>("Button3", grpDial);
}

void TSecurityDialPage::BuildMessageBox()
{
    grpMessages = NewControl<QGroupBox>("grpMessages", this);
    NewControl<QLabel>("stextSendMessage", grpMessages);
    cboModeSelect = NewControl<QComboBox>("cboModeSelect", grpMessages);
    MarkChoosesNoSetting(cboModeSelect);
    Button5 = NewControl<QPushButton>("Button5", grpMessages);
    NewControl<QLabel>("lblMsnColumn", grpMessages);
    NewControl<QLabel>("lblFromColumn", grpMessages);
    NewControl<QLabel>("lblToColumn", grpMessages);
    // The names differ in their capitals, as in MSnOne and MsnTwo, so they are listed instead of
    // being built from a stem and a number.
    const char* checks[] = {"chbMsnOne", "chbMsnTwo", "chbMSnThree", "chbMsnFour"};
    const char* numbers[] = {"MSnOne", "MsnTwo", "MsnThree", "MsnFour"};
    for (int row = 0; row < MessageRows; ++row) {
        chbMsn[row] = NewControl<QCheckBox>(checks[row], grpMessages);
        MSn[row] = NewControl<QLineEdit>(numbers[row], grpMessages);
        AcceptDigitsOnly(MSn[row]);
        MSn[row]->setMaxLength(2);
        // The rows start with message numbers 1 to 4 until a read replaces them.
        MSn[row]->setText(QString::number(row + 1));
        for (int field = 0; field < 4; ++field) {
            // Four boxes per row, named from 1 but stored from 0: row 2, field 3 is SpinEdit12 at
            // index 11.
            QSpinBox* spin = NewControl<QSpinBox>(Name("SpinEdit", row * 4 + field + 1), grpMessages);
            // Fields 0 and 2 are the hours of the start and the end, 0 to 23; fields 1 and 3 are
            // their minutes, 0 to 59.
            spin->setRange(0, field % 2 == 0 ? 23 : 59);
            SpinEdit[row * 4 + field] = spin;
        }
    }
}

void TSecurityDialPage::SetCaptions()
{
    SetTabCaption(GetLanguageText("frmsecurityModule", "00125"));
    // clear resets the current index, so the choice is remembered across the refill. On the first
    // call the combo is empty and this is -1.
    const int kind = cboModeSelect->currentIndex();
    cboModeSelect->clear();
    // The position in this list is sent to the module as the kind byte, so the order of the texts
    // must not change.
    cboModeSelect->addItems({GetLanguageText("frmsecurityModule", "00150"),
                             GetLanguageText("frmsecurityModule", "00151"),
                             GetLanguageText("frmsecurityModule", "00152"),
                             GetLanguageText("frmsecurityModule", "00153"),
                             GetLanguageText("frmsecurityModule", "00154"),
                             GetLanguageText("frmsecurityModule", "00155"),
                             GetLanguageText("frmsecurityModule", "00156")});
    // Qt selects the first item when an empty combo is filled. Restoring -1 undoes that, and
    // Button5Click goes on asking for a choice.
    cboModeSelect->setCurrentIndex(kind);
    // These labels are not kept in members, so they are found by the names given in BuildDialBox
    // and BuildMessageBox; the spelling has to match.
    findChild<QLabel*>("stextGPRSInfo")->setText(GetLanguageText("frmsecurityModule", "00033"));
    findChild<QLabel*>("stextSendMessage")->setText(GetLanguageText("frmsecurityModule", "00034"));
}

void TSecurityDialPage::SetControlsEnabled(bool enabled)
{
    const bool modify = CanModify();
    for (QWidget* control : std::initializer_list<QWidget*>{cboAreaNoDial, Button4, cboModeSelect})
        control->setEnabled(enabled);
    // The two save buttons also need the right to modify; choosing and reading above do not.
    for (QWidget* control : std::initializer_list<QWidget*>{Button3, Button5})
        control->setEnabled(enabled && modify);
}

void TSecurityDialPage::Enter(const QString& areaText)
{
    ChooseSecurityAreaText(cboAreaNoDial, areaText);
    // Setting the area from code emits no activated signal, so the read is started here.
    ReadAutoDialSetting();
}

// ---- Dial-out record ----------------------------------------------------------------------------------------------

void TSecurityDialPage::ReadAutoDialSetting()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInDial);
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoDial);
    if (!module || !area)
        return;
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    // The fields are reset before the request, so a failed read shows an unticked box and zeros
    // instead of the previous area's record.
    chbEnableDial->setChecked(false);
    EditADDelay->setText(QStringLiteral("0"));
    for (QLineEdit* edit : AddressEdits())
        edit->setText(QStringLiteral("0"));
    if (!ReadSecurityByCmd1b(module->SubNetID, module->DeviceID, *area, 0))
        return;
    EditADDelay->setText(QString::number(SecurityAdvancedInfo[DialDelayAt]));
    chbEnableDial->setChecked(SecurityAdvancedInfo[DialEnableAt] == SecurityFlagOn);
    // setChecked emits no clicked signal, so the delay field has to follow the box here, as it
    // does in chbEnableDialClick.
    EditADDelay->setEnabled(chbEnableDial->isChecked());
    const std::array<QLineEdit*, 5> edits = AddressEdits();
    // The five edits take bytes 4 to 8 in the order of AddressEdits; Button3Click writes them back
    // in that same order.
    for (std::size_t i = 0; i < edits.size(); ++i)
        edits[i]->setText(QString::number(SecurityAdvancedInfo[DialAddressAt + int(i)]));
}

void TSecurityDialPage::chbEnableDialClick()
{
    EditADDelay->setEnabled(chbEnableDial->isChecked());
    // The tick goes into the shared record at once, but reaches the module only with Button3Click.
    SecurityAdvancedInfo[DialEnableAt] = SecurityFlagOf(chbEnableDial->isChecked());
}

void TSecurityDialPage::Button3Click()
{
    // No area is taken from the combo: the record goes back to the area noted in
    // SecurityAdvancedInfo.
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInDial);
    if (!CanModify() || !module)
        return;
    // The delay travels in one byte: a delay it cannot hold is refused rather than cut to its low byte.
    const std::optional<int> delay = CheckedSecurityNumber(EditADDelay, 0, DialDelayMax, QStringLiteral("0"));
    if (!delay)
        return;
    std::array<quint8, 5> address{};
    const std::array<QLineEdit*, 5> edits = AddressEdits();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const std::optional<int> value = TextToInt(edits[i]->text().trimmed());
        // Wider than the 1 to 254 checked during editing, so a 0 or 255 that came from the module
        // can be sent back. Text that is no number ends the save with nothing sent.
        if (!value || *value < 0 || *value > 255)
            return;
        address[i] = quint8(*value);
    }
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QPushButton> off(Button3);
    // Starts as all zeros, and byte 0, the status of a reply, stays 0 in what is sent.
    TBytes<10> record{};
    record[DialAreaAt] = SecurityAdvancedInfo[DialAreaAt];
    record[DialEnableAt] = SecurityFlagOf(chbEnableDial->isChecked());
    record[DialDelayAt] = quint8(*delay);
    for (std::size_t i = 0; i < address.size(); ++i)
        record[DialAddressAt + int(i)] = address[i];
    record[9] = SecurityAdvancedInfo[9];
    // Starts at 2, so the status and area bytes of the last read stay as they are while the rest
    // takes the new values.
    for (std::size_t i = 2; i < record.size(); ++i)
        SecurityAdvancedInfo[i] = record[i];
    ModifySecurity011C(module->SubNetID, module->DeviceID, record);
}

// ---- GPRS message windows -----------------------------------------------------------------------------------------

void TSecurityDialPage::cboModeSelectChange()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInDial);
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoDial);
    const int kind = cboModeSelect->currentIndex();
    // A kind of -1 means that nothing is chosen; it must not reach the cast to a byte below.
    if (!module || !area || kind < 0)
        return;
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QComboBox> off(cboModeSelect);
    // A failed read leaves the rows on screen as they were.
    if (!ReadGPRSSendMessage(module->SubNetID, module->DeviceID, *area, quint8(kind)))
        return;
    for (int row = 0; row < MessageRows; ++row) {
        // The rows use elements 1 to 4 of SecurityModeTimes; element 0 is not touched here or in
        // Button5Click.
        const TAutoStruct& window = SecurityModeTimes[row + 1];
        chbMsn[row]->setChecked(window.Byte == SecurityFlagOn);
        MSn[row]->setText(QString::number(window.Number));
        // A text such as 8:30 splits into 8 and 30. value returns an empty string for a missing
        // part instead of reading past the end, and a part that is no number shows as 0.
        const QStringList from = window.FirstText.split(u':');
        const QStringList to = window.SecondText.split(u':');
        SpinEdit[row * 4]->setValue(TextToInt(from.value(0)).value_or(0));
        SpinEdit[row * 4 + 1]->setValue(TextToInt(from.value(1)).value_or(0));
        SpinEdit[row * 4 + 2]->setValue(TextToInt(to.value(0)).value_or(0));
        SpinEdit[row * 4 + 3]->setValue(TextToInt(to.value(1)).value_or(0));
    }
}

void TSecurityDialPage::Button5Click()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInDial);
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoDial);
    if (!CanModify() || !module || !area)
        return;
    const int kind = cboModeSelect->currentIndex();
    if (kind < 0) {
        // The missing kind is the one case here that is reported to the user; a missing right,
        // module or area just returns.
        ShowMessageBox(GetLanguageText("frmsecurityModule", "00126"));
        return;
    }
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QPushButton> off(Button5);
    for (int row = 0; row < MessageRows; ++row) {
        // The write call is given only the address, area and kind, so the four rows have to be in
        // SecurityModeTimes before it.
        TAutoStruct& window = SecurityModeTimes[row + 1];
        window.Byte = SecurityFlagOf(chbMsn[row]->isChecked());
        // A field without a number, for instance an emptied one, is sent as message 1.
        window.Number = TextToInt(MSn[row]->text().trimmed()).value_or(1);
        // Written without leading zeros: 8 and 5 give 8:5, which cboModeSelectChange splits back
        // into the same two numbers.
        window.FirstText = QStringLiteral("%1:%2").arg(SpinEdit[row * 4]->value()).arg(SpinEdit[row * 4 + 1]->value());
        window.SecondText =
            QStringLiteral("%1:%2").arg(SpinEdit[row * 4 + 2]->value()).arg(SpinEdit[row * 4 + 3]->value());
    }
    WriteGPRSSendMessage(module->SubNetID, module->DeviceID, *area, quint8(kind));
}
