#include "devices/room/audio/protocol/zanAudioTransfers.h"

#include "devices/room/audio/protocol/zanAudioDirectory.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/state/zanBlockTransferState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanTextBytes.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/program/zanWholeSave.h"

#include <QSaveFile>

namespace {

const QByteArray Separator("\x5C\x00", 2);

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
                                 const TAudioPrompt& prompt)
{
    if (texts.isEmpty())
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
    QByteArray song;
    const int blocks = int((length + AudioBlockBytes - 1) / AudioBlockBytes);
    for (int i = 0; i < blocks; ++i) {
        CurTransferType = 1;
        if (!ReadAudioFile(device, AudioFileBlockRequest(AudioBlockAddress(i)), prompt))
            return TAudioDownload::Failed;
        const int count = int(std::min<quint32>(AudioBlockBytes, length - quint32(i) * AudioBlockBytes));
        song.append(reinterpret_cast<const char*>(RecBuf.data()), count);
        if (progress)
            progress(i + 1);
    }
    // Written whole, or the PC keeps what it had.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(song) != song.size() || !CommitWhole(file))
        return TAudioDownload::Failed;
    return TAudioDownload::Done;
}

bool DeleteAudioTreeItem(const TAudioDevice& device, const QString& dIndex, const QStringList& texts,
                         const TAudioPrompt& prompt)
{
    return DeleteAudioItem(device, AudioShortPath(dIndex, texts, true), prompt);
}

bool UploadAudioSong902(const TAudioDevice& device, const QString& dIndex, const QStringList& folderTexts,
                        const QString& fileName, const QByteArray& data, const std::function<void(int)>& progress)
{
    QByteArray pathAndName = AudioShortPath(dIndex, folderTexts, true);
    QString shortName = fileName;
    if (TextToBusBytes(fileName).size() > AudioFileNameBytes) {
        pathAndName += Utf16LowFirst(fileName);
        GetShortAudioFileName(dIndex, fileName, quint8(folderTexts.isEmpty() ? 1 : folderTexts.size() + 1), shortName);
    }
    pathAndName.append(2, '\0');
    const QByteArray baseName = TextToBusBytes(shortName.section(QLatin1Char('.'), 0, 0).trimmed());
    NewAudioPacketNo();
    if (!UploadAudioFile(device, AudioUploadHeader902(pathAndName, baseName, quint32(data.size()))))
        return false;
    const quint32 size = quint32(data.size());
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
        if (!UploadAudioFile(device, AudioUploadBlock(data, offset, length)))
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
