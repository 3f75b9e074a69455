#pragma once
// Tests of writes that run out of room. The test program runs one of its own disabled tests as a child in one of two
// ways, each a full disk as the program meets it:
// - a file system of its own: in a mount namespace of the child's own, a small file system in memory (tmpfs) is
//   mounted on a folder the parent hands over, and the child fills it (TFullDisk), so that a write there fails with
//   "No space left on device". As root the namespace is a plain one; otherwise one inside a user namespace. The
//   mount goes with the child; the parent sees the folder empty throughout.
// - a size bound: no file of the child's may grow past a few bytes while a TFullDisk lives (RLIMIT_FSIZE), so that a
//   write past them fails with "File too large": a writer that fails after N bytes, wherever it writes.
// The child works in the folder (its HOME and temporary folder are in it); the parent removes it afterwards.

#include <QString>

enum class TFullDiskWay { FileSystem, SizeBound };

// In the child: the folder whose writes fail while a TFullDisk lives; empty in an ordinary run (the child test then
// does nothing).
QString FullDiskFolder();

// In the child, while it lives: every write into FullDiskFolder() fails for want of room.
class TFullDisk {
public:
    TFullDisk();
    ~TFullDisk();
    TFullDisk(const TFullDisk&) = delete;
    TFullDisk& operator=(const TFullDisk&) = delete;

    bool IsFull() const { return full_; }
    // The system's text for the failure a write meets ("No space left on device", "File too large").
    static QString Reason();

private:
    bool full_ = false;
};

// Whether a child can have a file system of its own here (a mount namespace can be made).
bool CanMountOwnFileSystem();

// Runs the disabled tests that `childTests` (a GoogleTest filter) names as a child the given way, working in
// `folder` (made by the caller, empty), and waits until it ends: its exit code (0 when its tests passed), its output
// in *output.
int RunFullDiskChild(const QString& childTests, TFullDiskWay way, const QString& folder, QString* output);
