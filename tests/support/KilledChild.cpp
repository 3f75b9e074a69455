#include "tests/support/KilledChild.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

namespace {

const char* const ArgumentVariable = "TAVIX_KILLED_CHILD_ARGUMENT";
const QByteArray ReadyLine = "child ready";

} // namespace

QString KilledChildArgument()
{
    return qEnvironmentVariable(ArgumentVariable);
}

void TellParentReady()
{
    std::fputs(ReadyLine.constData(), stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

bool RunChildUntilKilled(const QString& childTest, const QString& argument, int runMs, const QString& childTemporary)
{
    // Declared before the child, so that it is removed only once the child has ended.
    const QTemporaryDir ownTemporary;
    if (childTemporary.isEmpty() && !ownTemporary.isValid())
        return false;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ArgumentVariable), argument);
    environment.insert(QStringLiteral("TMPDIR"), childTemporary.isEmpty() ? ownTemporary.path() : childTemporary);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + childTest});
    QByteArray output;
    while (!output.contains(ReadyLine)) {
        if (!child.waitForReadyRead(10000))
            break;
        output += child.readAllStandardOutput();
    }
    if (!output.contains(ReadyLine)) {
        child.kill();
        child.waitForFinished();
        return false;
    }
    QThread::msleep(static_cast<unsigned long>(runMs));
    const bool wasRunning = child.state() == QProcess::Running;
    child.kill();   // SIGKILL: no handler, no clean close
    child.waitForFinished();
    return wasRunning && child.exitStatus() == QProcess::CrashExit;
}
