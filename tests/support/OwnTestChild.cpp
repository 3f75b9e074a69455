/*
 * Starts the test program's own executable with a filter that selects disabled tests, blocks
 * without a time limit until it ends, and folds a failed start and a crash into -1.
 */
#include "tests/support/OwnTestChild.h"

#include <QCoreApplication>
#include <QProcess>

int RunOwnTestsAsChild(const QString& childTests, const QProcessEnvironment& environment,
                       const std::function<void()>& beforeExec, QString* output)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    // Merging puts error output into the same text, so readAll below returns both.
    child.setProcessChannelMode(QProcess::MergedChannels);
    if (beforeExec)
        child.setChildProcessModifier(beforeExec);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + childTests});
    if (!child.waitForStarted(-1)) {
        if (output)
            *output = QStringLiteral("the child could not start: %1").arg(child.errorString());
        return -1;
    }
    child.waitForFinished(-1);
    if (output)
        *output = QString::fromLocal8Bit(child.readAll());
    // After a crash the exit code means nothing, so the exit status is looked at first.
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}
