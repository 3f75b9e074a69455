#pragma once
// Tests of folders and files the program may not read. Root reads, lists and removes whatever the file modes say,
// so such a test runs in a child, one of the test program's own disabled tests: when the tests run as root, as root
// without the rights that pass over file modes (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH), else as the user running
// them. The child works in a folder of its own, and the parent removes it whole afterwards.

#include <QString>
#include <QTemporaryDir>

// In the child: the folder it works in (its HOME and, below it, its temporary folder); empty in an ordinary run (the
// child test then does nothing).
QString UnprivilegedChildFolder();

// A folder for one child to work in; removed with what it holds, whatever modes the child left, when the object goes.
class TUnprivilegedFolder {
public:
    TUnprivilegedFolder();
    ~TUnprivilegedFolder();
    TUnprivilegedFolder(const TUnprivilegedFolder&) = delete;
    TUnprivilegedFolder& operator=(const TUnprivilegedFolder&) = delete;

    bool IsValid() const { return valid_; }
    QString Path() const { return dir_.path(); }
    // Copies a file of the parent's (the project database, say) into the folder for the child to use.
    bool Hand(const QString& file, const QString& name) const;

private:
    QTemporaryDir dir_;
    bool valid_ = false;
};

// Runs the disabled tests that `childTests` (a GoogleTest filter, "Suite.DISABLED_Name") names as the child in
// `folder` and waits until it ends. Its exit code (0 when its tests passed), its output in *output.
int RunUnprivilegedChild(const QString& childTests, const TUnprivilegedFolder& folder, QString* output);
