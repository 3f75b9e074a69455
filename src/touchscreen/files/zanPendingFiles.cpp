/*
 * Writes a set of files in two steps, so that a failure midway can be undone. Add writes each file
 * in full through QSaveFile and keeps the bytes its place held; Commit then renames them one by
 * one and, at the first failure, restores the earlier ones from those bytes.
 */
#include "touchscreen/files/zanPendingFiles.h"

#include <QFile>
#include <QSaveFile>

namespace {

// What the place holds now, to be given back when the set cannot be put in place.
std::optional<QByteArray> BytesAt(const QString& path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void PutBack(const QString& path, const std::optional<QByteArray>& before)
{
    if (!before) {
        QFile::remove(path);
        return;
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(*before) == before->size())
        file.commit();
}

} // namespace

// Defined here, where QSaveFile is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
TPendingFiles::TPendingFiles() = default;
TPendingFiles::~TPendingFiles() = default;   // an uncommitted QSaveFile removes its temporary file

bool TPendingFiles::Add(const QString& path, const QByteArray& bytes, QString* error)
{
    auto file = std::make_unique<QSaveFile>(path);
    if (path.isEmpty() || !file->open(QIODevice::WriteOnly) || file->write(bytes) != bytes.size()) {
        if (error)
            *error = path.isEmpty() ? QStringLiteral("no file name") : path + QStringLiteral(": ") + file->errorString();
        return false;
    }
    // The new bytes are still under the temporary name, so BytesAt reads the former content.
    files_.push_back({path, std::move(file), BytesAt(path)});
    return true;
}

bool TPendingFiles::Commit(QString* error)
{
    for (size_t n = 0; n < files_.size(); ++n) {
        if (files_[n].File->commit())
            continue;
        if (error)
            *error = files_[n].Path + QStringLiteral(": ") + files_[n].File->errorString();
        for (size_t done = 0; done < n; ++done)
            PutBack(files_[done].Path, files_[done].Before);
        return false;
    }
    return true;
}

std::vector<QString> TPendingFiles::Paths() const
{
    std::vector<QString> paths;
    for (const TPending& file : files_)
        paths.push_back(file.Path);
    return paths;
}
