#pragma once
// Files the installer points the program at (a backup, an INI file, a picture, a song, the project database) and
// the files that lie beside them (a backup's -journal and -wal). Only a regular file is ever opened: a FIFO, a
// socket, a device or a folder is refused with a message before anything opens it, since an open or a read of one
// can wait for a writer that never comes (or, on a device, change what it drives). The kind of file is looked at
// without opening it (stat, through a link to what it names), and once more on the opened descriptor, which is
// opened without blocking: a file swapped for a FIFO in between is refused too, never waited on. A file is read only
// up to a bound that fits its kind (zanFileBounds.h), checked on the opened descriptor before a byte is read.

#include "foundation/program/zanWholeFile.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/types.h>

class QFile;

// Whether what stands there (through a link, what it names) is there and no regular file: a FIFO, a socket, a
// device or a folder.
bool IsNoRegularFile(const QString& path);
// Whether it is neither a regular file nor a folder (nor missing): a FIFO, a socket or a device, which an open or a
// read may wait on.
bool IsSpecialFile(const QString& path);

// Opens `path` as open(2) does with `flags` and `mode`, but only when a regular file (or, with `folders`, a
// folder) stands there, and without ever waiting: what stands there is looked at before the open, which is made
// without blocking, and once more on the opened descriptor (a swap in between is caught). The descriptor (blocking
// again unless `flags` ask otherwise), or -1 with errno (ENXIO for anything that is no regular file or folder).
int OpenCheckedDescriptor(const char* path, int flags, mode_t mode, bool folders = false);

// Why the file at `path` cannot be opened for reading: it is no regular file (other/00480) or cannot be read
// (other/00481: missing, unreadable, a link naming nothing); an empty text when it can. Opens nothing.
QString ChosenFileRefusal(const QString& path);

// Opens `file` for reading on `path` as above when it holds at most `maxBytes` bytes: the refusal (other/00488 for
// a larger file), or an empty text with `file` open (it closes the descriptor when it closes).
QString OpenChosenFile(const QString& path, QFile& file, qint64 maxBytes);

// other/00481: the file at `path` cannot be read, and why (the system's text for `error`).
QString FileCannotBeRead(const QString& path, int error);
// other/00488: the file at `path` holds `size` bytes, more than the `maxBytes` a file of its kind may hold.
QString FileTooLarge(const QString& path, qint64 size, qint64 maxBytes);

// The whole file of at most `maxBytes` bytes, read as above; nullopt with the refusal in *refusal (also when the
// memory for it cannot be had).
std::optional<QByteArray> ReadChosenFile(const QString& path, qint64 maxBytes, QString* refusal = nullptr);

// A copy makes a new file: one standing at its target is not replaced unless the options say so.
inline constexpr TWholeFileOptions NewCopy{.ReplaceExisting = false};

// Copies the opened file from its start into `to`, written whole or not at all (zanWholeFile.h); false with the
// reason in *error: the source that cannot be read (other/00481) or the target that cannot be written (other/06100).
bool CopyOpenedFile(QFile& from, const QString& to, QString* error, TWholeFileOptions options = NewCopy);
// Writes the opened file from its start into the writer, which the caller then commits; false with the reason.
bool CopyOpenedFileInto(QFile& from, TWholeFileWriter& to, QString* error);
// Opens `from` as OpenChosenFile does (up to `maxBytes` bytes) and copies it so; a refused source in *error.
bool CopyChosenFile(const QString& from, const QString& to, qint64 maxBytes, QString* error,
                    TWholeFileOptions options = NewCopy);

// The refusal of a restore from a file that ChosenFileRefusal refused (other/00482): says which backup file
// and that nothing was written.
QString ChosenBackupRefusal(const QString& why);
// other/00483: a link stands where the program keeps a file of its own beside the project (its journal, say).
QString LinkInPlaceOfOwnFile(const QString& path);
