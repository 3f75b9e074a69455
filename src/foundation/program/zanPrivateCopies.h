#pragma once
// Folders of the program's own for the copies it takes of a file (a restore's copy of the chosen backup). They all
// lie in one folder of the user's own in the temporary folder, `tavix-copies-<uid>`: made by this user, open to no
// one else, never a link. A run that is stopped (killed, crashed, the power cut) cannot remove its copy, so each
// copy's folder holds a lock file that its process keeps locked while the copy lives: the next start removes every
// copy whose lock nobody holds. A lock, not a process id, tells a live copy: it holds across process id
// namespaces (a second program in a container sharing the temporary folder) and when an id is used again. The start
// looks only into that one folder, whatever else the temporary folder holds.

#include <QString>

// A new folder of this process's own for copies; removed with what it holds when the object goes away (and the
// folder of copies with it when that is left empty).
class TPrivateCopyFolder {
public:
    TPrivateCopyFolder();
    ~TPrivateCopyFolder();
    TPrivateCopyFolder(const TPrivateCopyFolder&) = delete;
    TPrivateCopyFolder& operator=(const TPrivateCopyFolder&) = delete;

    bool IsValid() const { return lock_ >= 0; }
    // Why the folder could not be made; empty when it was.
    QString ErrorString() const { return error_; }
    QString FilePath(const QString& name) const { return path_ + QLatin1Char('/') + name; }
    QString Path() const { return path_; }

private:
    QString path_;
    QString error_;
    int lock_ = -1;   // the open lock file, locked while the copy lives
};

// The one folder in the temporary folder that holds this user's copies.
QString PrivateCopiesFolder();

// Removes the copies in that folder whose lock no process holds (and the folder itself when nothing is left in it).
// Run at start-up. Each copy's folder is opened itself, without following a link, and emptied through descriptors
// only: a link named like a copy is left as it stands, and nothing it names is looked into or removed.
void RemoveLeftoverPrivateCopies();
