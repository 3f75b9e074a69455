// The alarm clock dialog of a panel key against simulated panels in this process: a read record shown as the
// panel keeps it without counting as a change, what the installer chose written as the panel takes it, nothing
// written after a failed read until a mode is chosen, the modify right, ranges the panel cannot take, and the
// dialog beside the panel editor: opened without waiting, each refusing a request while the other's waits.

#include "tests/devices/panel/editor/PanelKeyPageTestSupport.h"

#include "devices/panel/dialogs/unitClocksetting.h"
#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "devices/panel/protocol/zanPanelAlarmClock.h"
#include "devices/panel/protocol/zanPanelSettingsRequests.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>

namespace test_ClocksettingDialog {

namespace {

// Name of the memory slot the simulated panel keeps alarms under; the key index is added to it as
// one raw byte.
const QByteArray AlarmSlot = QByteArrayLiteral("alarmclock");

// What the dialog shows: the checked mode (0 none), time, month field, day field and the checked weekdays.
struct TShownAlarm {
    quint8 Mode;
    QString Time;
    int Month;
    int Day;
    QString Weekdays;   // "1000001": Monday to Sunday

    // Lets a test compare the whole dialog state in one EXPECT_EQ.
    bool operator==(const TShownAlarm&) const = default;
};

// The test library uses this to print both sides when a comparison fails; it is found because it
// stands in the same namespace as the type.
std::ostream& operator<<(std::ostream& out, const TShownAlarm& shown)
{
    return out << int(shown.Mode) << " " << shown.Time.toStdString() << " " << shown.Month << "/" << shown.Day << " "
               << shown.Weekdays.toStdString();
}

// StoreAlarm and KeptAlarm work on the panel's memory, while OpenAlarm and Shown work on the
// dialog, so a test can compare the two sides independently. A record on the bus starts with the
// key index; the kept one leaves it out, as the index is part of the slot name.
class TClocksettingDialogTest : public TPanelKeyPageTest {
protected:
    // The record the panel keeps for a key index (the bytes after the index).
    void StoreAlarm(quint8 panel, quint8 keyIndex, const QByteArray& rest)
    {
        bus.FindDevice(1, panel)->Memory[AlarmSlot + char(keyIndex)] = rest;
    }
    QByteArray KeptAlarm(quint8 panel, quint8 keyIndex)
    {
        return bus.FindDevice(1, panel)->Memory[AlarmSlot + char(keyIndex)];
    }
    // The dialog built and filled for a key of a page of the panel, as the key page hands it over.
    TfrmClocksetting* OpenAlarm(quint8 panel, quint8 key, quint8 page, bool expectShown = true)
    {
        auto* dialog = new TfrmClocksetting(nullptr);
        // Closing a dialog also frees it, so a test must not touch the pointer once a close has
        // been accepted.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        const bool accepted = dialog->ReceiveValueFrmSrcForm(1, panel, ModelOf(panel), key, page);
        EXPECT_EQ(accepted, expectShown);
        // A refused dialog is never shown and so never closed, which means it has to be deleted by
        // hand.
        if (!accepted) {
            delete dialog;
            return nullptr;
        }
        dialog->show();
        return dialog;
    }
    static TShownAlarm Shown(const TfrmClocksetting& dialog)
    {
        QString days;
        // Item 0 is Monday and item 6 Sunday, the same order as the seven weekday bytes of a
        // record.
        for (int day = 0; day < 7; ++day)
            days += dialog.chbDays->item(day)->checkState() == Qt::Checked ? QLatin1Char('1') : QLatin1Char('0');
        // With none of the three buttons checked the result is AlarmNoMode, the state after a
        // failed read.
        const quint8 mode = dialog.rbtnOnce->isChecked()   ? AlarmOnce
                            : dialog.rbtnDays->isChecked() ? AlarmWeekdays
                            : dialog.RbtnMulti->isChecked() ? AlarmMulti
                                                            : AlarmNoMode;
        return {mode, dialog.dtpTime->time().toString(QStringLiteral("HH:mm")), dialog.spinMonth->value(),
                dialog.spinDay->value(), days};
    }
    static QString Text(const char* section, const char* key) { return GetLanguageText(section, key); }
};

// The bytes after the time depend on the mode: day then month for once, seven flags from Monday
// for weekdays, a number for the third mode, which is shown in the month field. Values that fit no
// control fall back: month 13 brings both date fields to 1, and 25:70 shows 00:00 while its date
// stays. None of this correcting may count as an edit, so closing asks nothing.
TEST_F(TClocksettingDialogTest, ClocksettingShowsAReadRecordWithoutCountingItAsAChange)
{
    struct TCase {
        const char* Name;
        quint8 Key;
        quint8 Page;
        QByteArray Rest;   // mode, hour, minute, bytes 4-10
        TShownAlarm Expected;
    };
    const TCase cases[] = {
        {"weekdays, only Sunday", 3, 2, Bytes({2, 7, 30, 0, 0, 0, 0, 0, 0, 1}), {AlarmWeekdays, "07:30", 1, 1, "0000001"}},
        {"once, 31 February as sent", 1, 1, Bytes({1, 12, 5, 31, 2, 0, 0, 0, 0, 0}), {AlarmOnce, "12:05", 2, 31, "0000000"}},
        {"once, month 13 day 5", 2, 1, Bytes({1, 8, 0, 5, 13, 0, 0, 0, 0, 0}), {AlarmOnce, "08:00", 1, 1, "0000000"}},
        {"once, hour and minute beyond a day", 4, 1, Bytes({1, 25, 70, 3, 4, 0, 0, 0, 0, 0}), {AlarmOnce, "00:00", 4, 3, "0000000"}},
        {"no mode is shown as once", 1, 3, Bytes({0, 6, 15, 0, 0, 0, 0, 0, 0, 0}), {AlarmOnce, "06:15", 1, 1, "0000000"}},
        {"third mode with its number", 2, 3, Bytes({3, 23, 59, 5, 0, 0, 0, 0, 0, 0}), {AlarmMulti, "23:59", 5, 1, "0000000"}},
        {"weekdays with an hour beyond a day keep the time", 3, 3, Bytes({2, 24, 0, 1, 0, 1, 0, 0, 0, 0}),
         {AlarmWeekdays, "00:00", 1, 1, "1010000"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TestMessages().Clear();
        // Four keys to a page, counted from 1: key 3 on page 2 is 4 + 3 = 7.
        const quint8 index = quint8((c.Page - 1) * 4 + c.Key);
        StoreAlarm(LedPanel, index, c.Rest);
        const std::size_t before = bus.Requests.size();
        TfrmClocksetting* dialog = OpenAlarm(LedPanel, c.Key, c.Page);
        ASSERT_NE(dialog, nullptr);
        // The mark lies before the dialog was opened, so the check below covers its read: one
        // request carrying just the key index.
        requestsBefore = before;
        EXPECT_EQ(PayloadsSince(0x1922), std::vector<QByteArray>{QByteArray(1, char(index))});
        EXPECT_EQ(Shown(*dialog), c.Expected);
        EXPECT_EQ(dialog->lblCurRemodeAddrValue->text(), QString::number(c.Key));
        EXPECT_EQ(dialog->lblCurPageValue->text(), QString::number(c.Page));
        EXPECT_TRUE(dialog->bitbtnModifyDevice->isEnabled());
        dialog->bitbtnClose->click();
        // A question here would mean that filling the controls had been taken for a change by the
        // user.
        EXPECT_TRUE(TestMessages().Questions.isEmpty()) << "nothing was edited";
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join("; ").toStdString();
        EXPECT_EQ(Sent(0x1924), 0);
    }
}

// Key 2 on page 2 is index 6, the first byte of each record. Each case is followed the whole way:
// chosen in the dialog, sent, kept by the panel, then read into a new dialog, which must build the
// same record again.
TEST_F(TClocksettingDialogTest, ClocksettingWritesWhatWasChosenAndShowsItAgain)
{
    struct TCase {
        const char* Name;
        std::function<void(TfrmClocksetting&)> Choose;
        QByteArray Record;
    };
    const TCase cases[] = {
        {"once on 31 May", [](TfrmClocksetting& d) {
             d.rbtnOnce->click();
             d.dtpTime->setTime(QTime(6, 45));
             d.spinMonth->setValue(5);
             d.spinDay->setValue(31);
         }, Bytes({6, 1, 6, 45, 31, 5, 0, 0, 0, 0, 0})},
        {"Monday and Sunday", [](TfrmClocksetting& d) {
             d.rbtnDays->click();
             d.dtpTime->setTime(QTime(21, 0));
             d.chbDays->item(0)->setCheckState(Qt::Checked);
             d.chbDays->item(6)->setCheckState(Qt::Checked);
         }, Bytes({6, 2, 21, 0, 1, 0, 0, 0, 0, 0, 1})},
        {"third mode with number 0", [](TfrmClocksetting& d) {
             d.RbtnMulti->click();
             d.dtpTime->setTime(QTime(1, 2));
             // In the third mode the month field carries the number, and 0 is a valid one. The
             // month byte of the record stays 0.
             d.spinMonth->setValue(0);
         }, Bytes({6, 3, 1, 2, 0, 0, 0, 0, 0, 0, 0})},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TestMessages().Clear();
        TfrmClocksetting* dialog = OpenAlarm(PagedPanel, 2, 2);
        ASSERT_NE(dialog, nullptr);
        c.Choose(*dialog);
        requestsBefore = bus.Requests.size();
        dialog->bitbtnModifyDevice->click();
        EXPECT_EQ(PayloadsSince(0x1924), std::vector<QByteArray>{c.Record});
        // mid(1) drops the key index, which the panel keeps in the slot name.
        EXPECT_EQ(KeptAlarm(PagedPanel, 6), c.Record.mid(1));
        dialog->bitbtnClose->click();
        // A successful write must clear the changed state, so closing has nothing to ask about.
        EXPECT_TRUE(TestMessages().Questions.isEmpty()) << "written, nothing left to save";

        TfrmClocksetting* again = OpenAlarm(PagedPanel, 2, 2);
        ASSERT_NE(again, nullptr);
        // The record is built from the controls of the new dialog, so a value lost in either
        // direction shows up as a difference.
        EXPECT_EQ(AlarmClockRecord(again->ShownAlarm()), c.Record) << "shown as written";
        again->bitbtnClose->click();
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join("; ").toStdString();
    }
}

// With the read failed, the dialog does not know the panel's alarm, and writing its empty fields
// would overwrite that alarm. Saving therefore stays blocked until the user picks a mode, which
// makes the record a deliberate choice.
TEST_F(TClocksettingDialogTest, ClocksettingWritesNothingAfterAFailedReadUntilAModeIsChosen)
{
    StoreAlarm(LedPanel, 1, Bytes({2, 7, 0, 1, 1, 1, 1, 1, 0, 0}));
    // The fault stays in place from the first read on, so the second dialog opened below fails to
    // read as well.
    bus.FindDevice(1, LedPanel)->FailFrom(0x1922, 1);
    TfrmClocksetting* dialog = OpenAlarm(LedPanel, 1, 1);
    ASSERT_NE(dialog, nullptr);
    // One read is tried four times before the dialog gives up.
    EXPECT_EQ(Sent(0x1922), 4);
    // The bare words, which name the dialog's read when it is opened from its editor, not the key functions' read.
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99915")});
    EXPECT_EQ(Shown(*dialog).Mode, AlarmNoMode);
    EXPECT_FALSE(dialog->panDetail->isVisible());
    EXPECT_FALSE(dialog->bitbtnModifyDevice->isEnabled());

    // A changed time alone writes nothing: closing offers to save, and the save is refused.
    TestMessages().Clear();
    dialog->dtpTime->setTime(QTime(9, 30));
    EXPECT_FALSE(dialog->bitbtnModifyDevice->isEnabled());
    // Answers Yes to the question whether to save, which leads into the write that must be
    // refused.
    TestMessages().Answers = {true};
    dialog->close();
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("public", "99910")});
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmClocksetting", "00009")});
    EXPECT_EQ(Sent(0x1924), 0);
    EXPECT_EQ(KeptAlarm(LedPanel, 1), Bytes({2, 7, 0, 1, 1, 1, 1, 1, 0, 0})) << "the panel's alarm is kept";

    // Once a mode is chosen the write goes out.
    TestMessages().Clear();
    // A new dialog starts without a mode again; the 09:30 set in the earlier one is not carried
    // over.
    dialog = OpenAlarm(LedPanel, 1, 1);
    ASSERT_NE(dialog, nullptr);
    dialog->rbtnDays->click();
    EXPECT_TRUE(dialog->panDetail->isVisible());
    EXPECT_TRUE(dialog->chbDays->isVisible());
    // The detail controls follow the mode: weekdays show the day list and hide the month.
    EXPECT_FALSE(dialog->spinMonth->isVisible());
    ASSERT_TRUE(dialog->bitbtnModifyDevice->isEnabled());
    dialog->bitbtnModifyDevice->click();
    // Index 1, weekdays, 00:00 and no day checked. Nothing of the stored 07:00 alarm is mixed in,
    // since it was never read.
    EXPECT_EQ(bus.PayloadsOf(0x1924), std::vector<QByteArray>{Bytes({1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0})});
    dialog->bitbtnClose->click();
}

TEST_F(TClocksettingDialogTest, ClocksettingWriteNeedsTheModifyRight)
{
    TfrmClocksetting* dialog = OpenAlarm(LedPanel, 1, 1);
    ASSERT_NE(dialog, nullptr);
    dialog->RbtnMulti->click();
    // The right is taken away after the dialog was opened and a mode chosen, so it has to be
    // checked at the moment of writing.
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    TestMessages().Clear();
    dialog->bitbtnModifyDevice->click();
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_EQ(Sent(0x1924), 0);
    EXPECT_TRUE(dialog->RbtnMulti->isChecked()) << "the choice stays as it was";
    // Deleted rather than closed: the mode is still unsaved, and closing would ask about it.
    delete dialog;
}

// Two limits are tested: keys without a valid index, which are refused on opening, and records
// with a value out of range, which the write function refuses before anything is sent.
TEST_F(TClocksettingDialogTest, ClocksettingRefusesWhatThePanelCannotTake)
{
    // Keys whose index does not fit the record's byte, or that name no key, are not opened.
    EXPECT_EQ(AlarmKeyIndex(64, 3), std::optional<quint8>(255));
    for (const auto& [page, key] : std::initializer_list<std::pair<int, int>>{{64, 4}, {1, 0}, {0, 1}}) {
        // Joins both numbers for the failure text: page 64, key 4 reads 64004.
        SCOPED_TRACE(page * 1000 + key);
        EXPECT_FALSE(AlarmKeyIndex(page, key));
        TestMessages().Clear();
        EXPECT_EQ(OpenAlarm(LedPanel, quint8(key), quint8(page), false), nullptr);
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmClocksetting", "00008")});
    }
    // The key index is fixed at the valid 1, so a refusal can only come from the values passed in.
    const auto alarm = [](quint8 mode, quint8 hour, quint8 minute, quint8 dayOrNumber, quint8 month) {
        TAlarmClock clock;
        clock.KeyIndex = 1;
        clock.Mode = mode;
        clock.Hour = hour;
        clock.Minute = minute;
        clock.DayOrNumber = dayOrNumber;
        clock.Month = month;
        return clock;
    };
    // Each entry breaks one rule: hour 24, minute 60, day 0, day 32, month 13, number 24, no mode,
    // and mode 7, which does not exist.
    const TAlarmClock refused[] = {
        alarm(AlarmWeekdays, 24, 0, 0, 0), alarm(AlarmWeekdays, 0, 60, 0, 0), alarm(AlarmOnce, 1, 1, 0, 5),
        alarm(AlarmOnce, 1, 1, 32, 5),     alarm(AlarmOnce, 1, 1, 5, 13),     alarm(AlarmMulti, 1, 1, 24, 0),
        alarm(AlarmNoMode, 1, 1, 0, 0),    alarm(7, 1, 1, 0, 0),
    };
    for (const TAlarmClock& clock : refused) {
        SCOPED_TRACE(QString::fromLatin1(AlarmClockRecord(clock).toHex()).toStdString());
        TestMessages().Clear();
        EXPECT_FALSE(ModifyClockSetting1924(1, LedPanel, clock));
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmClocksetting", "00010")});
    }
    EXPECT_EQ(Sent(0x1924), 0);
    // The highest values that are taken: 23:59 with number 23, and below it 31 December. These
    // show that the checks above do not refuse the limits themselves.
    EXPECT_TRUE(ModifyClockSetting1924(1, LedPanel, alarm(AlarmMulti, 23, 59, 23, 0)));
    EXPECT_TRUE(ModifyClockSetting1924(1, LedPanel, alarm(AlarmOnce, 0, 0, 31, 12)));
}

// Runs in three steps: the dialog opens without blocking the editor, then the editor's read is
// refused while the dialog's write waits, then the dialog's write is refused while the editor's
// read waits.
TEST_F(TClocksettingDialogTest, ClocksettingOpensBesideTheEditorWhichStaysUsable)
{
    TPanelKeyPage* keys = ChooseOnKeyPage(PagedPanel, 2);
    // Opening the editor may already have read the LED level, so later counts are compared with
    // this number.
    const int ledReads = Sent(0xE010);
    // Index 7 is key 3 on page 2: 4 + 3.
    StoreAlarm(PagedPanel, 7, Bytes({2, 7, 30, 0, 0, 0, 0, 0, 0, 1}));
    keys->lblKeyValueInKey->setText(QStringLiteral("3"));
    requestsBefore = bus.Requests.size();
    keys->btnClockClick();
    // The click returns with the dialog open, so it is looked up by its form name.
    auto* dialog = FindFormAs<TfrmClocksetting>(QString::fromLatin1(ClocksettingFormName));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->windowTitle(), Text("frmPanelKeyRemark", "00350"));
    EXPECT_EQ(PayloadsSince(0x1922), std::vector<QByteArray>{Bytes({7})});
    EXPECT_TRUE(dialog->rbtnDays->isChecked());
    EXPECT_FALSE(Editor()->IsBusy());

    // The editor goes on working with the dialog open, and each refuses a request while the other's waits.
    bus.FindDevice(1, PagedPanel)->FailFrom(0x1924, 1);
    dialog->RbtnMulti->click();
    bool triedEditor = false;
    // Called while a request waits. It does nothing until the first 0x1924 is on the bus, and the
    // flag is set before the work so that further passes do not repeat it.
    clock.OnPass = [&] {
        if (triedEditor || Sent(0x1924) == 0)
            return;
        triedEditor = true;
        TestMessages().Clear();
        EXPECT_FALSE(ReadPanelLEDLevel(1, PagedPanel, 172));
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99950")});
        // The write handler is still running inside this dialog, so closing, which would free it,
        // has to be refused.
        dialog->close();
        EXPECT_TRUE(dialog->isVisible()) << "its handler is still waiting";
    };
    dialog->bitbtnModifyDevice->click();
    // Removed at once, because the lambda refers to locals and must not run during the requests
    // that follow.
    clock.OnPass = nullptr;
    EXPECT_TRUE(triedEditor);
    // The refused read never reached the bus, while the write used up its four tries.
    EXPECT_EQ(Sent(0xE010), ledReads);
    EXPECT_EQ(Sent(0x1924), 4);

    bool triedDialog = false;
    bus.FindDevice(1, PagedPanel)->FailFrom(0xE010, 1);
    // The same test the other way round: an unchanged count means that the editor's read is not on
    // the bus yet.
    clock.OnPass = [&] {
        if (triedDialog || Sent(0xE010) == ledReads)
            return;
        triedDialog = true;
        TestMessages().Clear();
        dialog->bitbtnModifyDevice->click();
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99950")});
    };
    ReadPanelLEDLevel(1, PagedPanel, 172);
    clock.OnPass = nullptr;
    EXPECT_TRUE(triedDialog);
    EXPECT_EQ(Sent(0x1924), 4) << "the dialog's write was refused, not sent";

    // The third mode was never written, so closing asks about it; the answer is No.
    TestMessages().Answers = {false};
    dialog->bitbtnClose->click();
    // Freeing on close is only posted as an event, and no event loop runs here to deliver it.
    // Without this call the form would still be found below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FindForm(QString::fromLatin1(ClocksettingFormName)), nullptr) << "freed on closing";
    EXPECT_NE(Editor(), nullptr);
}

} // namespace

} // namespace test_ClocksettingDialog
