/*
 * Unlocks with a password, then gives a chosen device a MAC that comes either from a stored
 * counter or from typed text. Both ways pass DeviceToWrite, which checks the unlock, the modify
 * right and the choice, then send the MAC to the device and afterwards save it in the database.
 * The counter lives in an ini file and moves forward after the device has accepted its number.
 * Reading goes another way: the answer left in RecBuf is handed to the reply display, which brings
 * the text back through the ShowDeviceMAC member. The free functions at the top keep the counter
 * and the password check apart from the window.
 */
#include "mainwindow/tools/unitModifyMAC.h"

#include "mainwindow/tools/zanBusToolHelpers.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/tools/zanMACNumbers.h"
#include "mainwindow/accounts/zanProjectSalts.h"
#include "comm/requests/zanMACRequests.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/state/zanUserState.h"
#include "mainwindow/zanReplyDisplay.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The MAC read of this window: the reply display shows it in maskeditMAC.
constexpr quint16 ReadContext = 0;
constexpr quint16 ShowContext = 1814;
const QString CounterSection = QStringLiteral("MAC");

// Reading uses the default mode, while the counter's writer asks for OnFlush so that its fields
// reach the file in one step.
TProfileIni LanguageSettings(TProfileIni::TSaving saving = TProfileIni::TSaving::EveryWrite)
{
    return TProfileIni(UserFilePath(UserFile::LanguageChoice), saving);
}

// Array positions count from 0 and the stored keys from 1, so field 0 is kept under MAC1 and field
// 7 under MAC8.
QString CounterKey(std::size_t field)
{
    return QStringLiteral("MAC%1").arg(field + 1);
}

} // namespace

std::optional<TMACBytes> ReadMACEditorCounter()
{
    const TProfileIni settings = LanguageSettings();
    QStringList fields;
    // A missing key counts as "0", so a settings file without a counter yields the text
    // 0.0.0.0.0.0.0.0 and numbering starts from there. The parser is told base 16, the same base
    // the writer uses.
    for (std::size_t i = 0; i < TMACBytes().size(); ++i)
        fields << settings.ReadString(CounterSection, CounterKey(i), QStringLiteral("0"));
    return ParseMACText(fields.join('.'), 16);
}

bool WriteMACEditorCounter(const TMACBytes& mac)
{
    // The counter's fields are saved together, once: a crash leaves the counter before or after, never half of each.
    TProfileIni settings = LanguageSettings(TProfileIni::TSaving::OnFlush);
    // The split relies on MACHexText giving one field for each byte in the same order, as fields
    // is indexed by byte position below.
    const QStringList fields = MACHexText(mac).split('.');
    for (std::size_t i = 0; i < mac.size(); ++i)
        if (!settings.WriteString(CounterSection, CounterKey(i), fields[qsizetype(i)]))
            return false;
    // The result of Flush is the result of the whole store, since the writes before it were held
    // back until now.
    return settings.Flush();
}

bool IsMACEditorPassword(const QString& typed)
{
    return VerifyProjectSecret(QStringLiteral("tblMACModifyPassword"), typed);
}

TfrmModifyMAC::TfrmModifyMAC(QWidget* owner) : TZanFormOf<QDialog>(owner, QStringLiteral("frmModifyMAC"))
{
    setAttribute(Qt::WA_DeleteOnClose);
    grpPassWord = NewControl<QGroupBox>("grpPassWord", this);
    lblPassWord = NewControl<QLabel>("lblPassWord", grpPassWord);
    editPassedWord = NewControl<QLineEdit>("editPassedWord", grpPassWord);
    bibtnOK = NewControl<QPushButton>("bibtnOK", grpPassWord);
    bibtnExit = NewControl<QPushButton>("bibtnExit", grpPassWord);
    grpModifyMAC = NewControl<QGroupBox>("grpModifyMAC", this);
    lblDeviceInAS = NewControl<QLabel>("lblDeviceInAS", grpModifyMAC);
    cboDeviceInAS = NewControl<QComboBox>("cboDeviceInAS", grpModifyMAC);
    lblReadMAC = NewControl<QLabel>("lblReadMAC", grpModifyMAC);
    maskeditMAC = NewControl<QLineEdit>("maskeditMAC", grpModifyMAC);
    bibtnRead = NewControl<QPushButton>("bibtnRead", grpModifyMAC);
    lblAutoMAC = NewControl<QLabel>("lblAutoMAC", grpModifyMAC);
    MaskEditAutoMAC = NewControl<QLineEdit>("MaskEditAutoMAC", grpModifyMAC);
    bibtnModify = NewControl<QPushButton>("bibtnModify", grpModifyMAC);
    lblManualMAC = NewControl<QLabel>("lblManualMAC", grpModifyMAC);
    meditManual = NewControl<QLineEdit>("meditManual", grpModifyMAC);
    bibtnManual = NewControl<QPushButton>("bibtnManual", grpModifyMAC);
    // findChildren sees the buttons that exist at this moment, so a button created after this loop
    // would keep auto-default and could take the Enter meant for the password edit.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    editPassedWord->setEchoMode(QLineEdit::Password);
    // These two are filled by code alone: one with the MAC read from the device, the other with
    // the number the counter is about to give.
    for (QLineEdit* shown : {maskeditMAC, MaskEditAutoMAC})
        shown->setReadOnly(true);
    // Eight fields of two hexadecimal digits, as MACs are shown everywhere in the program.
    meditManual->setInputMask(QStringLiteral("HH.HH.HH.HH.HH.HH.HH.HH;_"));
    CreateForm();
    // The whole group is disabled, which locks its controls together until bibtnOKClick accepts
    // the password.
    grpModifyMAC->setEnabled(false);
    FillDevices();

    connect(bibtnOK, &QPushButton::clicked, this, [this] { bibtnOKClick(); });
    connect(editPassedWord, &QLineEdit::returnPressed, this, [this] { bibtnOKClick(); });
    connect(bibtnExit, &QPushButton::clicked, this, [this] { bibtnExitClick(); });
    // activated fires when the user picks an item and not when code changes the index, so filling
    // the list and clearing its choice send no request to the bus.
    connect(cboDeviceInAS, &QComboBox::activated, this, [this] { cboDeviceInASChange(); });
    connect(bibtnRead, &QPushButton::clicked, this, [this] { bibtnReadClick(); });
    connect(bibtnModify, &QPushButton::clicked, this, [this] { bibtnModifyClick(); });
    connect(bibtnManual, &QPushButton::clicked, this, [this] { bibtnManualClick(); });
}

void TfrmModifyMAC::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmModifyMAC", "00000"));
}

void TfrmModifyMAC::FillDevices()
{
    cboDeviceInAS->clear();
    // The check comes after clear(), so without a database the list is empty rather than out of
    // date.
    if (!PublicConnection.isOpen())
        return;
    TCachedQuery query;
    // The inner join leaves out devices whose type is not in defDeviceType, and distinct folds
    // equal rows into one item.
    if (!RunStatement(query,
                      QStringLiteral("select distinct tmpDevice.SubNetID, tmpDevice.DeviceID, tmpDevice.Model, "
                                     "tmpDevice.Remark from tmpDevice inner join defDeviceType "
                                     "on tmpDevice.DeviceType=defDeviceType.DeviceType"),
                      {}))
        return;
    // The item text is also the data: ChosenDevice takes it apart again at the dashes. The
    // free-text remark stands last, so a dash inside it does not shift the three parts that are
    // read back.
    while (query.next())
        cboDeviceInAS->addItem(QStringList{query.value(0).toString(), query.value(1).toString(),
                                           query.value(2).toString(), query.value(3).toString()}
                                   .join('-'));
    // The first item added becomes current by itself. Removing that choice makes sure no device is
    // read or written before the user has picked one.
    cboDeviceInAS->setCurrentIndex(-1);
}

// Called back by the reply display after cboDeviceInASChange has handed it the answer.
void TfrmModifyMAC::ShowDeviceMAC(const QString& mac)
{
    maskeditMAC->setText(mac);
}

void TfrmModifyMAC::bibtnOKClick()
{
    // What was typed is checked and forgotten: it is never stored or shown again.
    const QString typed = editPassedWord->text();
    // Clearing comes before the checks, so the edit is empty on each way out, including a refusal.
    editPassedWord->clear();
    if (typed.isEmpty())
        return;
    // The account is tested before the password, so a user who is not an administrator gets the
    // message whatever was typed.
    if (!CurUserIsAdmin) {
        ShowMessageBox(GetLanguageText("frmModifyMAC", "00001"), windowTitle());
        return;
    }
    const TWaitCursor hourglass;
    bibtnOK->setEnabled(false);
    // A wrong password leaves the state as it is, without a message. Nothing in this class sets
    // isUnlocked_ back to false, so an unlock lasts as long as the window.
    if (IsMACEditorPassword(typed)) {
        isUnlocked_ = true;
        grpModifyMAC->setEnabled(true);
    }
    bibtnOK->setEnabled(true);
}

void TfrmModifyMAC::bibtnExitClick()
{
    close();
}

std::optional<TfrmModifyMAC::TChosenDevice> TfrmModifyMAC::ChosenDevice() const
{
    const QString item = cboDeviceInAS->currentText();
    if (cboDeviceInAS->currentIndex() < 0 || item.isEmpty())
        return std::nullopt;
    // GetSubString counts parts from 1: the item "1-20-ABC-Hall" gives sub-net 1, device 20 and
    // model ABC. Both numbers are checked as text before AddressByte turns them into bytes.
    const QString subNetID = GetSubString(item, 1, QStringLiteral("-"));
    const QString deviceID = GetSubString(item, 2, QStringLiteral("-"));
    if (!IsAddressText(subNetID, 0, 255, false) || !IsAddressText(deviceID, 0, 255, false))
        return std::nullopt;
    return TChosenDevice{AddressByte(subNetID), AddressByte(deviceID), GetSubString(item, 3, QStringLiteral("-"))};
}

void TfrmModifyMAC::cboDeviceInASChange()
{
    const std::optional<TChosenDevice> device = ChosenDevice();
    // The flag is tested here too, not just the enabled state of the group, because the method is
    // public and can be called without a click.
    if (!isUnlocked_ || !device)
        return;
    const TWaitCursor hourglass;
    // The combo is off during the read, so the choice cannot change while the answer for the
    // earlier one is awaited.
    cboDeviceInAS->setEnabled(false);
    // The leading :: is needed, as the plain name would find this class's own ShowDeviceMAC, which
    // takes a text and not a buffer. A failed read leaves the MAC shown before.
    if (ReadDeviceMAC(device->SubNetID, device->DeviceID, ReadContext))
        ::ShowDeviceMAC(RecBuf, ShowContext);
    cboDeviceInAS->setEnabled(true);
}

void TfrmModifyMAC::bibtnReadClick()
{
    cboDeviceInASChange();
}

std::optional<TfrmModifyMAC::TChosenDevice> TfrmModifyMAC::DeviceToWrite()
{
    // A locked window ends here before the modify right is looked at.
    if (!isUnlocked_ || !MayModifyDevices(windowTitle()))
        return std::nullopt;
    return ChosenDevice();
}

void TfrmModifyMAC::bibtnModifyClick()
{
    const std::optional<TChosenDevice> device = DeviceToWrite();
    if (!device)
        return;
    const TWaitCursor hourglass;
    bibtnModify->setEnabled(false);
    // Catching here lets the button be enabled again after a failure.
    try {
        GiveCounterMAC(*device);
    } catch (...) {
        // The counter is stored only after the device took its MAC.
    }
    bibtnModify->setEnabled(true);
}

// The order protects the numbering: the next MAC is worked out, sent to the device, then stored as
// the last one given, and the device's database record comes last. If the device does not accept,
// the counter stays put and the next attempt offers the same number.
bool TfrmModifyMAC::GiveCounterMAC(const TChosenDevice& device)
{
    const std::optional<TMACBytes> last = ReadMACEditorCounter();
    if (!last) {
        ShowErrorBox(QStringLiteral("the stored MAC counter is not a MAC address"),
                     QStringLiteral("(TfrmModifyMAC.bibtnModifyClick)"));
        return false;
    }
    const std::optional<TMACBytes> next = NextMAC(*last);
    // An empty result means there is no number after the last one, and this is found out before
    // the device is asked anything.
    if (!next) {
        ShowMessageBox(QStringLiteral("MAC已满!"), QString());
        return false;
    }
    const QString text = MACHexText(*next);
    // The number is shown before the device is asked, so it stays visible even when the device
    // does not take it.
    MaskEditAutoMAC->setText(text);
    if (!ModifyDeviceMAC(device.SubNetID, device.DeviceID, *next))
        return false;
    if (!WriteMACEditorCounter(*next)) {
        ShowErrorBox(QStringLiteral("the MAC counter could not be stored"), QStringLiteral("(TfrmModifyMAC.bibtnModifyClick)"));
        return false;
    }
    return SaveDeviceMAC(PublicQuery1, device.SubNetID, device.DeviceID, device.Model, text);
}

void TfrmModifyMAC::bibtnManualClick()
{
    const std::optional<TChosenDevice> device = DeviceToWrite();
    const QString typed = meditManual->text();
    // The mask demands a digit in each place, so a half-filled MAC is not acceptable input and
    // nothing is sent. The counter plays no part in this way of giving a MAC.
    if (!device || !meditManual->hasAcceptableInput() || !IsValidMacAddr(typed, true, true))
        return;
    const std::optional<TMACBytes> mac = ParseMACText(typed, 16);
    if (!mac)
        return;
    const TWaitCursor hourglass;
    bibtnManual->setEnabled(false);
    // The database follows the device: the MAC is saved when the device has accepted it, and
    // otherwise the record stays as it was.
    if (ModifyDeviceMAC(device->SubNetID, device->DeviceID, *mac))
        SaveDeviceMAC(PublicQuery1, device->SubNetID, device->DeviceID, device->Model, MACHexText(*mac));
    bibtnManual->setEnabled(true);
}
