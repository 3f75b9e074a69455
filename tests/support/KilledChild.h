#pragma once
// A run that is killed in the middle of its work: the test program starts one of its own disabled tests as a
// child process, lets it work and kills it with SIGKILL, as a crash or a power cut would end the program. A killed
// child removes none of its temporary folders, so it makes them in a temporary folder of the parent's, which the
// parent removes once the child is gone.

#include <QString>
#include <QTemporaryDir>
#include <memory>

class QProcess;

// In the child: the value the parent handed over, empty in an ordinary run (the child test then does nothing).
QString KilledChildArgument();
// In the child: tells the parent that the work has begun.
void TellParentReady();

// The disabled test `childTest` ("Suite.DISABLED_Name") of this program run as a child with `argument`, started
// with the object and waited for until it is ready (at most 10 s); the parent works while it runs, and it is killed
// when the object goes away unless it ended before. Its temporary folder is `childTemporary` when one is given (a test that
// looks at what the child left there removes it itself), else one that goes with the object.
class TRunningChild {
public:
    TRunningChild(const QString& childTest, const QString& argument, const QString& childTemporary = {});
    ~TRunningChild();
    TRunningChild(const TRunningChild&) = delete;
    TRunningChild& operator=(const TRunningChild&) = delete;

    // Whether it got ready.
    bool IsReady() const { return ready_; }
    qint64 ProcessId() const;
    // Kills it (SIGKILL) and waits for its end: whether it was still running, and so was killed.
    bool Kill();
    // Waits until it ends by itself: whether its tests passed.
    bool WaitUntilEnded();

private:
    QTemporaryDir ownTemporary_;   // declared before the child: removed only once the child has ended
    std::unique_ptr<QProcess> child_;
    bool ready_ = false;
};

// Runs the child as above, lets it run `runMs` more once it is ready and kills it. False when it never got ready or
// had already ended when it was to be killed.
bool RunChildUntilKilled(const QString& childTest, const QString& argument, int runMs,
                         const QString& childTemporary = {});
