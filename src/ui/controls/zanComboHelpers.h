#pragma once
// Finding and reading combo-box items. Items often read "code-text" ("3-Living room"); the field searches
// compare the "-" fields of the item with those of the given text.

#include <QString>

class QComboBox;

// Index of the first matching item, -1 when none (and at once while the program is closing). With `exact`
// the trimmed item equals the text; otherwise `mode` 1 compares the first "-" field, mode 2 the first two.
// Case-sensitive.
int GetItemIndexIncboCtrl(const QComboBox* combo, const QString& text, bool exact, int mode);
// The same ignoring case, the exact comparison on the untrimmed item; it does not look at the closing flag.
int GetItemIndexIncbo(const QComboBox* combo, const QString& text, bool exact, int mode);
// The item's text; empty when there is no such item.
QString GetComboItemText(const QComboBox* combo, quint8 index);
// Index of the first item equal to the text ignoring case; the item count when none is.
int GetComboIndexOfText(const QComboBox* combo, const QString& text);
// True when the combo shows a text; otherwise, when asked, the message frmPanel/00296.
bool IsComboChosen(const QComboBox* combo, bool showMessage);
