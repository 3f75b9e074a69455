// The curtain controller window as an installer drives it: opened from the main window's on-line list against
// the simulated 701, 702 and 703 over UDP on loopback, in Chinese and in English; what is typed and saved is
// exactly what the device receives, and what it keeps is shown again when the device is read again.
#include "tests/endtoend/SensorEditorBusTest.h"
#include "devices/room/window/unitCurtainChannelPage.h"
#include "devices/room/window/unitCurtainController.h"
#include "devices/room/window/unitCurtainDevicePage.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanReplyState.h"
#include "tools/busim/sim/zanSimRoom.h"
#include "ui/zanStringGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace {

constexpr quint8 Sub = 2;
enum : quint8 { TwoCurtains = 6, Study = 7, Plain = 8 };

QByteArray MACOf(quint8 deviceID)
{
    return QByteArray::fromHex("5A560000000002") + QByteArray(1, char(deviceID));
}

class CurtainEditorBus : public TSensorEditorBusTest {
protected:
    void SetUp() override
    {
        TSensorEditorBusTest::SetUp();
        RegisterSimRoomKinds();
        bus.AddDevice(Sub, TwoCurtains, 703, "Bedroom curtains", MACOf(TwoCurtains));
        PresetSimRoomDevice(bus.AddDevice(Sub, Study, SimCurtainWithDelaysType, "Study curtains", MACOf(Study)));
        PresetSimRoomDevice(bus.AddDevice(Sub, Plain, SimCurtainType, "Hall curtains", MACOf(Plain)));
    }

    TfrmCurtainController* Open(quint8 language, quint8 deviceID)
    {
        ShowMainWindow(language, {{Sub, TwoCurtains, 703}, {Sub, Study, 701}, {Sub, Plain, 702}});
        return HasFatalFailure() ? nullptr
                                 : DoubleClick<TfrmCurtainController>(Sub, deviceID, CurtainControllerFormName);
    }
    std::size_t Sent(quint16 op) const { return bus.PayloadsOf(op).size(); }
    // Every write of the channel page: remark, run time, switching-on and off delay.
    std::size_t Writes() const { return Sent(0xF010) + Sent(0xE802) + Sent(0xE807) + Sent(0xE80B); }
    static void Retype(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    static void ChooseRow(TCurtainChannelPage* page, int channel)
    {
        TZanStringGrid* grid = page->strgrdSwitch;
        grid->setCurrentCell(grid->TableRow(channel), 0);
    }
};

TEST_F(CurtainEditorBus, TheTwoCurtainControllerOpensOnItsDevicePageAlone)
{
    TfrmCurtainController* editor = Open(1, TwoCurtains);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->pageCurtain->currentWidget(), editor->tabsheetDevice);
    EXPECT_FALSE(editor->pageCurtain->isTabVisible(editor->pageCurtain->indexOf(editor->tabsheetConfig)));
    EXPECT_EQ(editor->tabsheetDevice->editDeviceRemark->text(), QStringLiteral("Bedroom curtains"));
    EXPECT_EQ(Sent(0xE800), 0u) << "no channel is read for a device page alone";
}

TEST_F(CurtainEditorBus, TheGridShowsEachChannelWithTheDelaysOnlyWhereTheTypeHasThem)
{
    const struct {
        quint8 DeviceID;
        int Columns;
        std::size_t DelayReads;
    } cases[] = {{Study, 6, 4}, {Plain, 4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.DeviceID));
        TfrmCurtainController* editor = Open(0, c.DeviceID);
        ASSERT_NE(editor, nullptr);
        const std::size_t delayReads = Sent(0xE805) + Sent(0xE809);
        editor->pageCurtain->setCurrentWidget(editor->tabsheetConfig);
        TCurtainChannelPage* page = editor->tabsheetConfig;
        EXPECT_EQ(page->cboDeviceInConfig->currentText().trimmed(),
                  editor->tabsheetDevice->cboDeviceInDevice->currentText().trimmed());
        EXPECT_EQ(page->strgrdSwitch->ColCount(), c.Columns);
        EXPECT_EQ(Sent(0xE805) + Sent(0xE809) - delayReads, c.DelayReads * 2);
        EXPECT_EQ(page->grpSwitchingOnDelay->isVisibleTo(page), c.Columns == 6);
        for (int channel = 1; channel <= 4; ++channel) {
            EXPECT_EQ(page->strgrdSwitch->Cells(1, channel), QString::number(channel));
            EXPECT_EQ(page->strgrdSwitch->Cells(2, channel), QStringLiteral("Curtain %1").arg(channel));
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
        ChooseRow(page, c.Channel);
        EXPECT_EQ(CurSwitchNo, c.Channel);
        EXPECT_EQ(page->editRemark->text(), QStringLiteral("Curtain %1").arg(c.Channel));

        std::size_t writes = Writes();
        Retype(page->editRemark, c.Remark);
        QTest::mouseClick(page->bitbtnSaveRemark, Qt::LeftButton);
        ASSERT_EQ(Writes(), writes + 1) << "the remark and nothing else";
        const QByteArray remark = bus.PayloadsOf(0xF010).back();
        EXPECT_EQ(quint8(remark[0]), c.Channel);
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
        int offset = 0;
        for (const auto& pair : pairs) {
            const int minutes = c.Minutes + offset;
            const int seconds = c.Seconds + offset++;
            writes = Writes();
            Retype(pair.Minutes, QString::number(minutes));
            Retype(pair.Seconds, QString::number(seconds));
            QTest::mouseClick(pair.Save, Qt::LeftButton);
            ASSERT_EQ(Writes(), writes + 1) << "only the pair saved goes out";
            const quint16 total = quint16(minutes * 60 + seconds);
            const char expected[] = {char(c.Channel), char(total >> 8), char(total & 0xFF)};
            EXPECT_EQ(bus.PayloadsOf(pair.Op).back(), QByteArray(expected, 3));
            EXPECT_EQ(page->strgrdSwitch->Cells(pair.Column, c.Channel),
                      QStringLiteral("%1:%2").arg(minutes).arg(seconds));
        }
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();

        // Read again from the device: the grid shows what the device kept.
        for (int column = 2; column <= 5; ++column)
            page->strgrdSwitch->SetCells(column, c.Channel, QString());
        page->cboDeviceInConfigClick();
        EXPECT_EQ(page->strgrdSwitch->Cells(2, c.Channel), c.Remark);
        EXPECT_EQ(page->strgrdSwitch->Cells(3, c.Channel), QStringLiteral("%1:%2").arg(c.Minutes).arg(c.Seconds));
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

TEST_F(CurtainEditorBus, ATimeAboveAnHourIsRefusedOnceSetToSixtyMinutesAndNothingIsSent)
{
    TfrmCurtainController* editor = Open(1, Study);
    ASSERT_NE(editor, nullptr);
    editor->pageCurtain->setCurrentWidget(editor->tabsheetConfig);
    TCurtainChannelPage* page = editor->tabsheetConfig;
    ChooseRow(page, 1);
    const std::size_t writes = Writes();
    TestMessages().Clear();
    // 0:30 is good; 60 minutes beside it is refused when the edit is left.
    Retype(page->speditSecond, QStringLiteral("30"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    Retype(page->speditMinute, QStringLiteral("60"));
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmCurtainController", "00012")});
    EXPECT_EQ(page->speditMinute->text(), QStringLiteral("60"));
    EXPECT_EQ(page->speditSecond->text(), QStringLiteral("0"));
    EXPECT_EQ(Writes(), writes);
    EXPECT_EQ(page->strgrdSwitch->Cells(3, 1), QStringLiteral("0:10")) << "the grid keeps what the device reported";
}

TEST_F(CurtainEditorBus, ATooLongRemarkIsCutToTwentyBytesBeforeItCanBeSaved)
{
    TfrmCurtainController* editor = Open(1, Study);
    ASSERT_NE(editor, nullptr);
    editor->pageCurtain->setCurrentWidget(editor->tabsheetConfig);
    TCurtainChannelPage* page = editor->tabsheetConfig;
    ChooseRow(page, 4);
    Retype(page->editRemark, QStringLiteral("Curtains of the north"));
    EXPECT_EQ(page->editRemark->text(), QStringLiteral("Curtains of the nort"));
    QTest::mouseClick(page->bitbtnSaveRemark, Qt::LeftButton);
    EXPECT_EQ(bus.PayloadsOf(0xF010).back().mid(1), QByteArray("Curtains of the nort"));
}

} // namespace
