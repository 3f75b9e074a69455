#pragma once
// The number rule of the family's editors: a whole number in its range, checked while typing.

#include <QString>
#include <optional>

class QLineEdit;

struct TNumberRange {
    int Low = 0;
    int High = 0;
};

// The key numbers of an IR sender.
inline constexpr TNumberRange RemoteKeyRange{1, 255};

// The whole number the trimmed text holds when it lies in low..high; nothing otherwise.
std::optional<int> NumberIn(const QString& text, int low, int high);
// The focus in the editor, its text selected.
void FocusAndSelect(QLineEdit* edit);

// Whether the editor's text may stand: empty or a whole number in the range. A text that may not is refused
// with the range message, and the editor keeps the focus with its text selected.
bool AcceptTypedNumber(QLineEdit* editor, TNumberRange range);
// The editor's trimmed text when it is a whole number in the range; empty otherwise.
QString CommittableNumber(const QLineEdit* editor, TNumberRange range);
