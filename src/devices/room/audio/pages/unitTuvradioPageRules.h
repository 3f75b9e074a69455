#pragma once
// The rules of the audio window's radio, speech and FTP pages without a window: how a station's frequency is
// typed and sent, what of its name reaches the player, which choice a stored setting selects, and the bytes of
// the FTP items.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

constexpr int RadioStationCount = 25;
constexpr int FTPItemValueBytes = 32;
constexpr int FTPTextMaxLength = 30;
// Setting kinds of the FTP page: read as kind, 0D; written as kind, value, 0D.
constexpr quint8 FileCodeReadKind = 4, FileCodeWriteKind = 3;
constexpr quint8 ServerTypeReadKind = 2, ServerTypeWriteKind = 1;
constexpr quint8 SpeechSettingKind = 7;
enum : quint8 { FTPAddressItem = 1, FTPUserItem = 2, FTPPasswordItem = 3 };

// The two "."-separated parts of a typed frequency: the MHz (87..108) and one decimal (0..9; empty is 0).
struct TRadioFrequencyParts {
    QString Whole;
    QString Decimal;
};
TRadioFrequencyParts SplitRadioFrequency(const QString& text);
// The frequency × 10 as the player keeps it; none when a part is not a number in its range.
std::optional<quint16> RadioFrequencyTimesTen(const QString& text);
// The name as sent: trimmed and without " characters (the player's lists quote names).
QString RadioNameToSend(const QString& cellText);

// The function switches' texts, bit i for item i.
QStringList AudioFunctionItems();
quint8 AudioFunctionBits(const QList<bool>& checked);

// A stored two-way choice (file coding, server type): a value above 1 counts as 0.
int AudioChoiceIndex(quint8 storedValue);

// The speech commands: speaker item 0 "[m3]", item 1 "[m51]"; speed "[s n]", volume "[v n]", tone "[t n]".
QString SpeakerCommand(int item);
QString SpeechLevelCommand(char kind, int position);

// FTP item 1: the address's four numbers; none when the text is not a dotted address of four bytes.
std::optional<QByteArray> FTPAddressValue(const QString& text);
// The address the player keeps in RecBuf[1..4], dotted.
QString FTPAddressText(const quint8* fourBytes);
// Items 2 and 3: the text's bus bytes followed by zeros up to 32 bytes; none when they pass 30 bytes (a user or
// password cut short would be stored wrong without a word).
std::optional<QByteArray> FTPTextValue(const QString& text);
