#include "devices/room/audio/protocol/zanAudioTransfers.h"

#include "devices/room/audio/protocol/zanAudioDirectory.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/state/zanBlockTransferState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanTextBytes.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/program/zanChosenFile.h"

#include <QFile>
#include <cerrno>
#include <limits>
#include <unistd.h>

namespace {

const QByteArray Separator("\x5C\x00", 2);

// The song's bytes the player asked for, read from its file by offset (which tells why a read failed).
QByteArray SongBlock(QFile& song, quint32 offset, quint16 length)
{
    QByteArray block(length, Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        const ssize_t read = ::pread(song.handle(), block.data() + done, std::size_t(length - done), off_t(offset) + done);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            throw EZanError(FileCannotBeRead(song.fileName(), read < 0 ? errno : EIO));
        done += read;
    }
    return block;
}

} // namespace

QByteArray AudioShortPath(const QString& dIndex, const QStringList& texts, bool trailing)
{
    QByteArray path;
    for (int level = 0; level < texts.size(); ++level) {
        const QString& text = texts[level];
        QString shortName = AudioShortNameOf(dIndex, level + 1, text);
        if (shortName.isEmpty())
            throw EZanError(QStringLiteral("No short name is kept for %1").arg(text));
        // A song's short name is its base: the extension comes from its text.
        const bool last = level == texts.size() - 1;
        if (last && text.contains(QLatin1Char('.')) && !shortName.contains(QLatin1Char('.')))
            shortName += QLatin1Char('.') + text.section(QLatin1Char('.'), -1).toLower();
        if (level > 0)
            path += Separator;
        path += PadToEvenLength(TextToBusBytes(shortName));
    }
    if (trailing && !path.isEmpty())
        path += Separator;
    return path;
}

TAudioDownload DownloadAudioSong(const TAudioDevice& device, const QString& dIndex, const QStringList& texts,
                                 const QString& fileName, const std::function<void(int)>& progress,
                                 const TAudioPrompt& prompt, QString* writeError)
{
    if (texts.isEmpty())
        return TAudioDownload::Failed;
    // A file that cannot be written here (a file the program has in use, a folder it may not write in) is named
    // before the player is asked for the song.
    if (!CanWriteWholeFile(fileName, writeError))
        return TAudioDownload::Failed;
    QByteArray path;
    if (device.Is902()) {
        path = AudioShortPath(dIndex, texts, false);
    } else {
        if (TextToBusBytes(texts.last()).size() > AudioFileNameBytes)
            return TAudioDownload::Failed;
        path = TextToBusBytes(texts.join(QLatin1Char('\\')));
    }
    NewAudioPacketNo();
    CurTransferType = 0;
    if (!ReadAudioFile(device, AudioFileOpenRequest(device, path), prompt))
        return TAudioDownload::Failed;
    const quint32 length = AudioFileLength;
    if (length == 0)
        return TAudioDownload::Empty;
    // Each block goes into the file as it comes, which takes the song's name only once it is whole: the PC keeps
    // what it had until then, and the song takes no memory however long it is.
    TWholeFileWriter song(fileName);
    const auto failed = [&song, writeError] {
        if (writeError)
            *writeError = song.Error();
        return TAudioDownload::Failed;
    };
    const int blocks = int((length + AudioBlockBytes - 1) / AudioBlockBytes);
    for (int i = 0; i < blocks; ++i) {
        CurTransferType = 1;
        if (!ReadAudioFile(device, AudioFileBlockRequest(AudioBlockAddress(i)), prompt))
            return TAudioDownload::Failed;
        const int count = int(std::min<quint32>(AudioBlockBytes, length - quint32(i) * AudioBlockBytes));
        if (!song.Write(reinterpret_cast<const char*>(RecBuf.data()), count))
            return failed();
        if (progress)
            progress(i + 1);
    }
    return song.Commit() ? TAudioDownload::Done : failed();
}

bool DeleteAudioTreeItem(const TAudioDevice& device, const QString& dIndex, const QStringList& texts,
                         const TAudioPrompt& prompt)
{
    return DeleteAudioItem(device, AudioShortPath(dIndex, texts, true), prompt);
}

bool UploadAudioSong902(const TAudioDevice& device, const QString& dIndex, const QStringList& folderTexts,
                        const QString& fileName, QFile& song, const std::function<void(int)>& progress)
{
    // The header tells the size in 4 bytes.
    if (song.size() > std::numeric_limits<quint32>::max())
        return false;
    const quint32 size = quint32(song.size());
    QByteArray pathAndName = AudioShortPath(dIndex, folderTexts, true);
    QString shortName = fileName;
    if (TextToBusBytes(fileName).size() > AudioFileNameBytes) {
        pathAndName += Utf16LowFirst(fileName);
        GetShortAudioFileName(dIndex, fileName, quint8(folderTexts.isEmpty() ? 1 : folderTexts.size() + 1), shortName);
    }
    pathAndName.append(2, '\0');
    const QByteArray baseName = TextToBusBytes(shortName.section(QLatin1Char('.'), 0, 0).trimmed());
    NewAudioPacketNo();
    if (!UploadAudioFile(device, AudioUploadHeader902(pathAndName, baseName, size)))
        return false;
    // A player that asks for the same block again gets it again, but not without end.
    const int maxBlocks = int(size / AudioBlockBytes) * 4 + 4;
    int sent = 0;
    bool whole = size == 0;
    // The player asks for each block; it asks for none once it has the file.
    while (FileAckLength() != 0 && sent < maxBlocks) {
        const quint32 offset = FileAckOffset();
        const quint16 length = FileAckLength();
        if (quint64(offset) + length > size)
            return false;
        if (!UploadAudioFile(device, AudioUploadBlock(offset, SongBlock(song, offset, length))))
            return false;
        ++sent;
        if (progress)
            progress(sent);
        if (offset + length >= size) {
            whole = true;
            break;
        }
    }
    return whole || FileAckLength() == 0;
}
