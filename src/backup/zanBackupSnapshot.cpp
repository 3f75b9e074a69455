#include "backup/zanBackupSnapshot.h"

#include "backup/zanBackupDatabase.h"
#include "backup/zanDownload.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The first bytes of a rollback journal that SQLite would play back; an empty journal, or one whose header was
// zeroed, has nothing left to undo.
const QByteArray JournalMagic = QByteArray::fromHex("d9d505f920a163d7");

bool IsHotJournal(const QString& path)
{
    QFile journal(path);
    return journal.open(QIODevice::ReadOnly) && journal.read(JournalMagic.size()) == JournalMagic;
}

// A journal of a change made to several databases at once ends with the name of the file that ties them together
// (its length, a checksum and the magic number close the journal). Playing such a journal back makes SQLite open
// that file, wherever the journal says it lies, and delete it: the restore never plays one back.
bool NamesOtherFile(const QString& path)
{
    QFile journal(path);
    return !journal.open(QIODevice::ReadOnly) || journal.size() < 16
           || (journal.seek(journal.size() - JournalMagic.size()) && journal.read(JournalMagic.size()) == JournalMagic);
}

// A byte copy that the restore may open for writing, whatever the chosen file's permissions.
bool CopyOf(const QString& from, const QString& to, QString* error)
{
    QFile source(from);
    if (!source.copy(to))
        return FailWithReason(error, QStringLiteral("%1: %2").arg(from, source.errorString()));
    return QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
           || FailWithReason(error, QStringLiteral("%1: cannot be made writable").arg(to));
}

// Plays back a journal beside the copy (the first read does) and takes a write-ahead log beside it in, and leaves
// the copy in rollback mode, so that a read-only connection reads it alike, journal, log or neither. Reading the
// schema's rows runs nothing of it.
bool SettleCopy(const QString& path, QString* error)
{
    TBackupConnection copy(path, QStringLiteral("backup-settle:") + path);
    if (!copy.Open(error))
        return false;
    QSqlQuery settle(copy.Database());
    if (!settle.exec(QStringLiteral("select count(*) from sqlite_master")))
        return FailWithReason(error, settle.lastError().text());
    if (!settle.exec(QStringLiteral("pragma journal_mode=delete")))
        return FailWithReason(error, settle.lastError().text());
    return (settle.next() && settle.value(0).toString() == QLatin1String("delete"))
           || FailWithReason(error, QStringLiteral("the write-ahead log cannot be taken in"));
}

} // namespace

TBackupSnapshot::TBackupSnapshot(const QString& chosen) : chosen_(chosen)
{
    if (!HasSQLiteHeader(chosen))
        return;
    const QString journal = chosen + QStringLiteral("-journal");
    const bool hotJournal = IsHotJournal(journal);
    if (hotJournal && NamesOtherFile(journal)) {
        refusal_ = GetLanguageText(QStringLiteral("other"), QStringLiteral("00479"))
                       .replace(QLatin1Char('%'), QDir::toNativeSeparators(journal));
        return;
    }
    const QString copy = folder_.filePath(QStringLiteral("backup.db"));
    const QString log = chosen + QStringLiteral("-wal");
    QString why = folder_.errorString();
    if (!folder_.isValid() || !CopyOf(chosen, copy, &why)
        || (hotJournal && !CopyOf(journal, copy + QStringLiteral("-journal"), &why))
        || (QFileInfo::exists(log) && !CopyOf(log, copy + QStringLiteral("-wal"), &why))) {
        refusal_ = GetLanguageText(QStringLiteral("other"), QStringLiteral("00396")).replace(QLatin1Char('%'), why);
        return;
    }
    TBackupConnection backup(copy, {}, TBackupAccess::ReadOnly);
    if (!SettleCopy(copy, &why) || !backup.Open(&why)) {
        refusal_ = GetLanguageText(QStringLiteral("other"), QStringLiteral("00394")).replace(QLatin1Char('%'), why);
        return;
    }
    refusal_ = BackupFileDamage(backup.Database());
    if (refusal_.isEmpty())
        path_ = copy;
}

QString TBackupSnapshot::NotSoundReason() const
{
    if (IsSound() || !refusal_.isEmpty())
        return refusal_;
    return QStringLiteral("%1 is not a backup database").arg(chosen_);
}
