/*
 * Fills the FTP form from the chosen player and writes the edited form back to it. Choosing a
 * player, entering the page and refreshing it all end in one read, which takes each reply out of
 * the shared RecBuf before the next request overwrites it. The save checks and converts all three
 * texts first, and only then sends them, followed by the two settings. Reads and writes run under
 * the window's busy guard, and an exception ends in an error box here. The save button carries the
 * page's state: off after a choice, on after an edit, off again once everything was written.
 */
#include "devices/room/audio/pages/unitTuvradioFTPPage.h"

#include "comm/requests/zanReplyWait.h"
#include "devices/room/audio/pages/unitTuvradioPageRules.h"
#include "devices/room/audio/pages/unitTuvradioPlayerChoice.h"
#include "devices/room/audio/protocol/zanAudioRequests.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The player's pause between two FTP items.
constexpr int FTPItemPauseMs = 10;

// A user or password as the player keeps it after the item byte: the bytes up to the first zero, unaltered (a
// password must come back exactly as it was stored, quotes and "&" included).
QString FTPTextOfRecBuf()
{
    // Byte 0 of the reply is the item number, so the text starts at byte 1. The length limit ends
    // a text that fills its whole field and has no closing zero.
    QByteArray bytes;
    for (int i = 1; i <= FTPTextMaxLength && RecBuf[std::size_t(i)] != 0; ++i)
        bytes.append(char(RecBuf[std::size_t(i)]));
    return BusBytesToText(bytes);
}

} // namespace

TTuvradioFTPPage::TTuvradioFTPPage(ITuvradioHost& host, QTabWidget* pages) : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("tabFTP"));
    pages->addTab(this, QString());
    grpFTPDevice = NewControl<QGroupBox>("grpFTPDevice", this);
    lblDevInftp = NewControl<QLabel>("lblDevInftp", grpFTPDevice);
    cboDevInftp = NewControl<QComboBox>("cboDevInftp", grpFTPDevice);
    grpFTP = NewControl<QGroupBox>("grpFTP", this);
    lblFTPAddress = NewControl<QLabel>("lblFTPAddress", grpFTP);
    MaskEdit1 = NewControl<QLineEdit>("MaskEdit1", grpFTP);
    MaskEdit1->setMaxLength(15);
    lblUser = NewControl<QLabel>("lblUser", grpFTP);
    edtUser = NewControl<QLineEdit>("edtUser", grpFTP);
    edtUser->setMaxLength(FTPTextMaxLength);
    lblPassword = NewControl<QLabel>("lblPassword", grpFTP);
    edtPassword = NewControl<QLineEdit>("edtPassword", grpFTP);
    edtPassword->setMaxLength(FTPTextMaxLength);
    edtPassword->setEchoMode(QLineEdit::Password);
    lblFileCode = NewControl<QLabel>("lblFileCode", grpFTP);
    // The choices are the player's own names of its settings: the same in every language.
    cboFileCode = NewControl<QComboBox>("cboFileCode", grpFTP);
    // The index of a choice is the value the save sends, ASCII as 0 and UTF-8 as 1, so the order
    // here must not change. The same holds for the server types below.
    cboFileCode->addItems({QStringLiteral("ASCII"), QStringLiteral("UTF-8")});
    lblServerType = NewControl<QLabel>("lblServerType", grpFTP);
    cboServerType = NewControl<QComboBox>("cboServerType", grpFTP);
    cboServerType->addItems({QStringLiteral("Server-U(Recommended)"), QStringLiteral("IIS")});
    btnFTpsave = NewControl<QPushButton>("btnFTpsave", grpFTP);
    btnFTpsave->setEnabled(false);
    bibtnExitInFTP = NewCloseButton(host_.Window(), this, "bibtnExitInFTP");

    connect(cboDevInftp, &QComboBox::activated, this, [this] { cboDevInftpClick(); });
    connect(btnFTpsave, &QPushButton::clicked, this, [this] { btnFTpsaveClick(); });
    // textEdited and activated come only from the user's own input. The setText and
    // setCurrentIndex calls of a read therefore do not switch the save on.
    for (QLineEdit* edit : {MaskEdit1, edtUser, edtPassword})
        connect(edit, &QLineEdit::textEdited, this, [this] { FieldsEdited(); });
    for (QComboBox* choice : {cboFileCode, cboServerType})
        connect(choice, &QComboBox::activated, this, [this] { FieldsEdited(); });
}

// Returns without a read when the list already shows this player, so edits not yet saved survive
// leaving the page and coming back. setCurrentIndex does not emit activated, hence the direct call
// of the click handler.
void TTuvradioFTPPage::Enter(const QString& deviceText)
{
    if (deviceText.isEmpty() || cboDevInftp->currentText().trimmed() == deviceText)
        return;
    cboDevInftp->setCurrentIndex(GetItemIndexIncboCtrl(cboDevInftp, deviceText, true, 0));
    cboDevInftpClick();
}

// Unlike Enter, this reads even when the same player is shown, and what the player answers
// replaces edits not yet saved.
void TTuvradioFTPPage::Refresh()
{
    cboDevInftpClick();
}

void TTuvradioFTPPage::FieldsEdited()
{
    btnFTpsave->setEnabled(CanModify() && !cboDevInftp->currentText().trimmed().isEmpty());
}

// ---- Reading ----------------------------------------------------------------------------------------------------

void TTuvradioFTPPage::cboDevInftpClick()
{
    if (cboDevInftp->currentText().trimmed().isEmpty())
        return;
    const TWaitCursor hourglass;
    // Held to the end of the function, so the window still counts as busy while the error box is
    // open.
    const TTuvradioBusy busy(host_);
    cboDevInftp->setEnabled(false);
    try {
        // ReadFTPSettings takes its device from the window's chosen player, so the choice has to
        // succeed first.
        if (ChooseListedPlayer(host_, cboDevInftp->currentText())) {
            btnFTpsave->setEnabled(false);
            ReadFTPSettings();
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmTuvradio.cboDevInftpClick)"));
    }
    cboDevInftp->setEnabled(true);
}

// Stops at the first request that fails; fields filled before it keep the new values, the later
// ones what they showed.
bool TTuvradioFTPPage::ReadFTPSettings()
{
    const TAudioDevice device = ChosenAudioDevice(host_.DeviceType());
    const TAudioPrompt prompt{QString(), host_.Caption()};
    for (quint8 item = FTPAddressItem; item <= FTPPasswordItem; ++item) {
        // Cleared before each item so that a short reply is not followed by the tail of the one
        // before: after the user "operator", a password "abc" without a closing zero would
        // otherwise read as "abcrator".
        std::fill_n(RecBuf.begin(), FTPTextMaxLength + 3, quint8(0));
        if (!ReadAudioFTPItem(device, item, prompt))
            return false;
        // The field is chosen by the item number in the reply, not by the loop's counter; a reply
        // with another number fills nothing.
        if (RecBuf[0] == FTPAddressItem)
            MaskEdit1->setText(FTPAddressText(&RecBuf[1]));
        else if (RecBuf[0] == FTPUserItem)
            edtUser->setText(FTPTextOfRecBuf());
        else if (RecBuf[0] == FTPPasswordItem)
            edtPassword->setText(FTPTextOfRecBuf());
    }
    // These replies carry no item number: the value itself is in byte 0.
    for (const auto& [kind, choice] : {std::pair{FileCodeReadKind, cboFileCode}, {ServerTypeReadKind, cboServerType}}) {
        std::fill_n(RecBuf.begin(), 10, quint8(0));
        if (!ReadAudioSetting(device, kind, prompt))
            return false;
        choice->setCurrentIndex(AudioChoiceIndex(RecBuf[0]));
    }
    return true;
}

// ---- Saving -----------------------------------------------------------------------------------------------------

void TTuvradioFTPPage::btnFTpsaveClick()
{
    if (!CanModify() || cboDevInftp->currentText().trimmed().isEmpty())
        return;
    const auto refuse = [](QLineEdit* field) {
        field->setFocus();
        field->selectAll();
    };
    if (!IsValidIP(MaskEdit1->text().trimmed(), true))
        return refuse(MaskEdit1);
    // All three are converted before anything is sent, so a text that cannot be stored does not
    // leave the player with a new address and an old password.
    const std::optional<QByteArray> address = FTPAddressValue(MaskEdit1->text());
    const std::optional<QByteArray> user = FTPTextValue(edtUser->text());
    const std::optional<QByteArray> password = FTPTextValue(edtPassword->text());
    if (!address || !user || !password) {
        ShowMessageBox(GetLanguageText("public", "99982"), host_.Caption());
        return refuse(!address ? MaskEdit1 : !user ? edtUser : edtPassword);
    }
    const TWaitCursor hourglass;
    const TTuvradioBusy busy(host_);
    btnFTpsave->setEnabled(false);
    bool saved = false;
    try {
        saved = WriteFTPSettings({*address, *user, *password});
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmTuvradio.btnFTpsaveClick)"));
    }
    // What was not written stays to be saved.
    btnFTpsave->setEnabled(!saved);
}

// Stops at the first failure and takes nothing back: items already written stay on the player, and
// the next save starts again from the address.
bool TTuvradioFTPPage::WriteFTPSettings(const std::array<QByteArray, 3>& items)
{
    const TAudioDevice device = ChosenAudioDevice(host_.DeviceType());
    const TAudioPrompt prompt{QString(), host_.Caption()};
    for (quint8 item = FTPAddressItem; item <= FTPPasswordItem; ++item) {
        // Items count from 1 and the array from 0: the user, item 2, is items[1].
        if (!ModifyAudioFTPItem(device, item, items[item - 1], prompt))
            return false;
        // Runs after the password too, which keeps the first setting apart from it.
        PauseOnWaitClock(FTPItemPauseMs);
    }
    return WriteAudioSetting(device, FileCodeWriteKind, quint8(cboFileCode->currentIndex()), prompt)
           && WriteAudioSetting(device, ServerTypeWriteKind, quint8(cboServerType->currentIndex()), prompt);
}
