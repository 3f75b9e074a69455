/*
 * Helpers the picture dialogs call around a transfer: they read and check a bitmap, report a
 * refusal in a message box, and drive the progress bar and the slot images. The reading and
 * fitting helpers show their message themselves, so a caller need only test the result. The
 * progress helpers keep no state of their own; the bar's value is the running position.
 */
#include "devices/panel/dialogs/zanPictureDialogKit.h"

#include "ui/deviceviews/zanPictureFiles.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProgramDir.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/forms/zanFormLayout.h"

#include <QLabel>
#include <QPixmap>
#include <QProgressBar>

#include <algorithm>

QString WithFirstPercent(const QString& text, int value)
{
    QString result = text;
    const qsizetype at = result.indexOf(QLatin1Char('%'));
    if (at >= 0)
        result.replace(at, 1, QString::number(value));
    return result;
}

QImage ReadPictureOrSay(const QString& path, const QString& caption)
{
    QString refusal;
    QImage image = ReadPanelBmp(path, &refusal);
    // A null image without a refusal text still gets a message, the general one.
    if (image.isNull())
        ShowMessageBox(refusal.isEmpty() ? GetLanguageText("frmDownloadPicToPanel", "04516") : refusal, caption);
    return image;
}

bool PictureFitsOrSay(TKeyPictureFit fit, int height, int width, const QString& caption)
{
    if (fit == TKeyPictureFit::TooHigh)
        ShowMessageBox(WithFirstPercent(GetLanguageText("frmDownloadPicToPanel", "04509"), height), caption);
    else if (fit == TKeyPictureFit::WrongWidth)
        ShowMessageBox(WithFirstPercent(GetLanguageText("frmDownloadPicToPanel", "04510"), width), caption);
    return fit == TKeyPictureFit::Fits;
}

void SetPictureProgress(QProgressBar* bar, QLabel* label, int position)
{
    bar->setValue(std::clamp(position, 0, 100));
    label->setText(QString::number(bar->value()) + QLatin1Char('%'));
}

void AddPictureProgress(QProgressBar* bar, QLabel* label, int step)
{
    // Adds to the bar's present value: 95 plus 10 gives 105, which the clamp turns into 100.
    SetPictureProgress(bar, label, bar->value() + step);
}

void ShowBlankPicture(QLabel* image, const QString& blankFile)
{
    image->setPixmap(ReadPixmapFile(ShippedFilePath(QStringLiteral("Panel/") + blankFile)));
}

void ShowPictureFile(QLabel* image, const QString& path)
{
    const QImage picture = ReadPanelBmp(path);
    // An unreadable file leaves the earlier picture in place.
    if (!picture.isNull())
        image->setPixmap(QPixmap::fromImage(picture));
}

QString ChooseBmpFile(QWidget* owner)
{
    return ChoosePictureFile(owner, QStringLiteral("bmp (*.bmp)"));
}

int Scaled(int value, float scale)
{
    // A scale of 0 or less is replaced by 1.0.
    return ScaleLayoutValue(value, scale > 0 ? scale : 1.0);
}

QString NumberedName(const char* stem, int n)
{
    return QLatin1String(stem) + QString::number(n);
}
