// An audio player's directories: the entries decoded from FAT-style blocks (long-name chains, deleted and
// hidden entries, dates, the folder cache, the list limits), whole directories read from the simulated players
// block by block, and the tmpAudio rows kept of them.
#include "tests/devices/room/protocol/AudioTestSupport.h"
#include "devices/room/audio/protocol/zanAudioDirectory.h"
#include "foundation/database/zanDBAccess.h"

#include <QSqlQuery>

namespace test_AudioDirectory {

namespace {

using namespace audio_test;

class AudioDirectoryTest : public TAudioTest {
protected:
    // The parser writes its lists and counters to globals that outlive a test, so each test starts
    // with all of them empty. A list and its counter have to be reset together.
    void SetUp() override
    {
        TAudioTest::SetUp();
        AllFilesInfo.clear();
        RootEntryCount = 0;
        SubFolderFiles.clear();
        FolderBlockCount = 0;
        FolderEntryCount = 0;
    }
    // Goes by RootEntryCount, not by the size of the list, so it gives the names the parser has
    // counted.
    static QStringList RootNames()
    {
        QStringList names;
        for (int i = 0; i < RootEntryCount; ++i)
            names << AllFilesInfo[std::size_t(i)].Name;
        return names;
    }
};

// The first field of the first row. A failing statement or an empty result gives an invalid
// QVariant, which toInt() turns into 0 and toString() into an empty string.
QVariant Scalar(const QString& sql)
{
    QSqlQuery query(PublicConnection);
    return query.exec(sql) && query.next() ? query.value(0) : QVariant();
}

// FAT marks a deleted entry by putting 0xE5 over the first byte of its name; the rest of the entry
// stays readable. The argument is a copy, so the caller's entry is not changed.
QByteArray Deleted(QByteArray entry)
{
    entry[0] = char(0xE5);
    return entry;
}

// Of the entries before the end mark four are kept. The volume label, the dot entry, the hidden
// file, the deleted song with its long name, and the folder with attribute 0x17 (directory plus
// read-only, hidden and system) are passed over. A long name belongs only to the entry right after
// it, so LOST must not inherit "Gone song". AFTER stands behind the zero entry and is never
// reached.
TEST_F(AudioDirectoryTest, EntriesAreDecodedWithTheirLongNamesAndHiddenOnesLeftOut)
{
    // A long-name entry holds 13 characters, so the 14th needs a second entry of 32 bytes.
    const QByteArray chain = SimLongNameChain(QStringLiteral("Morning breeze"));   // 14 characters: two entries
    ASSERT_EQ(chain.size(), 64);
    QByteArray dot = SimDirEntry(".", "", 0x10, 0, 0);
    QByteArray block = SimDirEntry("AUDIO", "", 0x08, 0, 0)           // the volume label
                       + dot
                       + chain + SimDirEntry("MORNIN~1", "MP3", 0x20, 0x0102, 0x00030201)
                       + SimDirEntry("HIDDEN", "MP3", 0x02, 0, 0)
                       + SimLongNameChain(QStringLiteral("Gone song")) + Deleted(SimDirEntry("GONESO~1", "MP3", 0x20, 0, 0))
                       + SimDirEntry("LOST", "MP3", 0x20, 0, 7)      // read on its own after the dropped chain
                       + SimLongNameChain(QStringLiteral("Long folder name")) + SimDirEntry("LONGFO~1", "", 0x10, 0, 0)
                       + SimLongNameChain(QStringLiteral("System")) + SimDirEntry("SYSTEM~1", "", 0x17, 0, 0)
                       + SimDirEntry("SONGS", "", 0x10, 0, 0)
                       + QByteArray(32, '\0')                         // the end of the directory
                       + SimDirEntry("AFTER", "MP3", 0x20, 0, 0);
    // The last argument is the level being parsed: 0 fills AllFilesInfo, 1 fills the Entries of
    // the SubFolderFiles block given by the second argument. Folders found get the level below, so
    // those in the root have Level 1.
    const TAudioParseResult result = ParseDirEntries(block, 0, 0);
    EXPECT_EQ(result.Stored, 4);
    EXPECT_EQ(RootNames(), (QStringList{"Morning breeze", "LOST.MP3", "Long folder name", "SONGS"}));

    const TAllfilesInfo& song = AllFilesInfo[0];
    EXPECT_EQ(song.State, AudioEntryInUse);
    EXPECT_EQ(song.ShortName, "MORNIN~1");
    EXPECT_EQ(song.ExtName, "MP3");
    EXPECT_EQ(song.Attribute, 0x20);
    EXPECT_EQ(song.FileLength, 0x00030201u);
    EXPECT_EQ(song.ClusterLow, 0x0102);
    EXPECT_EQ(song.ModifyTime, "11-3-10");
    EXPECT_EQ(song.ModifyDate, "2025-4-14");
    EXPECT_EQ(song.CreateDate, "1980-0-0");
    EXPECT_EQ(AllFilesInfo[1].ShortName, "LOST");

    // Only the folder with a short name joins the folder cache.
    ASSERT_EQ(FolderBlockCount, 1);
    EXPECT_EQ(SubFolderFiles[0].Name, "SONGS");
    EXPECT_EQ(SubFolderFiles[0].Level, 1);
}

// The bytes come low first. 0x6A, 0x58 is 0x586A: hour 11, minute 3 and 10 in the seconds field,
// which FAT counts in steps of two and which is shown undoubled. 0x8E, 0x5A is 0x5A8E: 45 years
// after 1980, month 4, day 14. Nothing is checked for range, so all bits set gives 31-63-31.
TEST(AudioEntryTimes, TimesAndDatesAreTheirFieldsJoinedByDashes)
{
    EXPECT_EQ(AudioEntryTime(0x6A, 0x58), "11-3-10");
    EXPECT_EQ(AudioEntryTime(0xFF, 0xFF), "31-63-31");
    EXPECT_EQ(AudioEntryDate(0x8E, 0x5A), "2025-4-14");
    EXPECT_EQ(AudioEntryDate(0x21, 0x00), "1980-1-1");
}

// The two limits are separate. Two songs too many are dropped from the root list, while three
// folders too many are all stored as entries of their block and only miss the folder cache.
TEST_F(AudioDirectoryTest, TheListsStopAtTheirLimitsAndSaySo)
{
    QByteArray songs;
    for (int i = 0; i < AudioEntryLimit + 2; ++i)
        songs += SimDirEntry("S" + QByteArray::number(i), "MP3", 0x20, 0, 1);
    TAudioParseResult result = ParseDirEntries(songs, 0, 0);
    EXPECT_TRUE(result.EntriesCut);
    EXPECT_EQ(RootEntryCount, AudioEntryLimit);
    EXPECT_EQ(AllFilesInfo.size(), std::size_t(AudioEntryLimit));

    QByteArray folders;
    for (int i = 0; i < AudioFolderLimit + 3; ++i)
        folders += SimDirEntry("F" + QByteArray::number(i), "", 0x10, 0, 0);
    result = ParseDirEntries(folders, 1, 1);
    EXPECT_TRUE(result.FoldersCut);
    EXPECT_FALSE(result.EntriesCut);
    EXPECT_EQ(result.Stored, AudioFolderLimit + 3);
    EXPECT_EQ(FolderBlockCount, AudioFolderLimit);
    EXPECT_EQ(SubFolderFiles.size(), std::size_t(AudioFolderLimit));
    EXPECT_EQ(SubFolderFiles[1].Entries.size(), std::size_t(AudioFolderLimit + 3));
    EXPECT_EQ(SubFolderFiles[47].Level, 2);
    // A folder block outside the cache is never written.
    EXPECT_EQ(ParseDirEntries(folders, AudioFolderLimit, 1).Stored, 0);
}

// A read goes through the directory twice, once to count the blocks and once for the data, so n
// blocks cost 2n requests. The result is made of whole 1024-byte blocks, hence the zero padding of
// the expected bytes.
TEST_F(AudioDirectoryTest, ADirectoryIsCountedThenReadBlockByBlock)
{
    for (const TAudioDevice& player : {Player901, Player902}) {
        SCOPED_TRACE(player.DeviceType);
        bus.Requests.clear();
        QByteArray root;
        ASSERT_TRUE(ReadAudioDir(player, {}, root, {QStringLiteral("Songs"), QStringLiteral("Audio")}));
        EXPECT_EQ(DirBlockCount, 1);
        EXPECT_EQ(root, SimAudioDir(Sim(player), {}).leftJustified(1024, '\0'));
        // One block: asked twice, once to count and once for the data.
        const std::vector<QByteArray> asked = bus.PayloadsOf(0x0208);
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_EQ(asked[0], asked[1]);

        // A folder of 40 songs fills two blocks: block 0, block 1, then both again.
        for (int i = 0; i < 40; ++i)
            AddSimAudioFile(Sim(player), "SONGS\\T" + QByteArray::number(i) + ".MP3", "x");
        bus.Requests.clear();
        QByteArray songs;
        // The 902 wants its path at an even length, so the five letters of SONGS get a zero byte
        // behind them; the 901 takes them as they are.
        ASSERT_TRUE(ReadAudioDir(player, player.Is902() ? Even("SONGS") : QByteArray("SONGS"), songs));
        EXPECT_EQ(DirBlockCount, 2);
        EXPECT_EQ(bus.PayloadsOf(0x0208).size(), 4u);
        EXPECT_EQ(songs, SimAudioDir(Sim(player), "SONGS").leftJustified(2048, '\0'));
        ParseDirEntries(songs, 0, 1);
        // The 40 songs added and two more entries of the folder. At 32 bytes each, 42 entries take
        // at least 1344 bytes, too many for one block.
        EXPECT_EQ(FolderEntryCount, 42);
        // The counter is a global, so it is set back before the second player's folder is parsed.
        FolderEntryCount = 0;
    }
}

TEST_F(AudioDirectoryTest, AFailedBlockEndsTheReadAndLeavesTheCallersBlockAlone)
{
    Sim(Player902).FailFrom(0x0208, 2);
    QByteArray block("before");
    EXPECT_FALSE(ReadAudioDir(Player902, {}, block, {QStringLiteral("Songs"), QStringLiteral("Audio")}));
    // The caller's array changes only when the whole read succeeds. The message names the first of
    // the two titles passed in.
    EXPECT_EQ(block, QByteArray("before"));
    EXPECT_EQ(TestMessages().Messages, QStringList{"Songs Time out!"});
}

TEST_F(AudioDirectoryTest, EntryRowsAreWrittenOnceAndFoundByTheirNames)
{
    QByteArray root;
    ASSERT_TRUE(ReadAudioDir(Player902, {}, root));
    ParseDirEntries(root, 0, 0);
    TAllfilesInfo quoted = AllFilesInfo[0];
    // The quotes and the dashes would break a statement that had the name pasted into its text, so
    // this row checks both storing and looking up.
    quoted.Name = QStringLiteral("Rock 'n' roll\" -- ");
    quoted.ShortName = QStringLiteral("ROCKNR~1");
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < RootEntryCount; ++i)
            ASSERT_TRUE(StoreAudioEntryRow(QStringLiteral("7"), 1, AllFilesInfo[std::size_t(i)]));
        ASSERT_TRUE(StoreAudioEntryRow(QStringLiteral("7"), 1, quoted));
    }
    // Every entry was stored in two passes, yet there is one row for each, plus the quoted one.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from tmpAudio")).toInt(), RootEntryCount + 1);
    EXPECT_EQ(AudioShortNameOf(QStringLiteral("7"), 1, QStringLiteral("Morning breeze.mp3")), "MORNIN~1");
    EXPECT_EQ(AudioShortNameOf(QStringLiteral("7"), 1, quoted.Name), "ROCKNR~1");
    // The same name under 2 instead of 1 finds nothing, and a miss gives an empty string.
    EXPECT_EQ(AudioShortNameOf(QStringLiteral("7"), 2, QStringLiteral("Morning breeze.mp3")), QString());
    EXPECT_EQ(Scalar(QStringLiteral("select FileLength || ' ' || ModifyTime || ' ' || strExName from tmpAudio "
                                            "where FileName='Morning breeze.mp3'"))
                  .toString(),
              "1500 11-3-10 MP3");
    ASSERT_TRUE(ClearAudioRows());
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from tmpAudio")).toInt(), 0);
}

} // namespace

} // namespace test_AudioDirectory
