#pragma once
// Files the program writes whole or not at all: a save, a copy, a download, a backup, a template. The bytes go into a
// file being built beside the target (one without a name while it is written where the file system allows, so that a
// killed program leaves nothing), which takes the target's name by one rename once every byte is written and on the
// disk. A write that fails (a full disk, a folder the program may not write in) removes it, and what stood at the
// target stays as it was: a file is replaced only once its replacement stands whole. What stands at the target is
// replaced as it stands, a link as a link: nothing it names is written (but for the program's own settings files,
// whose link stays, TWholeFileOptions::ThroughLink). A failure is told by other/06100, which names the file and the
// reason ("No space left on device", "Permission denied"). A target that is a file the program has in use (its open
// project, the backup template: zanFilesInUse.h), through a link or spelt otherwise too, is refused by other/06120
// before anything is written, and again before the file takes its place.
//
// A file being built has one name wherever it is built, hidden beside its target: ".<name>.writing-<id>" (a
// database SQLite fills by name, a backup, a template, a staged file waiting for its journal all take it, and what
// SQLite keeps beside such a file takes it with its own ending). Its writer holds it locked (flock) from its first
// byte until the rename has put it in place or it is removed, so the one sweep (RemoveAbandonedBuildingFiles, run
// before a write of that target takes a name) removes only what a killed program left: never a file another live
// writer, in this process or another, still builds, nor one a journal has taken over (KeepBuildingFilesWhere).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <sys/types.h>

struct TWholeFileOptions {
    // Whether a file standing at the target is replaced; when not, the write fails should one stand there when the
    // new file is to take its name.
    bool ReplaceExisting = true;
    // On the disk before it takes its name; a private copy that goes with the process, or a folder's copy that is
    // flushed at its end (SyncWrittenFiles), need not be.
    bool Synced = true;
    // A link at the target stays a link, the file it names being replaced (beside it): for the program's own
    // settings files, which an installer may keep elsewhere. Only a link naming a regular file of the user's own is
    // followed; any other is replaced as it stands.
    bool ThroughLink = false;
    // The program's own file in use (the backup template, zanFilesInUse.h) rebuilt in its place: not refused as one.
    // Every other write refuses a target the program has in use before it writes a byte.
    bool OwnFileInUse = false;
};

class TWholeFileWriter {
public:
    explicit TWholeFileWriter(QString target, TWholeFileOptions options = {});
    // Removes the file being built unless it took the target's name or was handed over.
    ~TWholeFileWriter();
    TWholeFileWriter(const TWholeFileWriter&) = delete;
    TWholeFileWriter& operator=(const TWholeFileWriter&) = delete;

    // Appends the bytes (the file is made at the first write). False once a write failed.
    bool Write(const char* data, qint64 size);
    bool Write(const QByteArray& bytes) { return Write(bytes.constData(), bytes.size()); }
    // The name of the file being built, made and held by this writer, for work that fills it by name (SQLite) before
    // Commit; empty when it cannot be made (Error() says why).
    QString BuildingPath();
    // The file synced (unless the options say otherwise) under its building name, for a journal that puts it in
    // place later, or for a Commit that then only puts it in place; false when it cannot be (Error()). Work that fills
    // it by name does so before.
    bool Stage();
    // The journal has taken the staged file over: this writer leaves it under its name (its lock goes with it).
    void HandOver() { handedOver_ = true; }
    // Puts the file in the target's place; false when it cannot (nothing then changed at the target).
    bool Commit();
    // Why the write failed (other/06100, naming the target); empty while none did.
    const QString& Error() const { return error_; }
    const QString& Target() const { return target_; }
    // The file the bytes replace: the target, or the file a followed link names.
    const QString& Place() const { return place_; }

private:
    bool Open();
    // Whether the target is a file the program has in use (zanFilesInUse.h): the refusal is then the error.
    bool RefusesFileInUse();
    bool Fail(int error);
    bool Name(bool mayTakePlace);
    void Close();

    QString target_;
    QString place_;
    TWholeFileOptions options_;
    int descriptor_ = -1;
    QString named_;        // the building file's name, once it has one
    bool committed_ = false;
    bool staged_ = false;   // synced under its building name, and nothing written since
    bool handedOver_ = false;
    QString error_;
};

// The bytes written whole into `target` as above; false with other/06100 in *error.
bool WriteWholeFile(const QString& target, const QByteArray& bytes, QString* error = nullptr,
                    TWholeFileOptions options = {});

// Whether a file can be written whole at `target` now: its building file is made beside it and removed again. Work
// that makes its bytes over a long time (a backup asked of a device) learns so, before it starts, that the folder
// cannot be written; false with other/06100 in *error. A disk that fills meanwhile still fails the write itself.
bool CanWriteWholeFile(const QString& target, QString* error = nullptr);

// A new name for a file or folder being built beside `place` (".<name>.writing-<id>"), for work that makes it there
// itself: a folder's staged copy, held meanwhile by a TBuildingFolderHold.
QString BuildingNameBeside(const QString& place);

// Holds a folder being built (named by BuildingNameBeside, made by the caller) while it lives, as a writer holds its
// file: the sweep leaves it.
class TBuildingFolderHold {
public:
    explicit TBuildingFolderHold(const QString& folder);
    ~TBuildingFolderHold();
    TBuildingFolderHold(const TBuildingFolderHold&) = delete;
    TBuildingFolderHold& operator=(const TBuildingFolderHold&) = delete;
    // False when the folder could not be held (it is not there, or a sweep took it first).
    bool IsHeld() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

// Whether a writer of this process holds the file of that identity: the file it builds, also once a journal has put
// it in place.
bool IsHeldByAWriterHere(dev_t device, ino_t inode);

// Whether `name` is one of a file being built (".<name>.writing-<id>", or what SQLite keeps beside one).
bool IsBuildingFileName(const QString& name);
// The one sweep: removes the files being built for `target` (and what SQLite kept beside them) that no live writer
// holds and no journal keeps, left by a killed program. A link, a file the program may not read and another
// target's file stay.
void RemoveAbandonedBuildingFiles(const QString& target);
// The same for one entry a walk over a folder found (a building file or folder, IsBuildingFileName): removed when
// abandoned; whether it went.
bool RemoveIfAbandonedBuildingFile(const QString& path);
// A journal that puts staged files in place later keeps those it records: the sweep leaves a file (absolute path)
// for which `keeps` says true (also when it cannot tell). Registered once under the journal's name.
void KeepBuildingFilesWhere(const QString& journal, std::function<bool(const QString& path)> keeps);
// The name of the file or folder a building file's name is made for (".Hall.ini.writing-x" -> "Hall.ini"); empty for
// another name.
QString PlaceNameOfBuildingFile(const QString& name);

// Flushes to the disk the files and folders a folder's copy wrote without a sync each, once all of them stand whole
// under their names: no write waits for the disk while the copy goes on, and the first flush carries what the file
// system keeps of them all (the rest find little left to do). False with other/06100, naming the first file that
// could not be flushed, in *error. (A flush of the whole file system, syncfs, would wait for every other program's
// writes on it too: 29 ms to 2.6 s for 200 files on a busy machine, against some 22 ms so.)
bool SyncWrittenFiles(const QStringList& paths, QString* error = nullptr);

// other/06100: the file cannot be written, and why (the system's text for `error`, or a database's own words).
QString CannotWriteFile(const QString& path, int error);
QString CannotWriteFile(const QString& path, const QString& why);
