#pragma once
// Folders of the program's own in the temporary folder, for the copies it takes of a file (a restore's copy of the
// chosen backup). Each is named after the process that made it ("tavix-copy-<pid>-XXXXXX"): a run that is stopped
// (killed, crashed, the power cut) cannot remove its folder, so the next start removes every such folder whose
// process no longer runs, and leaves those of a program that is still running.

#include <QString>
#include <QTemporaryDir>

// A new folder of this process's own; removed with what it holds when the object goes away.
class TPrivateCopyFolder {
public:
    TPrivateCopyFolder();
    TPrivateCopyFolder(const TPrivateCopyFolder&) = delete;
    TPrivateCopyFolder& operator=(const TPrivateCopyFolder&) = delete;

    bool IsValid() const { return folder_.isValid(); }
    QString ErrorString() const { return folder_.errorString(); }
    QString FilePath(const QString& name) const { return folder_.filePath(name); }
    QString Path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

// Removes the folders of this kind in the temporary folder that belong to no running process (only the user's
// own folders; a link of that name is removed as a link). Run at start-up.
void RemoveLeftoverPrivateCopies();
