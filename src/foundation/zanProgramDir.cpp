/*
 * Resolves paths against the program folder; an empty text given to SetProgramDir brings back the
 * executable's folder, and ProgramFilePath returns an absolute path unchanged, as QDir::filePath
 * does.
 */
#include "foundation/zanProgramDir.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString programDirOverride;
}

QString ProgramDir()
{
    if (!programDirOverride.isEmpty())
        return programDirOverride;
    return QCoreApplication::applicationDirPath();
}

void SetProgramDir(const QString& dir)
{
    programDirOverride = dir;
}

QString ProgramFilePath(const QString& relative)
{
    return QDir(ProgramDir()).filePath(relative);
}

bool IsSafeFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains('/') && !name.contains('\\') && !name.contains("..")
           && name != ".";
}
