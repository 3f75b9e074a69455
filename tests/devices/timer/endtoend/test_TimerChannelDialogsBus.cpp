// The channel enable and channel remark dialogs against the simulated 101 and 104 over UDP on loopback, opened
// from both channel pages in both languages: what is switched or typed reaches the timer and its tmpChannel
// rows in row order, a silent timer stops the save after the rows it confirmed, the editor's channel lists take
// the saved remarks, and the project database as the source or a timer without rows saves nothing.

#include "tests/devices/timer/endtoend/TimerEditorBusTest.h"
#include "tests/support/ModalDialogShows.h"

#include "devices/timer/dialogs/unitEditChannelEnable.h"
#include "devices/timer/dialogs/unitEditChannelRemark.h"
#include "devices/timer/pages/unitTimerChannelNewPage.h"
#include "devices/timer/pages/unitTimerChannelPage.h"
#include "devices/timer/pages/unitTimerMonitorPage.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanStringGrid.h"

#include <QSqlQuery>

namespace test_TimerChannelDialogsBus {

namespace {

using namespace timer_bus;

// Opens the two dialogs on either channel page and compares three places after a save: the
// simulated timer's memory, the tmpChannel rows and the lists of the editor.
class TimerChannelDialogsBus : public TTimerEditorBusTest {
protected:
    // The user rights are globals that outlive the fixture, and one test takes them away.
    // Restoring them here works even when an ASSERT leaves that test early.
    void TearDown() override
    {
        CurUserIsAdmin = wasAdmin_;
        CurUserIsCanModify = couldModify_;
        TTimerEditorBusTest::TearDown();
    }
    // The editor of the timer on the channel page of its model.
    TfrmTimer* OpenOnChannelPage(quint8 language, quint8 deviceID)
    {
        editor = Open(language, deviceID);
        if (!editor)
            return nullptr;
        // The two models have separate pages, each with its own channel list. The first channel is
        // chosen on either, and activated() is emitted by hand because setCurrentIndex() does not
        // do it.
        if (deviceID == Older) {
            editor->pageTimer->setCurrentWidget(editor->tabsheetChannel);
            QComboBox* channels = editor->tabsheetChannel->cboChannelsInChannels;
            channels->setCurrentIndex(0);
            emit channels->activated(0);
        } else {
            editor->pageTimer->setCurrentWidget(editor->tabsheetChannelNew);
            QComboBox* channels = editor->tabsheetChannelNew->cboChannelInNew;
            channels->setCurrentIndex(0);
            emit channels->activated(0);
        }
        return editor;
    }
    // The key of the timer's rows in the tables, looked up with the editor's current model. It
    // therefore needs an open editor, and the text stays empty if the lookup sets nothing.
    QString DIndexOf(quint8 deviceID) const
    {
        QString dIndex;
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(Sub), QString::number(deviceID), editor->State().CurModel,
                                           dIndex);
        return dIndex;
    }
    // tmpChannel's value of a column for a channel of the timer.
    QVariant Row(quint8 deviceID, const char* column, int channel) const
    {
        // The column name is put into the text because SQL cannot bind a name; the two values are
        // bound. Without a matching row the result is an invalid QVariant, which reads as 0 or as
        // an empty string.
        QSqlQuery q(PublicConnection);
        const bool found = RunStatement(q, QStringLiteral("select %1 from tmpChannel where DIndex=? and ChannelIndex=?")
                                               .arg(QLatin1String(column)),
                                        {DIndexParam(DIndexOf(deviceID)), channel})
                           && q.next();
        return found ? q.value(0) : QVariant();
    }
    QByteArray SimItem(quint8 deviceID, const QByteArray& item, quint8 channel)
    {
        // Reads the simulated timer's own memory, so it shows what really arrived, independent of
        // the tables. The channel counts from 0.
        return bus.FindDevice(Sub, deviceID)->Memory[SimTimerKey(item, {channel})];
    }
    QString SimRemark(quint8 deviceID, quint8 channel)
    {
        // The timer keeps remarks as GBK bytes; white space around the text is dropped before
        // comparing.
        QStringDecoder gbk("GBK");
        return QString(gbk.decode(SimItem(deviceID, SimTimerChannelRemark, channel))).trimmed();
    }
    static void ClickCell(TZanStringGrid* grid, int col, int row)
    {
        // Grid coordinates are translated to the model's first. Row 0 is the heading, so channel
        // index n is in row n + 1. The click goes to the viewport, which is where an item view
        // takes its mouse events.
        const QRect cell = grid->visualRect(grid->model()->index(grid->TableRow(row), grid->TableCol(col)));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Row `row` chosen and its enable button clicked `times` times.
    static void Toggle(TfrmEditChannelEnable& dialog, int row, int times)
    {
        // The enable button appears only once a row is chosen, so the cell is clicked first. An
        // even number of clicks brings the old value back but leaves the row marked.
        ClickCell(dialog.strgrdChannelEnable, 1, row);
        ASSERT_TRUE(dialog.bitbtnIsEnable->isVisible());
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(dialog.bitbtnIsEnable, Qt::LeftButton);
    }

    void SwitchAndSave(quint8 language, quint8 deviceID);

    TfrmTimer* editor = nullptr;
    // Read when the fixture is constructed, before a test body can change the rights.
    const bool wasAdmin_ = CurUserIsAdmin;
    const bool couldModify_ = CurUserIsCanModify;
};

// Channels 2 and 5 switched (2 twice) in the dialog the channel page of the model opens, saved, then read again
// from the timer after the editor's refresh and switched back.
void TimerChannelDialogsBus::SwitchAndSave(quint8 language, quint8 deviceID)
{
    ASSERT_NE(OpenOnChannelPage(language, deviceID), nullptr);
    // On the newer page the button with the suffix New opens the enable dialog; the one without it
    // opens the remark dialog.
    QPushButton* button = deviceID == Newer ? editor->tabsheetChannelNew->bitbtnEditChannelEnableNew
                                            : editor->tabsheetChannel->btnEditChannelEnable;
    // The bus keeps its payloads from the start, so the new ones are those from this index on.
    const std::size_t before = bus.PayloadsOf(0xD02E).size();
    const QString on = GetChannelEnableNoteFrmChannelEnable(1);
    const QString off = GetChannelEnableNoteFrmChannelEnable(0);
    // The modal dialog blocks the click that opens it, so the steps are handed over beforehand and
    // run while it is shown.
    const bool shown = ThroughModalDialog<TfrmEditChannelEnable>(button, [&](TfrmEditChannelEnable& dialog) {
        // The heading and 12 channels.
        EXPECT_EQ(dialog.strgrdChannelEnable->RowCount(), 13);
        EXPECT_FALSE(dialog.bitbtnIsEnable->isVisible());
        EXPECT_EQ(dialog.strgrdChannelEnable->Cells(3, 2), on);
        // Row 2 goes off and on again, row 5 goes off. Both count as changed, so both are written,
        // although row 2 ends with its old value.
        Toggle(dialog, 2, 2);
        Toggle(dialog, 5, 1);
        EXPECT_EQ(dialog.strgrdChannelEnable->Cells(3, 2), on);
        EXPECT_EQ(dialog.strgrdChannelEnable->Cells(3, 5), off);
        EXPECT_EQ(dialog.MarkedRows(), (QList<int>{2, 5}));
        ASSERT_TRUE(dialog.bitbtnModifyDevice->isEnabled());
        QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
        // A complete save clears the marks, and with none left there is nothing more to save.
        EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());
        EXPECT_TRUE(dialog.MarkedRows().isEmpty());
    });
    ASSERT_TRUE(shown);
    const std::vector<QByteArray> sent = bus.PayloadsOf(0xD02E);
    ASSERT_EQ(sent.size() - before, 2u);
    // Each payload is the channel counted from 0 and its new state: row 2 gives {1, 1}, row 5
    // gives {4, 0}.
    EXPECT_EQ(sent[before], BytesOf({1, 1}));
    EXPECT_EQ(sent[before + 1], BytesOf({4, 0}));
    EXPECT_EQ(SimItem(deviceID, SimTimerChannelEnable, 4), BytesOf({0}));
    EXPECT_EQ(Row(deviceID, "IsEnable", 4).toInt(), 0);
    // The row takes the new value and is also flagged as updated.
    EXPECT_EQ(Row(deviceID, "IsHadUpdatedEnable", 4).toInt(), 1);
    EXPECT_EQ(Row(deviceID, "IsEnable", 1).toInt(), 1);

    // Switched back on: after the editor's refresh the dialog shows what the timer keeps.
    const std::size_t enableReads = bus.PayloadsOf(0xD02C).size();
    if (deviceID == Newer)
        editor->tabsheetChannelNew->pomnuitemRfreshInChannelNew->trigger();
    else
        editor->tabsheetChannel->pomnuitemRefreshInChannel->trigger();
    ASSERT_TRUE(ThroughModalDialog<TfrmEditChannelEnable>(button, [&](TfrmEditChannelEnable& dialog) {
        EXPECT_EQ(dialog.strgrdChannelEnable->Cells(3, 5), off) << "read from the timer again";
        Toggle(dialog, 5, 1);
        QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
    }));
    EXPECT_GT(bus.PayloadsOf(0xD02C).size(), enableReads);
    EXPECT_EQ(SimItem(deviceID, SimTimerChannelEnable, 4), BytesOf({1}));
}

// The on and off texts are looked up in the language in use, so one body serves both languages and
// both models.
TEST_F(TimerChannelDialogsBus, ANewerTimersSwitchedChannelsAreWrittenInRowOrderInChinese)
{
    SwitchAndSave(0, Newer);
}

TEST_F(TimerChannelDialogsBus, AnOlderTimersSwitchedChannelsAreWrittenInRowOrderInEnglish)
{
    SwitchAndSave(1, Older);
}

TEST_F(TimerChannelDialogsBus, ATimerSilentAtTheSecondChannelKeepsTheFirstSavedAndTheSecondMarked)
{
    ASSERT_NE(OpenOnChannelPage(1, Newer), nullptr);
    // Read before anything is switched, as the value the row must still have after the failed
    // write.
    const int enabledBefore = Row(Newer, "IsEnable", 4).toInt();
    // The first enable write, for row 2, is answered; the second, for row 5, is not.
    bus.FindDevice(Sub, Newer)->Faults.push_back({.Request = 0xD02E, .FromNth = 2});
    // Built directly instead of through the page's button, so no modal loop runs and the test
    // deletes the dialog itself.
    auto* dialog = new TfrmEditChannelEnable(editor);
    // The leading 0 takes the timer as the source. Current channel 1 counts from 0 and selects row
    // 2.
    dialog->ReceiveValueFrmSrcForm(0, editor->State().CurModel, Sub, Newer, 1, QString());
    dialog->show();
    EXPECT_EQ(dialog->strgrdChannelEnable->Row(), 2) << "the current channel's row";
    Toggle(*dialog, 2, 1);
    Toggle(*dialog, 5, 1);
    // Cleared right before the save, so the single message counted belongs to it.
    TestMessages().Clear();
    QTest::mouseClick(dialog->bitbtnModifyDevice, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages.size(), 1) << "the request's message";
    EXPECT_EQ(SimItem(Newer, SimTimerChannelEnable, 1), BytesOf({0}));
    EXPECT_EQ(Row(Newer, "IsEnable", 1).toInt(), 0);
    EXPECT_EQ(Row(Newer, "IsEnable", 4).toInt(), enabledBefore) << "no row changed for the channel not written";
    // The unconfirmed row keeps its mark and the button stays enabled, so the save can be repeated
    // for that row alone.
    EXPECT_EQ(dialog->MarkedRows(), QList<int>{5});
    EXPECT_TRUE(dialog->bitbtnModifyDevice->isEnabled());
    delete dialog;
}

TEST_F(TimerChannelDialogsBus, RemarksSavedOnClosingAreCutAtACharacterAndRenameTheOlderChannelList)
{
    ASSERT_NE(OpenOnChannelPage(1, Older), nullptr);
    QComboBox* list = editor->tabsheetChannel->cboChannelsInChannels;
    // A choice away from the renamed items, to show at the end that renaming does not move it.
    list->setCurrentIndex(2);
    // Each of these characters takes two bytes in GBK. With the "A", nine of them make 19 bytes; a
    // tenth would end at byte 21, beyond the 20 that fit, so it is dropped whole.
    const QString longRemark = QStringLiteral("A") + QString(24, QChar(0x706F));   // 49 bytes
    const QString fitting = QStringLiteral("A") + QString(9, QChar(0x706F));       // 19: the tenth would split
    // The yes for the question asked when the dialog closes with marked rows; that answer starts
    // the save.
    TestMessages().Answers = {true};
    const bool shown = ThroughModalDialog<TfrmEditChannelRemark>(
        editor->tabsheetChannel->btnEditChannelRemark, [&](TfrmEditChannelRemark& dialog) {
            ClickCell(dialog.strgrdChannelRemark, 2, 1);
            ASSERT_TRUE(dialog.editChannelRemark->isVisible());
            Retype(dialog.editChannelRemark, longRemark);
            EXPECT_EQ(dialog.editChannelRemark->text(), fitting);
            QTest::keyClick(dialog.editChannelRemark, Qt::Key_Return);   // on to row 2
            EXPECT_EQ(dialog.EditorRow(), 2);
            // The double quotes are left out of what is saved: the timer, the row and the list all
            // get "Porch lamp".
            Retype(dialog.editChannelRemark, QStringLiteral("Porch \"lamp\""));
            // Tab leaves the cell and takes the typed text over, which marks row 2 as well.
            QTest::keyClick(dialog.editChannelRemark, Qt::Key_Tab);
            EXPECT_EQ(dialog.MarkedRows(), (QList<int>{1, 2}));
        });
    ASSERT_TRUE(shown);
    EXPECT_EQ(TestMessages().Questions, QStringList{GetLanguageText("public", "99910")});
    EXPECT_EQ(SimRemark(Older, 0), fitting);
    EXPECT_EQ(SimRemark(Older, 1), "Porch lamp");
    EXPECT_EQ(Row(Older, "Remark", 1).toString(), "Porch lamp");
    // The list puts the channel number in front of the saved remark.
    EXPECT_EQ(list->itemText(0), "1-" + fitting);
    EXPECT_EQ(list->itemText(1), "2-Porch lamp");
    EXPECT_EQ(list->currentIndex(), 2) << "the list keeps its choice";

    // Answered No: nothing written, nothing renamed.
    const std::size_t sent = bus.PayloadsOf(0xD052).size();
    TestMessages().Answers = {false};
    ASSERT_TRUE(ThroughModalDialog<TfrmEditChannelRemark>(
        editor->tabsheetChannel->btnEditChannelRemark, [&](TfrmEditChannelRemark& dialog) {
            ClickCell(dialog.strgrdChannelRemark, 2, 3);
            Retype(dialog.editChannelRemark, QStringLiteral("Gate"));
        }));
    EXPECT_EQ(bus.PayloadsOf(0xD052).size(), sent);
    EXPECT_NE(list->itemText(2), "3-Gate");
}

TEST_F(TimerChannelDialogsBus, ANewerTimersRemarkRenamesItsChannelListAndTheMonitorsShowingIt)
{
    ASSERT_NE(OpenOnChannelPage(0, Newer), nullptr);
    // The monitor page takes the device over, then hands it back to the channel page.
    editor->pageTimer->setCurrentWidget(editor->tabsheetMonitor);
    // Coming back matters because the remark button belongs to this page, while the monitor page
    // keeps its own channel list filled.
    editor->pageTimer->setCurrentWidget(editor->tabsheetChannelNew);
    // The precondition of the last check: the monitor page has to show the same timer for its list
    // to take the new remark.
    ASSERT_EQ(editor->tabsheetMonitor->cboDeviceInMonitor->currentText(),
              editor->tabsheetChannelNew->cboDeviceInNew->currentText());
    // Makes sure that item 3, compared at the end, exists.
    ASSERT_GT(editor->tabsheetMonitor->cboChannelInMonitor->count(), 3);
    // Despite its name, this button opens the remark dialog on the newer page.
    const bool shown = ThroughModalDialog<TfrmEditChannelRemark>(
        editor->tabsheetChannelNew->bitbtnEditChannelEnable, [&](TfrmEditChannelRemark& dialog) {
            ClickCell(dialog.strgrdChannelRemark, 2, 4);
            Retype(dialog.editChannelRemark, QStringLiteral("大厅灯"));
            // Saved with the button this time, so no row is left marked when the dialog closes.
            QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
            EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());
        });
    ASSERT_TRUE(shown);
    EXPECT_EQ(SimRemark(Newer, 3), QStringLiteral("大厅灯"));
    // Row 4 is channel index 3, and both lists show it with the number 4.
    EXPECT_EQ(editor->tabsheetChannelNew->cboChannelInNew->itemText(3), QStringLiteral("4-大厅灯"));
    EXPECT_EQ(editor->tabsheetMonitor->cboChannelInMonitor->itemText(3), QStringLiteral("4-大厅灯"));
}

TEST_F(TimerChannelDialogsBus, TheProjectDatabaseATimerWithoutRowsOrAUserWithoutTheRightSavesNothing)
{
    ASSERT_NE(OpenOnChannelPage(1, Newer), nullptr);
    const QString model = editor->State().CurModel;
    // One baseline for the whole test: none of the three refused cases may send a frame.
    const std::size_t frames = bus.Requests.size();
    // The project database as the source: empty grids, the device saves disabled.
    auto* enable = new TfrmEditChannelEnable(editor);
    // The leading 1 makes the project database the source.
    enable->ReceiveValueFrmSrcForm(1, model, Sub, Newer, 0, QString());
    enable->show();
    auto* remark = new TfrmEditChannelRemark(editor);
    remark->ReceiveValueFrmSrcForm(1, model, Sub, Newer, 0, 104, DIndexOf(Newer));
    // The element type is written out because the two pointers have different types and a plain
    // list could not be deduced.
    for (TZanDialogFrame* dialog : std::initializer_list<TZanDialogFrame*>{enable, remark}) {
        // Two rows are the heading and one empty row, the least the grid shows.
        EXPECT_EQ(dialog->ValueGrid->RowCount(), 2);
        EXPECT_TRUE(dialog->ValueGrid->Cells(1, 1).isEmpty());
        EXPECT_FALSE(dialog->bitbtnModifyDevice->isEnabled());
    }
    // The empty row is no channel, so clicking it must not bring up the enable button.
    ClickCell(enable->strgrdChannelEnable, 1, 1);
    EXPECT_FALSE(enable->bitbtnIsEnable->isVisible());
    delete enable;
    delete remark;

    // A timer without tmpChannel rows: one empty row, nothing to save.
    enable = new TfrmEditChannelEnable(editor);
    // Device 99 has no rows in tmpChannel, although the source is the timer itself.
    enable->ReceiveValueFrmSrcForm(0, model, Sub, 99, 0, QString());
    EXPECT_EQ(enable->strgrdChannelEnable->RowCount(), 2);
    QTest::mouseClick(enable->bitbtnModifyDevice, Qt::LeftButton);
    delete enable;

    // Without the modify right: refused with the message, nothing sent.
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    remark = new TfrmEditChannelRemark(editor);
    remark->ReceiveValueFrmSrcForm(0, model, Sub, Newer, 0, 104, DIndexOf(Newer));
    remark->show();
    ClickCell(remark->strgrdChannelRemark, 2, 1);
    Retype(remark->editChannelRemark, QStringLiteral("Hall"));
    TestMessages().Clear();
    QTest::mouseClick(remark->bitbtnModifyDevice, Qt::LeftButton);
    // One message for the refusal, and the row stays marked since its text was not saved.
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_EQ(remark->MarkedRows(), QList<int>{1});
    delete remark;
    EXPECT_EQ(bus.Requests.size(), frames);
}

} // namespace

} // namespace test_TimerChannelDialogsBus
