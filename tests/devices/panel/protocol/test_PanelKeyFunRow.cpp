// A stored key target of a panel with 99 key targets as the key page's grid row shows it: the kind by kind
// table, whole-zone kinds, the HVAC control of a panel by control type, audio in both languages, and the second
// parameter of keys that only switch off.

#include "tests/devices/panel/protocol/PanelTestSupport.h"

#include "devices/panel/protocol/zanPanelKeyFunRow.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"

namespace test_PanelKeyFunRow {

namespace {

TStoredKeyFun Target(quint8 kind, quint8 first, quint8 second, quint8 minute = 0, quint8 seconds = 0)
{
    return {.KeyFunIndex = 7, .KeyFunType = kind, .SubNetID = 1, .DeviceID = 60, .FirstParameter = first,
            .SecondParameter = second, .RunTimeMinute = minute, .RunTimeSecond = seconds};
}

QString Unit(const char* section, const char* key)
{
    return "(" + GetLanguageText(QLatin1String(section), QLatin1String(key)) + ")";
}

class PanelKeyFunRowTest : public TPanelTest {
protected:
    void SetUp() override
    {
        TPanelTest::SetUp();
        OpenLanguageFile(1);
    }
};

TEST_F(PanelKeyFunRowTest, KindsShowTheirParametersWithUnits)
{
    struct TCase {
        TStoredKeyFun Stored;
        quint8 Mode;
        QString Kind, First, Second, Third;
    };
    const QString na = QStringLiteral("N/A");
    const TCase cases[] = {
        {Target(85, 3, 4), 1, "Scene", "3" + Unit("public", "99840"), "4" + Unit("public", "99841"), na},
        // A whole-zone scene is shown as the broadcast kind.
        {Target(85, 255, 4), 1, "Broadcast scene", GetLanguageText("public", "99919"), "4" + Unit("public", "99841"),
         na},
        {Target(89, 2, 80, 1, 30), 1, "Single channel", "2" + Unit("public", "99912"),
         "80" + Unit("frmQueControl", "00647"), "1:30" + Unit("frmQueControl", "00646")},
        // Keys in modes 3 and 5 only switch off: no scene.
        {Target(85, 3, 4), 3, "Scene", "3" + Unit("public", "99840"), "0" + Unit("public", "99841"), na},
        {Target(86, 3, 4), 5, "Sequence", "3" + Unit("public", "99840"), "0" + Unit("public", "99842"), na},
        // An HVAC control by control type: 4 shows a temperature, Fahrenheit from 30 on.
        {Target(95, 4, 30), 1, "Panel control", "Cooling temperature", "30F" + Unit("frmPanel", "03357"), na},
        {Target(95, 4, 29), 1, "Panel control", "Cooling temperature", "29C" + Unit("frmPanel", "03357"), na},
        // Control types above 14 keep their value on keys that switch off.
        {Target(95, 15, 6, 1), 3, "Panel control", "Key enable", "6", "Valid"},
        {Target(95, 1, 1), 1, "Panel control", "HVAC power", "ON" + Unit("public", "99844"), na},
        {Target(103, 5, 1, 3, 10), 1, "Audio control", "Sound adjustment", "SOUND VOLUME", "Voice: 69"},
        {Target(103, 9, 1), 1, "Audio control", "", "", na},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("kind %1 first %2").arg(c.Stored.KeyFunType).arg(c.Stored.FirstParameter)
                         .toStdString());
        const TKeyFunRowTexts cells = KeyFunRowTexts(c.Stored, c.Mode, false);
        EXPECT_EQ(cells[0], QStringLiteral("7"));
        EXPECT_EQ(cells[1], QStringLiteral("1"));
        EXPECT_EQ(cells[2], QStringLiteral("60"));
        EXPECT_EQ(cells[3], c.Kind);
        EXPECT_EQ(cells[4], c.First);
        EXPECT_EQ(cells[5], c.Second);
        EXPECT_EQ(cells[6], c.Third);
    }
}

TEST_F(PanelKeyFunRowTest, ControlTypesBeyondTheListKeepTheirCellAndForceZeroClearsTheValue)
{
    ASSERT_TRUE(ExecSQL("insert into tmpAirControlTypeForPanelControl (ID, NoteInChn, NoteInEng) "
                        "values (30, '新类型', 'Newer control')"));
    EXPECT_EQ(KeyFunRowTexts(Target(95, 30, 9), 1, false)[5], std::nullopt);
    EXPECT_EQ(KeyFunRowTexts(Target(86, 3, 4), 1, true)[5], "0" + Unit("public", "99842"));
}

TEST_F(PanelKeyFunRowTest, AudioTextsFollowTheLanguage)
{
    OpenLanguageFile(0);
    const TKeyFunRowTexts cells = KeyFunRowTexts(Target(103, 5, 1, 3, 10), 1, false);
    EXPECT_EQ(cells[4], QStringLiteral("声音调节"));
    EXPECT_EQ(cells[6], QStringLiteral("音量：69"));
    EXPECT_EQ(KeyFunRowTexts(Target(103, 3, 3, 7, 2), 1, false)[6], QStringLiteral("7"));
}

TEST_F(PanelKeyFunRowTest, StoredTargetIsFoundByKeyFunctionAndRemoteIndex)
{
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID("1", QString::number(Wireless), QString(), dIndex);
    ASSERT_FALSE(dIndex.isEmpty());
    ASSERT_TRUE(ExecSQL("insert into tmpKeyFun (DIndex, KeyIndex, KeyFunIndex, RemodeAddrIndex, KeyFunType, "
                        "FirstParameter) values (?, 2, 3, 0, 85, 1), (?, 2, 3, 1, 86, 5)",
                        {dIndex.toInt(), dIndex.toInt()}));
    EXPECT_EQ(StoredKeyFun(dIndex, 2, 3, quint8(1))->KeyFunType, 86);
    EXPECT_EQ(StoredKeyFun(dIndex, 2, 3, std::nullopt)->KeyFunType, 85);
    EXPECT_FALSE(StoredKeyFun(dIndex, 2, 4, std::nullopt));
}

} // namespace

} // namespace test_PanelKeyFunRow
