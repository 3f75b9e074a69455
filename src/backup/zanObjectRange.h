#pragma once
// The object range of a sensor backup and the number range of an INI backup, typed into the backup window's
// two range edits.

#include <QString>
#include <QtGlobal>
#include <optional>

class QLineEdit;

struct TObjectRange {
    int First = 1;
    int Last = 1;
};

// The highest object a switch or linear sensor's backup reads: 8 on types 81 and 91, 99 on the others.
int SensorObjectLimit(quint16 deviceType);

// The range the edits hold: numbers from 1 to `limit`, the last not below the first. Otherwise the faulty edit
// is named (frmSensorTouchPoint/03340 or 03341 with the limit, 03342 for an end before the start), focused and
// selected, and there is no range.
std::optional<TObjectRange> TakeObjectRange(QLineEdit* first, QLineEdit* last, int limit, const QString& caption);

// The range of numbers of an INI kind's backup (the logic numbers of a logic controller): both edits numbers from
// 1 to `limit` (other/00420 or 00421 naming the limit, the faulty edit focused and selected, else nothing); the
// last may lie before the first, which backs up no number.
std::optional<TObjectRange> TakeNumberRange(QLineEdit* first, QLineEdit* last, int limit, const QString& caption);

// What a range edit does with a text the user typed that is no number: says so and puts "1" in its place. An
// empty edit is left to be typed into.
void KeepRangeEditNumeric(QLineEdit* edit);
