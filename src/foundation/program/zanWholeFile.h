#pragma once
// Files the program writes whole or not at all: a save, a copy, a download. The bytes go into a temporary file
// beside the target (one without a name while it is written where the file system allows, so that a killed program
// leaves nothing), which takes the target's name by one rename once every byte is written and on the disk. A program
// killed between naming it and the rename leaves it (hidden, ".<name>.writing-..."): the next write of that target
// removes it, leaving alone one another writer still holds. A write
// that fails (a full disk, a folder the program may not write in) removes it, and what stood at the target stays as
// it was: a file is replaced only once its replacement stands whole. What stands at the target is replaced as it
// stands, a link as a link: nothing it names is written. A failure is told by other/06100, which names the file and
// the reason ("No space left on device", "Permission denied").

#include <QByteArray>
#include <QString>

struct TWholeFileOptions {
    // Whether a file standing at the target is replaced; when not, the write fails should one stand there when the
    // new file is to take its name.
    bool ReplaceExisting = true;
    // On the disk before it takes its name; a private copy that goes with the process need not be.
    bool Synced = true;
};

class TWholeFileWriter {
public:
    explicit TWholeFileWriter(QString target, TWholeFileOptions options = {});
    // Removes the temporary file unless it took the target's name.
    ~TWholeFileWriter();
    TWholeFileWriter(const TWholeFileWriter&) = delete;
    TWholeFileWriter& operator=(const TWholeFileWriter&) = delete;

    // Appends the bytes (the temporary file is made at the first write). False once a write failed.
    bool Write(const char* data, qint64 size);
    bool Write(const QByteArray& bytes) { return Write(bytes.constData(), bytes.size()); }
    // Puts the file in the target's place; false when it cannot (nothing then changed at the target).
    bool Commit();
    // Why the write failed (other/06100); empty while none did.
    const QString& Error() const { return error_; }

private:
    bool Open();
    bool Fail(int error);
    bool Name();

    QString target_;
    TWholeFileOptions options_;
    int descriptor_ = -1;
    QString named_;        // the temporary file's name, once it has one
    bool committed_ = false;
    QString error_;
};

// The bytes written whole into `target` as above; false with other/06100 in *error.
bool WriteWholeFile(const QString& target, const QByteArray& bytes, QString* error = nullptr,
                    TWholeFileOptions options = {});

// Whether a file can be written whole at `target` now: its temporary file is made beside it and removed again. Work
// that makes its bytes over a long time (a backup asked of a device) learns so, before it starts, that the folder
// cannot be written; false with other/06100 in *error. A disk that fills meanwhile still fails the write itself.
bool CanWriteWholeFile(const QString& target, QString* error = nullptr);

// other/06100: the file cannot be written, and why (the system's text for `error`, or a database's own words).
QString CannotWriteFile(const QString& path, int error);
QString CannotWriteFile(const QString& path, const QString& why);
