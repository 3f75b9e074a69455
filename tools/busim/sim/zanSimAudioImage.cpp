/*
 * Keeps a player's disk as items in the device's Memory: a directory's raw 32-byte entries under
 * one prefix plus its path, a file's bytes under another. Adding an item stores its bytes and
 * appends an entry to the parent's list; lookups scan that list by short name, so bytes and entry
 * have to change together. The functions that add, delete or read an attribute upper-case the path
 * themselves, while the plain getters and SetSimAudioDir use it as given and so need upper case. A
 * folder has to be added before its contents.
 */
#include "tools/busim/sim/zanSimAudioImage.h"

#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimItems.h"

namespace {

constexpr int EntryBytes = 32;
constexpr quint8 DeletedMark = 0xE5;
constexpr quint8 LongNameAttribute = 0x0F;
constexpr quint8 FolderAttribute = 0x10;
constexpr quint8 FileAttribute = 0x20;
constexpr int UnitsPerChainEntry = 13;

const QByteArray DirPrefix = QByteArrayLiteral("audiodir:");
const QByteArray FilePrefix = QByteArrayLiteral("audiofile:");

// Strips the tail alone, so spaces at the start or inside stay part of the name; the argument is a
// copy and the caller's bytes stay as they are.
QByteArray Trimmed(QByteArray name)
{
    while (!name.isEmpty() && (name.endsWith('\0') || name.endsWith(' ')))
        name.chop(1);
    return name.toUpper();
}

// "SONG1.MP3" of the entry's 8.3 name.
QByteArray ShortNameOf(const QByteArray& entry)
{
    // A blank extension gives no dot, so a folder's entry reads "SONGS" and not "SONGS.".
    const QByteArray name = Trimmed(entry.left(8));
    const QByteArray ext = Trimmed(entry.mid(8, 3));
    return ext.isEmpty() ? name : name + '.' + ext;
}

// The parent's path and the item's name.
std::pair<QByteArray, QByteArray> SplitLast(const QByteArray& path)
{
    // A path without a backslash lies in the root, whose path is empty: "SONGS\SONG1.MP3" gives
    // "SONGS" and "SONG1.MP3", "SONGS" gives "" and "SONGS".
    const int slash = int(path.lastIndexOf('\\'));
    return slash < 0 ? std::pair{QByteArray(), path} : std::pair{path.left(slash), path.mid(slash + 1)};
}

// The index of the entry named `name` in the directory's entries, or -1.
int FindEntry(const QByteArray& entries, const QByteArray& name)
{
    // The result is a byte offset (0, 32, 64...), so callers add a field's offset to it directly,
    // as in entries[at + 11].
    for (int at = 0; at + EntryBytes <= entries.size(); at += EntryBytes) {
        const QByteArray entry = entries.mid(at, EntryBytes);
        // Long-name parts hold UTF-16 text where a short name would be, so they must not be
        // compared. A zero first byte skips that entry without ending the search.
        if (quint8(entry[0]) == DeletedMark || quint8(entry[0]) == 0 || quint8(entry[11]) == LongNameAttribute)
            continue;
        if (ShortNameOf(entry) == name.toUpper())
            return at;
    }
    return -1;
}

// Appends to the parent's list; a parent that has none yet gets a list here, but no entry of its
// own further up.
void AddEntry(TSimDevice& device, const QByteArray& path, quint8 attribute, quint32 size, const QString& longName)
{
    const auto [parent, name] = SplitLast(path);
    const int dot = int(name.lastIndexOf('.'));
    const QByteArray base = dot < 0 ? name : name.left(dot);
    const QByteArray ext = dot < 0 ? QByteArray() : name.mid(dot + 1);
    QByteArray entries = SimAudioDir(device, parent);
    // The chain has to stand directly before its short entry, since that position is what ties the
    // two together.
    if (!longName.isEmpty())
        entries += SimLongNameChain(longName);
    // Counts the entries already there, chain parts and deleted ones included. The demo root holds
    // a label and a deleted entry when SONGS is added, so SONGS gets 3 + 64 / 32 = 5. Numbers
    // repeat between directories.
    const quint16 cluster = quint16(3 + entries.size() / EntryBytes);
    entries += SimDirEntry(base, ext, attribute, cluster, size);
    SetSimAudioDir(device, parent, entries);
}

// Gives exactly `units` UTF-16 units, low byte first: a longer name is cut, a shorter one filled
// with zeros.
QByteArray Utf16Name(const QString& name, int units)
{
    QByteArray bytes;
    for (int i = 0; i < units; ++i) {
        const quint16 unit = i < name.size() ? name[i].unicode() : 0;
        bytes.append(char(unit & 0xFF)).append(char(unit >> 8));
    }
    return bytes;
}

// A 901-style list file: the header record and one record per song (short names, clusters, lengths).
QByteArray MediaList(quint8 slot, const QList<std::pair<QByteArray, quint32>>& songs)
{
    // The header fills one 128-byte record, so song n starts at byte 128 * n.
    QByteArray header = QByteArrayLiteral("MEDIA-PLS ") + char(slot) + QByteArray(5, ' ') + SimLongBytes(quint32(songs.size()));
    QByteArray file = header.leftJustified(128, ' ');
    quint16 number = 1;
    for (const auto& [name, length] : songs) {
        // leftJustified pads but does not cut here, so a name over 8 characters would shift the
        // fields behind it. The cluster, number + 2, gives 3 and 4, the values AddEntry gives the
        // first two files of an empty folder.
        QByteArray record = WordBytes(number) + QByteArray(54, ' ') + name.leftJustified(8, ' ') + "MP3"
                            + SimLongBytes(quint32(number + 2)) + SimLongBytes(length);
        file += record.leftJustified(128, ' ');
        ++number;
    }
    return file;
}

// A 902 FTP list: record 0 skipped, then number, UTF-16 name and length (least significant first).
QByteArray FTPList(const QStringList& songs)
{
    QByteArray file(128, '\0');
    quint16 number = 1;
    for (const QString& song : songs) {
        const quint32 length = 100000u * number;
        QByteArray record = WordBytes(number) + Utf16Name(song, 60);
        // 100000 is 0x000186A0 and goes out as A0 86 01 00.
        for (int i = 0; i < 4; ++i)
            record.append(char(length >> (8 * i) & 0xFF));
        file += record.leftJustified(128, '\0');
        ++number;
    }
    return file;
}

// The slot number lands at byte 20, after 8 name, 3 extension and 9 blank bytes; a base name over
// 8 characters would move it.
QByteArray IndexRecord(const QByteArray& base, quint8 slot)
{
    return base.leftJustified(8, ' ') + "pls" + QByteArray(9, ' ') + char(slot);
}

// Repeatable filler in which the seed tells the files apart: seed 1 starts 01 08 0F, seed 2 starts
// 02 09 10.
QByteArray Pattern(int length, quint8 seed)
{
    QByteArray bytes;
    for (int i = 0; i < length; ++i)
        bytes.append(char((i * 7 + seed) & 0xFF));
    return bytes;
}

} // namespace

QByteArray SimDirEntry(const QByteArray& name, const QByteArray& ext, quint8 attribute, quint16 cluster, quint32 size)
{
    // Cutting as well as padding keeps the entry at 32 bytes, which the stepping in FindEntry
    // relies on.
    QByteArray entry = name.left(8).leftJustified(8, ' ') + ext.left(3).leftJustified(3, ' ');
    entry.append(char(attribute));
    entry.append(QByteArray(10, '\0'));
    entry.append(QByteArray::fromHex("6A58"));   // 11:03:20
    entry.append(QByteArray::fromHex("8E5A"));   // 2025-04-14
    entry.append(WordBytes(cluster));
    for (int i = 0; i < 4; ++i)
        entry.append(char(size >> (8 * i) & 0xFF));
    return entry;
}

QByteArray SimLongNameChain(const QString& longName)
{
    // The closing zero is counted before the parts are: "Morning breeze.mp3" has 18 units, 19 with
    // the zero, so it takes two parts and 7 units of 0xFFFF fill them up to 26.
    QString units = longName;
    units.append(QChar(0));
    const int parts = int((units.size() + UnitsPerChainEntry - 1) / UnitsPerChainEntry);
    while (units.size() < parts * UnitsPerChainEntry)
        units.append(QChar(0xFFFF));
    QByteArray chain;
    for (int part = parts; part >= 1; --part) {
        const QByteArray bytes = Utf16Name(units.mid((part - 1) * UnitsPerChainEntry), UnitsPerChainEntry);
        QByteArray entry(EntryBytes, '\0');
        // 0x40 marks the name's last part, which is stored first: two parts are numbered 0x42,
        // then 0x01.
        entry[0] = char(part == parts ? 0x40 | part : part);
        // The 13 units are split 5, 6 and 2 around the attribute at byte 11 and the fields FAT
        // keeps between them.
        entry.replace(1, 10, bytes.mid(0, 10));
        entry[11] = char(LongNameAttribute);
        entry.replace(14, 12, bytes.mid(10, 12));
        entry.replace(28, 4, bytes.mid(22, 4));
        chain += entry;
    }
    return chain;
}

// Needed beside SimAudioDir, which returns empty bytes for an empty folder and for a missing one
// alike.
bool SimAudioDirExists(const TSimDevice& device, const QByteArray& path)
{
    return device.Memory.count(DirPrefix + path) > 0;
}

QByteArray SimAudioDir(const TSimDevice& device, const QByteArray& path)
{
    const auto found = device.Memory.find(DirPrefix + path);
    return found == device.Memory.end() ? QByteArray() : found->second;
}

// Replaces the whole list, so to add an entry read the list first, as AddEntry does.
void SetSimAudioDir(TSimDevice& device, const QByteArray& path, const QByteArray& entries)
{
    device.Memory[DirPrefix + path] = entries;
}

bool SimAudioFileExists(const TSimDevice& device, const QByteArray& path)
{
    return device.Memory.count(FilePrefix + path) > 0;
}

QByteArray SimAudioFile(const TSimDevice& device, const QByteArray& path)
{
    const auto found = device.Memory.find(FilePrefix + path);
    return found == device.Memory.end() ? QByteArray() : found->second;
}

void AddSimAudioFile(TSimDevice& device, const QByteArray& path, const QByteArray& bytes, const QString& longName)
{
    const QByteArray key = path.toUpper();
    // Replacing a file marks its old short entry deleted first, or the directory would show the
    // name twice.
    if (SimAudioFileExists(device, key))
        DeleteSimAudioItem(device, key);
    device.Memory[FilePrefix + key] = bytes;
    AddEntry(device, key, FileAttribute, quint32(bytes.size()), longName);
}

void AddSimAudioFolder(TSimDevice& device, const QByteArray& path, const QString& longName)
{
    const QByteArray key = path.toUpper();
    // Starts the folder with an empty list, which would also wipe the list of an existing folder.
    SetSimAudioDir(device, key, {});
    AddEntry(device, key, FolderAttribute, 0, longName);
}

bool DeleteSimAudioItem(TSimDevice& device, const QByteArray& path)
{
    const auto [parent, name] = SplitLast(path.toUpper());
    QByteArray entries = SimAudioDir(device, parent);
    const int at = FindEntry(entries, name);
    if (at < 0)
        return false;
    // The entry keeps its 32 bytes, so the offsets of the others do not move.
    entries[at] = char(DeletedMark);
    SetSimAudioDir(device, parent, entries);
    // The item may be a file or a folder; erasing the key that is not there does nothing.
    device.Memory.erase(FilePrefix + path.toUpper());
    device.Memory.erase(DirPrefix + path.toUpper());
    return true;
}

bool SetSimAudioAttribute(TSimDevice& device, const QByteArray& name, quint8 attribute)
{
    // Memory holds other items too, hence the prefix test. `entries` refers to the stored bytes,
    // so the change needs no writing back; of several equal names the first one reached is
    // changed.
    for (auto& [key, entries] : device.Memory) {
        if (!key.startsWith(DirPrefix))
            continue;
        const int at = FindEntry(entries, name);
        if (at >= 0) {
            entries[at + 11] = char(attribute);
            return true;
        }
    }
    return false;
}

int SimAudioAttribute(const TSimDevice& device, const QByteArray& path)
{
    const auto [parent, name] = SplitLast(path.toUpper());
    const QByteArray entries = SimAudioDir(device, parent);
    const int at = FindEntry(entries, name);
    return at < 0 ? -1 : quint8(entries[at + 11]);
}

QByteArray SimAudioPath(const QList<QByteArray>& names)
{
    QList<QByteArray> parts;
    // Names left empty by trimming are dropped, so a leading or doubled separator does no harm:
    // "", "songs ", "song1.mp3" give "SONGS\SONG1.MP3".
    for (const QByteArray& name : names)
        if (const QByteArray part = Trimmed(name); !part.isEmpty())
            parts << part;
    return parts.join('\\');
}

QList<QByteArray> SplitSimAudioPath(const QByteArray& bytes, bool utf16Separator)
{
    if (!utf16Separator)
        return bytes.split('\\');
    QList<QByteArray> names{QByteArray()};
    // Steps in pairs from the start, so 5C 00 separates only at an even offset; names of even
    // length, like padded 8-byte ones, keep it there.
    for (int i = 0; i < bytes.size(); i += 2) {
        if (bytes[i] == '\\' && i + 1 < bytes.size() && bytes[i + 1] == '\0')
            names << QByteArray();
        else
            names.last() += bytes.mid(i, 2);
    }
    return names;
}

void PresetSimAudioImage(TSimDevice& device)
{
    QByteArray root = SimDirEntry("AUDIO", "", 0x08, 0, 0);   // the volume label
    QByteArray deleted = SimDirEntry("OLDSONG", "MP3", FileAttribute, 2, 4000);
    deleted[0] = char(DeletedMark);
    root += deleted;
    // Must come before the additions below, because it replaces the root's list.
    SetSimAudioDir(device, {}, root);
    AddSimAudioFolder(device, "SONGS");
    AddSimAudioFile(device, "SONGS\\SONG1.MP3", Pattern(3000, 1));
    AddSimAudioFile(device, "SONGS\\SONG2.MP3", Pattern(2048, 2));
    AddSimAudioFile(device, "MORNIN~1.MP3", Pattern(1500, 3), QStringLiteral("Morning breeze.mp3"));
    AddSimAudioFolder(device, "MEDIAPLS");
    // The lengths repeat the sizes of the two songs added above and have to change with them.
    AddSimAudioFile(device, "MEDIAPLS\\PARTY.PLS", MediaList(1, {{"SONG1", 3000}, {"SONG2", 2048}}));
    device.Memory["audioindex1"] = QByteArray(1, '\1') + IndexRecord("PARTY", 1);
    if (device.DeviceType == 902) {
        AddSimAudioFolder(device, "FTP_PLS");
        AddSimAudioFile(device, "FTP_PLS\\JAZZ.PLS", FTPList({QStringLiteral("Blue in green.mp3"),
                                                              QStringLiteral("So what.mp3")}));
        device.Memory["audioindex2"] = QByteArray(1, '\1') + IndexRecord("JAZZ", 1);
    }
}
