#include "backup/zanBackupSnapshot.h"

#include "backup/zanBackupDatabase.h"
#include "backup/zanDownload.h"
#include "backup/zanRefusalText.h"
#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanPathState.h"
#include "foundation/program/zanFileBounds.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The first bytes of a rollback journal that SQLite would play back; an empty journal, or one whose header was
// zeroed, has nothing left to undo.
const QByteArray JournalMagic = QByteArray::fromHex("d9d505f920a163d7");

// The copies of the snapshots that are sound and still there.
QSet<QString>& CheckedCopies()
{
    static QSet<QString> copies;
    return copies;
}

// A journal of a change made to several databases at once ends with the name of the file that ties them together
// (its length, a checksum and the magic number close the journal). Playing such a journal back makes SQLite open
// that file, wherever the journal says it lies, and delete it: the restore never plays one back.
bool NamesOtherFile(QFile& journal)
{
    return journal.size() < 16
           || (journal.seek(journal.size() - JournalMagic.size()) && journal.read(JournalMagic.size()) == JournalMagic);
}

// A byte copy of the opened file that the restore may open for writing, whatever the chosen file's permissions. It
// goes with the process: it needs not be on the disk before it is read.
bool CopyOf(QFile& from, const QString& to, QString* error)
{
    return CopyOpenedFile(from, to, error, {.ReplaceExisting = false, .Synced = false})
           && (QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
               || FailWithReason(error, QStringLiteral("%1: cannot be made writable").arg(to)));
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
    // A missing file is for the caller to name; anything else that stands there is opened only when it is a
    // regular file, and so are the journal and the log beside it. A place whose state cannot be told is refused
    // by name: a journal or log taken for missing would leave out what it holds.
    const QString journalPath = chosen + QStringLiteral("-journal");
    const QString logPath = chosen + QStringLiteral("-wal");
    TPathState states[3] = {};   // the chosen file's, the journal's and the log's
    const QString paths[3] = {chosen, journalPath, logPath};
    for (int i = 0; i < 3; ++i)
        if (QString untold; (states[i] = WhatStandsAt(paths[i], &untold)) == TPathState::Untold) {
            refusal_ = ChosenBackupRefusal(untold);
            return;
        }
    if (states[0] == TPathState::Absent)
        return;
    QFile file;
    if (QString refusal = OpenChosenFile(chosen, file, FileBound::Backup); !refusal.isEmpty()) {
        refusal_ = ChosenBackupRefusal(refusal);
        return;
    }
    const QByteArray header = file.read(SQLiteHeaderSize);
    if (!IsSQLiteHeader(header))
        return;
    // A file in write-ahead mode (its read and write versions 2) is read through a log even when none lies beside it.
    const bool walMode = header.at(18) == 2 || header.at(19) == 2;
    QFile journal;
    bool hotJournal = false;
    if (states[1] == TPathState::Present) {
        if (QString refusal = OpenChosenFile(journalPath, journal, FileBound::Backup); !refusal.isEmpty()) {
            refusal_ = ChosenBackupRefusal(refusal);
            return;
        }
        hotJournal = journal.read(JournalMagic.size()) == JournalMagic;
    }
    if (hotJournal && NamesOtherFile(journal)) {
        refusal_ = GetLanguageText(QStringLiteral("other"), QStringLiteral("00479"))
                       .replace(QLatin1Char('%'), QDir::toNativeSeparators(journalPath));
        return;
    }
    QFile log;
    const bool hasLog = states[2] == TPathState::Present;
    if (hasLog) {
        if (QString refusal = OpenChosenFile(logPath, log, FileBound::Backup); !refusal.isEmpty()) {
            refusal_ = ChosenBackupRefusal(refusal);
            return;
        }
    }
    const QString copy = folder_.FilePath(QStringLiteral("backup.db"));
    QString why = folder_.ErrorString();
    // The folder or the copy that fails says itself what could not be made, read or written, and why (a full disk,
    // say): not the chosen file's fault.
    if (!folder_.IsValid() || !CopyOf(file, copy, &why)
        || (hotJournal && !CopyOf(journal, copy + QStringLiteral("-journal"), &why))
        || (hasLog && !CopyOf(log, copy + QStringLiteral("-wal"), &why))) {
        refusal_ = ChosenBackupRefusal(why);
        return;
    }
    // Each connection reads the whole schema again (in time that grows faster than the schema), so a copy that has
    // nothing to settle is not opened to settle it.
    TBackupConnection backup(copy, {}, TBackupAccess::ReadOnly);
    if (((hotJournal || hasLog || walMode) && !SettleCopy(copy, &why)) || !backup.Open(&why)) {
        refusal_ = GetLanguageText(QStringLiteral("other"), QStringLiteral("00394")).replace(QLatin1Char('%'), why);
        return;
    }
    refusal_ = BackupFileDamage(backup.Database());
    if (!refusal_.isEmpty())
        return;
    path_ = copy;
    CheckedCopies().insert(path_);
}

TBackupSnapshot::~TBackupSnapshot()
{
    CheckedCopies().remove(path_);
}

QString TBackupSnapshot::NotSoundReason() const
{
    if (IsSound() || !refusal_.isEmpty())
        return refusal_;
    return QStringLiteral("%1 is not a backup database").arg(chosen_);
}

bool IsCheckedBackupCopy(const QString& path)
{
    return !path.isEmpty() && CheckedCopies().contains(path);
}
