// The weekday logic-number dialog against the simulated 1102 (1/90) and 1104 (1/91) over UDP on loopback, opened
// through its entry as the logic-table page opens it: the range of the number by model, the weekday entry written
// and kept only once the device took it, the logic number's remark read and written, and the graphical editor
// opened on the number.

#include "tests/endtoend/EditorBusTest.h"
#include "devices/logic/dialogs/unitModifilyLogicNoFor1102.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "tools/busim/sim/zanSimLogic.h"
#include "ui/forms/zanFamilyDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace test_ModiflyLogicNoBus {

namespace {

// The graphical editor as the dialog opens it: what its entry was given; it closes at once.
struct TEditorCall {
    // 0xFFFF in this field marks a recorded call of Load, which has no arguments of its own; the
    // numbers the test sends, 0 and 12, cannot be taken for it.
    quint16 LogicNo = 0;
    quint8 SubNetID = 0, DeviceID = 0;
    QString Model{};
    quint16 DeviceType = 0;
    quint8 WeekIndex = 0;
    QString DayTypeText{};
};

// A QDialog and the entry interface at once, so the window the form factory returns also serves as
// the entry. Its records go to the test's own list, which outlives the window.
class TFakeDrawingEditor final : public QDialog, public IModifyLogicDrawingEntry {
public:
    explicit TFakeDrawingEditor(std::vector<TEditorCall>& calls) : calls_(calls) {}
    void ReceiveValueFrmSrcForm(quint16 logicNo, quint8 subNetID, quint8 deviceID, const QString& model,
                                quint16 deviceType, quint8 weekIndex, const QString& dayTypeText) override
    {
        calls_.push_back({logicNo, subNetID, deviceID, model, deviceType, weekIndex, dayTypeText});
        // Queued instead of called here: a zero timer fires once an event loop runs, so a modal
        // loop started after this call still ends by itself and the click under test returns.
        QTimer::singleShot(0, this, &QDialog::reject);
    }
    // The dialog opens the editor on the number without loading it: a load is a call it would record.
    void Load() override { calls_.push_back({.LogicNo = 0xFFFF}); }

private:
    std::vector<TEditorCall>& calls_;
};

// The tests open the dialog through Open and then compare the requests on the bus, the shared
// weekday entry and, after a write, the device read again.
class ModiflyLogicNoBusTest : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimLogicKinds();
        AddSimDemoLogics(bus);
    }
    void TearDown() override
    {
        dialog.reset();
        // Done after every test, though only the editor test registers this form: its factory
        // holds a reference to that test's local list and must not be left for a later test.
        UnregisterFormFactory(QLatin1String(ModifyLogicDrawingFormName));
        TEditorBusTest::TearDown();
    }
    // Day type 3 (index 2), Tuesday, as the device holds it.
    TfrmModiflyLogicNoFor1102& Open(quint8 language, quint8 device, quint16 type)
    {
        LanguageType = language;
        OpenLanguageFile(language);
        // Fills HolidayModes[3].Weeks[2], the record Entry() returns, so the dialog starts from
        // the device's values and not from those of an earlier test or round.
        EXPECT_TRUE(zanReadLogicHolidayMode(1, device, 3, 0, 0, 2));
        auto [window, entry] = OpenFamilyDialog<IModifyLogicNoEntry>(ModifyLogicNoFormName, nullptr);
        EXPECT_NE(entry, nullptr);
        // The fixture takes over the window. The cast is unchecked and relies on this dialog class
        // being the one registered under the name. In a second round the previous dialog is
        // deleted here.
        dialog.reset(static_cast<TfrmModiflyLogicNoFor1102*>(window.release()));
        dialog->show();
        entry->ReceiveValueFrmSrcForm(1, device, QStringLiteral("Model %1").arg(type), QStringLiteral("3:Summer"), 2,
                                      type, 2);
        // Drops the traffic of the read and the opening, so the exact counts in the tests cover
        // only what the test does itself.
        bus.Requests.clear();
        TestMessages().Clear();
        return *dialog;
    }
    // Typing: the change handler checks each text as it comes.
    static void Type(QLineEdit* edit, const QString& text) { edit->setText(text); }
    // A reference into the shared table, so assigning through it changes the record itself. The
    // indexes must stay those Open reads: day type 3, weekday 2.
    static TarayWeekTypeFor1102& Entry() { return HolidayModes[3].Weeks[2]; }

    std::unique_ptr<TfrmModiflyLogicNoFor1102> dialog;
};

TEST_F(ModiflyLogicNoBusTest, TheLogicNumberTypedKeepsToTheModelsRange)
{
    for (auto [device, type, kept] : {std::tuple(quint8(91), quint16(1104), false), {90, 1102, true}}) {
        SCOPED_TRACE(type);
        Open(1, device, type);
        EXPECT_EQ(dialog->lblNum1->text(),
                  GetLanguageText("frmModifyLogicMode", type == 1104 ? "00044" : "00043"));
        EXPECT_EQ(dialog->cboWeekType->currentIndex(), 2);
        Type(dialog->editLogicNO, QStringLiteral("150"));
        // 150 lies above the 1104's 0-100, so the text falls back to 0 with one message; the 1102
        // takes 150 silently.
        EXPECT_EQ(dialog->editLogicNO->text(), kept ? "150" : "0");
        EXPECT_EQ(TestMessages().Messages.size(), kept ? 0 : 1);
        if (!kept) {
            EXPECT_TRUE(TestMessages().Messages.value(0).contains("0-100"));
        }
    }
}

TEST_F(ModiflyLogicNoBusTest, TheWeekdayEntryIsWrittenKeptAndReadBack)
{
    for (auto [language, device, type] : {std::tuple(quint8(0), quint8(90), quint16(1102)), {1, 91, 1104}}) {
        SCOPED_TRACE(type);
        Open(language, device, type);
        dialog->chkLogicFlag->setChecked(false);
        Type(dialog->editLogicNO, QStringLiteral("42"));
        ASSERT_TRUE(dialog->bitbtnSaveClick());
        ASSERT_EQ(bus.PayloadsOf(0xDA0E).size(), 1u);
        // Day type 3 and weekday 2 lead, and the last byte 0x2a is the typed 42; with the flag off
        // the bytes between are zero.
        EXPECT_EQ(bus.PayloadsOf(0xDA0E)[0], QByteArray::fromHex("030200002a"));
        EXPECT_TRUE(IsHadSaved);
        EXPECT_EQ(Entry().Flag, 0);
        EXPECT_EQ(Entry().LogicTableNo, 42);

        // Enabled again, and what the device holds now.
        dialog->chkLogicFlag->setChecked(true);
        ASSERT_TRUE(dialog->bitbtnSaveClick());
        // Emptied first, so the 1 and the 42 below can come only from the device's answer.
        Entry() = {};
        ASSERT_TRUE(zanReadLogicHolidayMode(1, device, 3, 0, 0, 2));
        EXPECT_EQ(Entry().Flag, 1);
        EXPECT_EQ(Entry().LogicTableNo, 42);
    }
}

TEST_F(ModiflyLogicNoBusTest, ASilentDeviceOrNoNumberLeavesTheEntryAndTheFlag)
{
    Open(1, 90, 1102);
    // A copy, since a reference would follow any change to the entry and the comparison below
    // could not fail.
    const TarayWeekTypeFor1102 before = Entry();
    IsHadSaved = false;
    Type(dialog->editLogicNO, QStringLiteral("N/A"));
    EXPECT_FALSE(dialog->bitbtnSaveClick());
    EXPECT_TRUE(bus.Requests.empty());

    Type(dialog->editLogicNO, QStringLiteral("7"));
    bus.FindDevice(1, 90)->Silent = true;
    EXPECT_FALSE(dialog->bitbtnSaveClick());
    // One click gives four writes: the request is repeated until four tries went unanswered.
    // Nothing was sent for N/A before, so all four belong to this click.
    EXPECT_EQ(bus.PayloadsOf(0xDA0E).size(), 4u);
    EXPECT_FALSE(IsHadSaved);
    EXPECT_EQ(Entry().LogicTableNo, before.LogicTableNo);
    EXPECT_EQ(Entry().Flag, before.Flag);

    // Without the right to modify nothing is tried.
    bus.FindDevice(1, 90)->Silent = false;
    bus.Requests.clear();
    CurUserIsCanModify = false;
    CurUserIsAdmin = false;
    EXPECT_FALSE(dialog->bitbtnSaveClick());
    EXPECT_FALSE(dialog->bitbtnModifyLogicNORemarkClick());
    EXPECT_TRUE(bus.Requests.empty());
}

TEST_F(ModiflyLogicNoBusTest, TheLogicNumbersRemarkIsWrittenOnlyWhenTakenAndReadBack)
{
    Open(1, 91, 1104);
    // Logic number 0 has no remark; an empty remark is not written.
    Type(dialog->editLogicNO, QStringLiteral("0"));
    EXPECT_FALSE(dialog->bitbtnReadLogicRemarkClick());
    EXPECT_FALSE(dialog->bitbtnModifyLogicNORemarkClick());
    EXPECT_EQ(TestMessages().Messages,
              QStringList(2, GetLanguageText("frmModifyLogicMode", "00005")));
    Type(dialog->editLogicNO, QStringLiteral("12"));
    dialog->editLogicNORemark->setText(QStringLiteral("   "));
    EXPECT_FALSE(dialog->bitbtnModifyLogicNORemarkClick());
    // Not cleared since Open, so this also covers the two clicks on number 0.
    EXPECT_TRUE(bus.Requests.empty());

    // Refused: the entry keeps its remark.
    Entry().LogicRemark = QStringLiteral("Old");
    bus.FindDevice(1, 91)->RefuseWrites = true;
    dialog->editLogicNORemark->setText(QStringLiteral("Morning"));
    EXPECT_FALSE(dialog->bitbtnModifyLogicNORemarkClick());
    EXPECT_EQ(Entry().LogicRemark, "Old");

    bus.FindDevice(1, 91)->RefuseWrites = false;
    TestMessages().Clear();
    ASSERT_TRUE(dialog->bitbtnModifyLogicNORemarkClick());
    EXPECT_EQ(Entry().LogicRemark, "Morning");
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmModifyLogicMode", "00007")});
    ASSERT_TRUE(dialog->bitbtnReadLogicRemarkClick());
    EXPECT_EQ(dialog->editLogicNORemark->text(), "Morning");
}

TEST_F(ModiflyLogicNoBusTest, ViewOpensTheEditorOnTheNumberAndReadsItsRemarkAgain)
{
    std::vector<TEditorCall> calls;
    RegisterFormFactory(QLatin1String(ModifyLogicDrawingFormName),
                        [&](QWidget*) -> QWidget* { return new TFakeDrawingEditor(calls); });
    Open(0, 90, 1102);
    Type(dialog->editLogicNO, QStringLiteral("0"));
    dialog->bitbtnViewLogicDtlClick();
    // A call of Load would make this two, as the fake records it as well.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].LogicNo, 0);
    EXPECT_TRUE(bus.PayloadsOf(0xDA2C).empty()) << "number 0 has no remark to read";

    Type(dialog->editLogicNO, QStringLiteral("12"));
    dialog->bitbtnViewLogicDtlClick();
    ASSERT_EQ(calls.size(), 2u);
    const TEditorCall& call = calls[1];
    // The weekday goes out as 0 and the day type text empty, although the dialog was opened with
    // weekday 2 and 3:Summer.
    EXPECT_EQ(std::tuple(call.LogicNo, call.SubNetID, call.DeviceID, call.DeviceType, call.WeekIndex),
              std::tuple(quint16(12), quint8(1), quint8(90), quint16(1102), quint8(0)));
    EXPECT_EQ(call.Model, "Model 1102");
    EXPECT_TRUE(call.DayTypeText.isEmpty());
    // Requests were not cleared between the two views, so a single read over both means that only
    // number 12 caused one.
    EXPECT_EQ(bus.PayloadsOf(0xDA2C).size(), 1u);
}

} // namespace

} // namespace test_ModiflyLogicNoBus
