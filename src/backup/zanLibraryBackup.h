#pragma once
// Backups of the PC's own data (no device): what a part of the program keeps in the project's tables (and, for some,
// in folders of the user's data), shown on a library page of the backup and restore windows. The part that owns the
// data registers what backing it up takes for its page (RegisterBackupHandler, as the families do for their device
// kinds): the name its backups record, its tables and the folders that go with them; the backup layer itself names
// none. A backup is a copy of the template holding every row of the handler's tables and one BackupKind row naming
// the kind; it is built beside its target and put in place only when complete. A restore takes only a sound backup
// of its own kind and replaces the tables in one transaction, so a failure leaves them as they were. Values travel
// bound, never in statement text.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TBackupSnapshot;

// The library pages of the backup and restore windows, in their order after the device page.
enum class TLibraryPage { CodeLibrary = 1, LampLibrary = 2, ScreenData = 3 };
// Every page, in order, for what walks over them (a new page is listed here too).
inline constexpr TLibraryPage LibraryPages[] = {TLibraryPage::CodeLibrary, TLibraryPage::LampLibrary,
                                                TLibraryPage::ScreenData};

// A folder of the user's data (zanProgramDir's UserFile) that a backup carries beside its database, under its name.
struct TLibraryBackupFolder {
    QString UserFolder;
    QString NameInBackup;
};

// How a restore puts its copies of a handler's folders in place, and a backup its database and folders: through a
// journal that the program's next start (and the next backup) finishes, so that a restore stopped at any point (a
// crash, a kill, a power cut) leaves the folders and the tables both as they were or both restored, and a backup
// the earlier backup or the new one, whole. A restore's paths are relative to the user's data folder, a backup's
// are absolute.
struct TLibraryFolderJournal {
    // Where the copy that is to replace the file or folder is staged: beside it, under a name the journal knows for
    // its own (the next start removes a staged copy that no committed restore recorded).
    std::function<QString(const QString& folder)> StagedFolderFor;
    // Records, inside the caller's transaction, that the staged copy takes the place of the file or folder.
    std::function<bool(const QString& staged, const QString& folder)> RecordMove;
    // Records on its own, before a backup stages a copy (absolute), that the copy is to be removed unless its move is
    // recorded (RecordMove) first.
    std::function<bool(const QString& staged)> RecordStaging;
    // Run once the transaction committed (and at every start): moves each recorded copy into its folder's place and
    // removes the folder it replaces.
    std::function<bool()> Finish;
};

struct TLibraryBackupHandler {
    // What its backups record in BackupKind; a restore takes only a file that records it. Files written before
    // must keep restoring, so a kind's name never changes.
    QString KindName;
    // The project tables in the order they are copied (parents before the rows that name them).
    QStringList Tables;
    // The same tables in the order a restore empties them; empty: the copy order.
    QStringList DeleteOrder;
    // Folders carried beside the tables. With any, a backup is a folder <dir>/<name>/ holding <name>.db and a copy
    // of each folder (RunLibraryFolderBackup, zanLibraryFolders.h); without, the database file alone.
    std::vector<TLibraryBackupFolder> Folders;
    // With Folders: the journal through which a restore puts its copies of them in place.
    TLibraryFolderJournal FolderJournal;
    // Run when the restore window closes after a restore of the page: the open windows that show the data read it
    // again. Empty: nothing.
    std::function<void()> RefreshAfterRestore;
};

// The handler of the page; a later registration replaces the earlier one.
void RegisterBackupHandler(TLibraryPage page, const TLibraryBackupHandler& handler);
// The handler of the page; nullptr when nothing registered one.
const TLibraryBackupHandler* BackupHandlerOf(TLibraryPage page);
// The page's project tables in the order they are copied; empty without a handler.
const QStringList& LibraryTablesOf(TLibraryPage page);

// Called after each table, for the window's progress.
using TLibraryStep = std::function<void()>;

// Every row of each table of `from` inserted into the same table of `to`, with the columns of `to`'s table
// (all of them must exist in `from`). False at the first failed select or insert, with the reason in *error.
// The caller owns the transaction.
bool CopyWholeTables(QSqlDatabase from, QSqlDatabase to, const QStringList& tables, const TLibraryStep& step = {},
                     QString* error = nullptr);

// Fills the open backup database (a copy of the template) with the page's backup in one transaction; false with the
// reason, naming `target` (the backup it becomes) where it could not be written, in *error.
bool FillLibraryBackup(TLibraryPage page, QSqlDatabase backup, const QString& target, const TLibraryStep& step = {},
                       QString* error = nullptr);

// Backs the page's tables up into the file `path` (an existing file is replaced only when the new backup is
// complete). False when anything failed (or no handler is registered): the target is then as it was.
bool RunLibraryBackup(TLibraryPage page, const QString& path, const TLibraryStep& step = {},
                      QString* error = nullptr);

// True when the file is a sound backup of the page's kind: an SQLite database readable as a whole and holding no
// code of its own, its one BackupKind row naming the kind, every column of the kind's project tables present. The
// reason in *error otherwise. The file is only read, through a copy of its own (zanBackupSnapshot.h).
bool IsLibraryBackupFile(TLibraryPage page, const QString& path, QString* error = nullptr);
// The same for the restore's copy of a backup.
bool IsLibraryBackupFile(TLibraryPage page, const TBackupSnapshot& backup, QString* error = nullptr);

enum class TLibraryRestoreResult { Succeeded, Failed, NotThisKind };

// Replaces the page's project tables by the backup's rows, read from a copy of the file of the restore's own, the
// one its check read. A file that is no sound backup of this kind (another library's, a device backup, a damaged
// file, one holding code of its own or lacking a table or column) is NotThisKind and nothing is deleted.
// `beforeCommit` runs inside the transaction after the copies; its false rolls everything back.
TLibraryRestoreResult RunLibraryRestore(TLibraryPage page, const QString& path, const TLibraryStep& step = {},
                                        const std::function<bool()>& beforeCommit = {}, QString* error = nullptr);
// The same from the restore's copy of a backup.
TLibraryRestoreResult RunLibraryRestore(TLibraryPage page, const TBackupSnapshot& backup, const TLibraryStep& step,
                                        const std::function<bool()>& beforeCommit, QString* error);
