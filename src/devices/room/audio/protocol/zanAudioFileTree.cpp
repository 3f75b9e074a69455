/*
 * Lists a player's root or one of its folders as tree nodes and keeps every listed entry as a
 * database row. Both ways reset the shared counters, read the directory, decode it into the global
 * lists and build nodes and rows from there. The rows tie the steps together: on a 902 the path of
 * a folder is made of short names looked up in them, so a folder can be expanded only after the
 * listing that showed it has stored its row. Rows lie one level above the tree, with root entries
 * at level 1.
 */
#include "devices/room/audio/protocol/zanAudioFileTree.h"

#include "devices/room/audio/protocol/zanAudioDirectory.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"

namespace {

constexpr int Max901NameBytes = 12;

bool IsPlaylistRoot(const QString& name)
{
    return name.compare(QStringLiteral("MEDIAPLS"), Qt::CaseInsensitive) == 0
           || name.compare(QStringLiteral("FTP_PLS"), Qt::CaseInsensitive) == 0;
}

void ReportCut(const TAudioParseResult& result, const TAudioPrompt& prompt)
{
    // Both kinds of cut share one message, so a listing shows it at most once.
    if (result.EntriesCut || result.FoldersCut)
        ShowMessageBox(GetLanguageText(QStringLiteral("frmtuvaudio"), QStringLiteral("00004")), prompt.Caption);
}

} // namespace

QString GroupedThousands(quint64 value)
{
    QString digits = QString::number(value);
    // Works from the right, so the positions still to come are not shifted by a comma already set:
    // 1234567 becomes 1234,567 and then 1,234,567. Three digits or fewer start at 0 or below and
    // stay as they are.
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

QByteArray AudioFolderPath(const TAudioDevice& device, const QString& dIndex, const QStringList& folders)
{
    if (!device.Is902())
        return TextToBusBytes(folders.join(QLatin1Char('\\')));
    QByteArray path;
    for (int level = 0; level < folders.size(); ++level) {
        // The folder at index 0 is a root entry and has its row at level 1: for MUSIC and JAZZ
        // inside it, levels 1 and 2 are asked.
        const QString shortName = AudioShortNameOf(dIndex, level + 1, folders[level]);
        if (shortName.isEmpty())
            throw EZanError(QStringLiteral("No short name is kept for the folder %1").arg(folders[level]));
        // The length is given because the separator contains a zero byte, at which a plain C
        // string would end.
        if (level > 0)
            path.append("\x5C\x00", 2);
        path.append(PadToEvenLength(TextToBusBytes(shortName)));
    }
    return path;
}

bool ReadAudioRoot(const TAudioDevice& device, const QString& dIndex, TAudioRootListing& out,
                   const TAudioPrompt& prompt)
{
    out = {};
    DirBlockCount = 1;
    RootEntryCount = 0;
    FolderBlockCount = 0;
    AllFilesInfo.clear();
    QByteArray root;
    if (!ReadAudioDir(device, {}, root, prompt))
        return false;
    ReportCut(ParseDirEntries(root, 0, 0), prompt);
    for (int i = 0; i < RootEntryCount; ++i) {
        const TAllfilesInfo& entry = AllFilesInfo[std::size_t(i)];
        // A dot in the name decides between file and folder; the attribute is not asked.
        const bool isFile = entry.Name.contains(QLatin1Char('.'));
        if (IsPlaylistRoot(entry.Name))
            out.Playlists.push_back({entry.Name, AudioPlaylistRootImage, !isFile});
        else
            out.Files.push_back({entry.Name, isFile ? AudioSongImage : AudioFolderImage, !isFile});
    }
    // A loop of its own, so the listing in out is complete before the first row is written and
    // survives a row that fails.
    for (int i = 0; i < RootEntryCount; ++i)
        if (!StoreAudioEntryRow(dIndex, 1, AllFilesInfo[std::size_t(i)]))
            return false;
    return true;
}

bool ExpandAudioFolder(const TAudioDevice& device, const QString& dIndex, const QStringList& folders,
                       TAudioFolderListing& out, const TAudioPrompt& prompt)
{
    out = {};
    if (folders.isEmpty())
        return false;
    // For a folder in the root, folders has one text: its node is at level 0, its children are
    // parsed at level 1 and their rows are written at level 2.
    const int nodeLevel = int(folders.size()) - 1;
    if (!device.Is902() && TextToBusBytes(folders.last()).size() > Max901NameBytes) {
        ShowMessageBox(GetLanguageText(QStringLiteral("frmtuvaudio"), QStringLiteral("00003")), prompt.Caption);
        return false;
    }
    DirBlockCount = 1;
    FolderBlockCount = 0;
    FolderEntryCount = 0;
    QByteArray block;
    // AudioFolderPath throws before anything is sent when a short name is missing; it becomes a
    // message and a plain false here.
    try {
        if (!ReadAudioDir(device, AudioFolderPath(device, dIndex, folders), block, prompt))
            return false;
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), prompt.Caption);
        return false;
    }
    if (SubFolderFiles.empty())
        SubFolderFiles.resize(1);
    TSubFolderFiles& cache = SubFolderFiles[0];
    cache.Level = quint8(nodeLevel + 1);
    cache.Name = folders.last();
    // ParseDirEntries appends, so block 0 must be empty and FolderEntryCount zero before it runs.
    cache.Entries.clear();
    // Marks block 0 as taken. Left at 0, the first subfolder found would be registered over the
    // folder being listed.
    FolderBlockCount = 1;
    ReportCut(ParseDirEntries(block, 0, nodeLevel + 1), prompt);
    // Fetched through SubFolderFiles again, not through cache: ParseDirEntries may have enlarged
    // the vector, which moves its elements and ends the life of the reference.
    const std::vector<TAllfilesInfo> entries = SubFolderFiles[0].Entries;
    for (int i = 0; i < FolderEntryCount && i < int(entries.size()); ++i) {
        const TAllfilesInfo& entry = entries[std::size_t(i)];
        TAudioTreeNode node{entry.Name, AudioFolderImage, true};
        if (entry.Name.contains(QLatin1Char('.'))) {
            node.Expandable = false;
            node.Image = entry.ExtName.compare(QStringLiteral("mp3"), Qt::CaseInsensitive) == 0 ? AudioSongImage
                                                                                               : AudioOtherFileImage;
        }
        out.Children.push_back(node);
        // The node is already in Children when its row fails, while Count and TotalBytes cover
        // only entries whose rows were written.
        if (!StoreAudioEntryRow(dIndex, nodeLevel + 2, entry))
            return false;
        ++out.Count;
        out.TotalBytes += entry.FileLength;
    }
    return true;
}

QString AudioFolderDetail(const QString& folder, const TAudioFolderListing& listing)
{
    // The megabytes are units of 1024 * 1024 bytes with one decimal: 3145728 bytes show as
    // 3.0MB(3,145,728 bytes).
    return folder + QStringLiteral("   ") + QString::number(listing.Count) + QStringLiteral("(Songs)   ")
           + QString::number(double(listing.TotalBytes) / 1048576.0, 'f', 1) + QStringLiteral("MB(")
           + GroupedThousands(listing.TotalBytes) + QStringLiteral(" bytes)");
}
