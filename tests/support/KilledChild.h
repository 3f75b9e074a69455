#pragma once
// A run that is killed in the middle of its work: the test program starts one of its own disabled tests as a
// child process, lets it work and kills it with SIGKILL, as a crash or a power cut would end the program. A killed
// child removes none of its temporary folders, so it makes them in a temporary folder of the parent's, which the
// parent removes once the child is gone.

#include <QString>

// In the child: the value the parent handed over, empty in an ordinary run (the child test then does nothing).
QString KilledChildArgument();
// In the child: tells the parent that the work has begun.
void TellParentReady();

// Runs the disabled test `childTest` ("Suite.DISABLED_Name") of this program as a child with `argument`, waits
// until it is ready (at most 10 s), lets it run `runMs` more and kills it. False when it never got ready or
// had already ended when it was to be killed. The child's temporary folder is `childTemporary` when one is given
// (a test that looks at what the child left there removes it itself), else one that goes with the child.
bool RunChildUntilKilled(const QString& childTest, const QString& argument, int runMs,
                         const QString& childTemporary = {});
