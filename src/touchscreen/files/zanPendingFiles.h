#pragma once
// Files received from a screen that take their places together or not at all: each is written whole under a
// temporary name beside its place first, and only when every one could be written do they take their names. A
// set that is dropped, or that cannot be put in place, leaves every file of the folders as it was.

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QSaveFile;

class TPendingFiles {
public:
    TPendingFiles();
    ~TPendingFiles();
    TPendingFiles(const TPendingFiles&) = delete;
    TPendingFiles& operator=(const TPendingFiles&) = delete;

    // Writes the bytes under a temporary name beside the path. False, with the reason in *error, when the path is
    // empty or the file cannot be written.
    bool Add(const QString& path, const QByteArray& bytes, QString* error = nullptr);
    // Puts every file in place, in the order added. When one cannot take its place, those already in place get
    // their former bytes back (or go, when they are new) and the result is false, with the reason in *error.
    bool Commit(QString* error = nullptr);
    // The paths, in the order added.
    std::vector<QString> Paths() const;

private:
    struct TPending {
        QString Path;
        std::unique_ptr<QSaveFile> File;
        std::optional<QByteArray> Before;   // the bytes the place held, none when it held no file
    };
    std::vector<TPending> files_;
};
