// Room configuration files received from a screen read into a new room: both forms written from the golden room
// and read back (what each form keeps, loses and changes), the times and elements a screen may send out of range,
// and files refused or failing part way, which leave the tables as they were.

#include "tests/support/TestEnvironment.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "tests/touchscreen/protocol/ScreenFileTestSupport.h"
#include "foundation/text/zanLanguage.h"
#include "touchscreen/files/zanRoomConfigFile.h"
#include "touchscreen/files/zanRoomConfigReader.h"

#include <QLocale>

namespace test_RoomConfigReaders {

namespace {

// Files are made by RoomConfigFile from one room, or typed in by hand, and read by
// RoomConfigReader into a second room, whose rows are then compared as texts. The three queries of
// the fixture fetch objects, scenes and scene targets in a fixed order, so the expected rows
// depend on their column lists. Tests of refused files compare the content of all three tables
// before and after. Every test runs once for each of two languages, with the same expected rows.
const char* const ObjectColumns = "LampID,X,Y,SubNetID,DeviceID,ChnsID,ChnsBright,RunTimeMinuteOn,RunTimeSecondOn,"
                                  "RunTimeMinuteOff,RunTimeSecondOff,SwitchID,SwitchStatus,LampIconToolID,"
                                  "CurLampIconName,LampRemark,IsShowChnsRemark";

class RoomConfigReaderTest : public TZanTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(quint8(GetParam()));
        // German writes a decimal comma and groups digits with points, so number handling that
        // follows the default locale could show up as changed values.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        hall = TRoomStore::NewRoom(QStringLiteral("Hall.bmp")).value_or(-1);
        copy = TRoomStore::NewRoom(QStringLiteral("Copy.bmp")).value_or(-1);
        ASSERT_GT(hall, 0);
        ASSERT_GT(copy, 0);
    }
    void TearDown() override
    {
        // The default locale belongs to the whole process and would otherwise carry over into
        // later tests.
        QLocale::setDefault(QLocale::c());
        TZanTest::TearDown();
    }
    // In the expected rows the 14th value is the icon number and the 15th its picture name,
    // followed by the remark and its flag.
    QStringList Objects(int room) const
    {
        return TableRows(QStringLiteral("select %1 from tblGraphicsLampInfo where RoomID=%2 order by LampID")
                             .arg(QLatin1String(ObjectColumns))
                             .arg(room));
    }
    QStringList Scenes(int room) const
    {
        return TableRows(QStringLiteral("select QueID,Remark,RemarkOff,Mode from tblGraphicsQueInfo where RoomID=%1 "
                                        "order by QueID")
                             .arg(room));
    }
    // Kind is the fifth value, after the scene, the target's number and its two addresses. The
    // last value tells whether the target was matched to an object of the room being read.
    QStringList Targets(int room) const
    {
        return TableRows(QStringLiteral("select QueID,ObjectID,SubNetID,DeviceID,Kind,FirstParameter,"
                                        "SecondParameter,RunTimeMinute,RunTimeSecond,IsOwnCurRoom "
                                        "from tblGraphicsChnsInfoOfCurQue where RoomID=%1 order by QueID,ObjectID")
                             .arg(room));
    }

    int hall = 0;
    int copy = 0;
};

TEST_P(RoomConfigReaderTest, TheIniFormReadsBackAllButObjectsOnMissingIconsAndTurnsEmptyRemarksIntoNull)
{
    FillGoldenRoom(hall);
    ASSERT_TRUE(RoomConfigReader::ReadIniForm(copy, RoomConfigFile::IniForm(hall).value_or(QByteArray())));
    // The golden room has six objects, as the text form below shows. The one missing here is
    // number 6, on icon 99.
    EXPECT_EQ(Objects(copy), QStringList({
                                 "1,30,40,1,2,1,100,60,0,0,0,0,0,1,Lamp1On.bmp,Lamp,0",
                                 QStringLiteral("2,10,20,1,2,3,80,1,5,0,30,0,0,1,Lamp1On.bmp,客厅灯,1"),
                                 "3,50,60,1,3,0,0,0,0,0,0,5,1,7,Curtain1On.bmp,Curtain,1",
                                 "4,70,80,1,4,0,0,0,0,0,0,2,3,13,AirCondition1On.bmp,AC,0",
                                 "5,90,100,1,5,0,0,0,0,0,0,4,0,10,Appliance1On.bmp,TV,0",
                             }));
    EXPECT_EQ(Scenes(copy), QStringList({QStringLiteral("1,会客,NULL,2"), QStringLiteral("2,NULL,关闭,3"),
                                         "3,3,NULL,", "4,4,NULL,", "5,5,NULL,", "6,6,NULL,"}));
    // Target 1 of scene 2 is sub-net 1, device 3, switch 5, which is the curtain, object 3, so its
    // last value is 1. Target 1 of scene 1 is matched by channel instead: device 2, channel 3 is
    // object 2.
    EXPECT_EQ(Targets(copy), QStringList({"1,1,1,2,4,3,100,0,5,1", "1,2,1,9,14,2,1,0,0,0", "2,1,1,3,2,5,1,0,0,1"}))
        << "panel control comes back as 14; the 16-bit run time wraps; own-room targets are found by channel and "
           "switch";
}

TEST_P(RoomConfigReaderTest, TheTextFormReadsBackEveryObjectButTurnsPanelControlIntoAChannel)
{
    FillGoldenRoom(hall);
    ASSERT_TRUE(RoomConfigReader::ReadTextForm(copy, RoomConfigFile::TextForm(hall).value_or(QByteArray())));
    const QStringList objects = Objects(copy);
    // The rows are picked by index below, so a shorter list has to stop the test here.
    ASSERT_EQ(objects.size(), 6);
    EXPECT_EQ(objects[1], QStringLiteral("2,10,20,1,2,3,80,1,5,0,30,0,0,1,Lamp1On.bmp,客厅灯,1"));
    EXPECT_EQ(objects[5], QStringLiteral("6,5,5,2,1,7,0,0,0,0,0,0,0,99,,Old,0")) << "no icon 99: no picture name";
    // Scene 2 keeps an empty remark in this form, where the INI form gave NULL.
    EXPECT_EQ(Scenes(copy), QStringList({QStringLiteral("1,会客,NULL,2"), QStringLiteral("2,,关闭,3"), "3,3,NULL,",
                                         "4,4,NULL,", "5,5,NULL,", "6,6,NULL,"}));
    // Two values differ from the INI form: the second target's kind is 4 instead of 14, and the
    // curtain target is no longer matched, because it is found by switch and not by channel.
    EXPECT_EQ(Targets(copy), QStringList({"1,1,1,2,4,3,100,0,5,1", "1,2,1,9,4,2,1,0,0,0", "2,1,1,3,2,5,1,0,0,0"}))
        << "the text form's own-room test knows channels only";
}

TEST_P(RoomConfigReaderTest, LampTimesPastAnHourAndElementsOutOfRangeAreDroppedAlone)
{
    // The second lamp's section and keys are in lower case and must be found all the same.
    // Elements 1 and 3 are the ones to be dropped, for sub-net 256 and parameter -1.
    const QByteArray file = "[AllCount]\r\nLampCount=2\r\nSceneCount=1\r\n"
                            "[Lamp1]\r\nPointX=1\r\nPointY=2\r\nSubNetID=1\r\nDeviceID=2\r\nLoopOrder=3\r\nLight=4\r\n"
                            "StartTime=3601\r\nCloseTime=3600\r\nRemark=a\r\nRemarkShow=1\r\nIconID=1\r\n"
                            "[lamp2]\r\npointx=1\r\npointy=2\r\nsubnetid=1\r\ndeviceid=2\r\nlooporder=4\r\nlight=4\r\n"
                            "starttime=-1\r\nclosetime=x\r\nremark=b\r\nremarkshow=0\r\niconid=200\r\n"
                            "[Scene1]\r\nOpenRemark=o\r\nCloseRemark=c\r\nSceneMode=\r\nCommandCount=4\r\n"
                            "[Scene1Element1]\r\nCommandType=4\r\nSubnetID=256\r\nDeviceID=2\r\nLParam=3\r\n"
                            "CParam=1\r\nRParam=1\r\n"
                            "[Scene1Element2]\r\nCommandType=x\r\nSubnetID=1\r\nDeviceID=2\r\nLParam=3\r\n"
                            "CParam=50\r\nRParam=70000\r\n"
                            "[Scene1Element3]\r\nCommandType=8\r\nSubnetID=1\r\nDeviceID=2\r\nLParam=-1\r\n"
                            "CParam=1\r\nRParam=1\r\n"
                            "[Scene1Element4]\r\nCommandType=8\r\nSubnetID=1\r\nDeviceID=7\r\nLParam=9\r\n"
                            "CParam=1\r\nRParam=125\r\n";
    ASSERT_TRUE(RoomConfigReader::ReadIniForm(copy, file));
    // 3600 seconds is kept as 60:00, while 3601, -1 and "x" all become 0:00, and the rest of each
    // lamp is still read. The object on icon 200 stays, with an empty picture name. A missing icon
    // does not make the reader drop an object, so the INI form of the golden room loses its sixth
    // one when it is written.
    EXPECT_EQ(Objects(copy), QStringList({"1,1,2,1,2,3,4,0,0,60,0,0,0,1,Lamp1On.bmp,a,1",
                                          "2,1,2,1,2,4,4,0,0,0,0,0,0,200,,b,0"}));
    EXPECT_EQ(Scenes(copy).value(0), QStringLiteral("1,o,c,"));
    // The two elements left are numbered 1 and 2 without gaps, although they were 2 and 4 in the
    // file. 125 seconds becomes 2:05, and type 8 is stored as 14. Device 2, channel 3 is the first
    // lamp, so that target belongs to the room; device 7 has no object here.
    EXPECT_EQ(Targets(copy), QStringList({"1,1,1,2,4,3,50,0,0,1", "1,2,1,7,14,9,1,2,5,0"}))
        << "a kind that is no number reads as 4, a run time past 16 bits as 0";
}

TEST_P(RoomConfigReaderTest, AValueThatIsNoNumberRefusesTheWholeFile)
{
    // The room is filled before the refused reads, so that a reader clearing the old rows before
    // finding the bad value would be noticed. With an empty room that loss could not be seen.
    FillGoldenRoom(copy);
    const QStringList before = TablesContent({"tblGraphicsLampInfo", "tblGraphicsQueInfo",
                                              "tblGraphicsChnsInfoOfCurQue"});
    const struct {
        QByteArray file;
        bool ini;
    } cases[] = {
        {"[AllCount]\r\nLampCount=1\r\n[Lamp1]\r\nPointX=12a\r\n", true},
        {"[AllCount]\r\nLampCount=1\r\n[Lamp1]\r\nPointX=1\r\n", true},   // the other keys missing
        {"[AllCount]\r\nSceneCount=7\r\n", true},
        {"[AllCount]\r\nSceneCount=1\r\n[Scene1]\r\nSceneMode=1; drop table x\r\n", true},
        {"1\r\n#LightState*1\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\nr,1\r\n999\r\n#EndLight\r\n", false},
        {"x\r\n", false},
    };
    for (const auto& c : cases) {
        TestMessages().Clear();
        EXPECT_FALSE(c.ini ? RoomConfigReader::ReadIniForm(copy, c.file) : RoomConfigReader::ReadTextForm(copy, c.file))
            << c.file.toStdString();
        // Each refusal gives one message, however many values in the file are wrong or missing.
        EXPECT_EQ(TestMessages().Messages.size(), 1) << c.file.toStdString();
        EXPECT_EQ(TablesContent({"tblGraphicsLampInfo", "tblGraphicsQueInfo", "tblGraphicsChnsInfoOfCurQue"}), before)
            << c.file.toStdString();
    }
}

TEST_P(RoomConfigReaderTest, AStatementFailingPartWayLeavesTheTablesAsTheyWere)
{
    FillGoldenRoom(hall);
    const QByteArray file = RoomConfigFile::IniForm(hall).value_or(QByteArray());
    // Taken after the golden room is filled and before the trigger exists, so it is the state both
    // failing reads have to leave behind.
    const QStringList before = TablesContent({"tblGraphicsLampInfo", "tblGraphicsQueInfo",
                                              "tblGraphicsChnsInfoOfCurQue"});
    // The trigger stops target rows only, so statements for objects and scenes can still succeed.
    // In SQLite, raise(abort) undoes just the failing statement and leaves a transaction open, so
    // the reader itself has to roll back what it wrote earlier.
    ASSERT_TRUE(ExecSQL(QStringLiteral("create trigger RefuseTargets before insert on tblGraphicsChnsInfoOfCurQue "
                                       "begin select raise(abort, 'refused'); end")));
    EXPECT_FALSE(RoomConfigReader::ReadIniForm(copy, file));
    // The text form is written while the trigger is in place, which works because writing a file
    // only reads the room.
    EXPECT_FALSE(RoomConfigReader::ReadTextForm(copy, RoomConfigFile::TextForm(hall).value_or(QByteArray())));
    EXPECT_EQ(TablesContent({"tblGraphicsLampInfo", "tblGraphicsQueInfo", "tblGraphicsChnsInfoOfCurQue"}), before);
}

// The values go to OpenLanguageFile as the language number.
INSTANTIATE_TEST_SUITE_P(BothLanguages, RoomConfigReaderTest, ::testing::Values(0, 1));

} // namespace

} // namespace test_RoomConfigReaders
