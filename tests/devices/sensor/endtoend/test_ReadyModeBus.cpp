// The motion sensors' ready-mode dialog against the simulated 120, 122 and 125 over UDP on loopback, with every
// family registered as the program does (the target reads go through the IR family's request): opened from the
// switch sensor editor's configuration page in both languages, the mode, eight targets and their values written
// and read back when it is opened again; and the dialog's rules on its own.

#include "tests/endtoend/ModalDialogShows.h"
#include "tests/endtoend/EditorBusTest.h"
#include "devices/sensor/area30/dialogs/unitRealyMode.h"
#include "devices/sensor/switch/unitSensorTouchPoint.h"
#include "devices/sensor/switch/unitSensorTouchPointConfigPage.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanDeviceEditors.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimUdpLink.h"
#include "tools/gallery/lib/zanLayoutCheck.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace test_ReadyModeBus {

namespace {

// The subnet shared by the three simulated sensors; they differ in device number and type.
constexpr quint8 Sub = 2;
// Device numbers on the bus, not device types; TypeOf gives the type for each. The fixed quint8
// base lets them be passed directly as addresses.
enum : quint8 { Ceiling = 20, Dual = 22, Zones = 25 };

// Puts one sensor of each type on the simulated bus and offers two ways to the dialog: Opened
// fills it without showing it, for the dialog's own rules, while ThroughReadyMode goes through the
// configuration page's button. The requests recorded by the bus add up over a whole test, so a
// test either expects an exact total or compares with an earlier count.
class ReadyModeBusTest : public TEditorBusTest {
protected:
    void SetUp() override
    {
        // The base fixture has to come first, since the devices are then added to the bus it
        // provides.
        TEditorBusTest::SetUp();
        LanguageType = 1;
        OpenLanguageFile(1);
        for (const auto& [device, type] : {std::pair{Ceiling, 120}, {Dual, 122}, {Zones, 125}}) {
            // The last byte of the block is the device number, which keeps the three sensors
            // apart. Each is also saved as a searched device, because the editor test looks up its
            // Model in tmpDevice.
            bus.AddDevice(Sub, device, quint16(type), "Sensor", QByteArray::fromHex("5A560000000200") + char(device));
            SaveSearchedDevice(Sub, device, quint16(type), 0, 0, false, QString(), true);
        }
    }

    // A device number other than Ceiling or Dual counts as the 125.
    static quint16 TypeOf(quint8 device) { return device == Ceiling ? 120 : device == Dual ? 122 : 125; }

    // The dialog read from the device as the configuration page's button reads it, not shown.
    std::unique_ptr<TfrmReadyMode> Opened(quint8 device)
    {
        // The caller owns the dialog. Tests drop it before opening another, because replies go to
        // the one dialog that is open.
        std::unique_ptr<TfrmReadyMode> dialog(
            dynamic_cast<TfrmReadyMode*>(CreateRegisteredForm(QStringLiteral("frmReadyMode"))));
        // An expectation instead of an assertion, because GoogleTest's fatal assertions need a
        // function returning void; each caller therefore checks for null itself.
        EXPECT_NE(dialog, nullptr);
        // This call does the reading from the sensor, so faults meant for the opening must be set
        // before Opened is called.
        if (dialog)
            dialog->ReceiveValueFrmSrcForm(Sub, device, TypeOf(device), GetModelFrmDeviceType(TypeOf(device)));
        return dialog;
    }

    // Counts the requests with this operation code since the start of the test, not since the last
    // step.
    std::size_t SentOf(quint16 op) const { return bus.PayloadsOf(op).size(); }

    static QStringList Row(const TfrmReadyMode& dialog, int row)
    {
        // The indexes used by the tests follow the columns: 0 number, 1 subnet, 2 device, 3 kind,
        // 4 first parameter, 5 second parameter, 6 run time and 7 value.
        QStringList cells;
        for (int col = TfrmReadyMode::NumberCol; col <= TfrmReadyMode::ValueCol; ++col)
            cells << dialog.strgrd->Cells(col, row);
        return cells;
    }

    static void ChooseKind(TfrmReadyMode& dialog, int kind)
    {
        // The kind's text depends on the language, so the entry is found by its text in the
        // current language. It is trimmed because the box and the grid hold the text without
        // surrounding blanks.
        const QString note = GetGroupMemberTypeNoteFrmGroupMemberType(quint8(kind)).trimmed();
        dialog.cbKind->setCurrentIndex(dialog.cbKind->findText(note));
        // Called explicitly because Qt reports no index change when the box already stands on that
        // kind, and the row must take the kind in that case too.
        dialog.cbKindChange();
    }
};

// Clicks the ready-mode button; while the dialog is shown modally, edits it and closes it. Whether it was shown.
bool ThroughReadyMode(TSensorTouchPointConfigPage* config, const std::function<void(TfrmReadyMode&)>& edit)
{
    // The click blocks while the dialog runs modally, so the edit function works inside that time
    // and the Exit button ends it. A save has to be done within the edit function.
    return ThroughModalDialog<TfrmReadyMode>([config] { config->btnSetReadyMode->click(); }, edit,
                                             [](TfrmReadyMode& dialog) { dialog.btnExit->click(); });
}

// Two languages times three sensors. The numbers written depend on the language as well, so values
// left in a sensor by the first language cannot satisfy the checks of the second.
TEST_F(ReadyModeBusTest, ModeTargetsAndValuesAreWrittenAndReadBackFromTheConfigurationPageInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(language == 0 ? "Chinese" : "English");
        OpenLanguageFile(language);
        LanguageType = language;
        for (const quint8 device : {Ceiling, Dual, Zones}) {
            SCOPED_TRACE(int(device));
            TDeviceToOpen entry;
            entry.SubNetID = Sub;
            entry.DeviceID = device;
            entry.DeviceType = TypeOf(device);
            entry.DeviceArea = 8;
            GetSearchResultFrmDB(QStringLiteral("select Model from tmpDevice where SubNetID=? and DeviceID=?"),
                                 QStringLiteral("Model"), QString(), entry.Model, {Sub, device});
            ASSERT_EQ(OpenDeviceEditor(entry), TOpenEditorResult::Opened);
            auto* editor = FindFormAs<TfrmSensorTouchPoint>(QStringLiteral("frmSensorTouchPoint"));
            ASSERT_NE(editor, nullptr);
            TSensorTouchPointConfigPage* config = editor->tabsheetConfig;
            editor->pageSensor->setCurrentWidget(config);
            // The ready-mode button is available with this action type; the handler is called so
            // that the page updates the button before it is checked.
            config->cboActionType->setCurrentIndex(1);
            config->cboActionTypeClick();
            ASSERT_FALSE(config->btnSetReadyMode->isHidden());
            const bool inHours = device != Ceiling;
            // The 120 sends its countdown in one byte, so 200 and 201 stay below 256. The others
            // take hours, minutes and seconds: device 22 gets 3600 + 22 * 60 = 4920, or 1:22:00,
            // and one second more in the second language.
            const int countdown = device == Ceiling ? 200 + language : 3600 + device * 60 + language;
            // Kind 4 has a run time and a scroll bar for its second parameter, kind 0 has neither,
            // so both sets of editing fields are used over the three sensors.
            const int kind = device == Zones ? 4 : 0;

            ASSERT_TRUE(ThroughReadyMode(config, [&](TfrmReadyMode& dialog) {
                EXPECT_EQ(dialog.windowTitle(), GetLanguageText("frmReadyMode", "00001"));
                EXPECT_EQ(dialog.strgrd->Cells(TfrmReadyMode::NumberCol, 8), "8");
                EXPECT_FALSE(dialog.strgrd->Cells(TfrmReadyMode::SubNetCol, 8).isEmpty()) << "all eight read";
                dialog.chkActive->setChecked(true);
                // The handler runs after the box is set, so that the fields for the countdown are
                // shown before they are checked and filled.
                dialog.chkActiveClick();
                EXPECT_EQ(dialog.spHour->isHidden(), !inHours);
                EXPECT_EQ(dialog.editTime->isHidden(), inHours);
                if (inHours) {
                    // Splits the seconds for the three boxes: 4921 gives 1 hour, 1321 / 60 = 22
                    // minutes and 1 second.
                    dialog.spHour->setValue(countdown / 3600);
                    dialog.spMinute->setValue(countdown % 3600 / 60);
                    dialog.spSecond->setValue(countdown % 60);
                } else {
                    dialog.editTime->setText(QString::number(countdown));
                }
                for (int row = 1; row <= 8; ++row) {
                    // Selecting a row moves the editing fields onto it. The changes that follow go
                    // to the selected row, so this has to come before them.
                    dialog.strgrdSelectCell(row);
                    ASSERT_FALSE(dialog.editSubNetID->isHidden());
                    dialog.editSubNetID->setText(QStringLiteral("1"));
                    // The change handlers are called by hand after each text is set, so the row
                    // takes the value without relying on which signal the field is connected to.
                    dialog.editSubNetIDChange();
                    // Row 3 gets device 3 in the first language and 4 in the second, so a row
                    // written to the wrong place or not written again is noticed.
                    dialog.editDeviceID->setText(QString::number(row + language));
                    dialog.editDeviceIDChange();
                    ChooseKind(dialog, kind);
                    dialog.editFirst->setText(QString::number(row));
                    dialog.editFirstChange();
                    if (kind == 4) {
                        // The brightness runs from 10 to 80 over the eight rows, and the run time
                        // of row 3 in the second language is 3:1.
                        dialog.scrbarBright->setValue(10 * row);
                        dialog.spineditMinute->setValue(row);
                        dialog.spineditSecond->setValue(language);
                    } else {
                        dialog.editSecond->setText(QString::number(row * 2));
                        dialog.editSecondChange();
                    }
                    dialog.editConnNum->setText(QString::number(row * 11 - language));
                    dialog.editConnNumChange();
                }
                dialog.strgrdSelectCell(1);
                TestMessages().Clear();
                dialog.btnSave->click();
                EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmSetMainSubTable", "00015")});
                // The message of the save is dropped here, so that the check at the end of the
                // pass sees only what reopening the dialog produces.
                TestMessages().Clear();
            }));
            const quint8 block = device == Zones ? 4 : 2;
            const std::vector<QByteArray> records = bus.PayloadsOf(0xD80A);
            // Earlier passes have left their records in the same list, so only the last eight are
            // taken as those of this save.
            ASSERT_GE(records.size(), 8u);
            for (std::size_t i = records.size() - 8; i < records.size(); ++i)
                EXPECT_EQ(quint8(records[i].at(1)), block) << "the eight targets of this sensor";
            if (device == Dual) {
                // The first byte 01 means active, then the countdown follows with the high byte
                // first: 4920 is 1338 in hex, so the payload is 011338.
                EXPECT_EQ(bus.PayloadsOf(0xD94C).back(),
                          QByteArray::fromHex("01") + char(countdown >> 8) + char(countdown & 0xFF));
            } else if (device == Ceiling) {
                // The same operation carries only one byte of countdown for this sensor: 200 goes
                // out as C8.
                EXPECT_EQ(bus.PayloadsOf(0xD94C).back(), QByteArray::fromHex("01") + char(countdown));
            }

            // Opened again: what was written is read back.
            ASSERT_TRUE(ThroughReadyMode(config, [&](TfrmReadyMode& dialog) {
                EXPECT_TRUE(dialog.chkActive->isChecked());
                if (inHours) {
                    // The three boxes are added up again, so the comparison is with the seconds
                    // that were written.
                    EXPECT_EQ(dialog.spHour->value() * 3600 + dialog.spMinute->value() * 60 + dialog.spSecond->value(),
                              countdown);
                } else {
                    EXPECT_EQ(dialog.editTime->text(), QString::number(countdown));
                }
                for (int row = 1; row <= 8; ++row) {
                    SCOPED_TRACE(row);
                    const QStringList cells = Row(dialog, row);
                    EXPECT_EQ(cells[1], "1");
                    EXPECT_EQ(cells[2], QString::number(row + language));
                    EXPECT_EQ(cells[3], GetGroupMemberTypeNoteFrmGroupMemberType(quint8(kind)).trimmed());
                    // Only the number and the opening bracket are compared, since the text in
                    // brackets depends on the target and the language. The bracket keeps 1 from
                    // matching 10.
                    EXPECT_TRUE(cells[4].startsWith(QString::number(row) + "(")) << cells[4].toStdString();
                    if (kind == 4) {
                        EXPECT_TRUE(cells[5].startsWith(QString::number(10 * row) + "(")) << cells[5].toStdString();
                        EXPECT_TRUE(cells[6].startsWith(QStringLiteral("%1:%2").arg(row).arg(language)))
                            << cells[6].toStdString();
                    } else {
                        EXPECT_TRUE(cells[5].startsWith(QString::number(row * 2) + "(")) << cells[5].toStdString();
                    }
                    EXPECT_EQ(cells[7], QString::number(row * 11 - language));
                }
            }));
            EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
            EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
            // The next pass looks for an editor under the same form name, so this one has to be
            // gone by then.
            delete editor;
        }
    }
}

TEST_F(ReadyModeBusTest, TheCountdownIsCheckedBeforeAnythingIsWritten)
{
    auto dual = Opened(Dual);
    ASSERT_NE(dual, nullptr);
    dual->chkActive->setChecked(true);
    // 18:00:01 is 64801 seconds. That would still fit into two bytes, so the refusal comes from
    // the dialog's own limit and not from the size of the field.
    dual->spHour->setValue(18);
    dual->spSecond->setValue(1);
    TestMessages().Clear();
    dual->btnSaveClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmReadyMode", "00010")});
    dual->spSecond->setValue(0);
    dual->spHour->setValue(1);
    TestMessages().Clear();
    dual->btnSaveClick();
    // The list holds exactly one payload, which also shows that the refused save wrote nothing.
    // The targets and values are not written, as no row was changed.
    EXPECT_EQ(bus.PayloadsOf(0xD94C), std::vector<QByteArray>{QByteArray::fromHex("010E10")})
        << "1:00:00 as 3600 in two bytes; saving without a change still writes the mode";
    EXPECT_EQ(SentOf(0xD80A), 0u);
    EXPECT_EQ(SentOf(0xD950), 0u);

    // A plain countdown is one byte: 300 is refused with the number check, nothing is written.
    dual.reset();
    // The first dialog is destroyed before this one is opened, so the replies reach the right one.
    auto ceiling = Opened(Ceiling);
    ceiling->editTime->setText(QStringLiteral("300"));
    TestMessages().Clear();
    ceiling->btnSaveClick();
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    // Still the one mode written by the dialog before; the refused 300 adds none.
    EXPECT_EQ(SentOf(0xD94C), 1u);
    EXPECT_FALSE(ceiling->btnSave->isEnabled()) << "not saved";
}

TEST_F(ReadyModeBusTest, AKindChangedOnOneRowWritesOnlyThatRow)
{
    auto dialog = Opened(Zones);
    ASSERT_NE(dialog, nullptr);
    // One request for each of the eight targets, sent while the dialog opens.
    EXPECT_EQ(bus.PayloadsOf(0xD814).size(), 8u);
    for (const QByteArray& asked : bus.PayloadsOf(0xD814))
        EXPECT_EQ(asked.left(2), QByteArray::fromHex("0004")) << "sensor type 0, block 4";
    dialog->strgrdSelectCell(3);
    ChooseKind(*dialog, 5);
    const QStringList row = Row(*dialog, 3);
    EXPECT_EQ(row[3], GetGroupMemberTypeNoteFrmGroupMemberType(5).trimmed());
    EXPECT_EQ(row[4], GetLanguageText("public", "99919"));
    // Kind 5 has no run time, so the cell shows dashes instead of a time.
    EXPECT_EQ(row[6], "--");
    EXPECT_TRUE(dialog->editFirst->isHidden()) << "every zone: no first parameter";
    dialog->editSecond->setText(QStringLiteral("7"));
    dialog->editSecondChange();
    // A click on the form's free area puts the editing fields away; what was typed must survive
    // that and still be saved.
    dialog->FormClick();
    EXPECT_TRUE(dialog->cbKind->isHidden());
    dialog->btnSaveClick();
    ASSERT_EQ(bus.PayloadsOf(0xD80A).size(), 1u);
    // Sensor type 0, block 4 and row index 2 for row 3, then FF as the first parameter standing
    // for every zone, the second parameter 7, and the kind 5 in the last byte. One record, since
    // only this row was marked.
    EXPECT_EQ(bus.PayloadsOf(0xD80A)[0], QByteArray::fromHex("0004020000ff07000005"));
    // The row's value is saved by a request of its own, which again counts the rows from 0.
    EXPECT_EQ(bus.PayloadsOf(0xD950), std::vector<QByteArray>{QByteArray::fromHex("0200")});
}

TEST_F(ReadyModeBusTest, TheSynchronisedKindRewritesEveryRowAndTheRunTimeStopsAtAnHour)
{
    auto dialog = Opened(Dual);
    ASSERT_NE(dialog, nullptr);
    // Texts that the new kind cannot use are put into rows 2 and 4, which are not selected, to see
    // that the synchronised change repairs them as well.
    dialog->strgrd->SetCells(TfrmReadyMode::FirstCol, 2, QStringLiteral("60(x)"));
    dialog->strgrd->SetCells(TfrmReadyMode::SecondCol, 4, QStringLiteral("abc"));
    dialog->strgrdSelectCell(1);
    dialog->chkSynKind->setChecked(true);
    ChooseKind(*dialog, 1);
    for (int row = 1; row <= 8; ++row) {
        SCOPED_TRACE(row);
        // Changed by the box and not by hand, the rows must still be marked, because Save writes
        // only marked rows.
        EXPECT_TRUE(dialog->IsRowMarked(row));
        EXPECT_EQ(dialog->strgrd->Cells(TfrmReadyMode::KindCol, row),
                  GetGroupMemberTypeNoteFrmGroupMemberType(1).trimmed());
        EXPECT_EQ(dialog->strgrd->Cells(TfrmReadyMode::RunTimeCol, row), "--");
    }
    EXPECT_TRUE(dialog->strgrd->Cells(TfrmReadyMode::FirstCol, 2).startsWith("1(")) << "60 is no zone";
    EXPECT_TRUE(dialog->strgrd->Cells(TfrmReadyMode::SecondCol, 4).startsWith("0(")) << "abc is no number";

    // The run time of a channel target: 60:30 is cut to 60:00 with its message.
    dialog->chkSynKind->setChecked(false);
    // With the box cleared, the kind goes to the selected row alone, which is still row 1.
    ChooseKind(*dialog, 4);
    ASSERT_FALSE(dialog->panRunTime->isHidden());
    // 60:00 is the longest run time and is accepted. The messages are cleared after it, so the one
    // expected below belongs to the seconds.
    dialog->spineditMinute->setValue(60);
    TestMessages().Clear();
    // The cut happens while the value is being set, so the box already reads 0 when the call
    // returns.
    dialog->spineditSecond->setValue(30);
    EXPECT_EQ(dialog->spineditSecond->value(), 0);
    EXPECT_EQ(TestMessages().Messages,
              QStringList{GetLanguageText("frmEditQueBright", "01812").replace('%', QStringLiteral("60"))});
}

TEST_F(ReadyModeBusTest, FailedReadsLeaveRowsThatCannotBeEdited)
{
    // With 1 the first mode request already fails, and the opening stops there. The row editors
    // then stay hidden on selection, so no target can be typed over data that was never read.
    bus.FindDevice(Sub, Zones)->FailFrom(0xD94E, 1);
    auto silent = Opened(Zones);
    ASSERT_NE(silent, nullptr);
    EXPECT_EQ(SentOf(0xD814), 0u) << "no targets without the mode";
    silent->strgrdSelectCell(1);
    EXPECT_TRUE(silent->editSubNetID->isHidden());
    TestMessages().Clear();
    silent.reset();   // the replies go to the one dialog open

    // With 3 the first two targets are answered and the third is not, so rows 1 and 2 are filled
    // and 3 to 8 stay empty.
    bus.FindDevice(Sub, Dual)->FailFrom(0xD814, 3);
    auto cut = Opened(Dual);
    ASSERT_NE(cut, nullptr);
    EXPECT_FALSE(cut->strgrd->Cells(TfrmReadyMode::SubNetCol, 2).isEmpty());
    for (int row = 3; row <= 8; ++row)
        EXPECT_TRUE(cut->strgrd->Cells(TfrmReadyMode::SubNetCol, row).isEmpty()) << row;
    cut->strgrdSelectCell(4);
    EXPECT_TRUE(cut->editSubNetID->isHidden());
    EXPECT_EQ(SentOf(0xD952), 0u) << "the values are not read";
}

// A mode the sensor did not report as the dialog opened: the active box shows neither state and the countdown no
// value, shown to be set; a Save (the sensor answering again) asks for them by name and writes nothing; what the
// installer then sets is what is written.
TEST_F(ReadyModeBusTest, AModeTheSensorDidNotReportIsAskedForAndNotWritten)
{
    bus.FindDevice(Sub, Zones)->FailFrom(0xD94E, 1);
    auto dialog = Opened(Zones);
    ASSERT_NE(dialog, nullptr);
    // The third state of the box stands for unknown; unticked would look like a mode reported as
    // inactive.
    EXPECT_EQ(dialog->chkActive->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(dialog->spHour->isHidden());
    EXPECT_TRUE(dialog->spHour->text().trimmed().isEmpty());
    // The sensor answers from here on, so the silence that follows is the dialog's refusal to send
    // and not the effect of the fault.
    bus.FindDevice(Sub, Zones)->Faults.clear();
    // Counts requests of any kind, so a stray read or a target write would be noticed too, not
    // just a mode write.
    const std::size_t before = bus.Requests.size();
    TestMessages().Clear();
    dialog->btnSaveClick();
    EXPECT_EQ(bus.Requests.size(), before) << "nothing sent";
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(TestMessages().Messages[0].contains(dialog->chkActive->text())) << TestMessages().Messages[0].toStdString();

    // Active ticked: the countdown is asked for next; 0:10:00 set, the mode is written with it.
    QTest::mouseClick(dialog->chkActive, Qt::LeftButton);
    EXPECT_TRUE(dialog->chkActive->isChecked());
    TestMessages().Clear();
    dialog->btnSaveClick();
    EXPECT_EQ(bus.Requests.size(), before) << "nothing sent without the countdown";
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    const QString countdown = dialog->labTime->text().trimmed();
    // The label may end with a colon that the message need not repeat, so it is cut off before the
    // name is searched for.
    EXPECT_TRUE(TestMessages().Messages[0].contains(countdown.endsWith(QLatin1Char(':')) ? countdown.chopped(1) : countdown))
        << TestMessages().Messages[0].toStdString();
    // The zeros are set as well: a box without a value is not the same as one set to 0.
    dialog->spHour->setValue(0);
    dialog->spMinute->setValue(10);
    dialog->spSecond->setValue(0);
    dialog->btnSaveClick();
    // 0:10:00 is 600 seconds, 0258 in hex, after the 01 for active. The single payload confirms
    // that the two refused saves wrote no mode.
    EXPECT_EQ(bus.PayloadsOf(0xD94C), std::vector<QByteArray>{QByteArray::fromHex("010258")});
}

TEST_F(ReadyModeBusTest, TheDialogWithFilledRowsIsLaidOutInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        OpenLanguageFile(language);
        LanguageType = language;
        // The dialog is local to the pass and destroyed at its end, so the next language gets one
        // built with its own texts.
        auto dialog = Opened(Zones);
        ASSERT_NE(dialog, nullptr);
        dialog->show();
        dialog->strgrdSelectCell(2);
        // Kind 4 brings up the run time fields and the scroll bar, which gives the layout check
        // more fields on the selected row.
        ChooseKind(*dialog, 4);
        // Lets Qt finish showing and arranging the fields before their places are compared.
        QCoreApplication::processEvents();
        EXPECT_EQ(CheckFormLayout(dialog.get()), QStringList());
        EXPECT_EQ(CheckLayoutFiles(dialog.get()), QStringList());
    }
}

} // namespace

} // namespace test_ReadyModeBus
