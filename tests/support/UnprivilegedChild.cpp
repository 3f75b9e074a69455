#include "tests/support/UnprivilegedChild.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const FolderVariable = "TAVIX_UNPRIVILEGED_CHILD_FOLDER";
// The user "nobody", and its group.
constexpr uid_t UnprivilegedUser = 65534;
constexpr gid_t UnprivilegedGroup = 65534;

bool RunsAsRoot()
{
    return ::geteuid() == 0;
}

// Makes the path the child's (as root), and lets the owner read, write and enter it.
bool HandOver(const QString& path, bool isFolder)
{
    const QByteArray name = QFile::encodeName(path);
    if (RunsAsRoot() && ::lchown(name.constData(), UnprivilegedUser, UnprivilegedGroup) != 0)
        return false;
    return ::chmod(name.constData(), isFolder ? 0700 : 0600) == 0;
}

} // namespace

QString UnprivilegedChildFolder()
{
    return qEnvironmentVariable(FolderVariable);
}

TUnprivilegedFolder::TUnprivilegedFolder()
{
    valid_ = dir_.isValid() && HandOver(dir_.path(), true) && QDir(dir_.path()).mkpath(QStringLiteral("tmp"))
             && HandOver(dir_.filePath(QStringLiteral("tmp")), true);
}

TUnprivilegedFolder::~TUnprivilegedFolder()
{
    // What the child made unreadable is made readable again, so that the folder can be removed whole.
    ::chmod(QFile::encodeName(dir_.path()).constData(), 0700);
    QDirIterator it(dir_.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!it.fileInfo().isSymLink())
            ::chmod(QFile::encodeName(path).constData(), it.fileInfo().isDir() ? 0700 : 0600);
    }
}

bool TUnprivilegedFolder::Hand(const QString& file, const QString& name) const
{
    const QString copy = dir_.filePath(name);
    return QFile::copy(file, copy) && HandOver(copy, false);
}

int RunUnprivilegedChild(const QString& childTests, const TUnprivilegedFolder& folder, QString* output)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(FolderVariable), folder.Path());
    environment.insert(QStringLiteral("HOME"), folder.Path());
    environment.insert(QStringLiteral("TMPDIR"), folder.Path() + QStringLiteral("/tmp"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    if (RunsAsRoot())
        child.setChildProcessModifier([] {
            // Between fork and exec: only calls that are safe there.
            if (::setgroups(0, nullptr) != 0 || ::setgid(UnprivilegedGroup) != 0 || ::setuid(UnprivilegedUser) != 0)
                ::_exit(126);
        });
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + childTests});
    if (!child.waitForStarted(-1)) {
        // The test program and the folders above it must let other users in (read and enter).
        if (output)
            *output = QStringLiteral("the child could not start as %1: %2")
                          .arg(RunsAsRoot() ? QStringLiteral("the unprivileged user") : QStringLiteral("this user"),
                               child.errorString());
        return -1;
    }
    child.waitForFinished(-1);
    if (output)
        *output = QString::fromLocal8Bit(child.readAll());
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}
