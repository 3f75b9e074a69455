#pragma once
// Questions with Yes, No and Cancel. They go through a replaceable asker, as messages go through the message
// sink (zanMessage.h): the window library installs the platform's box (InstallUiLinks), tests install their
// own answers. Without an asker the message sink's Yes/No question is asked, so Cancel is never answered.

#include <QString>
#include <functional>

class QWidget;

enum class TAnswer { Yes, No, Cancel };

using TYesNoCancelAsker = std::function<TAnswer(QWidget* owner, const QString& text, const QString& caption)>;

// Installs an asker; an empty one goes back to the Yes/No question of the message sink.
void SetYesNoCancelAsker(TYesNoCancelAsker asker);
// No is the default button; closing the box is Cancel.
TAnswer AskYesNoCancel(QWidget* owner, const QString& text, const QString& caption = QString());
