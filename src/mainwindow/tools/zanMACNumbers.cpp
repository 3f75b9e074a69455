/*
 * MAC numbers are converted between dotted text and bytes, counted upwards, and recorded in a log
 * file whose last record holds the number used last. GetNextMAC reads that record, parses it and
 * adds one, but writes nothing. The caller has to store the number with OpenMACLogForAppend and
 * AppendMACRecord, or the next call offers the same one again.
 */
#include "mainwindow/tools/zanMACNumbers.h"

#include "comm/transport/zanCommState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/program/zanLocalAddress.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProgramDir.h"

#include <QDateTime>
#include <QDir>
#include <algorithm>

namespace {

// Counting starts from this number when the log cannot be opened or names none.
const QString NoMAC = QStringLiteral("0.0.0.0.0.0.0.0");

} // namespace

std::optional<TMACBytes> ParseMACText(const QString& text, int base)
{
    const QStringList fields = text.trimmed().split('.');
    // The split keeps empty parts, so "1..2" counts as three fields and its empty one is refused
    // below.
    if (fields.size() != int(TMACBytes().size()))
        return std::nullopt;
    TMACBytes mac{};
    for (std::size_t i = 0; i < mac.size(); ++i) {
        const QString field = fields[qsizetype(i)].trimmed();
        bool ok = false;
        const uint value = field.toUInt(&ok, base);
        // toUInt takes a leading "+" and, in base 16, "0x": a field is digits only.
        const bool digitsOnly = !field.isEmpty() && std::all_of(field.begin(), field.end(), [base](QChar c) {
            const bool decimal = c >= QLatin1Char('0') && c <= QLatin1Char('9');
            const bool hexLetter = (c >= QLatin1Char('A') && c <= QLatin1Char('F')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
            return decimal || (base == 16 && hexLetter);
        });
        // In base 10 "255" passes while "256", "+5" and "1F" fail; in base 16 "1F" gives 31.
        if (!ok || !digitsOnly || value > 255)
            return std::nullopt;
        mac[i] = quint8(value);
    }
    return mac;
}

QString MACDecimalText(const TMACBytes& mac)
{
    QStringList fields;
    for (quint8 byte : mac)
        fields << QString::number(byte);
    return fields.join('.');
}

QString MACHexText(const TMACBytes& mac)
{
    QStringList fields;
    // Two digits with a leading zero: 10 becomes "0A".
    for (quint8 byte : mac)
        fields << QStringLiteral("%1").arg(byte, 2, 16, QChar('0')).toUpper();
    return fields.join('.');
}

std::optional<TMACBytes> NextMAC(const TMACBytes& mac)
{
    TMACBytes next = mac;
    // Works like an odometer from the last field: an ending of 1.255 sets the 255 to 0, carries,
    // and gives 2.0. When all fields are 255, each is carried out and no next number exists.
    for (std::size_t i = next.size(); i-- > 0;) {
        if (next[i] < 255) {
            ++next[i];
            return next;
        }
        next[i] = 0;   // carried into the field before
    }
    return std::nullopt;
}

QString MACLogFolder()
{
    return UserFilePath(UserFile::MACLogFolder);
}

QString MACLogFilePath()
{
    return UserFilePath(UserFile::MACLog);
}

bool CheckMACFile(const QString& caption)
{
    const QString path = MACLogFilePath();
    if (QFile::exists(path))
        return true;
    const QString folder = QDir::toNativeSeparators(MACLogFolder() + '/');
    const QString file = QDir::toNativeSeparators(path);
    ShowMessageBox(file + QStringLiteral("不存在,\r\n如果MAC.txt在其他地方存在,请复制到路径") + folder
                       + QStringLiteral(" ,\r\n否则,请新建MAC.txt文件") + file,
                   caption);
    return false;
}

QString GetLastMAC()
{
    QFile log(MACLogFilePath());
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return NoMAC;
    const QStringList lines = QString::fromUtf8(log.readAll()).split('\n');
    // The search runs from the end and skips blank lines, which the line breaks around each record
    // leave behind.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (line->trimmed().isEmpty())
            continue;
        // The MAC is the record's last field: a date or a computer name with a comma does not shift it.
        const QString mac = line->section(',', -1).trimmed();
        // Only the last line with text counts; if its last field is empty, earlier records are not
        // consulted.
        return mac.isEmpty() ? NoMAC : mac;
    }
    return NoMAC;
}

QString GetNextMAC()
{
    const QString last = GetLastMAC();
    const std::optional<TMACBytes> lastMAC = ParseMACText(last, 10);
    // An unreadable last record stops the counting with an error, since restarting from zero could
    // hand out numbers already used.
    if (!lastMAC) {
        ShowErrorBox(QStringLiteral("'%1' in %2 is not a MAC address").arg(last, MACLogFilePath()),
                     QStringLiteral("(TfrmMACManage.GetNextMAC)"));
        return QString();
    }
    const std::optional<TMACBytes> next = NextMAC(*lastMAC);
    if (!next) {
        ShowMessageBox(QStringLiteral("MAC已满!"), QString());
        // An empty result means that no number is available; the user has already been told why.
        return QString();
    }
    return MACDecimalText(*next);
}

std::unique_ptr<QFile> OpenMACLogForAppend()
{
    auto log = std::make_unique<QFile>(MACLogFilePath());
    // Append mode creates a log that does not exist yet and keeps the records of one that does.
    if (log->open(QIODevice::WriteOnly | QIODevice::Append))
        return log;
    ShowErrorBox(log->errorString(), QStringLiteral("(TfrmMACManage.AppendMACRecord)"));
    return nullptr;
}

bool AppendMACRecord(QFile& log, const QString& mac)
{
    // The time in one fixed form without commas, whatever the system's settings, so that the fields stay apart.
    const QString record = QLatin1Char('\n') + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                           + QStringLiteral(",计算机名:") + GetHostComputerName() + QStringLiteral("(IP:") + PCIPAddr
                           + QStringLiteral("),") + mac + QStringLiteral("\r\n");
    // The log was always written in the system's Chinese code page.
    const QByteArray bytes = TextToBusBytes(record);
    // A short write counts as a failure. The flush brings a write error to light here and makes
    // the record visible to GetLastMAC, which opens the file separately.
    if (log.write(bytes) == bytes.size() && log.flush())
        return true;
    ShowErrorBox(log.errorString(), QStringLiteral("(TfrmMACManage.AppendMACRecord)"));
    return false;
}
