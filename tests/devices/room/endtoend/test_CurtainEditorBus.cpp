// The curtain controller window as an installer drives it: opened from the main window's on-line list against
// the simulated 701, 702 and 703 over UDP on loopback, in Chinese and in English; what is typed and saved is
// exactly what the device receives, and what it keeps is shown again when the device is read again.
#include "tests/devices/room/endtoend/CurtainEditorBusTest.h"

#include <QApplication>
#include <QResizeEvent>
#include <QScrollBar>

namespace test_CurtainEditorBus {

using namespace curtain_bus;

namespace {

// For a type without channels the configuration tab still exists in the window but is hidden, and
// the reads that belong to it must not be sent.
TEST_F(CurtainEditorBus, TheTwoCurtainControllerOpensOnItsDevicePageAlone)
{
    TfrmCurtainController* editor = Open(1, TwoCurtains);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->pageCurtain->currentWidget(), editor->tabsheetDevice);
    EXPECT_FALSE(editor->pageCurtain->isTabVisible(editor->pageCurtain->indexOf(editor->tabsheetConfig)));
    EXPECT_EQ(editor->tabsheetDevice->editDeviceRemark->text(), QStringLiteral("Bedroom curtains"));
    EXPECT_EQ(Sent(0xE800), 0u) << "no channel is read for a device page alone";
}

TEST_F(CurtainEditorBus, EachTypeOpensWithItsPagesAndOnlyTheModuleReadsItsAutomaticRunFlag)
{
    // One row for each simulated type with the pages it is to offer. The rounds share one window
    // name and one request log, so each round ends by removing both traces.
    const struct {
        quint8 DeviceID;
        bool Channels, FreshAir, Relays, ModuleControl;
    } cases[] = {
        {TwoCurtains, false, false, true, false},
        {FreshAir, false, true, false, false},
        {Relays, false, true, true, false},
        {Module, false, true, true, true},
        {Plain, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.DeviceID));
        TfrmCurtainController* editor = Open(1, c.DeviceID);
        ASSERT_NE(editor, nullptr);
        const TCurtainPages& pages = editor->ShownPages();
        EXPECT_EQ(pages.Channels, c.Channels);
        EXPECT_EQ(IsShown(editor, editor->tabsheetConfig), c.Channels);
        EXPECT_EQ(pages.FreshAir, c.FreshAir);
        // The relay flag is compared just for types that have the fresh-air page; for the other
        // rows the value in the table is not checked.
        if (c.FreshAir) {
            EXPECT_EQ(pages.Relays, c.Relays);
        }
        EXPECT_EQ(pages.ModuleControl, c.ModuleControl);
        TCurtainDevicePage* device = editor->tabsheetDevice;
        EXPECT_EQ(device->grpControlFlag->isVisibleTo(device), c.DeviceID == Module);
        // The module is asked for its flag once and the other types not at all. The exact count
        // relies on the log being emptied at the end of each round.
        EXPECT_EQ(Sent(0x018C), c.DeviceID == Module ? 1u : 0u);
        if (c.DeviceID == Module) {
            // Index 1 stands for enabled and index 0 for disabled, the same numbers as the flag
            // byte.
            EXPECT_EQ(device->cboFlag->currentIndex(), 1);
        }
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        editor->close();
        // Runs the posted deletion now, so the next type opens in a new window and not beside one
        // that is closed but still alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bus.Requests.clear();
    }
}

TEST_F(CurtainEditorBus, TheAutomaticRunFlagChosenIsWrittenAndDecidesTheModuleControlPage)
{
    TfrmCurtainController* editor = Open(0, Module);
    ASSERT_NE(editor, nullptr);
    TCurtainDevicePage* device = editor->tabsheetDevice;
    ASSERT_TRUE(editor->ShownPages().ModuleControl);
    EXPECT_FALSE(device->bibtnAutoFlag->isEnabled()) << "nothing changed yet";

    // No choice: nothing goes out, the user is told.
    device->cboFlag->setCurrentIndex(-1);
    // Switched on by hand because a disabled button ignores clicks, and the point here is what a
    // save does when no choice is made.
    device->bibtnAutoFlag->setEnabled(true);
    TestMessages().Clear();
    QTest::mouseClick(device->bibtnAutoFlag, Qt::LeftButton);
    EXPECT_EQ(Sent(0x018E), 0u);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmCurtainController", "00031")});

    // "Disabled" chosen with the keyboard and saved: the flag 0 reaches the module and the page goes.
    device->cboFlag->setCurrentIndex(1);
    device->cboFlag->setFocus();
    // A key press is a change by the user: it moves the list from index 1 to 0 and has to turn the
    // Save button on by itself, unlike the case above.
    QTest::keyClick(device->cboFlag, Qt::Key_Up);
    ASSERT_EQ(device->cboFlag->currentIndex(), 0);
    EXPECT_TRUE(device->bibtnAutoFlag->isEnabled());
    QTest::mouseClick(device->bibtnAutoFlag, Qt::LeftButton);
    // The flag travels as a single byte, here 0. Comparing the whole vector also proves that the
    // earlier click without a choice sent nothing.
    ASSERT_EQ(bus.PayloadsOf(0x018E), std::vector<QByteArray>{QByteArray(1, '\0')});
    EXPECT_EQ(Kept(&Device(Module), SimAutoRunFlag), QByteArray(1, '\0'));
    // The page goes as soon as the module has taken the flag, without opening the window again,
    // and the Save button turns off since nothing is left to save.
    EXPECT_FALSE(editor->ShownPages().ModuleControl);
    EXPECT_FALSE(device->bibtnAutoFlag->isEnabled());

    // A module that refuses keeps the button on for another try; the pages stay as they were.
    Device(Module).RefuseWrites = true;
    device->cboFlag->setCurrentIndex(1);
    device->bibtnAutoFlag->setEnabled(true);
    QTest::mouseClick(device->bibtnAutoFlag, Qt::LeftButton);
    // One accepted write and one refused: the refusal is not followed by another try.
    EXPECT_EQ(bus.PayloadsOf(0x018E).size(), 2u);
    EXPECT_TRUE(device->bibtnAutoFlag->isEnabled());
    // The list now says enabled, but the module did not take it, so the control page must stay
    // hidden.
    EXPECT_FALSE(editor->ShownPages().ModuleControl);
}

TEST_F(CurtainEditorBus, ARemarkAndMACTheWorkingTableKeepsAreShownWithoutAskingTheDevice)
{
    // The main window comes first, because the update below changes the row it has put into the
    // working table.
    ShowMainWindow(1, {{Sub, Study, 701}});
    // The two flags set to 1 mark the remark and the MAC as already obtained. The window opened
    // afterwards must then take both from the table, so the update has to come before the double
    // click.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpDevice set Remark=?, IsHadUpdatedRemark=1, MAC=?, IsHadUpdatedMAC=1"
                                       " where SubNetID=? and DeviceID=?"),
                        {QStringLiteral("Kept study"), QStringLiteral("01.02.03.04.05.06.07.08"), Sub, Study}));
    auto* editor = DoubleClick<TfrmCurtainController>(Sub, Study, CurtainControllerFormName);
    ASSERT_NE(editor, nullptr);
    // Neither of the requests that would fetch the remark and the MAC may go out, since an answer
    // could replace the kept values.
    EXPECT_EQ(Sent(0x000E), 0u);
    EXPECT_EQ(Sent(0xF003), 0u);
    EXPECT_EQ(editor->tabsheetDevice->editDeviceRemark->text(), QStringLiteral("Kept study"));
    EXPECT_EQ(editor->tabsheetDevice->maskeditMAC->text(), QStringLiteral("01.02.03.04.05.06.07.08"));
}

TEST_F(CurtainEditorBus, ARunTimeReadThatTimesOutStopsTheGridAfterTheChannelsRead)
{
    TfrmCurtainController* editor = Open(1, Study);
    ASSERT_NE(editor, nullptr);
    // Set after the window is open and before the page is entered. The count starts at 1, so
    // channel 1 gets its run time and the read for channel 2 is the first to fail.
    Device(Study).FailFrom(0xE800, 2);
    TestMessages().Clear();
    editor->pageCurtain->setCurrentWidget(editor->tabsheetConfig);
    TZanStringGrid* grid = editor->tabsheetConfig->strgrdSwitch;
    // Channel 1 was read completely before the failure and stays in the grid, with its run time of
    // 10 seconds and its last delay of 2.
    EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("1"));
    EXPECT_EQ(grid->Cells(3, 1), QStringLiteral("0:10"));
    EXPECT_EQ(grid->Cells(5, 1), QStringLiteral("0:2"));
    EXPECT_EQ(grid->Cells(1, 2), QStringLiteral("2"));
    EXPECT_EQ(grid->Cells(2, 2), QStringLiteral("Curtain 2")) << "its remark came before the run time";
    // The run time of channel 2 stays empty, so a failed read cannot be mistaken for a reported
    // 0:0.
    EXPECT_EQ(grid->Cells(3, 2), QString());
    for (int channel = 3; channel <= 4; ++channel)
        for (int column = 1; column <= 5; ++column)
            EXPECT_EQ(grid->Cells(column, channel), QString()) << column << "," << channel;
    // The one request belongs to channel 1.
    EXPECT_EQ(Sent(0xE805), 1u) << "no delay of channel 2 is asked after its run time failed";
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99915")}) << "said once";
    // A read that breaks off must still leave the device list and the tabs usable, or the user
    // could not try again.
    EXPECT_TRUE(editor->tabsheetConfig->cboDeviceInConfig->isEnabled());
    EXPECT_TRUE(editor->pageCurtain->tabBar()->isEnabled());
}

TEST_F(CurtainEditorBus, TheGridShowsEachChannelWithTheDelaysOnlyWhereTheTypeHasThem)
{
    const struct {
        quint8 DeviceID;
        int Columns;
        // Reads of each of the two delays, one for each channel: 4 for a type that has delays and
        // 0 for one without.
        std::size_t DelayReads;
    } cases[] = {{Study, 6, 4}, {Plain, 4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.DeviceID));
        TfrmCurtainController* editor = Open(0, c.DeviceID);
        ASSERT_NE(editor, nullptr);
        // This loop does not empty the log, so the reads of the round are the difference from this
        // count.
        const std::size_t delayReads = Sent(0xE805) + Sent(0xE809);
        editor->pageCurtain->setCurrentWidget(editor->tabsheetConfig);
        TCurtainChannelPage* page = editor->tabsheetConfig;
        EXPECT_EQ(page->cboDeviceInConfig->currentText().trimmed(),
                  editor->tabsheetDevice->cboDeviceInDevice->currentText().trimmed());
        // Columns 4 and 5 hold the delays; a type without them stops after the run time in column
        // 3.
        EXPECT_EQ(page->strgrdSwitch->ColCount(), c.Columns);
        EXPECT_EQ(Sent(0xE805) + Sent(0xE809) - delayReads, c.DelayReads * 2);
        EXPECT_EQ(page->grpSwitchingOnDelay->isVisibleTo(page), c.Columns == 6);
        for (int channel = 1; channel <= 4; ++channel) {
            EXPECT_EQ(page->strgrdSwitch->Cells(1, channel), QString::number(channel));
            EXPECT_EQ(page->strgrdSwitch->Cells(2, channel), QStringLiteral("Curtain %1").arg(channel));
            // The presets differ by channel, 10 to 40 seconds of run time, so values shown in the
            // wrong row are caught. The delays follow the same idea with the channel number and
            // twice that number.
            EXPECT_EQ(page->strgrdSwitch->Cells(3, channel), QStringLiteral("0:%1").arg(channel * 10));
            if (c.Columns == 6) {
                EXPECT_EQ(page->strgrdSwitch->Cells(4, channel), QStringLiteral("0:%1").arg(channel));
                EXPECT_EQ(page->strgrdSwitch->Cells(5, channel), QStringLiteral("0:%1").arg(channel * 2));
            }
        }
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CurtainEditorBus, WhatIsTypedAndSavedIsExactlyWhatTheDeviceGetsAndKeepsInBothLanguages)
{
    const struct {
        quint8 Language;
        int Channel;
        QString Remark;
        int Minutes, Seconds;
    } cases[] = {{0, 2, QStringLiteral("Study west"), 1, 5}, {1, 3, QStringLiteral("Study east"), 2, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Language));
        TfrmCurtainController* editor = Open(c.Language, Study);
        ASSERT_NE(editor, nullptr);
        editor->pageCurtain->setCurrentWidget(editor->tabsheetConfig);
        TCurtainChannelPage* page = editor->tabsheetConfig;
        // Choosing a row sets the global CurSwitchNo and fills the edits. The saves below carry
        // that channel as their first byte, so the row has to be chosen before anything is typed.
        ChooseRow(page, c.Channel);
        EXPECT_EQ(CurSwitchNo, c.Channel);
        EXPECT_EQ(page->editRemark->text(), QStringLiteral("Curtain %1").arg(c.Channel));

        // Taken anew before each save, so that every button is held to exactly one write.
        std::size_t writes = Writes();
        RetypeAndLeave(page->editRemark, c.Remark);
        QTest::mouseClick(page->bitbtnSaveRemark, Qt::LeftButton);
        ASSERT_EQ(Writes(), writes + 1) << "the remark and nothing else";
        const QByteArray remark = bus.PayloadsOf(0xF010).back();
        EXPECT_EQ(quint8(remark[0]), c.Channel);
        // The remark follows the channel byte. Trimming allows for spaces that fill up a remark
        // shorter than its field.
        EXPECT_EQ(remark.mid(1).trimmed(), c.Remark.toLatin1());

        const struct {
            QSpinBox* Minutes;
            QSpinBox* Seconds;
            QPushButton* Save;
            quint16 Op;
            int Column;
        } pairs[] = {{page->speditMinute, page->speditSecond, page->bitbtnSaveRunTime, 0xE802, 3},
                     {page->spineditMinuteSwitchingOnDelay, page->spineditSecondSwitchingOnDelay,
                      page->bitbtnSaveSwitchingOnDelay, 0xE807, 4},
                     {page->spineditMinuteOffDelay, page->spineditSecondOffDelay, page->bitbtnSaveOffDelay, 0xE80B,
                      5}};
        // Makes the three pairs differ: 1:05 for the run time becomes 2:06 and 3:07 for the
        // delays, so a button that sends the values of another pair is caught.
        int offset = 0;
        for (const auto& pair : pairs) {
            const int minutes = c.Minutes + offset;
            const int seconds = c.Seconds + offset++;
            writes = Writes();
            RetypeAndLeave(pair.Minutes, QString::number(minutes));
            RetypeAndLeave(pair.Seconds, QString::number(seconds));
            QTest::mouseClick(pair.Save, Qt::LeftButton);
            ASSERT_EQ(Writes(), writes + 1) << "only the pair saved goes out";
            // The time goes out in seconds, high byte first. 1:05 is 65, the bytes 0x00 and 0x41;
            // 4:32, the last pair of the second case, is 272, the bytes 0x01 and 0x10, so the high
            // byte is tested as well.
            const quint16 total = quint16(minutes * 60 + seconds);
            const char expected[] = {char(c.Channel), char(total >> 8), char(total & 0xFF)};
            // The length is given because the high byte is often zero, and a plain C string would
            // end there.
            EXPECT_EQ(bus.PayloadsOf(pair.Op).back(), QByteArray(expected, 3));
            // The grid writes seconds without a leading zero, so 1:05 appears as 1:5.
            EXPECT_EQ(page->strgrdSwitch->Cells(pair.Column, c.Channel),
                      QStringLiteral("%1:%2").arg(minutes).arg(seconds));
        }
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();

        // Read again from the device: the grid shows what the device kept.
        for (int column = 2; column <= 5; ++column)
            page->strgrdSwitch->SetCells(column, c.Channel, QString());
        // The cells of this row were emptied just before, so what the grid shows next must come
        // from the device.
        page->cboDeviceInConfigClick();
        EXPECT_EQ(page->strgrdSwitch->Cells(2, c.Channel), c.Remark);
        EXPECT_EQ(page->strgrdSwitch->Cells(3, c.Channel), QStringLiteral("%1:%2").arg(c.Minutes).arg(c.Seconds));
        // The off delay was saved with offset 2, so it must come back as 3:7 in the first case and
        // 4:32 in the second.
        EXPECT_EQ(page->strgrdSwitch->Cells(5, c.Channel),
                  QStringLiteral("%1:%2").arg(c.Minutes + 2).arg(c.Seconds + 2));

        // Esc closes the window and nothing more goes out.
        const std::size_t written = Writes();
        QTest::keyClick(page->bitbtnSaveRemark, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(FindForm(CurtainControllerFormName), nullptr);
        EXPECT_EQ(Writes(), written);
    }
}

// A remark the controller refuses (its answer repeats the channel, then 0xF5) is said so at once: the grid keeps the
// remark it had and the Save stays on for another try.
TEST_F(CurtainEditorBus, ARemarkTheDeviceRefusesIsSaidAndNotShownAsSaved)
{
    // The page is loaded before the fault is added, so the grid already holds the remark that must
    // survive the refusal.
    TCurtainChannelPage* page = StudyChannelOnPage(3);
    ASSERT_NE(page, nullptr);
    Device(Study).Faults.push_back({.Request = 0xF010, .Refuse = true, .EchoBytes = 1});
    RetypeAndLeave(page->editRemark, QStringLiteral("Refused"));
    TestMessages().Clear();
    QTest::mouseClick(page->bitbtnSaveRemark, Qt::LeftButton);
    // A refusal is an answer and not a timeout, so repeating the request would not help.
    EXPECT_EQ(Sent(0xF010), 1u) << "no further try";
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99917")});
    EXPECT_EQ(page->strgrdSwitch->Cells(2, 3), QStringLiteral("Curtain 3"));
    EXPECT_TRUE(page->bitbtnSaveRemark->isEnabled());
}

TEST_F(CurtainEditorBus, ATimeAboveAnHourIsRefusedOnceSetToSixtyMinutesAndNothingIsSent)
{
    TCurtainChannelPage* page = StudyChannelOnPage(1);
    ASSERT_NE(page, nullptr);
    const std::size_t writes = Writes();
    TestMessages().Clear();
    // 0:30 is good; 60 minutes beside it is refused when the edit is left.
    RetypeAndLeave(page->speditSecond, QStringLiteral("30"));
    // Thirty seconds beside the minutes already there is within the limit, so leaving the first
    // edit says nothing.
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    RetypeAndLeave(page->speditMinute, QStringLiteral("60"));
    // 60 minutes and 30 seconds make 3630 seconds, above the limit of 3600. The message comes
    // once, on leaving the edit, before any Save is pressed.
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmCurtainController", "00012")});
    EXPECT_EQ(page->speditMinute->text(), QStringLiteral("60"));
    // The seconds give way and the minutes stay, which leaves exactly one hour, the largest time
    // allowed.
    EXPECT_EQ(page->speditSecond->text(), QStringLiteral("0"));
    EXPECT_EQ(Writes(), writes);
    EXPECT_EQ(page->strgrdSwitch->Cells(3, 1), QStringLiteral("0:10")) << "the grid keeps what the device reported";
}

TEST_F(CurtainEditorBus, ATooLongRemarkIsCutToTwentyBytesBeforeItCanBeSaved)
{
    TCurtainChannelPage* page = StudyChannelOnPage(4);
    ASSERT_NE(page, nullptr);
    RetypeAndLeave(page->editRemark, QStringLiteral("Curtains of the north"));
    // The typed remark has 21 characters of one byte each, so just the last letter is dropped.
    EXPECT_EQ(page->editRemark->text(), QStringLiteral("Curtains of the nort"));
    QTest::mouseClick(page->bitbtnSaveRemark, Qt::LeftButton);
    // Compared without trimming: the cut remark fills all twenty bytes, so neither padding nor a
    // twenty-first byte may follow.
    EXPECT_EQ(bus.PayloadsOf(0xF010).back().mid(1), QByteArray("Curtains of the nort"));
}

TEST_F(CurtainEditorBus, TheChannelGridNeverScrollsSidewaysInBothLanguages)
{
    // The grid as the page lays it out on a 1280x800 screen, a pixel narrower or wider (the shares round each),
    // and lower than its rows (as a skin's taller rows make it), which brings the vertical scroll bar.
    const QSize sizes[] = {{875, 177}, {874, 177}, {876, 177}, {873, 177}, {875, 100}};
    for (const quint8 language : {quint8(0), quint8(1)}) {
        // Both grid layouts are tried, six columns for Study and four for Plain, because the width
        // is shared out differently in each.
        for (const quint8 deviceID : {Study, Plain}) {
            TfrmCurtainController* editor = Open(language, deviceID);
            ASSERT_NE(editor, nullptr);
            editor->pageCurtain->setCurrentWidget(editor->tabsheetConfig);
            TCurtainChannelPage* page = editor->tabsheetConfig;
            TZanStringGrid* grid = page->strgrdSwitch;
            // Makes sure that the rows are filled before measuring.
            EXPECT_EQ(grid->Cells(2, 1), QStringLiteral("Curtain 1"));
            for (const QSize& size : sizes) {
                SCOPED_TRACE(testing::Message() << int(language) << " " << int(deviceID) << " " << size.width()
                                                << "x" << size.height());
                // The grid is given its size directly. The page is then sent a resize event with
                // equal old and new sizes, so that it shares out the columns again for the grid's
                // new width.
                grid->resize(size);
                QResizeEvent resized(page->size(), page->size());
                QApplication::sendEvent(page, &resized);
                // Lets queued layout work finish, so that the scroll bar's range is up to date
                // when it is read.
                QCoreApplication::processEvents();
                // A maximum of 0 means that there is nothing to scroll to, whether or not the bar
                // itself is shown.
                EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << "the channel grid scrolls sideways";
            }
            editor->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

} // namespace

} // namespace test_CurtainEditorBus
