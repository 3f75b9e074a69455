// The linear sensor editor's four dialogs over UDP on loopback against the simulated sensors: level starts,
// maximum level, change value and jumpiness are checked, written, kept in the working tables, shown again when
// a dialog is reopened and read back from the simulator.
#include "tests/devices/sensor/endtoend/SensorLinearityBusTest.h"
#include "devices/sensor/linear/unitEditJumpinessValue.h"
#include "devices/sensor/linear/unitEditSensorChangeValue.h"
#include "devices/sensor/linear/unitEditSensorLinearityLevel.h"
#include "devices/sensor/linear/unitEditSensorMaxLevel.h"
#include "devices/sensor/linear/zanSensorLinearityState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "ui/forms/zanFormRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>

namespace test_SensorLinearityDialogs {

namespace {

// Adds to the bus fixture what the dialog tests share: opening the editor on its configuration
// page, driving a dialog behind a page button, and looking into the working table. Many tests
// build a dialog directly and call its entry and handlers, which needs no timer; WithShownDialog
// is for the path through the editor's button.
class SensorLinearityDialogTest : public SensorLinearityBusTest {
protected:
    // The editor of the device, its configuration page shown (which reads the blocks and the maximum).
    TSensorLinearityConfigPage* Editor(quint8 deviceID, quint16 type)
    {
        TfrmSensorLinearity* editor = Open(deviceID, type);
        // A failed opening gives null, so callers assert on the page before they use it.
        return editor ? Config(editor) : nullptr;
    }

    // Presses one of the page's buttons; `use` runs on the dialog while it is shown, then the dialog closes.
    template <typename TDialog>
    bool WithShownDialog(void (TSensorLinearityConfigPage::*click)(), TSensorLinearityConfigPage* page,
                         const char* formName, const std::function<void(TDialog&)>& use)
    {
        // The entry's reads let events run before the dialog is shown: wait until it is.
        bool shown = false;
        // The click below returns after the dialog has closed, so the work on the dialog has to
        // come from a timer that is already running.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = FindFormAs<TDialog>(QString::fromLatin1(formName));
            if (!dialog || !dialog->isVisible())
                return;
            // Stopped before use runs: the callback may let events through, and another tick would
            // then enter it a second time on the same dialog.
            poll.stop();
            shown = true;
            use(*dialog);
            dialog->close();
        });
        poll.start();
        (page->*click)();
        // Stays false when no visible dialog of that name and type turned up during the click.
        return shown;
    }

    // Looks into the working table itself, so a test can tell a stored value from one that merely
    // stands in the dialog. The column name is put into the SQL text because a placeholder can
    // bind values but not names.
    static QString StoredOf(const char* column, quint8 deviceID)
    {
        QString value;
        GetSearchResultFrmDB(QStringLiteral("select %1 from tmpDevice where SubNetID=? and DeviceID=?")
                                 .arg(QLatin1String(column)),
                             QLatin1String(column), QString(), value, {Sub, deviceID});
        return value;
    }

    // The jumpiness entry takes the DIndex from its caller, while the level entry is given
    // addresses, so the tests look it up here.
    static QString DIndexOf(quint8 deviceID)
    {
        QString dIndex;
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(Sub), QString::number(deviceID), ModelOf(deviceID), dIndex);
        return dIndex;
    }

    // Builds the expected message from the language file: % takes the first number and @ the
    // second. Filled("03531", 8, 7) names block 8 and then block 7.
    static QString Filled(const char* key, int percent, int at)
    {
        return GetLanguageText("frmEditSensorLinearityLevel", key)
            .replace('%', QString::number(percent))
            .replace('@', QString::number(at));
    }

    // setText raises textChanged as typing would, but sends no key press, so it gets past filters
    // that work on keys. Tests of those filters use QTest::keyClick instead.
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
    }
};

// Saving checks the eight starts before it sends anything: each must be present, at most 65535 and
// above the one before it. A fault gives one message, selects the field and leaves Save on, so the
// user can correct it and try again.
TEST_F(SensorLinearityDialogTest, LevelStartsAreCheckedInOrderAndNothingIsSentOnAFault)
{
    TSensorLinearityConfigPage* page = Editor(ID91, 91);
    ASSERT_NE(page, nullptr);
    struct TCase {
        const char* name;
        QStringList starts;
        QString message;
        // Counts from 1 as the messages do, so 1 is taken off to index the dialog's fields.
        int badField;
    };
    // Equal neighbours count as a fault, so 60 after 60 is reported for blocks 8 and 7. With 70000
    // in field 3, followed by 30, the limit is what gets reported, not the order; likewise an
    // empty field 4 is answered with the range message.
    const TCase cases[] = {
        {"equal last two", {"0", "10", "20", "30", "40", "50", "60", "60"}, Filled("03531", 8, 7), 8},
        {"above 65535", {"0", "10", "70000", "30", "40", "50", "60", "70"}, Filled("03530", 3, 65535), 3},
        {"empty field", {"0", "10", "20", "", "40", "50", "60", "70"}, Filled("03530", 4, 65535), 4},
        {"descending", {"0", "10", "20", "30", "25", "50", "60", "70"}, Filled("03531", 5, 4), 5},
    };
    for (const TCase& c : cases) {
        // A new dialog for each case, so no text or mark is carried over from the case before.
        TfrmEditSensorLinearityLevel dialog(page->window());
        dialog.ReceiveValueFrmSrcForm(0, ModelOf(ID91), CurLinearSensorType, ID91, Sub);
        for (int field = 0; field < 8; ++field)
            Type(dialog.editLevelStart[size_t(field)], c.starts[field]);
        // Cleared after the fields are filled, because typing can raise messages of its own and
        // the comparison is about those of Save.
        TestMessages().Clear();
        dialog.bitbtnModifyDeviceClick();
        EXPECT_EQ(TestMessages().Messages, QStringList{c.message}) << c.name;
        // The faulty field's whole text is selected, so the next key typed replaces it.
        EXPECT_EQ(dialog.editLevelStart[size_t(c.badField - 1)]->selectedText(), c.starts[c.badField - 1]) << c.name;
        EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled()) << c.name;
        // The count covers the whole test, so one write in an earlier case would also show in the
        // later ones.
        EXPECT_EQ(SentOf(0xD808), 0u) << c.name;
    }
}

// A mark per block decides which starts Save will send. Typing sets it, while filling the dialog
// from the working table must not, or an untouched dialog would write blocks nobody changed.
TEST_F(SensorLinearityDialogTest, EachLevelFieldMarksOnlyItsOwnBlockAndALetterBecomes0)
{
    TSensorLinearityConfigPage* page = Editor(ID91, 91);
    ASSERT_NE(page, nullptr);
    TfrmEditSensorLinearityLevel dialog(page->window());
    dialog.ReceiveValueFrmSrcForm(0, ModelOf(ID91), CurLinearSensorType, ID91, Sub);
    // Fields count from 0, so index 4 is block 5, which starts at 400.
    EXPECT_EQ(dialog.editLevelStart[4]->text(), QStringLiteral("400"));
    for (int block = 0; block < 8; ++block)
        EXPECT_FALSE(dialog.IsBlockMarked(block)) << block;
    // Emptying a field leaves its block unmarked, whereas typing 150 into the next one marks that
    // block alone.
    Type(dialog.editLevelStart[0], QString());
    Type(dialog.editLevelStart[1], QStringLiteral("150"));
    EXPECT_FALSE(dialog.IsBlockMarked(0));
    EXPECT_TRUE(dialog.IsBlockMarked(1));
    TestMessages().Clear();
    // A text that is not a number is replaced by 0 with one message. The block still ends up
    // marked, since its start now differs from the stored 200.
    Type(dialog.editLevelStart[2], QStringLiteral("2x"));
    EXPECT_EQ(dialog.editLevelStart[2]->text(), QStringLiteral("0"));
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99904")});
    EXPECT_TRUE(dialog.IsBlockMarked(2));
}

// Follows one changed start all the way: typed in the dialog, written, shown in the editor when
// the dialog closes, read back from the device and shown in a reopened dialog.
TEST_F(SensorLinearityDialogTest, OnlyTheChangedBlockIsWrittenAndTheEditorShowsItWhenTheDialogCloses)
{
    TSensorLinearityConfigPage* page = Editor(ID91, 91);
    ASSERT_NE(page, nullptr);
    const bool shown = WithShownDialog<TfrmEditSensorLinearityLevel>(
        &TSensorLinearityConfigPage::btnEditLevelClick, page, EditSensorLinearityLevelFormName,
        [](TfrmEditSensorLinearityLevel& dialog) {
            dialog.editLevelStart[4]->setText(QStringLiteral("450"));
            dialog.bitbtnModifyDeviceClick();
            // A successful save turns the button off until something is changed again.
            EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());
        });
    ASSERT_TRUE(shown);
    ASSERT_EQ(bus.PayloadsOf(0xD808).size(), 1u);
    // One payload for one marked block. Its second byte, 04, is the block counted from 0, and the
    // last two hold the start, high byte first: 01c2 is 1 * 256 + 194 = 450.
    EXPECT_EQ(bus.PayloadsOf(0xD808).front(), QByteArray::fromHex("01040001c2"));
    EXPECT_EQ(page->strgrdBlock->Cells(2, 5), QStringLiteral("450-499"));
    // Block 4 was not written, yet its row changes as well, because its end is one below the new
    // start of block 5.
    EXPECT_EQ(page->strgrdBlock->Cells(2, 4), QStringLiteral("300-449"));

    // Read back from the device, and shown again when the dialog is reopened.
    page->pomnuitemRefreshInConfigClick();
    // The refresh reads the blocks from the simulator, so 450 here shows that the device kept it
    // and not just the working table.
    EXPECT_EQ(page->strgrdBlock->Cells(2, 5), QStringLiteral("450-499"));
    WithShownDialog<TfrmEditSensorLinearityLevel>(
        &TSensorLinearityConfigPage::btnEditLevelClick, page, EditSensorLinearityLevelFormName,
        [](TfrmEditSensorLinearityLevel& dialog) {
            EXPECT_EQ(dialog.editLevelStart[4]->text(), QStringLiteral("450"));
        });
}

// Blocks are written in order and each is stored as soon as the device has taken it. A failure
// ends the run: earlier blocks stay stored, later ones are not tried.
TEST_F(SensorLinearityDialogTest, AWriteThatFailsStopsThereAndKeepsTheBlocksBeforeIt)
{
    TSensorLinearityConfigPage* page = Editor(ID91, 91);
    ASSERT_NE(page, nullptr);
    // The first write is answered and the simulator fails from the second on, so the run breaks in
    // the middle of three marked blocks.
    bus.FindDevice(Sub, ID91)->FailFrom(0xD808, 2);
    TfrmEditSensorLinearityLevel dialog(page->window());
    dialog.ReceiveValueFrmSrcForm(0, ModelOf(ID91), CurLinearSensorType, ID91, Sub);
    Type(dialog.editLevelStart[1], QStringLiteral("150"));
    Type(dialog.editLevelStart[4], QStringLiteral("450"));
    Type(dialog.editLevelStart[6], QStringLiteral("650"));
    TestMessages().Clear();
    dialog.bitbtnModifyDeviceClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99903")});
    // Block 2 takes one request and block 5 uses up four tries. Block 7 adds none, which makes 5.
    EXPECT_EQ(SentOf(0xD808), 5u) << "one write, then four tries of the second";
    // Save stays on, so the remaining blocks can be sent again.
    EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled());
    // One block was stored, so the editor has to rebuild its grid even though the save as a whole
    // failed.
    EXPECT_TRUE(static_cast<TfrmSensorLinearity*>(page->window())->IsLevelChanged());
    QString starts;
    // BlockID counts from 0: 1, 4 and 6 are the fields typed above. 150 was stored, while 400 and
    // 600 are still the old starts.
    for (int block : {1, 4, 6}) {
        QString start;
        GetSearchResultFrmDB(QStringLiteral("select LevelStart from tmpSensorBlockInfo where BlockID=? and DIndex="
                                            "(select DIndex from tmpDevice where SubNetID=? and DeviceID=?)"),
                             QStringLiteral("LevelStart"), QString(), start, {block, Sub, ID91});
        starts += start + QLatin1Char(' ');
    }
    EXPECT_EQ(starts, QStringLiteral("150 400 600 "));
}

// The maximum level also serves as the end of block 8, so a save has to reach the device, the
// working table and the open editor's grid.
TEST_F(SensorLinearityDialogTest, TheMaximumLevelIsWrittenReadBackAndShownInBlock8)
{
    TSensorLinearityConfigPage* page = Editor(ID91, 91);
    ASSERT_NE(page, nullptr);
    TfrmEditSensorMaxLevel dialog(page->window());
    dialog.ReceiveValueFrmSrcForm(0, ModelOf(ID91), 91, CurLinearSensorType, ID91, Sub);
    EXPECT_EQ(dialog.editMaxLevel->text(), QStringLiteral("20000"));
    EXPECT_TRUE(dialog.editMaxLevel->isEnabled());
    // The simulated level drifts between reads: each refresh shows what the device says now.
    const QString firstLevel = dialog.lblCurLevelValue->text();
    EXPECT_FALSE(firstLevel.isEmpty());
    dialog.bitbtnRefreshClick();
    EXPECT_FALSE(dialog.lblCurLevelValue->text().isEmpty());
    EXPECT_NE(dialog.lblCurLevelValue->text(), firstLevel);

    // A real key press this time: a letter is refused before it reaches the field, so the text
    // stays as it was and is not reset to 0.
    QTest::keyClick(dialog.editMaxLevel, Qt::Key_A);
    EXPECT_EQ(dialog.editMaxLevel->text(), QStringLiteral("20000"));
    dialog.editMaxLevel->setText(QStringLiteral("30000"));
    dialog.bitbtnModifyDeviceClick();
    ASSERT_FALSE(bus.PayloadsOf(0xD816).empty());
    // The level goes out as two bytes, high byte first: 75 30 in hex is 117 * 256 + 48 = 30000.
    EXPECT_EQ(bus.PayloadsOf(0xD816).back(), QByteArray::fromHex("7530"));
    EXPECT_EQ(StoredOf("MaxLevel", ID91), QStringLiteral("30000"));
    // The grid follows at once, without a refresh, although this dialog was not opened from the
    // page's button.
    EXPECT_EQ(page->strgrdBlock->Cells(2, 8), QStringLiteral("700-30000"));
    EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());

    page->pomnuitemRefreshInConfigClick();
    EXPECT_EQ(page->strgrdBlock->Cells(2, 8), QStringLiteral("700-30000"));
    // A second dialog is filled from scratch, so its 30000 cannot be text left over in the first
    // one.
    TfrmEditSensorMaxLevel again(page->window());
    again.ReceiveValueFrmSrcForm(0, ModelOf(ID91), 91, CurLinearSensorType, ID91, Sub);
    EXPECT_EQ(again.editMaxLevel->text(), QStringLiteral("30000"));
}

// A value over the limit is reported while it is being typed, and Save then sends nothing. Whether
// the field can be edited at all depends on the device type given to the entry.
TEST_F(SensorLinearityDialogTest, AMaximumLevelOutOfRangeIsRefusedAndOtherTypesCannotChangeIt)
{
    TSensorLinearityConfigPage* page = Editor(ID81, 81);
    ASSERT_NE(page, nullptr);
    TfrmEditSensorMaxLevel settable(page->window());
    settable.ReceiveValueFrmSrcForm(0, ModelOf(ID81), 81, CurLinearSensorType, ID81, Sub);
    TestMessages().Clear();
    // 70000 does not fit the two bytes of the write, whose largest value is 65535.
    settable.editMaxLevel->setText(QStringLiteral("70000"));
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    settable.bitbtnModifyDeviceClick();
    EXPECT_EQ(SentOf(0xD816), 0u);

    // A type whose maximum is fixed shows the stored one only.
    TfrmEditSensorMaxLevel fixed(page->window());
    // Same simulated sensor, but the entry is told type 86: the field still shows the stored
    // 20000, with the field and Save both off.
    fixed.ReceiveValueFrmSrcForm(0, ModelOf(ID81), 86, CurLinearSensorType, ID81, Sub);
    EXPECT_EQ(fixed.editMaxLevel->text(), QStringLiteral("20000"));
    EXPECT_FALSE(fixed.editMaxLevel->isEnabled());
    EXPECT_FALSE(fixed.bitbtnModifyDevice->isEnabled());
}

// The change value is read from the device the first time and from the working table afterwards,
// with a flag in tmpDevice deciding between the two.
TEST_F(SensorLinearityDialogTest, TheChangeValueIsReadWrittenAndShownAgain)
{
    TSensorLinearityConfigPage* page = Editor(ID91, 91);
    ASSERT_NE(page, nullptr);
    // Put into the simulator before any dialog asks for it, so the 12 shown below can be
    // recognised as the device's own value.
    bus.FindDevice(Sub, ID91)->Memory["changevalue"] = QByteArray(1, char(12));
    {
        TfrmEditSensorChangeValue dialog(page->window());
        dialog.ReceiveValueFrmSrcForm(0, ModelOf(ID91), ID91, Sub);
        EXPECT_EQ(SentOf(0xD820), 1u);
        EXPECT_EQ(dialog.editChangeValue->text(), QStringLiteral("12"));
        QTest::keyClick(dialog.editChangeValue, Qt::Key_Q);
        EXPECT_EQ(dialog.editChangeValue->text(), QStringLiteral("12"));
        TestMessages().Clear();
        // 256 is the first value that no longer fits the single byte sent. It is reported on
        // typing, and Save leaves it unsent.
        dialog.editChangeValue->setText(QStringLiteral("256"));
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        dialog.bitbtnModifyDeviceClick();
        EXPECT_EQ(SentOf(0xD81E), 0u);
        dialog.editChangeValue->setText(QStringLiteral("200"));
        dialog.bitbtnModifyDeviceClick();
        ASSERT_EQ(bus.PayloadsOf(0xD81E).size(), 1u);
        // One byte: c8 in hex is 12 * 16 + 8 = 200. The refused 256 added no payload before it.
        EXPECT_EQ(bus.PayloadsOf(0xD81E).front(), QByteArray::fromHex("c8"));
        EXPECT_EQ(StoredOf("ChangeValue", ID91), QStringLiteral("200"));
    }
    TfrmEditSensorChangeValue again(page->window());
    again.ReceiveValueFrmSrcForm(0, ModelOf(ID91), ID91, Sub);
    EXPECT_EQ(again.editChangeValue->text(), QStringLiteral("200"));
    // Still the single read of the first dialog: saving stored 200 in the working table, and the
    // second dialog took it from there.
    EXPECT_EQ(SentOf(0xD820), 1u) << "the working table holds it";
    // Read back from the device once the working table forgets it.
    ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedChangeValue=0"));
    TfrmEditSensorChangeValue reread(page->window());
    reread.ReceiveValueFrmSrcForm(0, ModelOf(ID91), ID91, Sub);
    EXPECT_EQ(reread.editChangeValue->text(), QStringLiteral("200"));
}

// The jumpiness runs from 0 to 50 and is held there in two ways: the arrows stop at the limit,
// while a larger value set directly is reported and put back to 0.
TEST_F(SensorLinearityDialogTest, TheJumpinessIsHeldTo50WrittenAndShownAgain)
{
    TSensorLinearityConfigPage* page = Editor(ID91, 91);
    ASSERT_NE(page, nullptr);
    const QString dIndex = DIndexOf(ID91);
    {
        TfrmEditJumpinessValue dialog(page->window());
        dialog.ReceiveValueFrmSrcForm(0, ModelOf(ID91), dIndex, ID91, Sub);
        EXPECT_EQ(SentOf(0xD830), 1u);
        EXPECT_EQ(dialog.spineditValue->value(), 0);
        // From 0, sixty steps would lead to 60; the box stops at 50 without a message.
        dialog.spineditValue->stepBy(60);
        EXPECT_EQ(dialog.spineditValue->value(), 50) << "the arrows stop at 50";
        TestMessages().Clear();
        // 51 gets into the box and is then turned down by the dialog's own check, which is why the
        // result is 0 with one message and not a silent 50.
        dialog.spineditValue->setValue(51);
        EXPECT_EQ(dialog.spineditValue->value(), 0);
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        dialog.spineditValue->setValue(35);
        dialog.bitbtnModifyDeviceClick();
        ASSERT_EQ(bus.PayloadsOf(0xD832).size(), 1u);
        // One byte again: 23 in hex is 2 * 16 + 3 = 35.
        EXPECT_EQ(bus.PayloadsOf(0xD832).front(), QByteArray::fromHex("23"));
        EXPECT_EQ(StoredOf("JumpinessValue", ID91), QStringLiteral("35"));
    }
    ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedJumpinessValue=0"));
    // With the flag cleared above, the new dialog has to ask the sensor again, and the sensor
    // returns the 35 written before.
    TfrmEditJumpinessValue again(page->window());
    again.ReceiveValueFrmSrcForm(0, ModelOf(ID91), dIndex, ID91, Sub);
    EXPECT_EQ(again.spineditValue->value(), 35);
}

// The jumpiness of a sensor that did not answer, opened on an editor that never read it: the box shows no value (0 is
// a value the sensor may hold), a Save asks for it by name and sends nothing; a value stepped to, 0 too, is written.
TEST_F(SensorLinearityDialogTest, AJumpinessNotReadShowsNoValueAndIsAskedFor)
{
    TSensorLinearityConfigPage* page = Editor(ID91, 91);
    ASSERT_NE(page, nullptr);
    ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedJumpinessValue=0"));
    TSimDevice* sensor = bus.FindDevice(Sub, ID91);
    // Silent before the entry runs, so the read it makes gets no answer.
    sensor->Silent = true;
    TfrmEditJumpinessValue dialog(page->window());
    dialog.ReceiveValueFrmSrcForm(0, ModelOf(ID91), DIndexOf(ID91), ID91, Sub);
    // The text is compared and not value(), since a spin box returns a number even when it
    // displays nothing.
    EXPECT_TRUE(dialog.spineditValue->text().trimmed().isEmpty()) << dialog.spineditValue->text().toStdString();
    // The sensor answers again before Save is pressed, so a missing write is the dialog's decision
    // and not a lost request.
    sensor->Silent = false;
    TestMessages().Clear();
    dialog.bitbtnModifyDeviceClick();
    EXPECT_TRUE(bus.PayloadsOf(0xD832).empty());
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    // The message must use the field's label as shown, without its colon. text() returns a copy,
    // so remove() leaves the label itself alone.
    EXPECT_TRUE(TestMessages().Messages[0].contains(dialog.lblValue->text().remove(QLatin1Char(':')).trimmed()))
        << "named as the dialog shows it: " << TestMessages().Messages[0].toStdString();
    // The first step from the empty box lands on 0, not on 1, so the lowest value can be chosen on
    // purpose.
    dialog.spineditValue->stepBy(1);
    EXPECT_EQ(dialog.spineditValue->text(), QStringLiteral("0"));
    dialog.bitbtnModifyDeviceClick();
    // Comparing the whole list also proves that there was exactly one write. The byte is built by
    // length, because a zero byte in a plain string literal would end the text.
    EXPECT_EQ(bus.PayloadsOf(0xD832), std::vector<QByteArray>{QByteArray(1, '\0')});
}

// Way 1 is the database way. The four dialogs open with it, but they read nothing from the bus and
// do not turn Save on, even after a value is typed.
TEST_F(SensorLinearityDialogTest, TheDatabaseWayFillsNothingAndKeepsSavingOff)
{
    TSensorLinearityConfigPage* page = Editor(ID91, 91);
    ASSERT_NE(page, nullptr);
    // Opening the editor has already sent requests, so the check at the end compares with this
    // count and not with 0.
    const std::size_t before = bus.Requests.size();
    TfrmEditSensorLinearityLevel level(page->window());
    level.ReceiveValueFrmSrcForm(1, ModelOf(ID91), CurLinearSensorType, ID91, Sub);
    level.editLevelStart[0]->setText(QStringLiteral("5"));
    EXPECT_TRUE(level.editLevelStart[1]->text().isEmpty());
    TfrmEditSensorMaxLevel maxLevel(page->window());
    maxLevel.ReceiveValueFrmSrcForm(1, ModelOf(ID91), 91, CurLinearSensorType, ID91, Sub);
    maxLevel.editMaxLevel->setText(QStringLiteral("100"));
    TfrmEditSensorChangeValue change(page->window());
    change.ReceiveValueFrmSrcForm(1, ModelOf(ID91), ID91, Sub);
    change.editChangeValue->setText(QStringLiteral("7"));
    TfrmEditJumpinessValue jumpiness(page->window());
    jumpiness.ReceiveValueFrmSrcForm(1, ModelOf(ID91), DIndexOf(ID91), ID91, Sub);
    jumpiness.spineditValue->setValue(9);
    // Each dialog had a value changed above, which in the device way is what leads to a save.
    for (QPushButton* save : {level.bitbtnModifyDevice, maxLevel.bitbtnModifyDevice, change.bitbtnModifyDevice,
                              jumpiness.bitbtnModifyDevice})
        EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(bus.Requests.size(), before);
}

// Goes through the four buttons once per language and checks that each opens its dialog with a
// title and without a message.
TEST_F(SensorLinearityDialogTest, TheEditorsButtonsOpenTheDialogsInBothLanguages)
{
    using TClick = void (TSensorLinearityConfigPage::*)();
    // Pairs each click handler with the form name under which the dialog it opens can be found,
    // since WithShownDialog needs both.
    const std::pair<TClick, const char*> buttons[] = {
        {&TSensorLinearityConfigPage::btnEditLevelClick, EditSensorLinearityLevelFormName},
        {&TSensorLinearityConfigPage::btnEditMaxLevelClick, EditSensorMaxLevelDialogName},
        {&TSensorLinearityConfigPage::btnEditChangeValueClick, EditSensorChangeValueFormName},
        {&TSensorLinearityConfigPage::btnSetJumpinessValueClick, EditJumpinessValueFormName}};
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(language == 0 ? "Chinese" : "English");
        // The language is loaded and set before the editor is opened, so the editor and its
        // dialogs are opened with that language in force.
        OpenLanguageFile(language);
        LanguageType = language;
        TSensorLinearityConfigPage* page = Editor(ID91, 91);
        ASSERT_NE(page, nullptr);
        // Messages from opening the editor are dropped, so the check after the loop concerns the
        // four dialogs.
        TestMessages().Clear();
        for (const auto& [click, name] : buttons)
            EXPECT_TRUE(WithShownDialog<QDialog>(
                click, page, name, [](QDialog& dialog) { EXPECT_FALSE(dialog.windowTitle().trimmed().isEmpty()); }))
                << name;
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
    }
}

} // namespace

} // namespace test_SensorLinearityDialogs
