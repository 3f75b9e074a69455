#pragma once
// What every timer dialog adds to the shared dialog frame: the timer's window icon and, for the dialogs that
// show it, the current channel in the device box (lblCurChannelInfoValue).

class QLabel;
class QString;
class QWidget;

void ApplyTimerDialogLook(QWidget* dialog);
void ShowTimerCurChannel(QLabel* curChannelValue, const QString& channelText);
