// The motion sensors' master/slave table dialog against the simulated 125 over UDP on loopback, with every family
// registered as the program does: opened from the switch sensor editor's configuration page in both languages,
// the mode and table rows written and read back when it is opened again; and the dialog's rules on its own.

#include "tests/endtoend/ModalDialogShows.h"
#include "tests/endtoend/EditorBusTest.h"
#include "tests/support/QStringPrinting.h"
#include "devices/logic/targets/unitEditMainObj.h"
#include "devices/sensor/switch/unitSensorTouchPoint.h"
#include "devices/sensor/switch/unitSensorTouchPointConfigPage.h"
#include "devices/sensor/switch/unitSetMainSubTable.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/controls/zanGauge.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

namespace test_MainSubTableBus {

namespace {

constexpr quint8 Sub = 2;
constexpr quint8 Zones = 25;
constexpr quint16 ZonesType = 125;

class MainSubTableBusTest : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        LanguageType = 1;
        OpenLanguageFile(1);
        sensor = &bus.AddDevice(Sub, Zones, ZonesType, "Sensor", QByteArray::fromHex("5A56000000020019"));
        SaveSearchedDevice(Sub, Zones, ZonesType, 0, 0, false, QString(), true);
    }

    // Row `entry` of the simulated table: valid flag, sub-net, device.
    void PresetRow(int entry, quint8 valid, quint8 subNet, quint8 device)
    {
        sensor->Memory[QByteArrayLiteral("mainsub") + char(entry)] = QByteArray(1, char(valid)) + char(subNet) + char(device);
    }

    // The dialog read from the device as the configuration page's button reads it, not shown.
    std::unique_ptr<TfrmSetMainSubTable> Opened()
    {
        std::unique_ptr<TfrmSetMainSubTable> dialog(
            dynamic_cast<TfrmSetMainSubTable*>(CreateRegisteredForm(QStringLiteral("frmSetMainSubTable"))));
        EXPECT_NE(dialog, nullptr);
        if (dialog)
            dialog->ReceiveValueFrmSrcForm(Sub, Zones, QStringLiteral("model"), ZonesType, 0);
        return dialog;
    }

    static QString ModeNote(int id)
    {
        QString note;
        GetNoteFrmIDInTable(QStringLiteral("defSensorMainSubTable"), quint8(id), note);
        return note.trimmed();
    }
    static QString ValidNote(int id)
    {
        QString note;
        GetNoteFrmIDInTable(QStringLiteral("defValid"), quint8(id), note);
        return note.trimmed();
    }
    static void ChooseMode(TfrmSetMainSubTable& dialog, int id)
    {
        dialog.cboMode->setCurrentIndex(dialog.cboMode->findData(id));
        dialog.cboModeChange();
        dialog.cboModeClick();
    }

    // The switch sensor editor as the on-line list opens it, its configuration page shown with the sensor chosen
    // and the master/slave button there; nullptr (after saying why) when it is not.
    TfrmSensorTouchPoint* OpenedOnItsConfigurationPage()
    {
        TDeviceToOpen entry;
        entry.SubNetID = Sub;
        entry.DeviceID = Zones;
        entry.DeviceType = ZonesType;
        entry.DeviceArea = 8;
        GetSearchResultFrmDB(QStringLiteral("select Model from tmpDevice where SubNetID=? and DeviceID=?"),
                             QStringLiteral("Model"), QString(), entry.Model, {Sub, Zones});
        EXPECT_EQ(OpenDeviceEditor(entry), TOpenEditorResult::Opened);
        auto* editor = FindFormAs<TfrmSensorTouchPoint>(QStringLiteral("frmSensorTouchPoint"));
        if (!editor)
            return nullptr;
        TSensorTouchPointConfigPage* config = editor->tabsheetConfig;
        editor->pageSensor->setCurrentWidget(config);
        config->cboDeviceInSetupClick();
        EXPECT_FALSE(config->btnSensorMainSubTable->isHidden());
        return config->btnSensorMainSubTable->isHidden() ? nullptr : editor;
    }

    TSimDevice* sensor = nullptr;
};

// Clicks the master/slave button; while the dialog is shown modally, hands it to `edit` and closes it.
bool ThroughMainSubTable(TSensorTouchPointConfigPage* config,
                         const std::function<void(TfrmSetMainSubTable&)>& edit)
{
    return ThroughModalDialog<TfrmSetMainSubTable>(config->btnSensorMainSubTable, edit);
}

TEST_F(MainSubTableBusTest, ModeAndRowsAreWrittenAndReadBackFromTheConfigurationPageInBothLanguages)
{
    sensor->Memory["motionmode"] = QByteArray(1, char(1));
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(language == 0 ? "Chinese" : "English");
        OpenLanguageFile(language);
        LanguageType = language;
        TfrmSensorTouchPoint* editor = OpenedOnItsConfigurationPage();
        ASSERT_NE(editor, nullptr);
        TSensorTouchPointConfigPage* config = editor->tabsheetConfig;
        const int mode = language == 0 ? 2 : 1;
        const quint8 device = quint8(40 + language);

        ASSERT_TRUE(ThroughMainSubTable(config, [&](TfrmSetMainSubTable& dialog) {
            EXPECT_EQ(dialog.windowTitle(), GetLanguageText("frmSetMainSubTable", "00001"));
            EXPECT_EQ(dialog.strgrd->Cells(TfrmSetMainSubTable::StatusCol, 0),
                      GetLanguageText("frmSetMainSubTable", "00012"));
            EXPECT_EQ(dialog.strgrd->Cells(TfrmSetMainSubTable::DeviceCol, 16), "0") << "all sixteen read";
            EXPECT_TRUE(editor->gauge->isHidden()) << "the opener's gauge hides after a full read";
            EXPECT_EQ(editor->stabarPanel0->text(), GetLanguageText("frmSetMainSubTable", "00016"));
            ChooseMode(dialog, mode);
            EXPECT_EQ(dialog.grpSelActionType->isHidden(), mode != 1);
            dialog.strgrdSelectCell(3);
            ASSERT_FALSE(dialog.editSubNetID->isHidden());
            dialog.cboStatus->setCurrentIndex(dialog.cboStatus->findText(ValidNote(1)));
            dialog.cboStatusExit();
            dialog.editSubNetID->setText(QStringLiteral("1"));
            dialog.editSubNetIDChange();
            dialog.editSubNetIDExit();
            dialog.editDeviceID->setText(QString::number(device));
            dialog.editDeviceIDChange();
            dialog.editDeviceIDExit();
            TestMessages().Clear();
            dialog.bitbtnSave->click();
            EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmSetMainSubTable", "00015")});
            TestMessages().Clear();
        }));
        EXPECT_EQ(bus.PayloadsOf(0xD936).back(), QByteArray(1, char(mode)));
        EXPECT_EQ(bus.PayloadsOf(0xD95C).back(), QByteArray::fromHex("020101") + char(device)) << "row 3 is entry 2";
        // The mode replaces the one shown before; the model's description keeps its own brackets.
        EXPECT_EQ(editor->windowTitle(), GetDescribeFrmDeviceType(ZonesType) + " (" + ModeNote(mode) + ')');

        // Opened again: what was written is read back.
        ASSERT_TRUE(ThroughMainSubTable(config, [&](TfrmSetMainSubTable& dialog) {
            EXPECT_EQ(dialog.cboMode->currentText(), ModeNote(mode));
            EXPECT_EQ(dialog.strgrd->Cells(TfrmSetMainSubTable::StatusCol, 3), ValidNote(1));
            EXPECT_EQ(dialog.strgrd->Cells(TfrmSetMainSubTable::SubNetCol, 3), "1");
            EXPECT_EQ(dialog.strgrd->Cells(TfrmSetMainSubTable::DeviceCol, 3), QString::number(device));
        }));
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
        delete editor;
    }
}

// A read of the table that fails, at the mode or half-way through the rows: the editor's caption keeps the mode it
// showed (no empty brackets), and its status line and gauge no longer say the table is being read once the dialog
// is shown. A row then edited with cells the read did not bring is asked for, not sent.
TEST_F(MainSubTableBusTest, AFailedReadLeavesTheEditorsCaptionAndStatusLineAsTheyWere)
{
    sensor->Memory["motionmode"] = QByteArray(1, char(1));
    const struct {
        const char* What;
        quint16 Fails;
        int FromNth;
    } reads[] = {{"the mode", 0xD930, 1}, {"row 5 of the table", 0xD95E, 5}};
    for (const quint8 language : {quint8(0), quint8(1)}) {
        OpenLanguageFile(language);
        LanguageType = language;
        for (const auto& read : reads) {
            SCOPED_TRACE(QStringLiteral("%1, language %2").arg(QLatin1String(read.What)).arg(language).toStdString());
            sensor->Faults.clear();
            sensor->RequestCounts.clear();
            TfrmSensorTouchPoint* editor = OpenedOnItsConfigurationPage();
            ASSERT_NE(editor, nullptr);
            TSensorTouchPointConfigPage* config = editor->tabsheetConfig;
            const QString caption = editor->windowTitle();
            ASSERT_TRUE(caption.endsWith(QLatin1Char(')'))) << caption.toStdString();
            sensor->FailFrom(read.Fails, read.FromNth);
            const std::size_t before = bus.Requests.size();
            ASSERT_TRUE(ThroughMainSubTable(config, [&](TfrmSetMainSubTable& dialog) {
                EXPECT_TRUE(editor->gauge->isHidden());
                EXPECT_NE(editor->stabarPanel0->text(), GetLanguageText("frmSetMainSubTable", "00000"));
                // With the mode not read, a Save of nothing names the mode to set, not "nothing was changed".
                if (read.Fails == 0xD930) {
                    TestMessages().Clear();
                    dialog.bitbtnSave->click();
                    EXPECT_EQ(TestMessages().Messages,
                              QStringList{GetLanguageText("public", "99967")
                                              .arg(dialog.lblMode->text().remove(QLatin1Char(':')).trimmed())});
                }
                // Row 7, not read, gets a device typed: its other cells are asked for.
                dialog.strgrdSelectCell(7);
                dialog.editDeviceID->setText(QStringLiteral("9"));
                dialog.editDeviceIDChange();
                dialog.editDeviceIDExit();
                TestMessages().Clear();
                const std::size_t asked = bus.Requests.size();
                dialog.bitbtnSave->click();
                EXPECT_EQ(bus.Requests.size(), asked) << "nothing sent";
                ASSERT_EQ(TestMessages().Messages.size(), 1);
                EXPECT_TRUE(TestMessages().Messages[0].contains(
                    dialog.strgrd->Cells(TfrmSetMainSubTable::StatusCol, 0)))
                    << TestMessages().Messages[0].toStdString();
                TestMessages().Answers = {false};   // closing: the edit is not saved
            }));
            EXPECT_GT(bus.Requests.size(), before);
            EXPECT_EQ(editor->windowTitle(), caption);
            EXPECT_NE(editor->stabarPanel0->text(), GetLanguageText("frmSetMainSubTable", "00000"));
            EXPECT_TRUE(bus.PayloadsOf(0xD95C).empty());
            TestMessages().Clear();
            delete editor;
        }
    }
}

TEST_F(MainSubTableBusTest, TheStatusBoxMarksEveryDifferingRowAndAFailedRowStopsTheSave)
{
    sensor->Memory["motionmode"] = QByteArray(1, char(2));
    for (int entry = 0; entry < MainSubTableRows; ++entry)
        PresetRow(entry, entry % 2, 1, quint8(entry + 10));
    auto dialog = Opened();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->gbMainSubTable->isHidden());
    EXPECT_TRUE(dialog->grpSelActionType->isHidden()) << "mode 2 has no targets of its own";
    EXPECT_EQ(dialog->gbMainSubTable->title(), GetLanguageText("frmSetMainSubTable", "00018"));

    // A sub-net of 255 is no address: it becomes 0.
    dialog->strgrdSelectCell(1);
    dialog->editSubNetID->setText(QStringLiteral("255"));
    dialog->editSubNetIDChange();
    EXPECT_EQ(dialog->editSubNetID->text(), "0");
    dialog->editSubNetID->setText(QStringLiteral("1"));

    dialog->chkSynModifyStatus->setChecked(true);
    dialog->cboStatus->setCurrentIndex(dialog->cboStatus->findText(ValidNote(1)));
    dialog->cboStatusChange();
    for (int entry = 0; entry < MainSubTableRows; ++entry)
        EXPECT_EQ(dialog->RowChanged[std::size_t(entry)], entry % 2 == 0) << entry;

    // The sixth row written (entry 10) is not answered: the rows before it are done, it and the later ones stay
    // marked.
    sensor->Faults.push_back({.Request = 0xD95C, .FromNth = 6});
    TestMessages().Clear();
    dialog->bitbtnSaveClick();
    std::vector<QByteArray> written = bus.PayloadsOf(0xD95C);
    ASSERT_GE(written.size(), 6u);
    EXPECT_TRUE(std::all_of(written.begin() + 5, written.end(), [&](const QByteArray& p) { return p == written[5]; }))
        << "only the unanswered row is tried again";
    written.resize(6);
    for (std::size_t i = 0; i < written.size(); ++i)
        EXPECT_EQ(written[i], QByteArray(1, char(2 * i)) + QByteArray::fromHex("0101") + char(2 * i + 10)) << i;
    for (int entry = 0; entry < MainSubTableRows; ++entry)
        EXPECT_EQ(dialog->RowChanged[std::size_t(entry)], entry % 2 == 0 && entry >= 10) << entry;
    EXPECT_FALSE(TestMessages().Messages.contains(GetLanguageText("frmSetMainSubTable", "00015")));
    EXPECT_TRUE(bus.PayloadsOf(0xD936).empty()) << "the mode was not changed";

    // A row whose address is no number ends the save with the number check, nothing sent.
    sensor->Faults.clear();
    const std::size_t sent = bus.PayloadsOf(0xD95C).size();
    dialog->strgrd->SetCells(TfrmSetMainSubTable::DeviceCol, 11, QStringLiteral("N/A"));
    TestMessages().Clear();
    dialog->bitbtnSaveClick();
    EXPECT_EQ(bus.PayloadsOf(0xD95C).size(), sent);
    EXPECT_EQ(TestMessages().Messages.size(), 1);
}

TEST_F(MainSubTableBusTest, ModeZeroWritesOnlyTheModeAndClosingAsksBeforeEditsAreLost)
{
    sensor->Memory["motionmode"] = QByteArray(1, char(1));
    auto dialog = Opened();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->CurModeText, ModeNote(1));
    EXPECT_FALSE(dialog->grpSelActionType->isHidden());

    // Nothing changed: nothing written, and the dialog says so.
    TestMessages().Clear();
    dialog->bitbtnSaveClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmSetMainSubTable", "00019")});

    // The targets button does nothing without an action; with the second action it opens the target grid on
    // block 3, which reads the block's 20 targets and their valid flags in switches 221 to 240.
    TestMessages().Clear();
    dialog->btnEditGroupClick();
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    dialog->cboActionType->setCurrentIndex(1);
    bus.Requests.clear();
    EXPECT_TRUE(ThroughModalDialog<TfrmEditMainObj>(
        [&] { dialog->btnEditGroupClick(); },
        [](TfrmEditMainObj& grid) {
            EXPECT_EQ(grid.Source().CallerByte, 3);
            EXPECT_EQ(grid.Source().DeviceType, ZonesType);
        },
        [](TfrmEditMainObj& grid) { grid.btnExit->click(); }));
    EXPECT_EQ(bus.PayloadsOf(0xD814).size(), 20u);
    ASSERT_FALSE(bus.PayloadsOf(0xE018).empty());
    EXPECT_EQ(bus.PayloadsOf(0xE018).front(), QByteArray(1, char(221)));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    EXPECT_EQ(dialog->btnEditGroup->text(), GetLanguageText("frmSetMainSubTable", "00022"));

    // Mode 0 hides the table; closing without saving asks, and No writes nothing.
    ChooseMode(*dialog, 0);
    EXPECT_TRUE(dialog->gbMainSubTable->isHidden());
    EXPECT_TRUE(dialog->grpSelActionType->isHidden());
    TestMessages().Clear();
    TestMessages().Answers = {false};
    dialog->done(QDialog::Rejected);
    EXPECT_EQ(TestMessages().Questions, QStringList{GetLanguageText("public", "99910")});
    EXPECT_TRUE(bus.PayloadsOf(0xD936).empty());

    // Yes saves first: only the mode is written.
    dialog = Opened();
    dialog->strgrdSelectCell(2);
    ChooseMode(*dialog, 0);
    TestMessages().Answers = {true};
    dialog->done(QDialog::Rejected);
    EXPECT_EQ(bus.PayloadsOf(0xD936), std::vector<QByteArray>{QByteArray(1, '\0')});
    EXPECT_TRUE(bus.PayloadsOf(0xD95C).empty());
    EXPECT_EQ(dialog->CurModeText, ModeNote(0));
}

} // namespace

} // namespace test_MainSubTableBus
