#pragma once
// The file system a simulated audio player keeps in its memory: FAT-style directories of 32-byte entries (8.3
// short names, long-name chains, deleted entries, a volume label) and the files' bytes, both under the path of
// upper-case short names joined by "\" ("" is the root, "SONGS\SONG1.MP3" a song).

#include <QByteArray>
#include <QString>
#include <QStringList>

class TSimDevice;

// The 32-byte entry of a short name ("SONG1", "MP3"), attribute, first cluster and size.
QByteArray SimDirEntry(const QByteArray& name, const QByteArray& ext, quint8 attribute, quint16 cluster, quint32 size);
// The long-name chain of `longName`, last part first as a disk keeps it.
QByteArray SimLongNameChain(const QString& longName);

// The directory's entries, or nothing when there is no such directory.
bool SimAudioDirExists(const TSimDevice& device, const QByteArray& path);
QByteArray SimAudioDir(const TSimDevice& device, const QByteArray& path);
void SetSimAudioDir(TSimDevice& device, const QByteArray& path, const QByteArray& entries);
// A file's bytes; whether it exists.
bool SimAudioFileExists(const TSimDevice& device, const QByteArray& path);
QByteArray SimAudioFile(const TSimDevice& device, const QByteArray& path);
// Adds the file (and its entry, with its long name when given) to its directory.
void AddSimAudioFile(TSimDevice& device, const QByteArray& path, const QByteArray& bytes,
                     const QString& longName = {});
// Adds an empty folder and its entry (with its long name when given) to its parent.
void AddSimAudioFolder(TSimDevice& device, const QByteArray& path, const QString& longName = {});
// Marks the entry of a file or folder deleted (0xE5) and forgets its bytes; false when there is none.
bool DeleteSimAudioItem(TSimDevice& device, const QByteArray& path);
// Sets the attribute of the entry whose short name ("SONG1.MP3") is `name`, in any directory; false when none.
bool SetSimAudioAttribute(TSimDevice& device, const QByteArray& name, quint8 attribute);
// The attribute of the entry at `path`, or -1.
int SimAudioAttribute(const TSimDevice& device, const QByteArray& path);

// The path of a request: names separated by "\" (a 901's texts) or by 5C 00 (a 902's padded short names), each
// name trimmed of its padding (zero bytes and spaces), upper case.
QByteArray SimAudioPath(const QList<QByteArray>& names);
QList<QByteArray> SplitSimAudioPath(const QByteArray& bytes, bool utf16Separator);

// The demo image: a volume label, the folder "SONGS" with two songs, a song with a long name, a deleted entry,
// "MEDIAPLS" with the list "PARTY" and its index; on a 902 also "FTP_PLS" with the FTP list "JAZZ" and its index.
void PresetSimAudioImage(TSimDevice& device);
