#pragma once
// Files received from a screen that change together with the project rows that name them (or with no rows, as
// the stand-alone designer's files): rows and files are both from before the change or both from after it,
// wherever the program stops (a crash, a kill, a power cut).
//
// Each file is first written whole under its building name beside its place (".<name>.writing-<id>", hidden,
// zanWholeFile.h), held by the set until the journal has put it in place; once all stand, they are flushed to the
// disk, each once, before anything names them (no file waits for the disk while the next is written). The rows and
// the list of the pending moves (tblTouchScreenFileMoves: staged file -> place, or a place to empty) are committed
// in one transaction; only then are the files renamed into their places, and the list is emptied once they are
// there. A program stopped before the commit leaves the old rows and files (its staged files are removed at the
// next start); one stopped after it leaves the list, and the next start finishes the moves (FinishStagedFiles). A
// staged file that is gone was moved already, so the finish may itself be stopped and run again.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TWholeFileWriter;

class TStagedFiles {
public:
    TStagedFiles();
    // Staged files whose change was not committed are removed.
    ~TStagedFiles();
    TStagedFiles(const TStagedFiles&) = delete;
    TStagedFiles& operator=(const TStagedFiles&) = delete;

    // Writes the bytes under a staged name beside the file `name` of `folder` (a UserFile:: folder of the designer
    // or of the stand-alone designer), which they are to replace (an existing file of that name in another letter
    // case is the one replaced). False, with the reason in *error, when the name is not safe (a staged file's name
    // among them), the folder cannot be read (that other file could not be found) or the file cannot be written.
    bool Add(const QString& folder, const QString& name, const QByteArray& bytes, QString* error = nullptr);
    // The existing file `name` of `folder` (letter case ignored) goes with the change, unless a file added to the
    // set takes its place.
    void Remove(const QString& folder, const QString& name);

    // Flushes the staged files to the disk, then runs `writeRows` and records the moves in one transaction of the
    // project database; once that is committed, puts the files in place. False, with every staged file removed and
    // nothing changed, when a file cannot be flushed (other/06100 naming it and the reason in *error), or the rows or
    // the record fail; false too when the change was committed but its files could not all be put in place (a
    // message named them; they wait for the next start): Committed() tells the two apart. Called outside any
    // transaction, once.
    bool CommitWithRows(const std::function<bool()>& writeRows, QString* error = nullptr);
    // The same for files that no rows name.
    bool Commit(QString* error = nullptr);
    // Whether the change was committed (its rows and the record of its moves).
    bool Committed() const { return committed_; }

private:
    struct TMove {
        QString Staged;   // empty: Target is removed
        QString Target;   // both relative to the user's data folder
    };
    std::vector<TMove> moves_;
    std::vector<std::unique_ptr<TWholeFileWriter>> files_;
    bool committed_ = false;
};

// The folders whose files come from a screen (UserFile:: folders, each with the folders below it): the designer's,
// and the stand-alone designer's room files and pictures. The journal's finish sweeps them for staged files.
QStringList ScreenFileFolders();

// Whether the name is one of the staged files' own (a building name, or ".staged-" in any letter case as an earlier
// version named them): the finish removes such a file as a left-over, so no file a screen names may take it.
bool IsStagedFileName(const QString& name);
// Registers the journal with the sweep of files being built (zanWholeFile.h): a staged file it records stays.
void KeepRecordedStagedFiles();

// Puts in place the files of every committed change whose moves are not all done, in the order they were
// recorded, and removes staged files that no committed change names (left by a program stopped before its
// commit). A move that cannot be done is said once in a run, naming the file and what to do (other/00729), and
// stays recorded for the next start, unless a later move of the same place is done (it would put an older file
// over a newer one); the moves after it go on. The journal also carries the moves of a backup of the designer's
// data into a folder of the installer's choice (absolute paths: a staged copy beside the file or folder it
// replaces, or a staged copy to remove). True when nothing is left to do. Run at start-up and after every commit
// of staged files, never while another set is being staged.
bool FinishStagedFiles();

// Whether a move of one of these staged copies (paths as recorded), or the removal of one, is still recorded.
bool AreMovesRecorded(const QStringList& staged);
