// The object property grid's cells and the store behind them: every kind's settings through its cells and back
// in both languages, cells that do not read back, values the store refuses before writing, and the kind's
// defaults written for the values a kind does not use.

#include "tests/support/TestEnvironment.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "touchscreen/design/zanObjectProperties.h"
#include "touchscreen/design/zanObjectPropertyCells.h"

namespace test_ObjectProperties {

namespace {

// Settings objects are turned into grid cells and back, and are saved to and read from
// tblGraphicsLampInfo, with the results compared as lists of texts. The fixture makes one room
// holding a single object, number 0, which the store tests try to overwrite. WithKindDefaults
// links the two halves: it gives the form in which settings are compared after a trip through the
// cells, and the form a saved row is expected to have. The language has to be set before cells are
// made, since their texts are read back by their wording.
class ObjectPropertiesTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        UseLanguage(1);
        room = TRoomStore::NewRoom(QStringLiteral("Hall.bmp")).value_or(-1);
        ASSERT_GT(room, 0);
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblGraphicsLampInfo(RoomID,LampID,LampIconToolID,LampRemark) "
                                           "values(?,0,7,'Lamp')"),
                            {room}));
    }
    static void UseLanguage(quint8 language)
    {
        // The loaded texts and LanguageType are changed together, so that the two agree when a
        // test switches language half way.
        OpenLanguageFile(language);
        LanguageType = language;
    }
    // Every setting gets a value, even those the kind does not use, so that WithKindDefaults has
    // something to replace. The on time 60:00 is deliberate: it is accepted, while 60:30 is
    // refused further down.
    static TObjectProperties Object(TObjectKind kind, int switchID = 1, int switchStatus = 1)
    {
        TObjectProperties v;
        v.LampID = 4;
        v.Kind = kind;
        v.LampRemark = QStringLiteral("Desk");
        v.SubNetID = 1;
        v.DeviceID = 254;
        v.ChnsID = 12;
        v.ChnsBright = 55;
        v.OnTime = {60, 0};
        v.OffTime = {2, 59};
        v.SwitchID = switchID;
        v.SwitchStatus = switchStatus;
        v.IsShowChnsRemark = true;
        return v;
    }
    // Flattening to texts lets two objects be compared in one check, and a mismatch prints all the
    // values at once. A new setting must be added here too, or the tests will not notice it
    // getting lost.
    static QStringList Fields(const TObjectProperties& v)
    {
        return {QString::number(v.LampID), QString::number(int(v.Kind)), v.LampRemark, QString::number(v.SubNetID),
                QString::number(v.DeviceID), QString::number(v.ChnsID), QString::number(v.ChnsBright),
                RunTimeText(v.OnTime), RunTimeText(v.OffTime), QString::number(v.SwitchID),
                QString::number(v.SwitchStatus), QString::number(v.IsShowChnsRemark)};
    }

    int room = 0;
};

TEST_F(ObjectPropertiesTest, EveryKindsSettingsComeBackFromTheirCellsInBothLanguages)
{
    const TObjectProperties objects[] = {
        Object(TObjectKind::Lamp),
        Object(TObjectKind::Curtain, 2, 0),   // the stop state, which only the cell shows
        Object(TObjectKind::Appliance, 255),
        Object(TObjectKind::AirConditioner, 0, 0),
        Object(TObjectKind::AirConditioner, 2, 0),    // off
        Object(TObjectKind::AirConditioner, 4, 25),   // 25C
        Object(TObjectKind::AirConditioner, 8, 77),   // 77F
        Object(TObjectKind::AirConditioner, 5, 3),    // fan speed
        Object(TObjectKind::AirConditioner, 6, 4),    // mode
        Object(TObjectKind::AirConditioner, 10, 5),
        Object(TObjectKind::AirConditioner, 13, 1),   // beyond the designer's list: value 1
    };
    // Cells are made and read in the same language; a row written in one language and read in the
    // other is not covered.
    for (const quint8 language : {0, 1}) {
        UseLanguage(language);
        for (const TObjectProperties& object : objects) {
            SCOPED_TRACE(Fields(object).join(',').toStdString() + " language " + std::to_string(language));
            const QStringList cells = ObjectPropertyCells(object);
            // This stops the test before a row of the wrong length goes to the reader.
            ASSERT_EQ(cells.size(), 12);
            const std::optional<TObjectProperties> back = ObjectPropertiesFromCells(cells);
            ASSERT_TRUE(back.has_value());
            // Both sides get the kind's defaults, because cells cannot carry what the kind does
            // not show. A curtain starts with brightness 55, for example, and comparing it raw
            // would fail although nothing that matters was lost.
            EXPECT_EQ(Fields(WithKindDefaults(*back)), Fields(WithKindDefaults(object)));
        }
    }
}

TEST_F(ObjectPropertiesTest, CellsThatDoNotReadBackGiveNothing)
{
    using namespace ObjectPropertyCol;
    // Each case starts from a row that reads back and spoils one cell, so the refusal can only
    // come from that cell. The last air conditioner case keeps the "(Fan speed)" ending and
    // changes just the speed's name.
    const struct {
        TObjectProperties Object;
        int Col;
        const char* Text;
    } cases[] = {
        {Object(TObjectKind::Lamp), Kind, "Lantern"},
        {Object(TObjectKind::Lamp), SubNet, "N/A"},
        {Object(TObjectKind::Lamp), Bright, "N/A"},
        {Object(TObjectKind::Curtain), Status, "Ajar"},
        {Object(TObjectKind::Appliance), Switch, "N/A"},
        {Object(TObjectKind::AirConditioner, 4, 25), Switch, "Cooling"},
        {Object(TObjectKind::AirConditioner, 4, 25), Status, "N/A"},
        {Object(TObjectKind::AirConditioner, 5, 1), Status, "Gale(Fan speed)"},
        {Object(TObjectKind::Lamp), ShowRemark, "Maybe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        QStringList cells = ObjectPropertyCells(c.Object);
        // The column constants count from 1 and the list from 0.
        cells[c.Col - 1] = QLatin1String(c.Text);
        EXPECT_FALSE(ObjectPropertiesFromCells(cells).has_value());
    }
}

TEST_F(ObjectPropertiesTest, TheStoreRefusesValuesOutOfRangeBeforeWritingAnything)
{
    // Taken once before the loop, so a change left by any case also fails the cases after it.
    const QStringList before = TablesContent({"tblGraphicsLampInfo"});
    const struct {
        const char* Fault;
        std::function<void(TObjectProperties&)> Spoil;
    } cases[] = {
        {"sub-net 255", [](TObjectProperties& v) { v.SubNetID = 255; }},
        {"level 101", [](TObjectProperties& v) { v.ChnsBright = 101; }},
        {"60:30", [](TObjectProperties& v) { v.OnTime = {60, 30}; }},
        {"switch 256", [](TObjectProperties& v) {
             // A lamp does not use the switch number, so the object becomes an appliance first.
             // 255 is a value the cell test above accepts for that kind, which puts 256 just past
             // it.
             v.Kind = TObjectKind::Appliance;
             v.SwitchID = 256;
         }},
        {"comma", [](TObjectProperties& v) { v.LampRemark = QStringLiteral("a,b"); }},
        {"quote", [](TObjectProperties& v) { v.LampRemark = QStringLiteral("it's"); }},
        {"11 bytes", [](TObjectProperties& v) { v.LampRemark = QStringLiteral("Kitchen ABC"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fault);
        // Messages pile up across cases, and the check below expects exactly one.
        TestMessages().Clear();
        TObjectProperties good = Object(TObjectKind::Lamp);
        // Object 0 exists in the room, so the good row could really be written, and the spoiled
        // value is the only reason to refuse.
        good.LampID = 0;
        TObjectProperties bad = good;
        c.Spoil(bad);
        // The good row first: it is not written either.
        EXPECT_FALSE(ObjectPropertyStore::Save(room, {good, bad}));
        // The placeholder is filled with the object's number, 0 for both rows, and not with the
        // bad row's place in the list, which would be 1.
        EXPECT_EQ(TestMessages().Messages, QStringList({GetLanguageText("other", "00840").replace('%', "0")}));
        EXPECT_EQ(TablesContent({"tblGraphicsLampInfo"}), before);
    }
}

TEST_F(ObjectPropertiesTest, AWrittenRowTakesItsKindsDefaultsAndReadsBack)
{
    TObjectProperties curtain = Object(TObjectKind::Curtain, 2, 1);
    curtain.LampID = 0;
    ASSERT_TRUE(ObjectPropertyStore::Save(room, {curtain}));
    // The channel goes from 12 to 1, and the brightness 55 and the times 60:00 and 2:59 go to 0.
    // Switch 2, state 1, the remark and its flag are the curtain's own and stay. One row in the
    // result shows that the existing object was updated, not joined by a second one.
    EXPECT_EQ(TableRows("select ChnsID,ChnsBright,RunTimeMinuteOn,RunTimeSecondOn,RunTimeMinuteOff,"
                        "RunTimeSecondOff,SwitchID,SwitchStatus,IsShowChnsRemark,LampRemark from tblGraphicsLampInfo"),
              QStringList({"1,0,0,0,0,0,2,1,1,Desk"}));
    const QList<TObjectProperties> read = ObjectPropertyStore::Read(room);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(Fields(read[0]), Fields(WithKindDefaults(curtain)));
    // The room's only object is number 0, so asking for 1 gives an empty list.
    EXPECT_TRUE(ObjectPropertyStore::Read(room, 1).isEmpty());
}

} // namespace

} // namespace test_ObjectProperties
