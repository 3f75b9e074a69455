#pragma once
// What a kind's backup must hold before the restore writes anything (zanDownload.h runs the check): the tables
// and columns it reads, the range of every number it sends, and the kind's own checks beyond them.

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <vector>

inline constexpr int BackupByteMax = 255;
inline constexpr int BackupWordMax = 65535;

// Whether a column may hold no value (NULL): only where the restore sends nothing from it, or where a sound
// backup of the kind leaves it empty.
enum class TBackupNull { Refused, Allowed };

// Refused where the restore sends the column's value for this device type, else allowed.
constexpr TBackupNull NullRefusedWhen(bool restoreSendsIt)
{
    return restoreSendsIt ? TBackupNull::Refused : TBackupNull::Allowed;
}

// A column and the range its numbers must lie in; a text column ignores the range and its null rule.
struct TBackupColumnRange {
    const char* Column;
    int Minimum;
    double Maximum;
    TBackupNull Null = TBackupNull::Refused;
    // The rows the restore sends this column from, as a condition on the table's own columns ("ChnsIndex=9");
    // empty for every row of the device. The range and the null rule hold for these rows only, so a column may
    // be listed twice: loosely for every row and strictly for the rows that are sent.
    QString SentRows = {};
};

struct TBackupTableRanges {
    const char* Table;
    std::vector<TBackupColumnRange> Ranges;
};

struct TRestoreChecks {
    std::vector<TBackupTableRanges> TextColumns; // read as texts: only their presence is checked
    std::vector<TBackupTableRanges> Ranges;      // numbers: present, in range and, unless allowed, not null
    // The table whose rows of the device `key` the restore cannot send, or an empty text; run after the ranges
    // held. May throw EZanError when a select fails (zanDownloadRows).
    std::function<QString(QSqlDatabase backup, const QString& key, quint16 deviceType)> OutOfRangeTable;
    // A refusal the kind words itself (rows its restore needs that the backup lacks, rows that contradict each
    // other), or an empty text; run last. May throw EZanError like OutOfRangeTable.
    std::function<QString(QSqlDatabase backup, const QString& key, quint16 deviceType)> OwnRefusal;
};
