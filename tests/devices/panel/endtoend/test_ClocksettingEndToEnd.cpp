// The alarm clock of a panel key as the installer reaches it from the panel editor's key page, in both languages,
// over the program's UDP way to the simulator on loopback: the dialog opens beside the editor, an alarm chosen
// with the mouse and keyboard is written, kept by the panel and shown again when the dialog is opened anew.

#include "tests/devices/panel/endtoend/PanelKeyPageOverUdpTest.h"

#include "devices/panel/dialogs/unitClocksetting.h"
#include "devices/panel/pages/unitPanelDialogEntries.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>

namespace test_ClocksettingEndToEnd {

namespace {

class TClocksettingEndToEndTest : public TPanelKeyPageOverUdpTest {
protected:
    // The alarm dialog of key `key` of the page shown, as the key page's alarm button opens it.
    TfrmClocksetting* OpenAlarm(TPanelKeyPage* keys, int key)
    {
        keys->lblKeyValueInKey->setText(QString::number(key));
        keys->btnClockClick();
        auto* dialog = FindFormAs<TfrmClocksetting>(QString::fromLatin1(ClocksettingFormName));
        EXPECT_TRUE(dialog && dialog->isVisible() && !dialog->isModal());
        return dialog;
    }
    static void CloseAndFree(TfrmClocksetting* dialog)
    {
        dialog->bitbtnClose->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A mode chosen with the mouse on its round indicator.
    static void ClickChoice(QRadioButton* choice)
    {
        QTest::mouseClick(choice, Qt::LeftButton, Qt::NoModifier, QPoint(6, choice->height() / 2));
    }
    QByteArray KeptAlarm(quint8 panel, quint8 keyIndex)
    {
        return bus.FindDevice(1, panel)->Memory[QByteArrayLiteral("alarmclock") + char(keyIndex)];
    }

};

TEST_P(TClocksettingEndToEndTest, ClocksettingWeekdayAndOnceAlarmsAreWrittenAndReadBack)
{
    TPanelKeyPage* keys = ChooseOnKeyPage(PagedPanel, 2);
    TfrmClocksetting* dialog = OpenAlarm(keys, 3);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), GetLanguageText("frmPanelKeyRemark", "00350"));
    EXPECT_EQ(dialog->chbDays->item(6)->text(), GetLanguageText("frmClocksetting", "00007"));
    EXPECT_TRUE(Editor()->isEnabled()) << "the editor stays usable beside it";

    // Weekdays with the mouse, the time typed, Monday and Sunday ticked, saved.
    ClickChoice(dialog->rbtnDays);
    dialog->dtpTime->setFocus();
    dialog->dtpTime->setSelectedSection(QDateTimeEdit::HourSection);
    QTest::keyClicks(dialog->dtpTime, QStringLiteral("0645"));
    dialog->chbDays->item(0)->setCheckState(Qt::Checked);
    dialog->chbDays->item(6)->setCheckState(Qt::Checked);
    EXPECT_EQ(dialog->dtpTime->time(), QTime(6, 45));
    QTest::mouseClick(dialog->bitbtnModifyDevice, Qt::LeftButton);
    EXPECT_EQ(KeptAlarm(PagedPanel, 7), Bytes({2, 6, 45, 1, 0, 0, 0, 0, 0, 1}));
    CloseAndFree(dialog);
    EXPECT_TRUE(TestMessages().Questions.isEmpty());

    dialog = OpenAlarm(keys, 3);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->rbtnDays->isChecked());
    EXPECT_EQ(dialog->dtpTime->time(), QTime(6, 45));
    EXPECT_EQ(dialog->chbDays->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(dialog->chbDays->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(dialog->chbDays->item(6)->checkState(), Qt::Checked);

    // Changed to once on 24 December: the question on closing saves it.
    ClickChoice(dialog->rbtnOnce);
    dialog->spinMonth->setValue(12);
    dialog->spinDay->setValue(24);
    TestMessages().Answers = {true};
    QTest::keyClick(dialog, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TestMessages().Questions, QStringList{GetLanguageText("public", "99910")});
    EXPECT_EQ(KeptAlarm(PagedPanel, 7), Bytes({1, 6, 45, 24, 12, 0, 0, 0, 0, 0}));

    dialog = OpenAlarm(keys, 3);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->rbtnOnce->isChecked());
    EXPECT_EQ(dialog->spinMonth->value(), 12);
    EXPECT_EQ(dialog->spinDay->value(), 24);
    CloseAndFree(dialog);
    EXPECT_EQ(bus.PayloadsOf(0x1922), std::vector<QByteArray>(3, Bytes({7})));
    EXPECT_EQ(bus.PayloadsOf(0x1924).size(), 2u);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TClocksettingEndToEndTest, ::testing::Values(0, 1));

} // namespace

} // namespace test_ClocksettingEndToEnd
