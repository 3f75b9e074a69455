/*
 * Sends a set of numbered pictures to one panel, singly or all in a row. ReceiveValueFrmSrcForm
 * sets the address, ChoosePicture keeps a path per picture in paths_, and SendOne and SendAll both
 * upload through UploadPanelPicture, which reads and checks the file only then. While blocks go
 * out, sending_ is true, the buttons other than Close are disabled and closing is held back,
 * because the window deletes itself on closing and the upload still runs inside its handler.
 */
#include "devices/panel/dialogs/unitSendPic.h"

#include "comm/requests/zanReplyWait.h"
#include "devices/panel/dialogs/zanPictureDialogKit.h"
#include "devices/panel/protocol/zanPanelPicture.h"
#include "devices/panel/protocol/zanPanelRequests.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/forms/zanBusyClose.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace {

// With 16 blocks to a picture, sending all moves the bar by 16 for each picture, while a single
// picture reaches 16 x 6 = 96 of 100.
constexpr int SendAllStep = 1;
constexpr int SingleStep = 6;         // 16 blocks fill most of the bar for one picture

} // namespace

TfrmSendPic::TfrmSendPic(QWidget* owner) : TZanFormOf<QDialog>(owner, SendPicFormName)
{
    // Closing frees the object, so no method may go on using its members after the window has
    // closed; closeEvent and reject guard the uploads for that reason.
    setAttribute(Qt::WA_DeleteOnClose);
    grpDeviceInfo = NewControl<QGroupBox>("grpDeviceInfo", this);
    lblSubNetID = NewControl<QLabel>("lblSubNetID", grpDeviceInfo);
    lblSubNetIDValue = NewControl<QLabel>("lblSubNetIDValue", grpDeviceInfo);
    lblDeviceID = NewControl<QLabel>("lblDeviceID", grpDeviceInfo);
    lblDeviceIDValue = NewControl<QLabel>("lblDeviceIDValue", grpDeviceInfo);
    lblModel = NewControl<QLabel>("lblModel", grpDeviceInfo);
    lblModelValue = NewControl<QLabel>("lblModelValue", grpDeviceInfo);
    lblDeviceRemark = NewControl<QLabel>("lblDeviceRemark", grpDeviceInfo);
    lblDeviceRemarkValue = NewControl<QLabel>("lblDeviceRemarkValue", grpDeviceInfo);
    grpPictures = NewControl<QGroupBox>("grpPictures", this);
    // Pictures are numbered from 1 in names and handlers and from 0 in the arrays, so picture 1 is
    // slot 0 throughout the class.
    for (int n = 1; n <= PictureCount; ++n) {
        QLabel* image = new QLabel(grpPictures);
        image->setObjectName(NumberedName("img", n));
        image->setFrameShape(QFrame::Box);
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Images[std::size_t(n - 1)] = image;
        OpenButtons[std::size_t(n - 1)] = new QPushButton(grpPictures);
        OpenButtons[std::size_t(n - 1)]->setObjectName(NumberedName("btnOpenPic", n));
        SendButtons[std::size_t(n - 1)] = new QPushButton(grpPictures);
        SendButtons[std::size_t(n - 1)]->setObjectName(NumberedName("btnSend", n));
    }
    btnSendAll = NewControl<QPushButton>("btnSendAll", this);
    btnClearAll = NewControl<QPushButton>("btnClearAll", this);
    probarDownload = NewControl<QProgressBar>("probarDownload", this);
    probarDownload->setRange(0, 100);
    probarDownload->setTextVisible(false);
    lblProgressValue = NewControl<QLabel>("lblProgressValue", this);
    bitbtnClose = NewCloseButton(this);
    // Push buttons in a QDialog are auto-default, so Enter could start an upload or a clear. The
    // loop finds existing children only and therefore follows the creation of all buttons.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    LoadFormIcon(this, QStringLiteral("Panel1.ico"));
    CreateForm();
    SetPictureProgress(probarDownload, lblProgressValue, 0);
    // The progress bar is not laid out from the layout file.
    const auto scaled = [](int value, float scale) { return ScaleLayoutValue(value, scale > 0 ? scale : 1.0); };
    probarDownload->setGeometry(scaled(8, ScreenScaleX), scaled(342, ScreenScaleY), scaled(340, ScreenScaleX),
                                scaled(20, ScreenScaleY));

    for (int n = 1; n <= PictureCount; ++n) {
        connect(OpenButtons[std::size_t(n - 1)], &QPushButton::clicked, this, [this, n] { ChoosePicture(n); });
        connect(SendButtons[std::size_t(n - 1)], &QPushButton::clicked, this, [this, n] { SendOne(n); });
    }
    connect(btnSendAll, &QPushButton::clicked, this, [this] { SendAll(); });
    connect(btnClearAll, &QPushButton::clicked, this, [this] { ClearAll(); });
}

void TfrmSendPic::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSendPic", "05600"));
}

// Text that is no number becomes 0, and only the low byte is kept. The labels show the converted
// values, so the user sees the address that the uploads use.
bool TfrmSendPic::ReceiveValueFrmSrcForm(const QString& subNetText, const QString& deviceText, const QString& remark,
                                         const QString& model)
{
    subNetID_ = quint8(subNetText.toUInt());
    deviceID_ = quint8(deviceText.toUInt());
    lblSubNetIDValue->setText(QString::number(subNetID_));
    lblDeviceIDValue->setText(QString::number(deviceID_));
    lblModelValue->setText(model);
    lblDeviceRemarkValue->setText(remark);
    return true;
}

// The size is not checked here but at the upload. Cancelling keeps the earlier picture and path.
void TfrmSendPic::ChoosePicture(int pictureNo)
{
    const QString path = ChooseBmpFile(this);
    if (path.isEmpty())
        return;
    ShowPictureFile(Images[std::size_t(pictureNo - 1)], path);
    paths_[std::size_t(pictureNo - 1)] = path;
}

// The result tells SendAll whether to go on. An empty path counts as success there and is skipped
// silently, while for a single picture it gives a message and false. An unreadable file, a wrong
// size or a block the panel does not take gives false in both cases.
bool TfrmSendPic::UploadPanelPicture(bool sendAll, const QString& path, int pictureNo)
{
    if (path.isEmpty()) {
        if (!sendAll)
            ShowMessageBox(GetLanguageText("frmSendPic", "05615"), windowTitle());
        return sendAll;
    }
    const QImage image = ReadPictureOrSay(path, windowTitle());
    if (image.isNull())
        return false;
    if (!PictureFitsOrSay(SendPicFit(image), SendPicHeight, SendPicWidth, windowTitle()))
        return false;
    for (const QByteArray& block : SendPicturePackets(image, pictureNo)) {
        // Stops at the first failed block; those sent before it are not undone.
        if (!DownloadPic(subNetID_, deviceID_, block))
            return false;
        AddPictureProgress(probarDownload, lblProgressValue, sendAll ? SendAllStep : SingleStep);
        PauseOnWaitClock(PicturePauseMs);
    }
    return true;
}

// Close stays enabled, so a click on it during an upload reaches closeEvent, which decides with
// sending_. Call it with false on every way out of an upload.
void TfrmSendPic::SetSending(bool sending)
{
    sending_ = sending;
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button != bitbtnClose)
            button->setEnabled(!sending);
}

// The result is kept until SetSending(false) has run, so the buttons work again before the success
// message appears. On failure the bar stays where the upload stopped.
void TfrmSendPic::SendOne(int pictureNo)
{
    if (sending_ || !MayModifyDevices(windowTitle()))
        return;
    const TWaitCursor hourglass;
    SetSending(true);
    SetPictureProgress(probarDownload, lblProgressValue, 0);
    const bool sent = UploadPanelPicture(false, PicturePath(pictureNo), pictureNo);
    SetSending(false);
    if (sent) {
        AddPictureProgress(probarDownload, lblProgressValue, 100);
        ShowMessageBox(GetLanguageText("frmDownloadPicToPanel", "04513"), windowTitle());
    }
}

void TfrmSendPic::SendAll()
{
    if (sending_)
        return;
    SetPictureProgress(probarDownload, lblProgressValue, 0);
    // Checked before the question, so the user is not asked to confirm sending nothing.
    if (std::all_of(paths_.begin(), paths_.end(), [](const QString& path) { return path.isEmpty(); })) {
        ShowMessageBox(GetLanguageText("frmDownloadPicToPanel", "04511"), windowTitle());
        return;
    }
    if (!AskYesNo(this, GetLanguageText("frmSendPic", "05616"), windowTitle()) || !MayModifyDevices(windowTitle()))
        return;
    const TWaitCursor hourglass;
    SetSending(true);
    bool sent = true;
    // The first failure ends the run. With pictures 1 and 3 chosen, picture 2 is passed over as a
    // success and 3 follows, but if 1 fails, 3 is not tried.
    for (int n = 1; n <= PictureCount && sent; ++n)
        sent = UploadPanelPicture(true, PicturePath(n), n);
    SetSending(false);
    if (sent) {
        AddPictureProgress(probarDownload, lblProgressValue, 100);
        ShowMessageBox(GetLanguageText("frmDownloadPicToPanel", "04512"), windowTitle());
    }
}

// Forgets the chosen files and previews in the dialog only; nothing goes to the panel. It needs no
// look at sending_, as its button is disabled during an upload.
void TfrmSendPic::ClearAll()
{
    if (std::all_of(paths_.begin(), paths_.end(), [](const QString& path) { return path.isEmpty(); })) {
        ShowMessageBox(GetLanguageText("frmSendPic", "05617"), windowTitle());
        return;
    }
    if (!AskYesNo(this, GetLanguageText("frmDownloadPicToPanel", "04514"), windowTitle()))
        return;
    SetPictureProgress(probarDownload, lblProgressValue, 0);
    for (int n = 1; n <= PictureCount; ++n) {
        Images[std::size_t(n - 1)]->clear();
        paths_[std::size_t(n - 1)].clear();
    }
}

// The base handler runs only for an accepted event, as it calls reject() and lets the window
// close.
void TfrmSendPic::closeEvent(QCloseEvent* event)
{
    CloseUnlessBusy(this, event, sending_, windowTitle());
    if (event->isAccepted())
        QDialog::closeEvent(event);
}

// Escape comes straight here and would otherwise close the window in the middle of an upload.
void TfrmSendPic::reject()
{
    if (!sending_)
        QDialog::reject();
}

// Each call of the factory makes a new window, which frees itself on closing, so a caller must not
// keep the pointer beyond that.
void RegisterSendPicDialog()
{
    RegisterFormFactory(QString::fromLatin1(SendPicFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmSendPic(owner); });
}
