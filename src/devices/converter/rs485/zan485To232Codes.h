#pragma once
// The byte forms of an RS232/RS485 converter's values, shared by its requests, its reply entry and the
// simulated converter: the 25 command bytes of a switch, the serial settings byte and the transform type.

#include <QByteArray>
#include <QString>

constexpr int Rs485SwitchCount = 20;      // switches 1..20, and as many groups at most
constexpr int Rs485CommandBytes = 25;     // the longest serial command of a switch
constexpr int Rs485RemarkBytes = 20;
constexpr quint8 Rs485TextStyle = 0;      // the command is typed and shown as characters
constexpr quint8 Rs485HexStyle = 255;     // as hexadecimal byte values separated by commas
constexpr quint8 Rs485SwitchesOn = 255;   // transform type: the switches drive the serial port
constexpr quint8 Rs485Transparent = 0;

// The 25 command bytes of a write. Hexadecimal style (nonzero): the comma-separated fields, each a hexadecimal
// byte, up to the first empty field, the rest 0; throws EZanError for a field that is no byte. Text style: the
// trimmed text's bytes, at most 25, padded with spaces.
QByteArray Rs485CommandField(const QString& text, quint8 showStyle);
// Command bytes as the working tables keep them: two upper-case hexadecimal digits each, joined with ','.
QString Rs485CommandHexText(const QByteArray& bytes);
// A stored command (hexadecimal pairs joined with ',') as the windows show it: in hexadecimal style the stored
// text itself; in text style its first `length` bytes as text (empty when all are 0xFF, control bytes dropped).
QString Rs485CommandShownText(const QString& storedHex, int length, quint8 showStyle);
// A reported show style: 0 stays text, anything else is hexadecimal.
quint8 Rs485ShowStyleOf(quint8 reported);

constexpr int Rs485OnOnlyStatus = 1;   // a switch with an On command only
constexpr int Rs485OnOffStatus = 2;    // with an On and an Off command
// The status a reported status byte stands for, and is shown as: 1 on only, any other byte on and off. The row
// keeps the byte as reported.
int Rs485SwitchStatusOf(quint8 reported);

struct TRs485SerialSettings {
    quint8 BaudIndex = 4;   // an ID of defBoundRate, 1..8
    quint8 StopBits = 1;    // 1 or 2
    quint8 Parity = 0;      // an ID of defParityBit, 0..2
    bool operator==(const TRs485SerialSettings&) const = default;
};
// Bits 0-3 the baud index, bits 4-7 the frame code (1..3: one stop bit, parity 0..2; 4..6: two stop bits).
// A pair outside the table is sent as frame code 0.
quint8 Rs485SerialByte(const TRs485SerialSettings& settings);
// The settings a converter reports: baud index 0 and 9..15 read as 4, frame codes 0 and 7..15 as one stop bit
// without parity.
TRs485SerialSettings Rs485SerialSettingsOf(quint8 settingsByte);

// A reported transform type reduced to the two the converter knows: 0 and 128..254 are transparent (0), 1..127
// and 255 drive the switches (255).
quint8 Rs485TransformTypeOf(quint8 reported);
