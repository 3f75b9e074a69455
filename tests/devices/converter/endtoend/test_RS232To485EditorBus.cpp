// The RS232/RS485 converter window as an installer drives it, against the simulated 1011 and 1012 over UDP on
// loopback, in Chinese and in English: the remark typed is what the converter keeps, the transform type saved
// decides the group page, the group page lists the converter's groups and the groups dialog rearranges them; from
// the menu no converter is chosen.
#include "tests/endtoend/EditorBusTest.h"
#include "tests/support/TypeAsUser.h"
#include "devices/converter/dialogs/unit485To232Group.h"
#include "devices/converter/pages/unitRS232To485.h"
#include "devices/converter/pages/unitRS232To485DevicePage.h"
#include "devices/converter/pages/unitRS232To485GroupPage.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "tools/busim/sim/zanSimConverterRs485.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace test_RS232To485EditorBus {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Projector = 130;   // 1011
constexpr quint8 Screen = 131;      // 1012

// Puts two simulated converters on the bus for each test: the projector, with switches, groups and
// a transform type, and the plain screen converter. The helpers read the wording expected in the
// window's current language and save a transform type through the device page's own controls.
class RS232To485EditorBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimConverterKinds();
        // The device must be on the bus before its switches and groups are preset. The eight bytes
        // come back in the device page's MAC field as 5A.56.00.00.00.00.82.01.
        PresetSimRs485Converter(bus.AddDevice(Sub, Projector, SimSwitchConverterType, "Projector RS232",
                                              QByteArray::fromHex("5A56000000008201")));
        bus.AddDevice(Sub, Screen, SimPlainConverterType, "Screen RS485", QByteArray::fromHex("5A56000000008301"));
    }
    static QString TransformNote(int id)
    {
        // The column name depends on the language and cannot be a bound parameter, so it goes into
        // the SQL text, while the ID is bound. Expected texts therefore follow the language the
        // window is showing.
        QString note;
        GetSearchResultFrmDB(QStringLiteral("select %1 as Note from defBus485And232Transform where ID=?")
                                 .arg(LanguageNoteColumn()),
                             QStringLiteral("Note"), QString(), note, {id});
        return note;
    }
    bool GroupPageShown(const TfrmRS232To485* editor) const
    {
        // A hidden tab keeps its place in the tab widget, so indexOf still finds the group page
        // and only its visibility changes.
        return editor->pageTransfor->isTabVisible(editor->pageTransfor->indexOf(editor->tabsheetGroup));
    }
    void SaveTransformType(TRs485DevicePage* page, int type)
    {
        // The type is found by its wording, so a note missing from the list gives -1. The
        // assertion then ends this helper only, and the calling test goes on to its own checks.
        const int index = page->cboCurType->findText(TransformNote(type));
        ASSERT_GE(index, 0);
        page->cboCurType->setCurrentIndex(index);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand to make the page react as it would to an installer.
        emit page->cboCurType->activated(index);
        QTest::mouseClick(page->bitbtnSaveCurType, Qt::LeftButton);
    }
};

TEST_F(RS232To485EditorBus, RemarkAndTransformTypeAreWrittenAndTheGroupsListedInBothLanguages)
{
    // Holds the remark the converter should have at this moment. The simulated device outlives the
    // window, so the second pass must open with the remark typed in the first.
    QString shown = QStringLiteral("Projector RS232");
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        ShowMainWindow(language, {{Sub, Projector, SimSwitchConverterType}, {Sub, Screen, SimPlainConverterType}});
        // A fatal assertion inside ShowMainWindow returns from that function only, so the test has
        // to stop itself here.
        ASSERT_FALSE(HasFatalFailure());
        // Emptied before the editor opens, so the count of type requests below covers what opening
        // it sends.
        bus.Requests.clear();
        auto* editor = DoubleClick<TfrmRS232To485>(Sub, Projector, QLatin1String(Rs485FormName));
        ASSERT_NE(editor, nullptr);
        TRs485DevicePage* device = editor->tabsheetDevice;
        EXPECT_EQ(editor->pageTransfor->currentWidget(), device);
        EXPECT_EQ(device->editDeviceRemark->text(), shown);
        EXPECT_EQ(device->maskeditMAC->text().remove(QLatin1Char(' ')), QStringLiteral("5A.56.00.00.00.00.82.01"));
        EXPECT_TRUE(device->grpBus232->isEnabled());
        EXPECT_EQ(device->cboCurType->currentText(), TransformNote(255));
        EXPECT_TRUE(GroupPageShown(editor));
        EXPECT_EQ(bus.PayloadsOf(0xF816).size(), 1u) << "only the switch converter is asked its type";

        // The remark typed is what the converter keeps; nothing else is written.
        const QString typed = language == 0 ? QStringLiteral("投影机 'A'") : QStringLiteral("Beamer 'B'");
        RetypeAndLeave(device->editDeviceRemark, typed);
        // Emptied after the typing and before the click, so the single request counted below
        // belongs to the remark button alone.
        bus.Requests.clear();
        QTest::mouseClick(device->bitbtnModifyDeviceRemark, Qt::LeftButton);
        shown = typed;
        ASSERT_EQ(bus.PayloadsOf(0x0010).size(), 1u);
        EXPECT_EQ(BusBytesToText(bus.PayloadsOf(0x0010).front()).trimmed(), shown);
        EXPECT_EQ(bus.Requests.size(), 1u);

        // Transparent hides the group page, switch control shows it again; the converter keeps each.
        SaveTransformType(device, 0);
        EXPECT_EQ(Kept(bus.FindDevice(Sub, Projector), SimRs485TypeSlot), QByteArray(1, '\0'));
        EXPECT_FALSE(GroupPageShown(editor));
        // Going back to 255 also restores the state the next language expects, because the
        // converter keeps the type and the page must open on 255 again.
        SaveTransformType(device, 255);
        EXPECT_EQ(Kept(bus.FindDevice(Sub, Projector), SimRs485TypeSlot), QByteArray(1, char(255)));
        EXPECT_TRUE(GroupPageShown(editor));

        // The group page lists the converter's groups and the switches of the first.
        editor->pageTransfor->setCurrentWidget(editor->tabsheetGroup);
        TRs485GroupPage* groups = editor->tabsheetGroup;
        EXPECT_EQ(groups->cboDeviceInGroup->currentText(), device->cboDeviceInDevice->currentText());
        ASSERT_EQ(groups->strgrdGroup->rowCount(), 2);
        ASSERT_EQ(groups->strgrdSwitchInfoOfCurGroup->rowCount(), 2);
        // The last column shows a command in its switch's own style: plain text for the first
        // switch, hexadecimal bytes separated by commas for the second.
        EXPECT_EQ(groups->strgrdSwitchInfoOfCurGroup->item(0, 4)->text(), QStringLiteral("AB"));
        EXPECT_EQ(groups->strgrdSwitchInfoOfCurGroup->item(1, 4)->text(), QStringLiteral("0D,0A"));
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();

        // The device page's refresh reads the remark back from the converter.
        editor->pageTransfor->setCurrentWidget(device);
        // With the field emptied first, the remark compared below can only have been put there by
        // the refresh.
        device->editDeviceRemark->clear();
        device->pomnuitemRefleshDevice->trigger();
        EXPECT_EQ(device->editDeviceRemark->text(), shown);

        QTest::keyClick(editor, Qt::Key_Escape);
        // A form closed with deleteLater goes only when its deferred delete is handled. Sending
        // those events now lets the lookup below show that the form is really gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(FindForm(QLatin1String(Rs485FormName)), nullptr);
        mainWindow.reset();
    }
    EXPECT_EQ(BusBytesToText(bus.FindDevice(Sub, Projector)->Remark()).trimmed(), QStringLiteral("Beamer 'B'"));
}

// Clicks the item of a switch in a list of the groups dialog, which ticks it.
void ClickSwitch(QListWidget* list, int switchNo)
{
    // Items start with the switch number and a dash, so the part before the first dash is compared
    // as a number and 1 does not match 12.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().section(QLatin1Char('-'), 0, 0).toInt() == switchNo) {
            // The click uses viewport coordinates, so an item outside the visible part has to be
            // scrolled into view before its rectangle is taken.
            list->scrollToItem(list->item(i));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualItemRect(list->item(i)).center());
            return;
        }
    // This failure is not fatal, so the dialog's driver still reaches its Esc and the modal dialog
    // does not stay open.
    ADD_FAILURE() << "switch " << switchNo << " is not listed";
}

TEST_F(RS232To485EditorBus, TheGroupsDialogMovesASwitchToAnotherGroupAndThePageReadsItBack)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        // Each language starts from the preset converter with nothing of it read yet.
        PresetSimRs485Converter(*bus.FindDevice(Sub, Projector));
        ShowMainWindow(language, {{Sub, Projector, SimSwitchConverterType}, {Sub, Screen, SimPlainConverterType}});
        ASSERT_FALSE(HasFatalFailure());
        for (const char* table : {"tmp485To232SwitchOfGroupInfo", "tmp485To232GroupInfo", "tmp485To232SwitchBaseInfo"})
            ASSERT_TRUE(ExecSQL(QStringLiteral("delete from %1").arg(QLatin1String(table))));
        auto* editor = DoubleClick<TfrmRS232To485>(Sub, Projector, QLatin1String(Rs485FormName));
        ASSERT_NE(editor, nullptr);
        editor->pageTransfor->setCurrentWidget(editor->tabsheetGroup);
        TRs485GroupPage* groups = editor->tabsheetGroup;
        ASSERT_EQ(groups->strgrdGroup->rowCount(), 2);
        // From here the log holds only what the dialog and the page after it send, which makes the
        // counts of one write and one read back exact.
        bus.Requests.clear();

        // Switch 7 leaves group 1 for group 2, then Save and Esc.
        QStringList shown;
        // The dialog reads before it shows (the switch statuses it lacks): it is driven once it is up.
        QTimer driver;
        driver.setInterval(10);
        // The click on the edit button does not return while the modal dialog is open, so the
        // dialog is driven from timer ticks in its event loop. The captured locals stay alive
        // because that click is still running.
        QObject::connect(&driver, &QTimer::timeout, editor, [&shown, &driver] {
            // The cast gives null while no modal widget is up or another kind of dialog is, and
            // the next tick tries again.
            auto* dialog = qobject_cast<Tfrm485To232Group*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stopped before the first click, since events handled while the dialog is driven
            // could otherwise start the same steps again.
            driver.stop();
            shown << dialog->windowTitle() << dialog->cboGroup->currentText() << QString::number(dialog->lsvSwitchOfGroup->count());
            ClickSwitch(dialog->lsvSwitchOfGroup, 7);
            // Taking the switch out of group 1 puts it among the unused ones, where it can be
            // picked once group 2 is chosen.
            QTest::mouseClick(dialog->bitbtnMoveLeft, Qt::LeftButton);
            const int second = dialog->cboGroup->findText(QStringLiteral("2-"), Qt::MatchStartsWith);
            dialog->cboGroup->setCurrentIndex(second);
            emit dialog->cboGroup->activated(second);
            ClickSwitch(dialog->lsvUnUsedSwitch, 7);
            QTest::mouseClick(dialog->bitbtnMoveRight, Qt::LeftButton);
            QTest::mouseClick(dialog->bitbtnModifyDevice, Qt::LeftButton);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        driver.start();
        QTest::mouseClick(groups->btnEditGroup, Qt::LeftButton);
        driver.stop();
        // Also fails if the dialog was not driven, because the list then stays empty. Group 1 must
        // open with two switches, 3 and 7.
        EXPECT_EQ(shown, (QStringList{GetLanguageText("frm485To232Group", "00000"), QStringLiteral("1-"), QStringLiteral("2")}));

        // Exactly the arrangement is written (switch 12, of status 2 and never read, stays ungrouped).
        std::vector<quint8> expected(21, 0);
        expected[0] = 2;
        expected[3] = 1;
        expected[4] = 2;
        expected[7] = 2;
        EXPECT_EQ(SimRs485GroupOfSwitches(*bus.FindDevice(Sub, Projector)), expected);
        ASSERT_EQ(bus.PayloadsOf(0xF80E).size(), 1u);
        EXPECT_EQ(bus.PayloadsOf(0xF80C).size(), 1u) << "the page reads the groups back";
        // Rows count from 0 here, so row 1 is group 2. Its switches are 4 and then 7, which puts 7
        // in the second row.
        groups->strgrdGroup->setCurrentCell(1, 0);
        ASSERT_EQ(groups->strgrdSwitchInfoOfCurGroup->rowCount(), 2);
        EXPECT_EQ(groups->strgrdSwitchInfoOfCurGroup->item(1, 0)->text(), QStringLiteral("7"));
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();

        // close returns true only if the window accepted it, so nothing held the editor open.
        EXPECT_TRUE(editor->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mainWindow.reset();
    }
}

TEST_F(RS232To485EditorBus, FromTheMenuNoConverterIsChosenAndAPlainConverterHasNoTransformType)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        ShowMainWindow(language, {{Sub, Projector, SimSwitchConverterType}, {Sub, Screen, SimPlainConverterType}});
        ASSERT_FALSE(HasFatalFailure());
        mainWindow->MenuItem("mnuitemTransfor")->trigger();
        auto* editor = FindFormAs<TfrmRS232To485>(QLatin1String(Rs485FormName));
        ASSERT_NE(editor, nullptr);
        QComboBox* list = editor->tabsheetDevice->cboDeviceInDevice;
        EXPECT_EQ(list->count(), 2);
        // Both converters are offered, but -1 means none is selected, and without one there is no
        // transform type that could show the group page.
        EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_FALSE(GroupPageShown(editor));

        // Entries begin with subnet and device number, here 1-131-, so the prefix finds the
        // converter whatever its remark is.
        const int screen = list->findText(QStringLiteral("%1-%2-").arg(Sub).arg(Screen), Qt::MatchStartsWith);
        ASSERT_GE(screen, 0);
        list->setCurrentIndex(screen);
        emit list->activated(screen);
        EXPECT_EQ(editor->tabsheetDevice->editDeviceRemark->text(), QStringLiteral("Screen RS485"));
        EXPECT_FALSE(editor->tabsheetDevice->grpBus232->isEnabled());
        // The screen converter has no transform type to show, so its type list must stay without a
        // choice instead of falling back to the first entry.
        EXPECT_EQ(editor->tabsheetDevice->cboCurType->currentIndex(), -1);
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        EXPECT_TRUE(editor->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mainWindow.reset();
    }
}

} // namespace

} // namespace test_RS232To485EditorBus
