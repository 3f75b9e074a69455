// Songs to and from the simulated players: downloads of every block (the last one's remainder only, an empty song
// writing nothing), the delete path of a root song, and uploads that follow the player's acknowledgements.
#include "tests/devices/room/protocol/AudioTestSupport.h"
#include "devices/room/audio/protocol/zanAudioDirectory.h"
#include "devices/room/audio/protocol/zanAudioFileTree.h"
#include "devices/room/audio/protocol/zanAudioTransfers.h"

#include <QFile>
#include <QTemporaryDir>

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
    QTemporaryDir pc;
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
    ASSERT_TRUE(UploadAudioSong902(Player902, DIndex, {QStringLiteral("SONGS")}, QStringLiteral("NEW.mp3"), song,
                                   [&progress](int sent) { progress = sent; }));
    EXPECT_EQ(progress, 3);
    EXPECT_EQ(bus.PayloadsOf(0x0200).size(), 4u) << "the header and three blocks";
    EXPECT_EQ(SimAudioFile(Sim(Player902), "SONGS\\NEW.MP3"), song);

    // A player that does not answer ends the upload as failed.
    Sim(Player902).RefuseWrites = true;
    EXPECT_FALSE(UploadAudioSong902(Player902, DIndex, {}, QStringLiteral("LOST.mp3"), song));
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
                                       song));
        EXPECT_EQ(SimAudioFile(Sim(Player902), c.Stored), song);
    }
    EXPECT_EQ(SimAudioFile(Sim(Player902), "SONGS\\MORNIN~1.MP3"), rain);
    EXPECT_EQ(SimAudioFile(Sim(Player902), "SONGS\\MORNIN~2.MP3"), sun) << "not overwritten";
}

} // namespace

} // namespace test_AudioTransfers
