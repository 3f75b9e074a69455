#pragma once
// What a kind's backup must hold before the restore writes anything (zanDownload.h runs the check): the tables
// and columns it reads, the field every value it sends is written to, and the kind's own checks beyond them.

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <vector>

inline constexpr int BackupByteMax = 255;
inline constexpr int BackupWordMax = 65535;
// The remarks the devices keep: 20 bytes of the bus code page.
inline constexpr int BackupRemarkBytes = 20;

// Whether a column may hold no value (NULL): only where the restore sends nothing from it, or where a sound
// backup of the kind leaves it empty.
enum class TBackupNull { Refused, Allowed };

// Refused where the restore sends the column's value for this device type, else allowed.
constexpr TBackupNull NullRefusedWhen(bool restoreSendsIt)
{
    return restoreSendsIt ? TBackupNull::Refused : TBackupNull::Allowed;
}

// What the field a column is written to takes: a whole number from Minimum to Maximum (most fields: a byte or 16
// bits, or the kind's own limit such as its highest scene); a number with a fraction the restore rounds; a text
// of at most Maximum bytes in the bus code page (trimmed, as the writes send it); `Pieces` whole numbers from
// Minimum to Maximum joined by "-", as a text; or one of the two whole numbers Minimum and Maximum (a switch's
// off and on level).
enum class TBackupField { Whole, Decimal, Text, Joined, Either };

// A column and the field its values go to.
struct TBackupColumnRange {
    const char* Column;
    int Minimum;
    double Maximum;
    TBackupNull Null = TBackupNull::Refused;
    // The rows the restore sends this column from, as a condition on the table's own columns ("ChnsIndex=9");
    // empty for every row of the device. The field and the null rule hold for these rows only, so a column may
    // be listed twice: loosely for every row and strictly for the rows that are sent.
    QString SentRows = {};
    TBackupField Field = TBackupField::Whole;
    int Pieces = 0;   // for a Joined field
};

// A remark sent as a text of at most `bytes` bytes; an empty one is sent blank.
inline TBackupColumnRange BackupTextColumn(const char* column, int bytes = BackupRemarkBytes)
{
    return {column, 0, double(bytes), TBackupNull::Allowed, {}, TBackupField::Text};
}

// A number the restore rounds (tenths of a second, say).
inline TBackupColumnRange BackupDecimalColumn(const char* column, int minimum, double maximum, TBackupNull null)
{
    return {column, minimum, maximum, null, {}, TBackupField::Decimal};
}

// `pieces` whole numbers joined by "-" in one text, each sent as its own value.
inline TBackupColumnRange BackupJoinedColumn(const char* column, int pieces, int minimum, int maximum,
                                             TBackupNull null)
{
    return {column, minimum, double(maximum), null, {}, TBackupField::Joined, pieces};
}

// Either `off` or `on`, in the rows the restore sends the column from (`sentRows` as TBackupColumnRange's).
inline TBackupColumnRange BackupEitherColumn(const char* column, int off, int on, const QString& sentRows)
{
    return {column, off, double(on), TBackupNull::Refused, sentRows, TBackupField::Either};
}

struct TBackupTableRanges {
    const char* Table;
    std::vector<TBackupColumnRange> Ranges;
    // The columns that name a row in a refusal; empty: the table's own key in the file (its primary key or first
    // unique index, without DIndex).
    std::vector<const char*> RowKey = {};
};

// A place range: the places the model has for a key column, the numbers its backup and read steps use (a module's
// zones and channels, a panel's keys and functions, a sensor's blocks and objects).
inline TBackupColumnRange BackupPlaces(const char* column, int first, int last, const QString& rows = {})
{
    return {column, first, double(last), TBackupNull::Refused, rows};
}

// The columns of a table whose values together name one place on the device (a zone, a key of a page): each
// place takes one row of the device at most (zanRestoreRowPlaces.h), and lies among the places the model has.
struct TBackupRowPlaces {
    const char* Table;
    std::vector<const char*> Key;
    // The places of each key column (BackupPlaces): one range holding for every row, and, where the model has fewer
    // places on some rows (a panel's HVAC objects of one kind), stricter ones for those rows (`SentRows`). A row
    // naming a place outside them is refused as a value outside its field is, naming table, row and column.
    std::vector<TBackupColumnRange> Ranges = {};
};

struct TRestoreChecks {
    std::vector<TBackupTableRanges> TextColumns; // read as texts: only their presence is checked
    std::vector<TBackupTableRanges> Ranges;      // sent: present, fitting their fields and, unless allowed, not null
    std::vector<TBackupRowPlaces> Places;        // once each, checked after the fields held
    // The kind's checks of values no single field holds (a count of rows, a time made of three columns), run after
    // the fields held: the refusal (BackupValueOutside) or an empty text. May throw EZanError when a select fails
    // (zanDownloadRows).
    std::function<QString(QSqlDatabase backup, const QString& key, quint16 deviceType)> OutOfRange;
    // A refusal the kind words itself (rows its restore needs that the backup lacks, rows that contradict each
    // other), or an empty text; run last. May throw EZanError like OutOfRange.
    std::function<QString(QSqlDatabase backup, const QString& key, quint16 deviceType)> OwnRefusal;
};
