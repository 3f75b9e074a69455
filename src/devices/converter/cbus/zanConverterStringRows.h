#pragma once
// One row of a command dialog as it travels: the send buffer of a serial string, N + 3 bytes [leading byte (a
// command's valid ID, a serial string's delay ID), style, N data bytes, count], built fresh for each row so that
// no byte of one row reaches the next.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <span>

// The display styles of the kind list (def485To232ShowStyle by ID): its index is the style byte.
constexpr int AsciiStyleIndex = 0;
constexpr int HexStyleIndex = 1;

struct TStringRow {
    quint8 Leading = 0;
    int StyleIndex = AsciiStyleIndex;   // the kind list's index of the row's kind text; -1 when none
    QString Text;                       // column text as typed: characters, or a hexadecimal list
    QString EndCharacters;              // "NONE", "<CR>", "<CR+LF>" (text strings only)
};

// The row's buffer for strings of N data bytes. A text string is written with its end characters, a hexadecimal
// list keeps its first N elements; a row of no known style sends the stored string array (N + 2 bytes) as the
// converter keeps it. Nothing when an element of a hexadecimal list is no byte.
std::optional<QByteArray> StringRowBuffer(const TStringRow& row, int n, std::span<const quint8> stored);

// The style of a stored string array: hexadecimal for style byte 1, else text (also for an array never sized).
int StoredStyleIndex(std::span<const quint8> stored);

// The text a stored string array of N data bytes shows as characters: CommandBytesToText of its style byte and
// its counted data bytes.
QString StoredStringText(std::span<const quint8> stored, int n);

// A stored string array of N data bytes once the converter took the row's buffer: bytes 1 .. N + 2.
void KeepStringRowBuffer(const QByteArray& buffer, std::span<quint8> stored);
