#pragma once
// One running program to a data folder. A start takes the lock of the folder's file tavix.lock (flock, which the system
// drops with the process however it ends) and holds it while the program runs; a second start on that folder finds it
// held, says so naming the folder and the program holding it, and opens nothing (the project, shared by two, would
// have its working tables emptied and filled by both). A lock file a killed program left is held by no one and is
// simply taken. The file stays when the program ends: were it removed, a start that had just opened it and one that
// made it anew could each hold a lock of a file of that name. It holds the holder's process id and host, for the
// message alone.

#include <QString>

inline const QString DataFolderLockFile = QStringLiteral("tavix.lock");

class TDataFolderLock {
public:
    TDataFolderLock() = default;
    ~TDataFolderLock() { Release(); }
    TDataFolderLock(const TDataFolderLock&) = delete;
    TDataFolderLock& operator=(const TDataFolderLock&) = delete;

    // Takes the lock of `folder`'s lock file (made when missing). False, holding nothing, with the refusal in
    // *refusal: other/06130 when another running program holds it (naming the folder, its process and host),
    // other/06131 when the lock file cannot be made or read (naming the folder, then the file and why: the system's
    // reason, or that a folder or another kind of file stands there). A file system that keeps no locks lets the
    // start go on without one.
    bool Take(const QString& folder, QString* refusal);
    void Release();
    bool IsHeld() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};
