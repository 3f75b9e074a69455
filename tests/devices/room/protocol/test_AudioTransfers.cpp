// Songs to and from the simulated players: downloads of every block (the last one's remainder only, an empty song
// writing nothing), the delete path of a root song, and uploads that follow the player's acknowledgements.
#include "tests/devices/room/protocol/AudioTestSupport.h"
#include "tests/support/QStringPrinting.h"
#include "devices/room/audio/protocol/zanAudioDirectory.h"
#include "devices/room/audio/protocol/zanAudioFileTree.h"
#include "devices/room/audio/protocol/zanAudioTransfers.h"

#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanFileBounds.h"
#include "tools/busim/sim/zanSimDevice.h"

#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <memory>

namespace test_AudioTransfers {

namespace {

using namespace audio_test;

const QString DIndex = QStringLiteral("3");

QByteArray Pattern(int length)
{
    QByteArray bytes;
    for (int i = 0; i < length; ++i)
        bytes.append(char((i * 11 + 5) & 0xFF));
    return bytes;
}

class AudioTransfersOnSim : public TAudioTest {
protected:
    void SetUp() override
    {
        TAudioTest::SetUp();
        ASSERT_TRUE(ClearAudioRows());
        TAudioRootListing root;
        ASSERT_TRUE(ReadAudioRoot(Player902, DIndex, root));
    }
    // The song as a PC file, opened for an upload.
    std::unique_ptr<QFile> SongFile(const QByteArray& song)
    {
        const QString path = pc.filePath(QStringLiteral("upload%1.mp3").arg(++songs));
        auto file = std::make_unique<QFile>(path);
        EXPECT_TRUE(file->open(QIODevice::ReadWrite) && file->write(song) == song.size() && file->flush());
        return file;
    }
    QTemporaryDir pc;
    int songs = 0;
};

TEST_F(AudioTransfersOnSim, ASongIsSavedWholeOrNotAtAll)
{
    const struct {
        int Length;
        std::size_t Blocks;
    } cases[] = {{2048, 2}, {2049, 3}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Length);
        const QByteArray song = Pattern(c.Length);
        AddSimAudioFile(Sim(Player902), "TEST.MP3", song);
        TAudioRootListing root;
        ASSERT_TRUE(ReadAudioRoot(Player902, DIndex, root));
        bus.Requests.clear();
        const QString saved = pc.filePath(QStringLiteral("song%1.mp3").arg(c.Length));
        ASSERT_EQ(DownloadAudioSong(Player902, DIndex, {QStringLiteral("TEST.MP3")}, saved), TAudioDownload::Done);
        EXPECT_EQ(bus.PayloadsOf(0x020A).size(), 1 + c.Blocks) << "the open and the blocks";
        QFile file(saved);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), song);
    }

    // An empty song writes no file; a PC file there already is kept as it was.
    AddSimAudioFile(Sim(Player902), "EMPTY.MP3", {});
    TAudioRootListing root;
    ASSERT_TRUE(ReadAudioRoot(Player902, DIndex, root));
    const QString kept = pc.filePath(QStringLiteral("kept.mp3"));
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    EXPECT_EQ(DownloadAudioSong(Player902, DIndex, {QStringLiteral("EMPTY.MP3")}, kept), TAudioDownload::Empty);
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
    // A song the player no longer has leaves no file behind.
    ASSERT_TRUE(DeleteAudioTreeItem(Player902, DIndex, {QStringLiteral("TEST.MP3")}));
    const QString none = pc.filePath(QStringLiteral("none.mp3"));
    EXPECT_EQ(DownloadAudioSong(Player902, DIndex, {QStringLiteral("TEST.MP3")}, none), TAudioDownload::Failed);
    EXPECT_FALSE(QFile::exists(none));
}

TEST_F(AudioTransfersOnSim, ARootSongIsDeletedByItsShortNameBetweenSeparators)
{
    bus.Requests.clear();
    ASSERT_TRUE(DeleteAudioTreeItem(Player902, DIndex, {QStringLiteral("Morning breeze.mp3")}));
    ASSERT_EQ(bus.PayloadsOf(0x0204).size(), 1u);
    // The long frame's count, then P, 5C 00, the short name with ".mp3" padded to even length, 5C 00.
    const QByteArray path = QByteArray("MORNIN~1.mp3") + QByteArray("\x5C\x00", 2);
    EXPECT_EQ(bus.PayloadsOf(0x0204)[0].mid(2), char(path.size()) + QByteArray("\x5C\x00", 2) + path);
    EXPECT_FALSE(SimAudioFileExists(Sim(Player902), "MORNIN~1.MP3"));
}

TEST_F(AudioTransfersOnSim, AnUploadSendsTheBlocksThePlayerAsksFor)
{
    const QByteArray song = Pattern(2500);
    bus.Requests.clear();
    int progress = 0;
    ASSERT_TRUE(UploadAudioSong902(Player902, DIndex, {QStringLiteral("SONGS")}, QStringLiteral("NEW.mp3"),
                                   *SongFile(song), [&progress](int sent) { progress = sent; }));
    EXPECT_EQ(progress, 3);
    EXPECT_EQ(bus.PayloadsOf(0x0200).size(), 4u) << "the header and three blocks";
    EXPECT_EQ(SimAudioFile(Sim(Player902), "SONGS\\NEW.MP3"), song);

    // A player that does not answer ends the upload as failed.
    Sim(Player902).RefuseWrites = true;
    EXPECT_FALSE(UploadAudioSong902(Player902, DIndex, {}, QStringLiteral("LOST.mp3"), *SongFile(song)));
}

// A name longer than 12 bytes gets a short name that no entry of the target folder has yet: the names are those of
// the folder's children (the root's for a root upload), so the song lands beside them and overwrites none.
TEST_F(AudioTransfersOnSim, ALongNamedUploadTakesAShortNameFreeInItsFolder)
{
    const QByteArray rain = Pattern(10);
    const QByteArray sun = Pattern(20);
    AddSimAudioFile(Sim(Player902), "SONGS\\MORNIN~1.MP3", rain, QStringLiteral("Morning rain.mp3"));
    AddSimAudioFile(Sim(Player902), "SONGS\\MORNIN~2.MP3", sun, QStringLiteral("Morning sun.mp3"));
    TAudioFolderListing songs;
    ASSERT_TRUE(ExpandAudioFolder(Player902, DIndex, {QStringLiteral("SONGS")}, songs));
    const struct {
        QStringList Folders;
        const char* Stored;   // the path the player keeps the upload under
    } cases[] = {
        {{QStringLiteral("SONGS")}, "SONGS\\MORNIN~3.MP3"},   // the folder holds ~1 and ~2
        {{}, "MORNIN~2.MP3"},                                  // the root holds ~1 (Morning breeze)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        const QByteArray song = Pattern(1500);
        ASSERT_TRUE(UploadAudioSong902(Player902, DIndex, c.Folders, QStringLiteral("Morning walk in the rain.mp3"),
                                       *SongFile(song)));
        EXPECT_EQ(SimAudioFile(Sim(Player902), c.Stored), song);
    }
    EXPECT_EQ(SimAudioFile(Sim(Player902), "SONGS\\MORNIN~1.MP3"), rain);
    EXPECT_EQ(SimAudioFile(Sim(Player902), "SONGS\\MORNIN~2.MP3"), sun) << "not overwritten";
}

// A 902 that asks for the blocks the test names, one ask after each frame of an upload, and keeps the payloads it
// was sent: a song far longer than the simulated player keeps in memory.
class TScriptedPlayer final : public IBusTransport {
public:
    TScriptedPlayer(TFakeWaitClock& clock, std::deque<std::pair<quint32, quint16>> asks)
        : clock_(clock), asks_(std::move(asks))
    {
    }
    void SendFrame(const QByteArray& frame) override
    {
        const QByteArray bytes = frame.mid(2);
        const TFrameView sent(bytes);
        if (sent.OperationCode() != 0x0200)
            return;
        Payloads.push_back(PayloadOf(sent));
        const auto [offset, length] = asks_.empty() ? std::pair<quint32, quint16>{0, 0} : asks_.front();
        if (!asks_.empty())
            asks_.pop_front();
        QByteArray ack = QByteArray::fromHex("F800");
        ack.append(char(CurPacketNo >> 8)).append(char(CurPacketNo & 0xFF));
        for (const int shift : {24, 16, 8, 0})
            ack.append(char((offset >> shift) & 0xFF));
        ack.append(char(length >> 8)).append(char(length & 0xFF));
        clock_.At(clock_.now + 1, [ack] {
            const QByteArray reply = PlayerFrame(Player902, 0x0201, ack);
            DispatchFrame(reply, int(reply.size()), false);
        });
    }
    std::vector<QByteArray> Payloads;

private:
    TFakeWaitClock& clock_;
    std::deque<std::pair<quint32, quint16>> asks_;
};

// The longest song the upload's header can tell (4 GiB - 1 bytes, a sparse file here) is taken and sent from its
// file: the header carries its size, and each block the player asks for, at any offset, carries the file's bytes
// there; one byte more is refused at once by its name and size, and nothing is sent.
TEST_F(AudioTransfersOnSim, TheLongestSongTheHeaderCanTellIsSentFromItsFile)
{
    const qint64 longest = 0xFFFFFFFF;
    const QString path = pc.filePath(QStringLiteral("longest.mp3"));
    const QByteArray head = Pattern(1024);
    const QByteArray tail = Pattern(1023).toHex().left(1023);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(head) == head.size() && file.resize(longest)
                    && file.seek(longest - tail.size()) && file.write(tail) == tail.size());
    }
    QFile song;
    ASSERT_EQ(OpenChosenFile(path, song, FileBound::Song), QString());
    TScriptedPlayer player(clock, {{0, 1024}, {quint32(longest - tail.size()), quint16(tail.size())}});
    SetBusTransport(&player);
    ASSERT_TRUE(UploadAudioSong902(Player902, DIndex, {}, QStringLiteral("LONGEST.mp3"), song));
    ASSERT_EQ(player.Payloads.size(), 3u) << "the header and the two blocks asked for";
    EXPECT_EQ(player.Payloads[0].right(5).toHex(), QByteArray("ffffffff20")) << "the size in the header";
    EXPECT_EQ(player.Payloads[1].mid(11), head);
    EXPECT_EQ(player.Payloads[2].mid(5, 6).toHex(), QByteArray("fffffc0003ff")) << "the offset and length asked for";
    EXPECT_EQ(player.Payloads[2].mid(11), tail);

    {
        QFile file(path);
        ASSERT_TRUE(file.resize(longest + 1));
    }
    QFile tooLong;
    const QString refusal = OpenChosenFile(path, tooLong, FileBound::Song);
    EXPECT_TRUE(refusal.contains(path) && refusal.contains(QString::number(longest + 1))) << refusal.toStdString();
    QFile::remove(path);
}

} // namespace

} // namespace test_AudioTransfers
