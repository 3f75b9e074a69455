#pragma once
// The serial strings of the C-BUS converters as the installer types them (text, or a comma list of hexadecimal
// bytes) and as they travel: a string array of N + 2 bytes [style, N data bytes, count], put into a row's send
// buffer of N + 3 bytes behind the row's leading byte, so that the data start at index 2 and the count stands at
// index N + 2. N is the type's string size (ConverterStringBytes).

#include <QString>
#include <QtGlobal>
#include <span>

// The end characters chosen for a text string; they are stored inside the data bytes.
enum class TEndCharacters { None, Cr, CrLf };
TEndCharacters EndCharactersOf(const QString& choice);   // "<CR>", "<CR+LF>"; anything else: None

// Writes the trimmed text's bus bytes into the buffer from index 2 and their count at countIndex; a text ending in
// "<CR>" has those four characters sent as one carriage return (elsewhere they are ordinary characters). Bytes
// that would reach the count index are dropped.
void CmdStrToBuf(const QString& text, std::span<quint8> buffer, int countIndex);
// Appends the end characters to a send buffer of N data bytes, within N: a full string has its last byte (or two)
// replaced.
void AddEndCharacters(std::span<quint8> buffer, int n, TEndCharacters end);

// Why a hexadecimal list cannot be sent as at most `maximum` bytes: more elements, or an element that is not
// 00..FF or is empty before a comma (a trailing comma is allowed).
enum class THexListProblem { None, TooMany, BadElement };
THexListProblem HexParamListProblem(const QString& text, int maximum);
// Its message: frmRS232To485/00033 with every "%" replaced by the maximum, or 00034; empty for None.
QString HexListProblemText(THexListProblem problem, int maximum);
// The same, showing the problem under `caption`: true when the list is fine.
bool CheckHexParamList(const QString& text, int maximum, const QString& caption);
// Reads a hexadecimal list into the send buffer (data from index 2, count at n + 2), keeping at most n elements.
// False, with the buffer untouched, when an element is not a hexadecimal byte (a trailing comma is allowed).
bool HexListToBuf(const QString& text, std::span<quint8> buffer, int n);

// What a stored string array of N data bytes shows: its end characters ("<CR>", "<CR+LF>" or "NONE") and its
// data as hexadecimal text, each byte as two upper-case digits followed by a comma.
QString StoredEndCharacters(std::span<const quint8> string, int n);
QString StoredHexText(std::span<const quint8> string, int n);

// The text shown for stored command bytes (the style byte first): empty when every byte is 0xFF; otherwise the
// bytes as text with control bytes left out (a carriage return inside is kept), quotes and "&" removed, trimmed.
QString CommandBytesToText(std::span<const quint8> bytes);
