// Columns 5-7 of a member as the bulk group window shows it, against the target grid: a panel control's
// temperature with its scale, no value past the HVAC mode, and nothing for a security target.

#include "devices/logic/targets/zanMainObjCells.h"
#include "devices/logic/targets/zanMainObjKinds.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "tests/support/TestEnvironment.h"

namespace test_MainObjBulkCells {

namespace {

class MainObjBulkCellsTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        LanguageType = 1;
        OpenLanguageFile(1);
    }
};

QString PanelNote(int controlType)
{
    QString note;
    GetNoteFrmIDInTable(QStringLiteral("tmpAirControlTypeForPanelControl"), quint8(controlType), note);
    return note.trimmed();
}

TEST_F(MainObjBulkCellsTest, PanelControlAndSecurityTargetsDifferFromTheTargetGrid)
{
    const auto unit = [](const QString& value, TMainObjText text) { return WithUnitText(value, text); };
    const auto on = unit(GetUniversalSwitchStatusNoteFrmID(255), TMainObjText::Status);
    struct Case {
        TStoredTarget target;
        QStringList bulk;
    };
    const QList<Case> cases{
        {{14, 0, 9}, {PanelNote(0), "--", "--"}},
        {{14, 4, 22}, {PanelNote(4), unit("22", TMainObjText::Temperature), "--"}},
        {{14, 4, 63}, {PanelNote(4), unit("63", TMainObjText::Temperature), "--"}},
        {{14, 4, 64}, {PanelNote(4), unit("64", TMainObjText::HighTemperature), "--"}},
        {{14, 2, 1}, {PanelNote(2), on, "--"}},
        {{14, 7, 22}, {PanelNote(7), "", "--"}},
        {{14, 11, 1}, {PanelNote(11), "", "--"}},
        {{17, 3, 2}, {"", "", "--"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoredTargetCells(c.target, TMainObjReader::LogicBulk), c.bulk)
            << int(c.target.Kind) << "/" << int(c.target.First) << "/" << int(c.target.Second);

    // The target grid keeps its own rules for the same targets.
    EXPECT_EQ(StoredTargetCells({14, 4, 22}, TMainObjReader::Logic)[1],
              unit("22C", TMainObjText::Temperature));
    EXPECT_FALSE(StoredTargetCells({17, 3, 2}, TMainObjReader::Logic)[0].isEmpty());
    // Kinds without a difference read alike.
    EXPECT_EQ(StoredTargetCells({4, 2, 80, 1, 30}, TMainObjReader::LogicBulk),
              StoredTargetCells({4, 2, 80, 1, 30}, TMainObjReader::Logic));
}

} // namespace

} // namespace test_MainObjBulkCells
