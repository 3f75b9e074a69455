// The scene page against the simulated modules: a range read with remarks, run times and the chosen scene's
// levels, read once; the range checks; the gauge from ten scenes on; the 512-channel module without remarks;
// the refresh; the scene dialogs.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "tests/devices/dimmer/editor/QueDialogFakes.h"
#include "comm/requests/zanDeviceRequests.h"
#include "devices/dimmer/protocol/zanQueRequests.h"

#include <QCheckBox>
#include "tools/busim/sim/zanSimDimmerZones.h"

namespace test_QueControlScenePage {

namespace {

class QueControlScenePage : public TQueControlTest {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        PresetSimZones(*bus.FindDevice(1, Dimmer12), {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
    }
    // The scene page of the module with the zone chosen (which reads the range the edits hold).
    TfrmQueControl* ScenePageOf(quint8 module, const QString& from, const QString& to, int zoneItem = 0)
    {
        TfrmQueControl* editor = Open(module);
        editor->pageQueControl->setCurrentWidget(editor->tabsheetQue);
        editor->tabsheetQue->editFrmQue->setText(from);
        editor->tabsheetQue->editToQue->setText(to);
        editor->tabsheetQue->cboZoneInQue->setCurrentIndex(zoneItem);
        editor->tabsheetQue->cboZoneInQueClick();
        return editor;
    }
    static QStringList SceneRows(const TfrmQueControl* editor)
    {
        QStringList rows;
        for (int r = 1; r < editor->tabsheetQue->strgrdQueInQue->RowCount(); ++r)
            rows << editor->tabsheetQue->strgrdQueInQue->Cells(1, r) + "|" + editor->tabsheetQue->strgrdQueInQue->Cells(2, r).trimmed() + "|"
                        + editor->tabsheetQue->strgrdQueInQue->Cells(3, r);
        return rows;
    }
    static QStringList Levels(const TfrmQueControl* editor)
    {
        QStringList levels;
        for (int r = 1; r < editor->tabsheetQue->strgrdChnsInQue->RowCount(); ++r)
            levels << editor->tabsheetQue->strgrdChnsInQue->Cells(3, r);
        return levels;
    }
};

TEST_F(QueControlScenePage, ReadsTheRangeOnceAndShowsTheChosenScenesLevels)
{
    TSimDevice& dimmer = *bus.FindDevice(1, Dimmer12);
    dimmer.Memory[QByteArray("sceneremark") + char(2) + char(2)] = QByteArray("Dinner").leftJustified(20, ' ');
    // Zone 2's channels 7..12, in order.
    ASSERT_TRUE(ModifyQueOfZone(1, Dimmer12, 12, 2, 1, 1, 5, QByteArray("\x46\x50\x5A\x64\x64\x64", 6), false, 0));
    bus.Requests.clear();
    TfrmQueControl* editor = ScenePageOf(Dimmer12, "0", "3", 1);
    EXPECT_EQ(editor->tabsheetQue->lblCountZoneValueInQue->text(), "2");
    EXPECT_EQ(editor->tabsheetQue->cboZoneInQue->currentText(), "2-");
    EXPECT_EQ(SceneRows(editor), (QStringList{"0||0:00", "1||1:05", "2|Dinner|0:00", "3||0:00"}));
    EXPECT_EQ(editor->tabsheetQue->lblFrmQueValueInQue->text(), "0");
    EXPECT_EQ(editor->tabsheetQue->lblToQueValueInQue->text(), "3");
    EXPECT_EQ(Sent(0xF024), 4);
    EXPECT_EQ(Sent(0x0000), 4);   // each scene once: its run time and its levels come in one reply
    EXPECT_EQ(editor->tabsheetQue->lblCurQueValueInQue->text(), "0");
    EXPECT_EQ(Levels(editor), QStringList(6, "0"));

    editor->tabsheetQue->strgrdQueInQueSelectCell(2);
    EXPECT_EQ(editor->tabsheetQue->lblCurQueValueInQue->text(), "1");
    EXPECT_EQ(editor->tabsheetQue->strgrdChnsInQue->Cells(1, 1), "7");
    EXPECT_EQ(Levels(editor), (QStringList{"70", "80", "90", "100", "100", "100"}));
    editor->tabsheetQue->strgrdChnsInQueSelectCell(2);
    EXPECT_EQ(editor->tabsheetQue->lblChnsValueInQue->text().trimmed(), "8-");

    // The same range again, and the scene again: nothing is asked.
    const std::size_t traffic = bus.Requests.size();
    editor->tabsheetQue->bitbtnEnterClick();
    editor->tabsheetQue->strgrdQueInQueSelectCell(2);
    EXPECT_EQ(bus.Requests.size(), traffic);
    EXPECT_EQ(SceneRows(editor).value(2), "2|Dinner|0:00");

    // After the refresh every scene of the range is asked again.
    editor->tabsheetQue->pomnuitemRefleshQueClick();
    EXPECT_EQ(Sent(0xF024), 8);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('/').toStdString();
}

TEST_F(QueControlScenePage, RangeChecksAndTheGaugeFromTenScenes)
{
    TfrmQueControl* editor = ScenePageOf(Dimmer12, "5", "4");
    EXPECT_EQ(TestMessages().Messages, QStringList{"The last number must not be smaller than the first!"});
    EXPECT_EQ(Sent(0xF024) + Sent(0x0000), 0);

    TestMessages().Messages.clear();
    editor->tabsheetQue->editFrmQue->setText("x");
    editor->tabsheetQue->editFrmQueChange();
    EXPECT_EQ(editor->tabsheetQue->editFrmQue->text(), "0");
    EXPECT_EQ(TestMessages().Messages.size(), 1);

    for (const int last : {8, 9}) {
        SCOPED_TRACE(last);
        ASSERT_TRUE(ExecSQL("delete from tmpQue"));
        editor->tabsheetQue->editFrmQue->setText("0");
        editor->tabsheetQue->editToQue->setText(QString::number(last));
        bool gaugeShown = false;
        clock.OnPass = [&] { gaugeShown |= editor->gauge->isVisibleTo(editor); };
        editor->tabsheetQue->bitbtnEnterClick();
        clock.OnPass = nullptr;
        EXPECT_EQ(gaugeShown, last + 1 >= 10);
        EXPECT_EQ(editor->tabsheetQue->strgrdQueInQue->RowCount(), last + 2);
        EXPECT_EQ(editor->stabarPanel0->text(), last + 1 >= 10 ? "Finished." : "");
    }

    // Stopped during the range: the rows read so far stay, the levels are not shown.
    ASSERT_TRUE(ExecSQL("delete from tmpQue"));
    const int before = Sent(0xF024);
    clock.OnPass = [&] {
        if (Sent(0xF024) - before == 4)
            IsStopChnsRead = true;
    };
    editor->tabsheetQue->bitbtnEnterClick();
    clock.OnPass = nullptr;
    EXPECT_EQ(Sent(0xF024) - before, 4);
    EXPECT_EQ(editor->tabsheetQue->strgrdQueInQue->Cells(1, 4), "3");
    EXPECT_EQ(editor->tabsheetQue->strgrdQueInQue->Cells(1, 6), "");
    EXPECT_FALSE(editor->IsTransferring);

    // Stopped while the chosen scene's channel remarks are read after the range: no further remark is asked;
    // a scene chosen later reads the rest.
    ASSERT_TRUE(ExecSQL("update tmpChns set IsHadUpdatedChnsName=0"));
    const int remarks = Sent(0xF00E);
    clock.OnPass = [&] {
        if (Sent(0xF00E) > remarks)
            IsStopChnsRead = true;
    };
    editor->tabsheetQue->bitbtnEnterClick();
    clock.OnPass = nullptr;
    EXPECT_EQ(Sent(0xF00E) - remarks, 1);
    EXPECT_FALSE(editor->IsTransferring);
    editor->tabsheetQue->strgrdQueInQueSelectCell(1);
    EXPECT_EQ(Sent(0xF00E) - remarks, 6);
}

// A module that stops answering in the middle of a long read, and the user's Cancel during the wait for its
// reply: the wait ends at the click, not at the time-out; the question comes once (a second click asks
// nothing); no time-out message follows; the status says the read stopped; the scenes read before stay.
TEST_F(QueControlScenePage, CancelOnAModuleThatStopsAnsweringEndsTheReadAtOnce)
{
    TfrmQueControl* editor = ScenePageOf(Dimmer12, "1", "1");
    ASSERT_TRUE(ExecSQL("delete from tmpQue"));
    TSimDevice& dimmer = *bus.FindDevice(1, Dimmer12);
    editor->tabsheetQue->editFrmQue->setText("0");
    editor->tabsheetQue->editToQue->setText("98");
    const int before = Sent(0xF024);
    qint64 clickedAt = -1;
    clock.OnPass = [&] {
        if (dimmer.Silent || Sent(0xF024) - before != 5)
            return;
        // The fifth scene's remark is the last answer; the module is silent from its run time on.
        dimmer.Silent = true;
        clock.At(clock.now + 700, [&] {
            // The stop is taken only after the reply's time ran out (the question stayed on screen that long):
            // the user stopped the request, it did not time out.
            clock.now += ReplyTimeoutMs;
            clickedAt = clock.now;
            EXPECT_TRUE(editor->bitbtnCancel->isEnabled());
            EXPECT_EQ(editor->bitbtnCancel->text(), "Cancel");
            editor->bitbtnCancel->click();
            editor->bitbtnCancel->click();
        });
    };
    TestMessages().Answers = {true};
    editor->tabsheetQue->bitbtnEnterClick();
    clock.OnPass = nullptr;

    ASSERT_GE(clickedAt, 0);
    EXPECT_LT(clock.now - clickedAt, 100) << "the read went on after the stop";
    EXPECT_EQ(TestMessages().Questions, QStringList{"Stop reading?"});
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('/').toStdString();
    EXPECT_EQ(editor->stabarPanel0->text(), "Reading stopped.");
    EXPECT_FALSE(editor->IsTransferring);
    for (int row = 1; row <= 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(editor->tabsheetQue->strgrdQueInQue->Cells(1, row), QString::number(row - 1));
        EXPECT_FALSE(editor->tabsheetQue->strgrdQueInQue->Cells(3, row).isEmpty()) << "its run time was read";
    }
    EXPECT_EQ(Rows("select count(*) from tmpQue where QueIndex<4 and IsHadUpdatedRunTime=1").value(0).toInt(), 4);

    // The next read asks again from the start and the button is there for it.
    dimmer.Silent = false;
    TestMessages().Clear();
    editor->tabsheetQue->editToQue->setText("10");
    editor->tabsheetQue->bitbtnEnterClick();
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    EXPECT_EQ(editor->stabarPanel0->text(), "Finished.");
}

// A module that falls silent during a long read: the read ends at the time-out, the status does not say it
// finished, and the range shown is the part read whole (none when the first scene already failed).
TEST_F(QueControlScenePage, AModuleSilentMidRangeShowsOnlyTheScenesReadAndNoFinish)
{
    const struct {
        int RemarksAnswered;   // the module falls silent after this many scene remarks
        QString From, To;
    } cases[] = {{5, "0", "3"}, {1, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.RemarksAnswered);
        TfrmQueControl* editor = ScenePageOf(Dimmer12, "1", "1");
        ASSERT_TRUE(ExecSQL("delete from tmpQue"));
        TSimDevice& dimmer = *bus.FindDevice(1, Dimmer12);
        dimmer.Silent = false;
        editor->tabsheetQue->editFrmQue->setText("0");
        editor->tabsheetQue->editToQue->setText("98");
        const int before = Sent(0xF024);
        clock.OnPass = [&] {
            if (Sent(0xF024) - before == c.RemarksAnswered)
                dimmer.Silent = true;
        };
        TestMessages().Clear();
        editor->tabsheetQue->bitbtnEnterClick();
        clock.OnPass = nullptr;
        EXPECT_FALSE(TestMessages().Messages.isEmpty()) << "the time-out is reported";
        EXPECT_EQ(editor->stabarPanel0->text(), "Reading stopped.");
        EXPECT_EQ(editor->tabsheetQue->lblFrmQueValueInQue->text(), c.From);
        EXPECT_EQ(editor->tabsheetQue->lblToQueValueInQue->text(), c.To);
        dimmer.Silent = false;
    }
}

TEST_F(QueControlScenePage, ShowControllerReadsLevelsOnlyUnlessRemarksAreAsked)
{
    ASSERT_TRUE(ModifyDeviceConfig(1, Show512, QByteArray(512, char(1)), 1, 512, true));
    TfrmQueControl* editor = ScenePageOf(Show512, "1", "2");
    EXPECT_TRUE(editor->tabsheetQue->chkIsReadQueRemark->isVisibleTo(editor->tabsheetQue));
    EXPECT_EQ(Sent(0xF024), 0);
    EXPECT_EQ(Sent(0x10FE), 2);
    EXPECT_EQ(editor->tabsheetQue->strgrdChnsInQue->RowCount(), 513);

    editor->tabsheetQue->chkIsReadQueRemark->setChecked(true);
    editor->tabsheetQue->editToQue->setText("3");
    editor->tabsheetQue->bitbtnEnterClick();
    EXPECT_EQ(Sent(0xF024), 3);
    EXPECT_EQ(Sent(0x10FE), 3);
}

TEST_F(QueControlScenePage, SceneDialogsGetTheRangeAndTheChosenScene)
{
    TfrmQueControl* editor = ScenePageOf(Dimmer12, "1", "2");
    TFakeQueDialogLog log;
    const TFakeQueDialogRegistration remarks(EditQueRemarkFormName, log);
    const TFakeQueDialogRegistration levels(EditQueBrightFormName, log);
    editor->tabsheetQue->btnEditQueRemarkClick();
    editor->tabsheetQue->btnEditQueBrightClick();
    const QString model = ModelOf(Dimmer12);
    EXPECT_EQ(log.Calls, (QStringList{QStringLiteral("frmEditQueRemark: 0|1|1|10|%1|1-|1|2|2|12|").arg(model),
                                      QStringLiteral("frmEditQueBright: 0|1|%1|1|10|1-|1|1|2|").arg(model)}));

    // A scene whose levels are not read opens nothing.
    editor->tabsheetQue->strgrdChnsInQue->SetCells(3, 2, "");
    TestMessages().Messages.clear();
    editor->tabsheetQue->btnEditQueBrightClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{"The data has not been read completely yet!"});
    EXPECT_EQ(log.Calls.size(), 2);
}

} // namespace

} // namespace test_QueControlScenePage
