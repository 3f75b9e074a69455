#pragma once
// Real backups of every kind spoilt one cell, key or row at a time and restored into a blank device of their type
// (fake clock, the simulator in this process): what the restore sent, kept and said.

#include "tests/endtoend/backup/EveryKindTestSupport.h"
#include "backup/zanBackupHandlers.h"
#include "backup/zanRestoreChecks.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <map>
#include <optional>

namespace spoilt_backup {

using namespace every_kind;
using TMemory = std::map<QByteArray, QByteArray>;

constexpr quint8 Configured = 120;
constexpr quint8 Blank = 121;

// An INI key's text with one value of its list (or, for piece -1, the whole text) replaced.
inline QString WithIniPiece(const QString& text, int piece, const QString& value)
{
    if (piece < 0)
        return value;
    QStringList pieces = text.split(QLatin1Char(','));
    pieces[piece] = value;
    return pieces.join(QLatin1Char(','));
}

// A copy of `from` at `path`, replacing what was there, that the test may change.
inline QString WritableCopy(const QString& from, const QString& path)
{
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(from, path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// What a restore of a spoilt file did to the blank device.
struct TOutcome {
    bool Restored = false;
    QString Why;
    int Writes = 0;   // frames that could change the device
    std::vector<QByteArray> Frames;
    TMemory Memory;
};

// A backup database opened on a connection of its own.
class TBackupFile {
public:
    explicit TBackupFile(const QString& path) : connection_(path, QUuid::createUuid().toString())
    {
        open_ = connection_.Open();
    }

    bool IsOpen() const { return open_; }
    QSqlDatabase Database() const { return connection_.Database(); }

    // The rows of a select, each value as a variant; an empty list when it fails (the failure recorded).
    std::vector<QSqlRecord> Rows(const QString& sql, const QVariantList& values = {}) const
    {
        QSqlQuery query(Database());
        query.prepare(sql);
        for (const QVariant& value : values)
            query.addBindValue(value);
        std::vector<QSqlRecord> rows;
        if (!query.exec()) {
            ADD_FAILURE() << sql.toStdString() << ": " << query.lastError().text().toStdString();
            return rows;
        }
        while (query.next())
            rows.push_back(query.record());
        return rows;
    }
    bool Run(const QString& sql, const QVariantList& values = {}) const
    {
        QSqlQuery query(Database());
        query.prepare(sql);
        for (const QVariant& value : values)
            query.addBindValue(value);
        const bool done = query.exec();
        EXPECT_TRUE(done) << sql.toStdString() << ": " << query.lastError().text().toStdString();
        return done;
    }
    QStringList Columns(const QString& table) const
    {
        QStringList columns;
        for (const QSqlRecord& row : Rows(QStringLiteral("select name from pragma_table_info(?)"), {table}))
            columns << row.value(0).toString();
        return columns;
    }
    // The columns that tell the table's rows of one device apart: its primary key or first unique index without
    // DIndex (none for the device row).
    QStringList RowKey(const QString& table) const
    {
        QStringList key;
        for (const QSqlRecord& row :
             Rows(QStringLiteral("select name from pragma_table_info(?) where pk>0 order by pk"), {table}))
            key << row.value(0).toString();
        if (key.size() <= 1)
            for (const QSqlRecord& index :
                 Rows(QStringLiteral("select name from pragma_index_list(?) where \"unique\"=1"), {table})) {
                key.clear();
                for (const QSqlRecord& row :
                     Rows(QStringLiteral("select name from pragma_index_info(?) order by seqno"), {index.value(0)}))
                    key << row.value(0).toString();
                break;
            }
        key.removeIf([](const QString& column) {
            return column.compare(QLatin1String("DIndex"), Qt::CaseInsensitive) == 0;
        });
        return key;
    }

private:
    TBackupConnection connection_;
    bool open_ = false;
};

// Runs `change` (with `values` bound) on the table of the backup at `path`, first as it is and, when its keys refuse
// it or it changes no row, on the table rebuilt without them (as a file made by hand may be).
inline void ChangeTableLoosely(const QString& path, const QString& table, const QString& change,
                               const QVariantList& values)
{
    TBackupFile file(path);
    {
        QSqlQuery query(file.Database());
        query.prepare(change);
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (query.exec() && query.numRowsAffected() > 0)
            return;
    }
    file.Run(QStringLiteral("create table LooseCopy as select * from %1").arg(table));
    file.Run(QStringLiteral("drop table %1").arg(table));
    file.Run(QStringLiteral("alter table LooseCopy rename to %1").arg(table));
    file.Run(change, values);
}

// One cell of the backup: the table, the device row's rowid and its key values, and the column.
struct TCell {
    QString Table;
    qint64 RowID = 0;
    std::map<QString, QVariant> Key;
    QString Column;
};

class TSpoiltBackupTest : public TEveryKindTest {
protected:
    void SetUp() override
    {
        TEveryKindTest::SetUp();
        AddConfiguredAndBlank(Configured, Blank);
        ASSERT_FALSE(HasFailure());
        good = Path(Kind().File == TFile::Database ? "good.db" : "good.ini");
        ASSERT_TRUE(BackUp(Configured, good)) << TestMessages().Messages.join('\n').toStdString();
        blankMemory = Device(Blank).Memory;
        const TOutcome sound = RestoreIntoBlank(good);
        ASSERT_TRUE(sound.Restored) << sound.Why.toStdString();
        baseline = sound.Memory;
    }

    // Restores the file into the blank device as it was before any restore.
    TOutcome RestoreIntoBlank(const QString& path)
    {
        TSimDevice& blank = Device(Blank);
        blank.Memory = blankMemory;
        blank.RequestCounts.clear();
        loop.Frames.clear();
        TestMessages().Clear();
        TOutcome outcome;
        outcome.Restored = Restore(Blank, path, outcome.Why);
        for (const QByteArray& frame : loop.Frames)
            if (IsWrite(TFrameView(frame.mid(2))))
                ++outcome.Writes;
        outcome.Frames = loop.Frames;
        outcome.Memory = blank.Memory;
        return outcome;
    }

    // The memory restore asks the device's ranges before it checks the file and always ends its transfer; a
    // refused file ends one that was never opened (number 0). Neither changes the device.
    bool IsWrite(const TFrameView& frame) const
    {
        if (Kind().File != TFile::Memory)
            return true;
        const QByteArray payload = PayloadOf(frame);
        const bool rangeRead = frame.OperationCode() == 0xFA6F;
        const bool endOfNone = frame.OperationCode() == 0xFA71 && payload == QByteArray::fromHex("020000");
        return !rangeRead && !endOfNone;
    }

    // A copy of the good file to spoil.
    QString Copy(const char* name) { return WritableCopy(good, Path(name)); }

    // ---- database kinds ------------------------------------------------------------------------------------

    QString DeviceKey(const TBackupFile& file) const
    {
        const auto rows = file.Rows(QStringLiteral("select DIndex from tmpDevice limit 1"));
        return rows.empty() ? QString() : rows.front().value(0).toString();
    }

    // The checks the kind declares.
    TRestoreChecks DeclaredChecks()
    {
        const TBackupHandler* handler = BackupHandlerOf(DeviceOf(Blank).DeviceArea);
        EXPECT_TRUE(handler && handler->RestoreChecks);
        return handler && handler->RestoreChecks ? handler->RestoreChecks(DeviceOf(Blank).Capacity, Kind().Type)
                                                 : TRestoreChecks{};
    }

    // The first row of the device the restore sends the field from, ordered as given, and not one `besides`
    // picks; nothing when there is none.
    std::optional<TCell> SentCell(const TBackupFile& file, const QString& table, const TBackupColumnRange& field,
                                  const QString& order = QStringLiteral("rowid"), const QStringList& besides = {})
    {
        const QStringList key = file.RowKey(table);
        QString sent = field.SentRows.isEmpty() ? QStringLiteral("1") : field.SentRows;
        for (const QString& other : besides)
            sent += QStringLiteral(") and not (") + other;
        const QString columns = key.isEmpty() ? QString() : QLatin1Char(',') + key.join(QLatin1Char(','));
        const auto rows =
            file.Rows(QStringLiteral("select rowid%1 from %2 where DIndex=? and (%3) order by %4 limit 1")
                          .arg(columns, table, sent, order),
                      {DeviceKey(file)});
        if (rows.empty())
            return std::nullopt;
        TCell cell{table, rows.front().value(0).toLongLong(), {}, QLatin1String(field.Column)};
        for (int i = 0; i < key.size(); ++i)
            cell.Key[key[i]] = rows.front().value(i + 1);
        return cell;
    }

    // A copy of the good file without the cell's row.
    QString WithoutRow(const TCell& cell)
    {
        const QString path = Copy("spoilt.db");
        TBackupFile(path).Run(QStringLiteral("delete from %1 where rowid=?").arg(cell.Table), {cell.RowID});
        return path;
    }

    // A copy of the good file with the cell set to the value; nothing when the table's key refuses it (another
    // row holds that key already).
    std::optional<QString> Planted(const TCell& cell, const QVariant& value)
    {
        const QString path = Copy("spoilt.db");
        TBackupFile file(path);
        QSqlQuery query(file.Database());
        query.prepare(QStringLiteral("update %1 set %2=? where rowid=?").arg(cell.Table, cell.Column));
        query.addBindValue(value);
        query.addBindValue(cell.RowID);
        if (!query.exec())
            return std::nullopt;
        return path;
    }

    // A copy of the good file whose table lost its key and column rules (as a hand-made file may) with `change`
    // run on it: TABLE the cell's table, COLUMN its column, ROW the condition naming its row; a ? is `value`.
    QString Loose(const TCell& cell, const QString& change, const QVariant& value = {})
    {
        const QString path = Copy("spoilt.db");
        TBackupFile file(path);
        file.Run(QStringLiteral("create table LooseCopy as select * from %1").arg(cell.Table));
        file.Run(QStringLiteral("drop table %1").arg(cell.Table));
        file.Run(QStringLiteral("alter table LooseCopy rename to %1").arg(cell.Table));
        QString where = QStringLiteral("DIndex=?");
        QVariantList values{DeviceKey(file)};
        for (const auto& [column, key] : cell.Key) {
            where += QStringLiteral(" and %1=?").arg(column);
            values << key;
        }
        if (change.contains(QLatin1Char('?')))
            values.prepend(value);
        file.Run(QString(change)
                     .replace(QLatin1String("TABLE"), cell.Table)
                     .replace(QLatin1String("COLUMN"), cell.Column)
                     .replace(QLatin1String("ROW"), where),
                 values);
        return path;
    }

    // The first row of a table the restore sends, by the condition.
    TCell SentRow(const char* table, const char* column, const QString& sent)
    {
        const std::optional<TCell> cell =
            SentCell(TBackupFile(good), QLatin1String(table), {column, 0, 0, TBackupNull::Refused, sent});
        return cell.value_or(TCell{});
    }

    // ---- INI kinds -----------------------------------------------------------------------------------------

    QString IniCopyWith(const QString& section, const QString& key, const QString& value)
    {
        return CopyWithKeyChanged(good, Path("spoilt.ini"), section, key, value);
    }

    QString good;
    TMemory blankMemory;
    TMemory baseline;
};

} // namespace spoilt_backup
