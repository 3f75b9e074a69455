#pragma once
// Text entered in a box as an installer enters it: the box takes the keyboard focus (its window activated again
// when another took it), the old text is selected and deleted, Latin text comes from the keyboard and other
// text (Chinese) through the input method, since key presses carry no Chinese characters.

#include "tests/support/ModalDialogShows.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

inline void TypeText(QWidget* edit, const QString& text)
{
    bool latin = true;
    for (QChar ch : text)
        latin = latin && ch.unicode() < 0x80;
    if (latin) {
        QTest::keyClicks(edit, text);
        return;
    }
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QCoreApplication::sendEvent(edit, &typed);
}

inline void Retype(QWidget* edit, const QString& text)
{
    GiveFocus(edit);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    TypeText(edit, text);
}

// The box's whole text replaced by typing, without taking the keyboard focus (a window that is not shown).
inline void ReplaceByTyping(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    TypeText(edit, text);
}

// Retyped, then left with Tab, which is when most boxes take what was typed.
inline void RetypeAndLeave(QWidget* edit, const QString& text)
{
    Retype(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}
