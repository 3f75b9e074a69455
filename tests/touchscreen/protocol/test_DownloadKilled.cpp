// Downloads from a touch screen stopped at any point, as a crash or a power cut stops the program: after the next
// start the icon library and a room have their rows and their files from the same download, the one before or
// the one that was being stored, never some of each, and the stand-alone designer's pictures are all from one
// download; no staged file is left behind.

#include "tests/support/KilledChild.h"
#include "tests/support/TestEnvironment.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/text/zanLanguage.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/files/zanStagedFiles.h"
#include "touchscreen/link/zanRoomDownloadStore.h"
#include "touchscreen/standalone/link/zanStandaloneTransferFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <functional>

namespace test_DownloadKilled {

namespace {

using RoomDownloadStore::TConfigForm;

constexpr int Icons = 100;   // an on and an off picture each: 200 pictures

// The two downloads that follow each other: 'A' and 'B'.
QByteArray IconList(char side)
{
    QByteArray list;
    for (int id = 1; id <= Icons; ++id)
        list += QByteArray::number(id) + ",On" + QByteArray::number(id) + ".bmp,Off" + QByteArray::number(id)
                + ".bmp," + (side == 'A' ? "1" : "2") + "\r\n";
    return list;
}

QByteArray IconPicture(char side, const QString& name)
{
    return "BM " + QByteArray(1, side) + ' ' + name.toLatin1();
}

QList<RoomDownloadStore::TReceivedIconPicture> IconPictures(char side)
{
    QList<RoomDownloadStore::TReceivedIconPicture> pictures;
    for (int id = 1; id <= Icons; ++id)
        for (const QString& name : {QStringLiteral("On%1.bmp").arg(id), QStringLiteral("Off%1.bmp").arg(id)})
            pictures.append({name, IconPicture(side, name)});
    return pictures;
}

// Room "Hall": a lamp at x 10 with a JPEG picture (Hall.jpg), or at x 20 with a bitmap (Hall.bmp).
int RoomX(char side)
{
    return side == 'A' ? 10 : 20;
}

QByteArray RoomConfig(char side)
{
    return "[AllCount]\r\nLampCount=1\r\nCurtainCount=0\r\nACCount=0\r\nTelecontrolCount=0\r\nSceneCount=0\r\n"
           "[Lamp1]\r\nPointX="
           + QByteArray::number(RoomX(side))
           + "\r\nPointY=40\r\nSubNetID=1\r\nDeviceID=2\r\nLoopOrder=1\r\nLight=100\r\nStartTime=0\r\nCloseTime=0\r\n"
             "Remark=Lamp\r\nRemarkShow=0\r\nIconID=1\r\n";
}

QByteArray RoomPicture(char side)
{
    return side == 'A' ? QByteArray("\xFF\xD8\xFF\xE0 picture A", 15) : QByteArray("BM picture B");
}

QString RoomPictureName(char side)
{
    return side == 'A' ? QStringLiteral("Hall.jpg") : QStringLiteral("Hall.bmp");
}

bool StoreIcons(char side)
{
    return RoomDownloadStore::StoreReceivedIcons(IconList(side), IconPictures(side));
}

bool StoreRoom(char side)
{
    return RoomDownloadStore::StoreReceivedRoom("Hall", RoomConfig(side), RoomPicture(side), TConfigForm::Ini,
                                                RoomDownloadStore::RoomOfName("Hall"))
        .has_value();
}

QByteArray FileBytes(const QString& folder, const QString& name)
{
    QFile file(FindDesignerFile(folder, name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Which download the icon library's rows come from, and whether every file agrees.
QString IconState()
{
    const QStringList types = TableRows("select distinct Type from defTouchScreenIcon where ID<>0");
    const QStringList count = TableRows("select count(*) from defTouchScreenIcon where ID<>0");
    if (types.size() != 1 || count != QStringList{QString::number(Icons)})
        return QStringLiteral("icon rows mixed: types %1, %2 rows").arg(types.join('/'), count.join(""));
    const char side = types[0] == "1" ? 'A' : 'B';
    if (FileBytes(UserFile::DesignerIconList, "light") != IconList(side)
        || FileBytes(UserFile::DesignerIconList + "/TMP", "LIGHT") != IconList(side))
        return QStringLiteral("icon rows %1, a list file of the other").arg(side);
    for (const auto& picture : IconPictures(side))
        if (FileBytes(UserFile::DesignerIcons, picture.Name) != picture.Bytes)
            return QStringLiteral("icon rows %1, %2 of the other").arg(side).arg(picture.Name);
    return QStringLiteral("icons %1").arg(side);
}

// Which download room "Hall" comes from, and whether its files agree.
QString RoomState()
{
    const QStringList rooms =
        TableRows("select RoomPicName, (select group_concat(X) from tblGraphicsLampInfo l where l.RoomID=r.RoomID) "
                  "from tblGraphicsRoomInfo r where RoomPicName like 'Hall.%'");
    if (rooms.size() != 1)
        return QStringLiteral("%1 rooms named Hall").arg(rooms.size());
    const char side = rooms[0].startsWith(RoomPictureName('A')) ? 'A' : 'B';
    const char other = side == 'A' ? 'B' : 'A';
    if (rooms[0] != RoomPictureName(side) + ',' + QString::number(RoomX(side)))
        return QStringLiteral("room rows mixed: ") + rooms[0];
    if (FileBytes(UserFile::DesignerRoomPictures, RoomPictureName(side)) != RoomPicture(side)
        || !FindDesignerFile(UserFile::DesignerRoomPictures, RoomPictureName(other)).isEmpty()
        || FileBytes(UserFile::DesignerRoomFiles, "Hall.ini") != RoomConfig(side))
        return QStringLiteral("room rows %1, files of the other").arg(side);
    return QStringLiteral("room %1").arg(side);
}

// The stand-alone designer's picture download: 40 pictures of the same names, of download 'A' or 'B'.
constexpr int StandalonePictures = 40;

QString StandalonePictureName(int n)
{
    return QStringLiteral("Tool%1.jpg").arg(n);
}

QByteArray StandalonePicture(char side, int n)
{
    return "JPEG " + QByteArray(1, side) + ' ' + StandalonePictureName(n).toLatin1() + QByteArray(4000, side);
}

bool StoreStandalonePictures(char side)
{
    QList<StandaloneWire::TWireFile> files;
    QByteArray bytes;
    for (int n = 1; n <= StandalonePictures; ++n) {
        const QByteArray picture = StandalonePicture(side, n);
        files.append({1, StandalonePictureName(n), picture.size()});
        bytes += picture;
    }
    QString error;
    const bool stored = StandaloneTransferFiles::StoreDownload(UserFile::StandaloneIcons, files, bytes, nullptr, &error);
    EXPECT_TRUE(stored) << error.toStdString();
    return stored;
}

// Which download the stand-alone pictures come from.
QString StandaloneState()
{
    int ofA = 0;
    int ofB = 0;
    for (int n = 1; n <= StandalonePictures; ++n) {
        const QByteArray bytes = FileBytes(UserFile::StandaloneIcons, StandalonePictureName(n));
        ofA += bytes == StandalonePicture('A', n) ? 1 : 0;
        ofB += bytes == StandalonePicture('B', n) ? 1 : 0;
    }
    if (ofA == StandalonePictures || ofB == StandalonePictures)
        return QStringLiteral("pictures %1").arg(ofA == StandalonePictures ? 'A' : 'B');
    return QStringLiteral("pictures mixed: %1 of A, %2 of B").arg(ofA).arg(ofB);
}

// Staged files anywhere in the user's folder.
QStringList StagedFilesLeft()
{
    QStringList left;
    QDirIterator it(UserDir(), {QStringLiteral(".staged-*"), QStringLiteral(".*.writing-*")}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        left << it.next();
    return left;
}

// In the child: the user folder and the project database the parent named ("<project database>|<user folder>").
void UseParentsFolders()
{
    const QStringList argument = KilledChildArgument().split('|');
    ASSERT_EQ(argument.size(), 2) << "run by DownloadKilled only";
    SetUserDir(argument[1]);
    OpenLanguageFile(1);
    ASSERT_TRUE(OpenPublicConnection(argument[0]));
}

// The child: stores the icon library and the room of the download that the library is not from, then of the
// other, ... until it is killed. The argument is "<project database>|<user folder>".
TEST(DownloadKilledChild, DISABLED_StoresDownloadsUntilKilled)
{
    ASSERT_NO_FATAL_FAILURE(UseParentsFolders());
    const char first = TableRows("select Type from defTouchScreenIcon where ID=1") == QStringList{"1"} ? 'B' : 'A';
    TellParentReady();
    for (int n = 0;; ++n) {
        const char side = n % 2 == 0 ? first : (first == 'A' ? 'B' : 'A');
        ASSERT_TRUE(StoreIcons(side));
        ASSERT_TRUE(StoreRoom(side));
    }
}

// The child: stores the stand-alone pictures of the download that the folder is not from, then of the other, ...
// until it is killed.
TEST(DownloadKilledChild, DISABLED_StoresStandalonePicturesUntilKilled)
{
    ASSERT_NO_FATAL_FAILURE(UseParentsFolders());
    const char first = StandaloneState() == "pictures A" ? 'B' : 'A';
    TellParentReady();
    for (int n = 0;; ++n)
        ASSERT_TRUE(StoreStandalonePictures(n % 2 == 0 ? first : (first == 'A' ? 'B' : 'A')));
}

class DownloadKilledTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        LanguageType = 1;
        ASSERT_TRUE(PrepareDesignerFolders());
    }

    // Runs `round` once to time it, then kills the child test 24 times at random points spread over about one and
    // a half of its rounds, however fast this machine is. After each kill the next start finishes the journal;
    // `states` then tells which download each part comes from ("<part> A" or "<part> B" when from one).
    void KillAnywhere(const std::function<void()>& round, const char* childTest,
                      const std::function<QStringList()>& states)
    {
        QElapsedTimer timing;
        timing.start();
        round();
        if (HasFatalFailure())
            return;
        const int roundMs = int(timing.elapsed());
        const QRegularExpression oneDownload(QStringLiteral("^\\w+ [AB]$"));
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        SCOPED_TRACE(QStringLiteral("seed %1, a round %2 ms").arg(seed).arg(roundMs).toStdString());
        QStringList seen;
        for (int trial = 1; trial <= 24; ++trial) {
            const int runMs = random.bounded(roundMs * 3 / 2 + 20);
            SCOPED_TRACE(QStringLiteral("trial %1, killed after %2 ms").arg(trial).arg(runMs).toStdString());
            ASSERT_TRUE(RunChildUntilKilled(childTest, database->FilePath() + '|' + user_.Path(), runMs));
            // The next start.
            ASSERT_TRUE(FinishStagedFiles());
            const QStringList now = states();
            for (const QString& part : now)
                EXPECT_TRUE(oneDownload.match(part).hasMatch()) << part.toStdString();
            EXPECT_EQ(StagedFilesLeft(), QStringList());
            EXPECT_EQ(TableRows("select count(*) from tblTouchScreenFileMoves"), QStringList{"0"});
            for (const QString& state : now)
                if (!seen.contains(state))
                    seen << state;
        }
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
        RecordProperty("states", seen.join(", ").toStdString());
    }

    TTempUserDir user_;
};

TEST_F(DownloadKilledTest, AStoreKilledAnywhereLeavesRowsAndFilesOfOneDownloadAfterTheNextStart)
{
    KillAnywhere(
        [] {
            ASSERT_TRUE(StoreIcons('A'));
            ASSERT_TRUE(StoreRoom('A'));
        },
        "DownloadKilledChild.DISABLED_StoresDownloadsUntilKilled", [] { return QStringList{IconState(), RoomState()}; });
}

TEST_F(DownloadKilledTest, AStandaloneDownloadKilledAnywhereLeavesThePicturesOfOneDownloadAfterTheNextStart)
{
    KillAnywhere([] { ASSERT_TRUE(StoreStandalonePictures('A')); },
                 "DownloadKilledChild.DISABLED_StoresStandalonePicturesUntilKilled",
                 [] { return QStringList{StandaloneState()}; });
}

// A file named as the staging names its own files would be taken for a left-over one and removed.
TEST_F(DownloadKilledTest, AFileNamedLikeAStagedFileIsRefusedBeforeAnythingIsWritten)
{
    const QString staged = QStringLiteral(".staged-0123456789abcdef0123456789abcdef");
    QString error;
    EXPECT_FALSE(StandaloneTransferFiles::StoreDownload(UserFile::StandaloneIcons,
                                                        {{1, "Tool1.jpg", 5}, {1, staged, 5}}, "new 1new 2", nullptr,
                                                        &error));
    EXPECT_TRUE(error.contains(staged)) << error.toStdString();
    EXPECT_EQ(QDir(UserFilePath(UserFile::StandaloneIcons)).entryList(QDir::Files | QDir::Hidden), QStringList());
    // The designer's downloads stage their files the same way.
    TStagedFiles files;
    EXPECT_FALSE(files.Add(UserFile::DesignerIcons, QStringLiteral(".STAGED-On1.bmp"), "BM"));
    EXPECT_EQ(TableRows("select count(*) from tblTouchScreenFileMoves"), QStringList{"0"});
}

TEST_F(DownloadKilledTest, FilesThatCannotTakeTheirPlaceAfterTheCommitTakeItAtTheNextStart)
{
    ASSERT_TRUE(StoreIcons('A'));
    ASSERT_TRUE(StoreRoom('A'));
    // A folder where a picture goes: its move cannot be done, and the download does not say it succeeded.
    const QString blocked = UserFilePath(UserFile::DesignerIcons + "/On50.bmp");
    ASSERT_TRUE(QFile::remove(blocked) && QDir().mkpath(blocked + "/x"));

    EXPECT_FALSE(StoreIcons('B'));
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(TestMessages().Messages[0].contains(blocked)) << TestMessages().Messages[0].toStdString();
    // The moves after it are not held back, nor is a later download; the message is not said again.
    EXPECT_EQ(FileBytes(UserFile::DesignerIcons, "On49.bmp"), IconPicture('B', "On49.bmp"));
    EXPECT_EQ(FileBytes(UserFile::DesignerIcons, "Off50.bmp"), IconPicture('B', "Off50.bmp"));
    EXPECT_TRUE(StoreRoom('B'));
    EXPECT_EQ(RoomState(), "room B");
    EXPECT_EQ(TestMessages().Messages.size(), 1);

    // The next start, with the folder gone, puts every file in place in order, and again does nothing more.
    ASSERT_TRUE(QDir(blocked).removeRecursively());
    TestMessages().Clear();
    EXPECT_TRUE(FinishStagedFiles());
    EXPECT_EQ(IconState(), "icons B");
    EXPECT_EQ(RoomState(), "room B");
    EXPECT_TRUE(FinishStagedFiles());
    EXPECT_EQ(RoomState(), "room B");
    EXPECT_EQ(StagedFilesLeft(), QStringList());
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
}

} // namespace

} // namespace test_DownloadKilled
