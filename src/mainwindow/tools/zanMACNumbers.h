#pragma once
// MAC addresses given out in production: the 8-byte counter both MAC tools step on, and the MAC log file of the
// MAC management window.
//
// The log, MAC/MAC.txt in the user's data folder, is plain text. Every MAC given out appends one record: a line feed,
// then "<date and time>,计算机名:<computer name>(IP:<PC address>),<MAC as eight decimal fields joined by '.'>",
// then CR LF; so records are separated by an empty line and the file's first line is empty. The last MAC is the
// MAC of the last line that has text.

#include "comm/requests/zanMACRequests.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The eight "."-separated fields of a MAC text as bytes, each read in `base` (10 or 16); nothing unless there
// are exactly eight fields of 0 to 255.
std::optional<TMACBytes> ParseMACText(const QString& text, int base);
// Eight fields as text: decimal numbers, or two upper-case hexadecimal digits each.
QString MACDecimalText(const TMACBytes& mac);
QString MACHexText(const TMACBytes& mac);
// The MAC after this one, counting the eight bytes as one number (the last byte lowest); nothing when all eight
// are 255: the MACs are used up.
std::optional<TMACBytes> NextMAC(const TMACBytes& mac);

// ---- The MAC log --------------------------------------------------------------------------------------------

QString MACLogFolder();
QString MACLogFilePath();
// True when the log exists; otherwise a message under `caption` says where it must be.
bool CheckMACFile(const QString& caption);
// The last MAC of the log as text; "0.0.0.0.0.0.0.0" when the log is missing or has no MAC.
QString GetLastMAC();
// The MAC after the last one, as decimal text. Empty, after the message "MAC已满!", when the MACs are used up,
// and, after an error box "(TfrmMACManage.GetNextMAC)", when the last record holds no MAC.
QString GetNextMAC();
// The log opened for appending, or nullptr (after an error box "(TfrmMACManage.AppendMACRecord)") when it
// cannot be written. A MAC is given to a device only when its record can be written afterwards.
std::unique_ptr<QFile> OpenMACLogForAppend();
// Appends the record of the MAC (decimal text) with the time, the computer's name and the PC's address. False,
// after the error box, when it could not be written.
bool AppendMACRecord(QFile& log, const QString& mac);
