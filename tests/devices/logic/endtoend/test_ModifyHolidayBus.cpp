// The day-type dialog against the simulated 1102 (1/90) and 1104 (1/91) over UDP on loopback: its checks before
// anything is sent, and the dates, validity and remark written, kept in the record and read back.

#include "tests/endtoend/EditorBusTest.h"
#include "devices/logic/dialogs/unitModifyHoliday.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "tools/busim/sim/zanSimLogic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace test_ModifyHolidayBus {

namespace {

// Open loads one day type's record from the device before the dialog is made; the tests then
// compare the bus, the shared HolidayModes record and the dialog's fields.
class ModifyHolidayBusTest : public TEditorBusTest {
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
        TEditorBusTest::TearDown();
    }
    TfrmModifyHoliday& Open(quint8 language, quint8 device, quint16 type, quint8 holiday)
    {
        LanguageType = language;
        OpenLanguageFile(language);
        // Dates and remark come in two separate reads, both into HolidayModes[holiday]; without
        // them the dialog would start from values an earlier test left.
        EXPECT_TRUE(zanReadLogicHolidayDate(1, device, holiday));
        EXPECT_TRUE(zanReadLogicHolidayRemark(1, device, holiday));
        dialog = std::make_unique<TfrmModifyHoliday>();
        dialog->ReceiveValueFrmSrcForm(1, device, holiday, QString::number(holiday) + ":", type);
        dialog->show();
        bus.Requests.clear();
        TestMessages().Clear();
        return *dialog;
    }
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        // Qt emits textEdited only for input by the user, not for setText, so it is emitted by
        // hand to run the handler that checks typing.
        emit edit->textEdited(text);
    }
    std::unique_ptr<TfrmModifyHoliday> dialog;
};

TEST_F(ModifyHolidayBusTest, NothingChangedOrAFieldOutOfRangeSendsNothing)
{
    Open(1, 90, 1102, 3);
    EXPECT_FALSE(dialog->bitbtnSaveClick());
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmModifyLogicDrawing", "00031")});

    // Typed out of range: answered and reset at once.
    TestMessages().Clear();
    Type(dialog->spStarH, "24");
    EXPECT_EQ(dialog->spStarH->text(), "0");
    EXPECT_EQ(TestMessages().Messages.size(), 1);

    // A month of 13 that passed typing (0 to 12 while typing, 1 to 12 on saving) stops the save.
    TestMessages().Clear();
    // Set without textEdited, so the typing check that reset the 24 above does not run and the 13
    // reaches the save.
    dialog->spStarM->setText("13");
    EXPECT_FALSE(dialog->bitbtnSaveClick());
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    dialog->spStarM->setText("0");
    EXPECT_FALSE(dialog->bitbtnSaveClick());
    // Not cleared since Open, so this covers all three attempts to save.
    EXPECT_TRUE(bus.Requests.empty());
    EXPECT_FALSE(IsHadSaved);
}

TEST_F(ModifyHolidayBusTest, DatesValidityAndRemarkAreWrittenKeptAndReadBack)
{
    for (auto [language, device, type] : {std::tuple(quint8(1), quint8(90), quint16(1102)), {0, 91, 1104}}) {
        SCOPED_TRACE(type);
        // A successful round sets the flag, so it is cleared before the next one.
        IsHadSaved = false;
        Open(language, device, type, 5);
        dialog->chkIsValid->setChecked(true);
        // The index is the year value itself: 255 goes out as 0xff and is kept as StarYear, and 26
        // below becomes EndYear.
        dialog->cbStarY->setCurrentIndex(255);
        dialog->cbEndY->setCurrentIndex(26);
        Type(dialog->spStarM, "6");
        Type(dialog->spStarD, "1");
        Type(dialog->spEndM, "8");
        Type(dialog->spEndD, "31");
        Type(dialog->spEndH, "23");
        Type(dialog->spEndN, "59");
        dialog->editRemark->setText(QStringLiteral("Summer"));
        emit dialog->editRemark->textEdited(dialog->editRemark->text());
        ASSERT_TRUE(dialog->bitbtnSaveClick());
        ASSERT_EQ(bus.PayloadsOf(0xDA0A).size(), 1u);
        // Day type 5, valid 1, start year 0xff (255), start month 6; the later bytes are not
        // compared here.
        EXPECT_EQ(bus.PayloadsOf(0xDA0A)[0].left(4), QByteArray::fromHex("0501ff06"));
        EXPECT_TRUE(IsHadSaved);
        EXPECT_EQ(HolidayModes[5].Remark, "Summer");
        EXPECT_EQ(HolidayModes[5].StarYear, 255);

        // What the device holds now.
        HolidayModes[5] = {};
        ASSERT_TRUE(zanReadLogicHolidayDate(1, device, 5));
        ASSERT_TRUE(zanReadLogicHolidayRemark(1, device, 5));
        EXPECT_EQ(HolidayModes[5].Flag, 1);
        EXPECT_EQ(HolidayModes[5].StarYear, 255);
        EXPECT_EQ(HolidayModes[5].EndYear, 26);
        EXPECT_EQ(HolidayModes[5].EndMinute, 59);
        // Trimmed because the remark read back may carry blanks around it; the one kept by the
        // save is compared as it is.
        EXPECT_EQ(HolidayModes[5].Remark.trimmed(), "Summer");
    }
}

TEST_F(ModifyHolidayBusTest, ASilentDeviceLeavesTheRecordAndTheFlagAlone)
{
    Open(1, 90, 1102, 2);
    const QString before = HolidayModes[2].Remark;
    dialog->editRemark->setText(QStringLiteral("Winter"));
    emit dialog->editRemark->textEdited(dialog->editRemark->text());
    // The save refuses a month of 0, so these fields get a value in range; otherwise it could stop
    // before sending and the silent device would not be tried.
    for (QLineEdit* field : {dialog->spStarM, dialog->spStarD, dialog->spEndM, dialog->spEndD})
        field->setText(QStringLiteral("1"));
    bus.FindDevice(1, 90)->Silent = true;
    EXPECT_FALSE(dialog->bitbtnSaveClick());
    EXPECT_EQ(bus.PayloadsOf(0xDA0A).size(), 4u) << "four tries, then given up";
    // The dates go first; once they are given up, the save ends without trying its 0xDA22 request.
    EXPECT_TRUE(bus.PayloadsOf(0xDA22).empty());
    EXPECT_FALSE(IsHadSaved);
    EXPECT_EQ(HolidayModes[2].Remark, before);
}

} // namespace

} // namespace test_ModifyHolidayBus
