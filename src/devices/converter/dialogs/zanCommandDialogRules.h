#pragma once
// What the area-24 converter's command dialogs share of their rules and messages: the end-character choices of a
// text string, a Samsung command byte as typed ("0x" and one or two hexadecimal digits) and the messages that
// refuse one, and F1 on a string editor.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

class QLineEdit;

// "NONE", "<CR>", "<CR+LF>": the end characters a text string may carry.
QStringList EndCharacterChoices();

// What F1 does to a typed string of at most N characters: the trimmed text with "<CR>" added, or, when it
// already ends with one or has no room left, the message that says so (frmSumSungConvertToZanBus/00060, 00061
// with N and 00062) and the text unchanged.
struct TAddEnter {
    QString Text;
    QString Message;
};
TAddEnter AddEnterTo(const QString& text, int n);
// F1 on a string editor: its text with "<CR>" added, or the message shown under the caption and the text kept.
// True when the text changed.
bool AddEnterToEdit(QLineEdit* edit, int n, const QString& caption);

// Whether the text begins with "0x" (any case).
bool HasHexPrefix(const QString& text);
// The byte "0x" + one or two hexadecimal digits stands for, when it lies in low..high.
std::optional<quint8> CommandByteValue(const QString& text, quint8 low, quint8 high);
// A command byte as the grids show it: "0x" and two upper-case digits.
QString CommandByteText(quint8 value);

// The messages: a value without its "0x"; command byte 1 outside 0xC1..0xC6 (byte 0), bytes 2 and 3 outside
// 0x00..0xFF; a Samsung command whose attribute, bytes or key mode cannot be sent.
QString CommandByteHexText();
QString CommandByteRangeText(int byte);
QString CommandNotSentText(int commandNo);
