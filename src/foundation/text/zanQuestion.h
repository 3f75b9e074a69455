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

// The same question asked about one item of several, with "Yes to all" besides: the caller stops asking for the
// items that follow. It has its own asker; without one the Yes/No/Cancel question is asked, so "Yes to all" is
// never answered.
enum class TAnswerForAll { Yes, No, Cancel, YesToAll };

using TYesToAllAsker = std::function<TAnswerForAll(QWidget* owner, const QString& text, const QString& caption)>;

void SetYesToAllAsker(TYesToAllAsker asker);
TAnswerForAll AskYesNoCancelYesToAll(QWidget* owner, const QString& text, const QString& caption = QString());
