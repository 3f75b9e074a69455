/*
 * Deletes a path through std::filesystem::remove_all and judges success by its error code alone,
 * not by the count removed.
 */
#include "foundation/program/zanRemoveTree.h"

#include <QFile>
#include <filesystem>
#include <system_error>

bool RemoveTree(const QString& path, QString* error)
{
    if (path.isEmpty())
        return true;
    std::error_code failed;
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(path).toStdString()), failed);
    if (!failed)
        return true;
    // Part of a folder may already be gone here.
    if (error)
        *error = QString::fromStdString(failed.message());
    return false;
}
