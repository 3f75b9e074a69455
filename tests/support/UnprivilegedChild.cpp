#include "tests/support/UnprivilegedChild.h"

#include "tests/support/OwnTestChild.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcessEnvironment>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const FolderVariable = "TAVIX_UNPRIVILEGED_CHILD_FOLDER";

bool RunsAsRoot()
{
    return ::geteuid() == 0;
}

// Lets the owner read, write and enter the path.
bool HandOver(const QString& path, bool isFolder)
{
    return ::chmod(QFile::encodeName(path).constData(), isFolder ? 0700 : 0600) == 0;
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
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(FolderVariable), folder.Path());
    environment.insert(QStringLiteral("HOME"), folder.Path());
    environment.insert(QStringLiteral("TMPDIR"), folder.Path() + QStringLiteral("/tmp"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    std::function<void()> dropRights;
    if (RunsAsRoot())
        dropRights = [] {
            // Between fork and exec: only calls that are safe there. Root keeps its user, so the build tree stays
            // its own wherever the checkout lies, but loses the two rights that pass over file modes; the program it
            // runs then gets no more than the bounding set holds.
            if (::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) != 0
                || ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) != 0)
                ::_exit(126);
        };
    return RunOwnTestsAsChild(childTests, environment, dropRights, output);
}
