#pragma once
// A test program runs some of its own disabled tests as a child process (one held to the file modes, one whose
// writes run out of room): the one way it starts the child and takes its output.

#include <QProcessEnvironment>
#include <QString>
#include <functional>

// Runs the disabled tests that `childTests` names (a GoogleTest filter) of this test program as a child with
// `environment`, calling `beforeExec` between fork and exec when it is given (only calls that are safe there), and
// waits until it ends: its exit code (0 when its tests passed; -1 when it could not start or did not end by
// itself), its output in *output.
int RunOwnTestsAsChild(const QString& childTests, const QProcessEnvironment& environment,
                       const std::function<void()>& beforeExec, QString* output);
