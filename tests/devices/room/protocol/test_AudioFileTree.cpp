// The songs page's trees as data, against the simulated players: the root split into files and playlist roots,
// folders expanded by their paths (texts on a 901, kept short names on a 902), their detail line, and the
// tmpAudio rows the transfers look names up in.
#include "tests/devices/room/protocol/AudioTestSupport.h"
#include "devices/room/audio/protocol/zanAudioDirectory.h"
#include "devices/room/audio/protocol/zanAudioFileTree.h"
#include "foundation/database/zanDBAccess.h"

#include <QSqlQuery>

namespace test_AudioFileTree {

namespace {

using namespace audio_test;

const QString DIndex = QStringLiteral("3");

class AudioFileTreeTest : public TAudioTest {
protected:
    // Flattens each node to its text, its image number and a plus sign if it can be expanded, so a
    // whole level compares as one list: "SONGS 0+" is an expandable node with image 0.
    static QStringList Texts(const std::vector<TAudioTreeNode>& nodes)
    {
        QStringList texts;
        for (const TAudioTreeNode& node : nodes)
            texts << QStringLiteral("%1 %2%3").arg(node.Text).arg(node.Image).arg(node.Expandable ? "+" : "");
        return texts;
    }
    // Counts the tmpAudio rows of one level. A count query gives one row even for an empty table,
    // so -1 means the query failed and cannot pass for a count of zero.
    static int Rows(int level)
    {
        QSqlQuery query(PublicConnection);
        query.exec(QStringLiteral("select count(*) from tmpAudio where bytLevel=%1").arg(level));
        return query.next() ? query.value(0).toInt() : -1;
    }
};

TEST_F(AudioFileTreeTest, TheRootGoesIntoTheFileTreeAndThePlaylistRoots)
{
    // Added to the 902 alone, before the loop, so the 901's expected lists stay shorter. The third
    // argument is the long name the tree shows in place of MEDIA2.
    AddSimAudioFolder(Sim(Player902), "MEDIA2", QStringLiteral("mediapls"));   // any case is a playlist root
    for (const TAudioDevice& player : {Player901, Player902}) {
        SCOPED_TRACE(player.DeviceType);
        // Both players are read under the same DIndex, so rows left by the first would be counted
        // again for the second.
        ASSERT_TRUE(ClearAudioRows());
        TAudioRootListing root;
        ASSERT_TRUE(ReadAudioRoot(player, DIndex, root));
        EXPECT_EQ(Texts(root.Files), (QStringList{"SONGS 0+", "Morning breeze.mp3 1"}));
        QStringList playlists{"MEDIAPLS 3+"};
        if (player.Is902())
            playlists << "FTP_PLS 3+" << "mediapls 3+";
        EXPECT_EQ(Texts(root.Playlists), playlists);
        // The 2 are SONGS and Morning breeze.mp3; with the playlist roots that makes 3 rows for
        // the 901 and 5 for the 902.
        EXPECT_EQ(Rows(1), playlists.size() + 2);
    }
}

TEST_F(AudioFileTreeTest, AFolderIsExpandedByItsPathAndItsChildrenKeptOneLevelDown)
{
    for (const TAudioDevice& player : {Player901, Player902}) {
        SCOPED_TRACE(player.DeviceType);
        AddSimAudioFolder(Sim(player), "SONGS\\LIVE");
        AddSimAudioFile(Sim(player), "SONGS\\LIVE\\A.WAV", QByteArray(3000, 'a'));
        ASSERT_TRUE(ClearAudioRows());
        TAudioRootListing root;
        // The root is read before anything is expanded because a 902 folder is asked for by the
        // short name kept from its parent's listing.
        ASSERT_TRUE(ReadAudioRoot(player, DIndex, root));

        TAudioFolderListing songs;
        ASSERT_TRUE(ExpandAudioFolder(player, DIndex, {"SONGS"}, songs));
        EXPECT_EQ(Texts(songs.Children), (QStringList{"SONG1.MP3 1", "SONG2.MP3 1", "LIVE 0+"}));
        // The count takes in the LIVE folder beside the two songs, while the bytes are those of
        // the songs: 3000 + 2048 = 5048. The 3000 bytes inside LIVE are not added.
        EXPECT_EQ(AudioFolderDetail("SONGS", songs), "SONGS   3(Songs)   0.0MB(5,048 bytes)");
        EXPECT_EQ(Rows(2), 3);
        // Expanding also notes the opened folder itself, at its own level 1, one above the
        // children's rows.
        EXPECT_EQ(SubFolderFiles[0].Name, "SONGS");
        EXPECT_EQ(SubFolderFiles[0].Level, 1);

        TAudioFolderListing live;
        ASSERT_TRUE(ExpandAudioFolder(player, DIndex, {"SONGS", "LIVE"}, live));
        EXPECT_EQ(Texts(live.Children), QStringList{"A.WAV 52"});
        EXPECT_EQ(Rows(3), 1);
        const QByteArray asked = bus.PayloadsOf(0x0208).back();
        // The 902 path is SONGS with a zero to make it even, the separator 5C 00, LIVE and two
        // closing zeros: 6 + 2 + 4 + 2 = 14 bytes. The length is given because the zeros would
        // otherwise end the literal.
        EXPECT_TRUE(asked.endsWith(player.Is902() ? QByteArray("SONGS\0\x5C\0LIVE\0\0", 14) : QByteArray("SONGS\\LIVE")))
            << asked.toHex(' ').toStdString();
    }
}

// The tree shows a 902 folder by its long name; the player is asked for it by the short name its entry keeps.
TEST_F(AudioFileTreeTest, A902FolderShownByItsLongNameIsAskedForByItsShortName)
{
    AddSimAudioFolder(Sim(Player902), "SONGS\\LIVECO~1", QStringLiteral("Live concerts"));
    AddSimAudioFile(Sim(Player902), "SONGS\\LIVECO~1\\B.WAV", QByteArray(100, 'b'));
    TAudioRootListing root;
    ASSERT_TRUE(ReadAudioRoot(Player902, DIndex, root));
    TAudioFolderListing songs;
    ASSERT_TRUE(ExpandAudioFolder(Player902, DIndex, {"SONGS"}, songs));
    EXPECT_TRUE(Texts(songs.Children).contains("Live concerts 0+")) << Texts(songs.Children).join(", ").toStdString();

    TAudioFolderListing live;
    // The path is given in the texts the tree shows; expanding SONGS just before is what kept the
    // short name for "Live concerts".
    ASSERT_TRUE(ExpandAudioFolder(Player902, DIndex, {"SONGS", "Live concerts"}, live));
    EXPECT_EQ(Texts(live.Children), QStringList{"B.WAV 52"});
    const QByteArray asked = bus.PayloadsOf(0x0208).back();
    EXPECT_TRUE(asked.endsWith(QByteArray("SONGS\0\x5C\0LIVECO~1\0\0", 18))) << asked.toHex(' ').toStdString();
}

TEST_F(AudioFileTreeTest, AFolderTextOfMoreThan12BytesIsNotExpandedOnA901)
{
    TAudioFolderListing listing;
    // The text has 13 characters, one over the limit. The refusal comes before any frame goes out
    // and is told as a message, whereas the 902's below is counted as an error.
    EXPECT_FALSE(ExpandAudioFolder(Player901, DIndex, {"Thirteen char"}, listing, {{}, QStringLiteral("Audio")}));
    EXPECT_TRUE(loop.Frames.empty());
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmtuvaudio", "00003")});
    // A 902 folder without its kept short name cannot be asked for either.
    EXPECT_FALSE(ExpandAudioFolder(Player902, DIndex, {"Thirteen char"}, listing, {{}, QStringLiteral("Audio")}));
    EXPECT_TRUE(loop.Frames.empty());
    EXPECT_EQ(TestMessages().Errors.size(), 1);
}

TEST(AudioFolderDetails, CountsAndSizesAreFormattedAsTheLabelShowsThem)
{
    TAudioFolderListing listing;
    listing.Count = 12;
    // 5,767,168 is 5.5 times 1,048,576 and 104,858 is about a tenth of that unit, so the label
    // rounds to 5.6MB and still gives the exact byte sum.
    listing.TotalBytes = 5767168 + 104858;   // 5.6 MB
    EXPECT_EQ(AudioFolderDetail("Live", listing), "Live   12(Songs)   5.6MB(5,872,026 bytes)");
    listing = {};
    EXPECT_EQ(AudioFolderDetail("Empty", listing), "Empty   0(Songs)   0.0MB(0 bytes)");
}

} // namespace

} // namespace test_AudioFileTree
