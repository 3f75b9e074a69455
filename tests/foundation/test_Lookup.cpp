/*
 * Checks the lookups that turn numeric codes into display notes and notes back into codes, over
 * tables chosen in the code or at run time. LanguageType selects the text: 0 reads the Chinese
 * notes, 1 the English ones, and tests that don't set it need it to be 0 at their start. Results
 * are judged together with TestMessages(), where Errors holds failures and Messages holds notices
 * about unknown notes, so a default can be told apart from a failed query. Some tests add or
 * change catalogue rows first and then read them back through the same lookups.
 */
#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"

#include <functional>

namespace test_Lookup {

namespace {

using TCodeToNote = std::function<QString(quint8)>;

// One row of the code-to-note table. Chinese and English are UTF-8 literals, so they go through
// QString::fromUtf8 before the comparison; Name only labels a failure.
struct TNoteCase {
    const char* Name;
    TCodeToNote Lookup;
    quint8 Code;
    const char* Chinese;
    const char* English;
};

class LookupTest : public TZanTest {
protected:
    // Takes a callable instead of a finished text, because the language counts at the moment the
    // lookup runs. It ends by setting 0, not the former value, so calling it after a test has
    // switched to English would leave that test in Chinese.
    QString InEnglish(const std::function<QString()>& lookup)
    {
        LanguageType = 1;
        const QString text = lookup();
        LanguageType = 0;
        return text;
    }
};

TEST_F(LookupTest, CodesShowTheTextOfTheActiveLanguageWithTheirFallbacks)
{
    // A fallback row uses a code with no note of its own and expects the note of the fallback
    // code. The relay rows probe both ends of a range: 1, 49 and 99 all read as 50 ("Unchanged"),
    // while 0 and 100 keep their own notes.
    const TNoteCase cases[] = {
        {"week", GetWeekNoteFrmWeekID, 0, "星期日", "Sunday"},
        {"day type", GetDayTypeNoteFrmDayType, 2, "节假日", "Holiday"},
        {"unknown code without fallback", GetSeasonNoteFrmSeason, 9, "", ""},
        {"series mode falls back to 4", GetSeriesModeNoteFrmSeriesMode, 77, "随机", "Random"},
        {"sensor sub-type falls back to 255", GetSensorSubTypeNoteFrmSensorSubType, 7, "无子类型", "No sub type"},
        {"sensor type falls back to 0", GetSensorTypeNoteFrmSensorType, 4, "无", "None"},
        {"target kind falls back to 3", GetGroupMemberTypeNoteFrmGroupMemberType, 200, "无效", "Invalid"},
        {"relay 1 reads as 50", GetRelayNoteFrmRelayStatus, 1, "不变", "Unchanged"},
        {"relay 49 reads as 50", GetRelayNoteFrmRelayStatus, 49, "不变", "Unchanged"},
        {"relay 99 reads as 50", GetRelayNoteFrmRelayStatus, 99, "不变", "Unchanged"},
        {"relay 0 as it is", GetRelayNoteFrmRelayStatus, 0, "关", "Off"},
        {"relay 100 as it is", GetRelayNoteFrmRelayStatus, 100, "开", "On"},
        {"switch 7 reads as ON", GetUniversalSwitchStatusNoteFrmID, 7, "开", "ON"},
        {"switch 0 is OFF", GetUniversalSwitchStatusNoteFrmID, 0, "关", "OFF"},
        {"device area", GetDeviceAreaNoteFrmDeviceArea, 6, "继电器模块", "Relay modules"},
        {"key function", GetKeyFunTypeNoteFrmKeyFunType, 88, "通用开关", "Universal switch"},
    };
    for (const TNoteCase& c : cases) {
        EXPECT_EQ(c.Lookup(c.Code), QString::fromUtf8(c.Chinese)) << c.Name;
        // The same code is looked up a second time in English; InEnglish then puts the language
        // back, so the next row starts in Chinese again.
        EXPECT_EQ(InEnglish([&] { return c.Lookup(c.Code); }), QString::fromUtf8(c.English)) << c.Name;
    }
    // Falling back, or finding no note at all as for season 9, must not count as an error.
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

TEST_F(LookupTest, NotesTurnBackIntoCodesInBothLanguages)
{
    EXPECT_EQ(GetDayTypeFrmDayTypeNote("休息日"), 1);
    EXPECT_EQ(GetSensorRelationFrmSensorRelationNote("平均"), 44);
    EXPECT_EQ(GetKeyFunTypeFrmKeyFunTypeNote("扩展序列"), 149);
    EXPECT_EQ(GetRelayStatusFrmRelayNote("不动作"), 255);
    EXPECT_EQ(GetSeriesStatusFrmFrmNote("使用中"), 1);
    // From here to the end of the test only English notes are searched.
    LanguageType = 1;
    EXPECT_EQ(GetDayTypeFrmDayTypeNote("Rest day"), 1);
    EXPECT_EQ(GetUniversalSwitchStatusIDFrmNote("ON"), 255);
    EXPECT_EQ(GetGroupMemberFrmGroupMemberNote("Panel control"), 14);
    EXPECT_EQ(GetDayTypeFrmDayTypeNote("休息日"), 5);            // the Chinese text is not an English note
    // An unknown note is a notice in Messages at most, so the failed search above leaves Errors
    // empty.
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

TEST_F(LookupTest, UnknownNotesGiveTheDefaultWithOrWithoutTheMessage)
{
    // Default is a plain int so that lookups with different return types fit one table; Messages
    // is the number of notices expected.
    struct TCase {
        const char* Name;
        std::function<int(const QString&)> Lookup;
        QString Note;
        int Default;
        int Messages;
    };
    // An empty text and an unknown one can share a default yet differ in the notice: the load type
    // gives 0 for both, silently for "" and with one message for "neon".
    const TCase cases[] = {
        {"day type", GetDayTypeFrmDayTypeNote, "someday", 5, 1},
        {"season", GetSeasonFrmSeasonNote, "winter", 5, 1},
        {"relay", GetRelayStatusFrmRelayNote, "half", 50, 1},
        {"sensor switch, silent", GetSensorSwitchFrmSensorSwitchNote, "maybe", 255, 0},
        {"target kind, silent", GetGroupMemberFrmGroupMemberNote, "nothing", 3, 0},
        {"sensor type needs a text", GetSensorTypeFrmSensorTypeNote, "", 0, 0},
        {"load type needs a text", GetLoadTypeFrmLoadTypeNote, "", 0, 0},
        {"load type unknown", GetLoadTypeFrmLoadTypeNote, "neon", 0, 1},
    };
    for (const TCase& c : cases) {
        // Without this the counts would add up over the rows: the second row would see 2 messages
        // instead of 1.
        TestMessages().Clear();
        EXPECT_EQ(c.Lookup(c.Note), c.Default) << c.Name;
        EXPECT_EQ(TestMessages().Messages.size(), c.Messages) << c.Name;
    }
}

TEST_F(LookupTest, ANoteWithQuotesIsLookedUpLikeAnyOther)
{
    // The note is bound to a placeholder, so its quotes and semicolon reach the table as plain
    // text.
    ASSERT_TRUE(ExecSQL("insert into defSeriesMode(Mode, NoteInChn, NoteInEng) values (9, ?, ?)",
                        {"O'Brien's; drop table defWeek", "x"}));
    EXPECT_EQ(GetSeriesModeFrmNote("O'Brien's; drop table defWeek"), 9);
    // Still finding Monday shows that the statement inside the note was not run on defWeek.
    EXPECT_EQ(GetWeekNoteFrmWeekID(1), "星期一");
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

TEST_F(LookupTest, WhileClosingNothingIsReadAndDefaultsAreGiven)
{
    IsAppClosing = true;
    EXPECT_EQ(GetWeekNoteFrmWeekID(1), "");
    // While the program is open, 77 would give the note of mode 4; during closing even that
    // fallback is not read.
    EXPECT_EQ(GetSeriesModeNoteFrmSeriesMode(77), "");
    EXPECT_EQ(GetDayTypeFrmDayTypeNote("休息日"), 5);
    EXPECT_EQ(GetDeviceAreaFrmKeyFunType(85), 0);
    EXPECT_EQ(GetDeviceAreaFrmDeviceType(603), 0);
    QString out = "kept";
    // The output argument is left alone, so a caller keeps whatever text it held before.
    GetNoteFrmIDInTable("defWeek", 1, out);
    EXPECT_EQ(out, "kept");
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(LookupTest, DeviceTypeCatalogue)
{
    EXPECT_EQ(GetModelFrmDeviceType(603), "酒店客房控制模块");
    EXPECT_EQ(InEnglish([] { return GetModelFrmDeviceType(603); }), "Hotel room module");
    EXPECT_EQ(GetModelFrmDeviceType(65000), "");
    EXPECT_EQ(InEnglish([] { return GetDescribeFrmDeviceType(430); }), "Compact relay module, 6 channels");
    EXPECT_EQ(GetDescribeFrmDeviceType(3048), "8区安防模块");      // no bracket: the whole text
    EXPECT_EQ(GetDeviceAreaFrmDeviceType(430), 6);
    EXPECT_EQ(GetDeviceAreaFrmDeviceType(65000), 0);
    EXPECT_EQ(GetMaxValueFrmDeviceType(21), 512);
    EXPECT_EQ(GetMaxValueFrmDeviceType(65000), 0);
    EXPECT_EQ(GetMaxValueFrmModel("96路DMX调光模块"), 96);
    // The language is Chinese here, so the English name has to be searched as well.
    EXPECT_EQ(GetMaxValueFrmModel("DMX dimmer 96ch"), 96) << "devices found in English keep the English name";
    // Pasted into the SQL text, this name would make the condition true for every row; taken as a
    // value it matches none and gives 0.
    EXPECT_EQ(GetMaxValueFrmModel("x' or '1'='1"), 0);
    EXPECT_TRUE(TestMessages().Errors.isEmpty());

    // A stored value that is no number gives 0 like an unknown type, but is also recorded as an
    // error.
    ASSERT_TRUE(ExecSQL("update defDeviceType set MaxValue='many' where DeviceType=21"));
    EXPECT_EQ(GetMaxValueFrmDeviceType(21), 0);
    // ASSERT, because the next line reads Errors[0].
    ASSERT_EQ(TestMessages().Errors.size(), 1);
    EXPECT_TRUE(TestMessages().Errors[0].endsWith("(TfrmMain.GetMaxValueFrmDeviceType)"));
}

TEST_F(LookupTest, KeyFunctionAreasAndTheLampLibrary)
{
    EXPECT_EQ(GetDeviceAreaFrmKeyFunType(87), 4);
    EXPECT_EQ(GetDeviceAreaFrmKeyFunType(88), 0);                 // typed address: no device list
    // The two lookups above leave one message between them.
    EXPECT_EQ(TestMessages().Messages.size(), 1);

    ASSERT_TRUE(ExecSQL("insert into defDMXLampType values (3, 'Moving head')"));
    ASSERT_TRUE(ExecSQL("insert into defDMXLampSubType values (2, 3, 16, 'Spot 16')"));
    ASSERT_TRUE(ExecSQL("insert into defMaterial values (5, 'Glass'); "));
    ASSERT_TRUE(ExecSQL("insert into defMaterialDtl values (8, 5, 'Frosted')"));
    EXPECT_EQ(GetLampTypeNoteFrmLampType(3), "Moving head");
    EXPECT_EQ(GetLampTypeFrmRemark("Moving head"), 3);
    // A sub-type is searched within its lamp type: the same remark under type 4 gives the default
    // 255. Material details work likewise, with 0 as default.
    EXPECT_EQ(GetLampSubTypeFrmRemark("Spot 16", 3), 2);
    EXPECT_EQ(GetLampSubTypeFrmRemark("Spot 16", 4), 255);
    EXPECT_EQ(GetMaterialIDFrmRemark("Glass"), 5);
    EXPECT_EQ(GetMaterialDtlIDFrmRemark("Frosted", 5), 8);
    EXPECT_EQ(GetMaterialDtlIDFrmRemark("Frosted", 6), 0);
}

TEST_F(LookupTest, LookupsOnATableChosenAtRunTime)
{
    EXPECT_EQ(GetNoteFrmID(PublicQuery2, "defCurtainStatus", 2), "关闭");
    EXPECT_EQ(GetIDFrmNote(PublicQuery2, "defCurtainStatus", "关闭"), 2);
    EXPECT_EQ(GetIDFrmNote(PublicQuery2, "defCurtainStatus", "ajar"), 0);
    QString out;
    GetNoteFrmIDInTable("defValid", 1, out);
    EXPECT_EQ(out, "有效");
    // The remaining lookups search and return English notes, the one through the output argument
    // included.
    LanguageType = 1;
    EXPECT_EQ(GetKeyFunTypeFrmNoteInTable(PublicQuery2, "defKeyFunType", "Curtain switch"), 92);
    EXPECT_EQ(GetKeyFunTypeFrmNoteInTable(PublicQuery2, "defKeyFunType", "Door bell"), 0);
    GetNoteFrmKeyFunTypeInTable(PublicQuery2, "defKeyFunType", 89, out);
    EXPECT_EQ(out, "Single channel");
    EXPECT_TRUE(TestMessages().Errors.isEmpty());

    // Text that is more than a table name gives the empty default and an error, just as a table
    // that does not exist gives 0 and an error.
    EXPECT_EQ(GetNoteFrmID(PublicQuery2, "defValid where 1=1; --", 1), "");
    EXPECT_EQ(GetIDFrmNote(PublicQuery2, "noSuchTable", "x"), 0);
    // One error for each of the two calls, in call order, each test of the text relying on the
    // lookup's name at its end.
    ASSERT_EQ(TestMessages().Errors.size(), 2);
    EXPECT_TRUE(TestMessages().Errors[0].endsWith("(GetNoteFrmID)"));
}

} // namespace

} // namespace test_Lookup
