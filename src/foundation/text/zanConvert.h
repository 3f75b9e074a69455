#pragma once
// Conversions between the texts the windows show and the bytes the devices store: numbers typed as text, text
// fields, quoting, remarks, MAC address forms and hexadecimal texts.
//
// Texts on the bus and in device files are GBK bytes (ASCII for ASCII text, two bytes for a Chinese
// character). Inside the program every text is a QString; the helpers here are the one place that converts.
// Frame buffers are given from their length byte on (as RecBuf holds a reply); payload offset k is frame byte
// 9 + k. No helper reads or writes outside the buffer it was given.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

// ---- Numbers typed as text ---------------------------------------------------------------------------------

// The integer of a text: decimal with an optional sign, or hexadecimal written "$1F" or "0x1F"; blanks around
// it are ignored. Nothing for any other text or a value outside 32 bits.
std::optional<int> TextToInt(const QString& text);
int StrToIntDef(const QString& text, int defaultValue);
// A decimal number with '.' as the decimal point (C locale); nothing for any other text.
std::optional<double> TextToFloat(const QString& text);

// ---- Bus texts (GBK) ---------------------------------------------------------------------------------------

QByteArray TextToBusBytes(const QString& text);
QString BusBytesToText(const QByteArray& bytes);
// The length of a text in bus bytes (a Chinese character counts 2).
int BusByteLength(const QString& text);
// The bus bytes of the longest start of the text that fits maxBytes; a two-byte character is never split.
QByteArray BusBytesFitting(const QString& text, int maxBytes);

// ---- Text fields and quoting -------------------------------------------------------------------------------

// Field n (from 1) of the text split at the separator, trimmed; empty for n = 0 or when the text has fewer
// fields. With `rest`, field 3 is everything from the third field on, separators included.
QString GetSubString(const QString& text, int n, const QString& separator, bool rest = false);
// Splits at "," into trimmed pieces written to `out` from its first entry; stops at an empty remainder, an
// empty field or the end of `out`. Returns the number of pieces written.
int SplitByComma(const QString& text, std::span<QString> out);
// The index of the first entry equal to the text ignoring case; -1 when none.
int IndexOfText(const QStringList& texts, const QString& text);
// Every single quote doubled, for a literal that the code itself writes into a statement.
QString EscapeQuote(const QString& text);
// The text without the quote characters ' ’ “ and ".
QString StripQuoteChars(const QString& text);
QString RemoveQuoteChars(const QString& text);
// The file name with every occurrence of its extension (".txt" of "a.txt") removed.
QString RemoveFileExt(const QString& fileName);

// ---- Remarks and byte texts --------------------------------------------------------------------------------

// Writes the trimmed text's bus bytes into buffer[start...], at most `count` bytes and never a half
// character; when fewer than `count` were written, fills the buffer from there to its end with blanks.
void DecomposeRemark(const QString& text, std::span<quint8> buffer, int start, int count);
// The same, filling with zero bytes.
void DecomposeRemark2(const QString& text, std::span<quint8> buffer, int start, int count);
// The remark stored in `length` bytes at the payload offset: empty when all of them are 0xFF; otherwise the
// bytes without control characters (carriage return and blank are kept), then without quote characters and
// "&", trimmed.
QString GetRemark(std::span<const quint8> frame, int payloadOffset, int length);
// The same over `length` bytes of a plain buffer from `start` on (a reply's bytes as the reply unit copied them).
QString GetBufferRemark(std::span<const quint8> buffer, int start, int length);
// The text as a device stores and returns it in a remark field of `length` bytes.
QString FitRemark(const QString& text, int length);
// The `length` bytes at the payload offset as text, unchanged (zero bytes included).
QString BytesToText(std::span<const quint8> frame, int payloadOffset, int length);
// The same from frame byte 10 (payload offset 1).
QString BytesToTextAt10(std::span<const quint8> frame, int length);

// ---- Numbers and codes -------------------------------------------------------------------------------------

// Eight "."-separated decimal fields written as two-digit upper-case hexadecimal ("1.2.255..." gives
// "01.02.FF..."). Throws EZanError for a field that is not a number.
QString MACDecToHex(const QString& text);
// Eight "."-separated hexadecimal fields written as decimal numbers. Throws EZanError for a field that is
// not hexadecimal.
QString MACHexToDec(const QString& text);
// Each hexadecimal digit as four binary digits ("1f" gives "00011111"); other characters give nothing.
QString HexToBinText(const QString& text);
quint8 ReverseBits8(quint8 value);
// The byte code of a logic token: "(" 0x28, ")" 0x29, "AND" 0x2A, "OR" 0x2B, "AVERAGE" 0x2C, "S1".."S4"
// 0x2D..0x30; 0 for any other text.
quint8 GetLogicOperatorCode(const QString& token);
// The whole file of at most `maxBytes` bytes (zanFileBounds.h). Throws EZanError when it cannot be read or is larger.
QByteArray ReadFileToBytes(const QString& fileName, qint64 maxBytes);
