/*
 * Lets the user choose a screen picture and a date and time, and starts the upload of either or a
 * reboot of the screen. bitbtnOpenPicClick converts the chosen file and keeps the result in
 * picture_, which the picture upload needs later; the clock upload reads the two edit fields at
 * the moment of the click. Each operation goes through its checks and a question at the host, then
 * calls RunTransfer with its own cancel button, and the cancel clicks lead to the host's
 * CancelTransfer.
 */
#include "touchscreen/link/zanScreenUploadPage.h"

#include "ui/deviceviews/zanPictureFiles.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "touchscreen/link/zanUploadHost.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/forms/zanForm.h"

#include <QDateEdit>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>

namespace {

// Both letter cases are listed because some platforms match file name filters by case.
const QString ScreenPictureFilter = QStringLiteral("BMP, JPG (*.bmp *.BMP *.jpg *.JPG *.jpeg *.JPEG)");
// The screen takes four-digit years of this century only.
const QDate FirstScreenDate(2000, 1, 1);
const QDate LastScreenDate(2099, 12, 31);

} // namespace

TScreenUploadPage::TScreenUploadPage(IUploadHost& host, QTabWidget* pages) : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("TabSheet2"));
    pages->addTab(this, QString());
    imgPic = NewControl<QLabel>("imgPic", this);
    bitbtnOpenPic = NewDialogButton("bitbtnOpenPic", this);
    bitbtnUploadScreenPic = NewDialogButton("bitbtnUploadScreenPic", this);
    bitbtnCancelUploadScreenPic = NewDialogButton("bitbtnCancelUploadScreenPic", this);
    lblDate = NewControl<QLabel>("lblDate", this);
    dtpDate = NewControl<QDateEdit>("dtpDate", this);
    lblTime = NewControl<QLabel>("lblTime", this);
    dtpTime = NewControl<QTimeEdit>("dtpTime", this);
    bitbtnUploadTime = NewDialogButton("bitbtnUploadTime", this);
    bitbtnCancelUploadTime = NewDialogButton("bitbtnCancelUploadTime", this);
    bitbtnReboot = NewDialogButton("bitbtnReboot", this);
    bitbtnCancelReboot = NewDialogButton("bitbtnCancelReboot", this);

    imgPic->setScaledContents(true);
    imgPic->setFrameShape(QFrame::Box);
    // The range is set before the date, so that setDate below is held to it.
    dtpDate->setDateRange(FirstScreenDate, LastScreenDate);
    dtpDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dtpDate->setCalendarPopup(true);
    dtpTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    // One reading of the clock fills both fields, so that midnight cannot fall between date and
    // time. Nothing here moves the fields on afterwards.
    const QDateTime now = QDateTime::currentDateTime();
    dtpDate->setDate(now.date());
    dtpTime->setTime(now.time());

    connect(bitbtnOpenPic, &QPushButton::clicked, this, &TScreenUploadPage::bitbtnOpenPicClick);
    connect(bitbtnUploadScreenPic, &QPushButton::clicked, this, &TScreenUploadPage::bitbtnUploadScreenPicClick);
    connect(bitbtnCancelUploadScreenPic, &QPushButton::clicked, this,
            &TScreenUploadPage::bitbtnCancelUploadScreenPicClick);
    connect(bitbtnUploadTime, &QPushButton::clicked, this, &TScreenUploadPage::bitbtnUploadTimeClick);
    connect(bitbtnCancelUploadTime, &QPushButton::clicked, this, &TScreenUploadPage::bitbtnCancelUploadTimeClick);
    connect(bitbtnReboot, &QPushButton::clicked, this, &TScreenUploadPage::bitbtnRebootClick);
    connect(bitbtnCancelReboot, &QPushButton::clicked, this, &TScreenUploadPage::bitbtnCancelRebootClick);
}

// The order matches CancelButtons(): picture, clock, reboot. bitbtnOpenPic is left out since it
// starts no transfer.
QList<QPushButton*> TScreenUploadPage::OperationButtons() const
{
    return {bitbtnUploadScreenPic, bitbtnUploadTime, bitbtnReboot};
}

QList<QPushButton*> TScreenUploadPage::CancelButtons() const
{
    return {bitbtnCancelUploadScreenPic, bitbtnCancelUploadTime, bitbtnCancelReboot};
}

void TScreenUploadPage::bitbtnOpenPicClick()
{
    const QString chosen = ChoosePictureFile(window(), ScreenPictureFilter).trimmed();
    if (chosen.isEmpty())
        return;
    QString error;
    std::optional<TScreenPicture> picture = ConvertScreenPicture(chosen, &error);
    if (!picture) {
        ShowErrorBox(error, QStringLiteral("(TfrmPCToTouchScreen.bitbtnOpenPicClick)"));
        return;
    }
    // Only a successful conversion gets here, so a cancelled or failed choice leaves the earlier
    // picture ready for upload. The preview reads the same path that the upload is given later.
    picture_ = std::move(picture);
    imgPic->setPixmap(ReadPixmapFile(picture_->Path));
}

void TScreenUploadPage::bitbtnUploadScreenPicClick()
{
    if (!host_.CheckIPAndPort()) {
        host_.ShowFirstPage();
        return;
    }
    // Unlike the clock and reboot clicks, this one asks for a connection that is already made, and
    // sends the user to the first page without one.
    if (!host_.IsConnected()) {
        host_.Say(GetLanguageText("frmPCToTouchScreen", "05612"));
        host_.ShowFirstPage();
        return;
    }
    if (!picture_) {
        host_.Say(GetLanguageText("other", "00744"));
        return;
    }
    if (!host_.Ask(GetLanguageText("frmPCToTouchScreen", "05613")))
        return;
    host_.RunTransfer(
        {.Kind = TUploadKind::ScreenPicture, .PicturePath = picture_->Path, .PictureName = picture_->Name},
        bitbtnCancelUploadScreenPic);
}

void TScreenUploadPage::bitbtnUploadTimeClick()
{
    if (!host_.CheckIPAndPort() || !host_.Ask(GetLanguageText("frmPCToTouchScreen", "05608")))
        return;
    // The screen gets the time shown in the fields, taken as local time: the time the page was
    // built, unless the fields were changed since.
    host_.RunTransfer({.Kind = TUploadKind::Clock, .Clock = QDateTime(dtpDate->date(), dtpTime->time())},
                      bitbtnCancelUploadTime);
}

void TScreenUploadPage::bitbtnRebootClick()
{
    if (!host_.CheckIPAndPort() || !host_.Ask(GetLanguageText("frmPCToTouchScreen", "05609")))
        return;
    host_.RunTransfer({.Kind = TUploadKind::Reboot}, bitbtnCancelReboot);
}

void TScreenUploadPage::bitbtnCancelUploadScreenPicClick()
{
    // Each of the three cancel clicks asks with its own text, but CancelTransfer takes no kind and
    // is the same call for all.
    if (host_.AskToStop(GetLanguageText("frmPCToTouchScreen", "05614")))
        host_.CancelTransfer();
}

void TScreenUploadPage::bitbtnCancelUploadTimeClick()
{
    if (host_.AskToStop(GetLanguageText("frmPCToTouchScreen", "05611")))
        host_.CancelTransfer();
}

void TScreenUploadPage::bitbtnCancelRebootClick()
{
    if (host_.AskToStop(GetLanguageText("frmPCToTouchScreen", "05610")))
        host_.CancelTransfer();
}
