#pragma once
// The platform's message boxes behind ShowMessageBox, AskYesNo and ShowErrorBox (foundation/text/zanMessage.h).

#include "foundation/text/zanQuestion.h"

class IMessageSink;
class QMessageBox;

// The sink that shows modal message boxes; InstallUiLinks makes it the default sink.
IMessageSink& PlatformMessageSink();
// The Yes/No/Cancel box (No the default); InstallUiLinks makes it the asker of AskYesNoCancel.
TAnswer AskPlatformYesNoCancel(QWidget* owner, const QString& text, const QString& caption);
// The same box with "Yes to all" besides; InstallUiLinks makes it the asker of AskYesNoCancelYesToAll.
TAnswerForAll AskPlatformYesNoCancelYesToAll(QWidget* owner, const QString& text, const QString& caption);

// Makes the box at least wide enough for its title beside the title bar's buttons: a box sized for a short
// text would otherwise have its title (the window's caption) cut short by the window manager.
void MakeRoomForTitle(QMessageBox& box);
// The width MakeRoomForTitle gives a box with this title at the least.
int TitleRoomWidth(const QMessageBox& box);
// Gives the box's standard buttons (OK, Yes, No, Cancel) their captions from the language file.
void CaptionMessageBoxButtons(QMessageBox& box);
