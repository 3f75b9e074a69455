/*
 * Gives timer dialogs their window icon, fills the current-channel label where a dialog has one
 * (null is skipped) and builds numbered control names.
 */
#include "devices/timer/dialogs/unitTimerDialogLook.h"

#include "ui/deviceviews/zanDevicePic.h"

#include <QLabel>
#include <QString>

void ApplyTimerDialogLook(QWidget* dialog)
{
    LoadFormIconIfExists(dialog, QStringLiteral("Timer.ico"));
}

void ShowTimerCurChannel(QLabel* curChannelValue, const QString& channelText)
{
    if (curChannelValue)
        curChannelValue->setText(channelText);
}

QByteArray NumberedObjectName(const char* name, int number)
{
    return QByteArray(name) + QByteArray::number(number);
}
