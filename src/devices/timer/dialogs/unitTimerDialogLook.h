#pragma once
// What every timer dialog adds to the shared dialog frame: the timer's window icon and, for the dialogs that
// show it, the current channel in the device box (lblCurChannelInfoValue); and the names of the controls a
// dialog builds in numbered rows.

#include <QByteArray>

class QLabel;
class QString;
class QWidget;

void ApplyTimerDialogLook(QWidget* dialog);
void ShowTimerCurChannel(QLabel* curChannelValue, const QString& channelText);
// The object name of a numbered control: "lblSeason" and 1 give "lblSeason1".
QByteArray NumberedObjectName(const char* name, int number);
