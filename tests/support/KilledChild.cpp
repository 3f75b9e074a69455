/*
 * Starts the test program again as a child that runs one disabled test, and ends it with SIGKILL
 * or lets it finish. The argument and the temporary folder reach the child through its
 * environment. The child reports back with one line on its standard output, and the constructor
 * blocks until that line arrives or no more output comes.
 */
#include "tests/support/KilledChild.h"

#include <QCoreApplication>
#include <QProcess>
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
    // Standard output to a pipe is buffered in blocks, so without the flush the line could stay in
    // the child while the parent waits.
    std::fflush(stdout);
}

TRunningChild::TRunningChild(const QString& childTest, const QString& argument,
                                     const QString& childTemporary)
    : child_(std::make_unique<QProcess>())
{
    if (childTemporary.isEmpty() && !ownTemporary_.isValid())
        return;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ArgumentVariable), argument);
    environment.insert(QStringLiteral("TMPDIR"), childTemporary.isEmpty() ? ownTemporary_.path() : childTemporary);
    child_->setProcessEnvironment(environment);
    // Keeps error output from landing in the middle of the ready line.
    child_->setProcessChannelMode(QProcess::SeparateChannels);
    child_->start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + childTest});
    // Output is collected across reads, so a ready line that arrives in two pieces is still found.
    QByteArray output;
    while (!output.contains(ReadyLine)) {
        if (!child_->waitForReadyRead(10000))
            break;
        output += child_->readAllStandardOutput();
    }
    // A child that ended at once after it got ready leaves its line behind it.
    output += child_->readAllStandardOutput();
    ready_ = output.contains(ReadyLine);
    if (!ready_)
        Kill();
}

TRunningChild::~TRunningChild()
{
    Kill();
}

qint64 TRunningChild::ProcessId() const
{
    return child_->processId();
}

bool TRunningChild::Kill()
{
    if (child_->state() == QProcess::NotRunning)
        return false;
    // Both conditions of the result are needed: a child that ends by itself between this check and
    // the kill has a normal exit status, and the answer is then false.
    const bool wasRunning = child_->state() == QProcess::Running;
    child_->kill();   // SIGKILL: no handler, no clean close
    child_->waitForFinished();
    return wasRunning && child_->exitStatus() == QProcess::CrashExit;
}

bool TRunningChild::WaitUntilEnded()
{
    child_->waitForFinished(-1);
    return child_->exitStatus() == QProcess::NormalExit && child_->exitCode() == 0;
}

bool RunChildUntilKilled(const QString& childTest, const QString& argument, int runMs, const QString& childTemporary)
{
    TRunningChild child(childTest, argument, childTemporary);
    if (!child.IsReady())
        return false;
    QThread::msleep(static_cast<unsigned long>(runMs));
    // The destructor calls Kill again, which finds the process not running and does nothing.
    return child.Kill();
}
