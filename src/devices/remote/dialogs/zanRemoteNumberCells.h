#pragma once
// The number rule of the key-group dialogs' cell editors: a whole number in its range, checked while typing.

#include <QString>

class QLineEdit;

struct TNumberRange {
    int Low = 0;
    int High = 0;
};

// Whether the editor's text may stand: empty or a whole number in the range. A text that may not is refused
// with the range message, and the editor keeps the focus with its text selected.
bool AcceptTypedNumber(QLineEdit* editor, TNumberRange range);
// The editor's trimmed text when it is a whole number in the range; empty otherwise.
QString CommittableNumber(const QLineEdit* editor, TNumberRange range);
