// The EIB converter window as an installer drives it, against the simulated 1000 and 1001 over UDP on loopback, in
// Chinese and in English: the physical address typed is what the converter keeps and reads back, the table page
// reads the range typed, the table dialog writes exactly the cell typed and the window reads the row back as the
// dialog showed it; from the menu no converter is chosen; a range read from a converter gone silent shows its step
// while it waits.
#include "tests/endtoend/EditorBusTest.h"
#include "tests/support/TypeAsUser.h"
#include "tests/support/WhenReady.h"
#include "devices/converter/dialogs/unitEditEIB.h"
#include "devices/converter/dialogs/zanEibEditRules.h"
#include "devices/converter/pages/unitEIB.h"
#include "devices/converter/pages/unitEIBDevicePage.h"
#include "devices/converter/pages/unitEIBTablePage.h"
#include "devices/converter/eib/zanEibTable.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "tools/busim/sim/zanSimConverterEib.h"
#include "ui/controls/zanGauge.h"
#include "ui/controls/zanStatusPanel.h"
#include "ui/forms/zanWindowStatusBar.h"
#include "ui/grids/zanStringGrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>

namespace test_EIBEditorBus {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Eib60 = 134;    // 1000
constexpr quint8 Eib254 = 135;   // 1001

class EIBEditorBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimConverterKinds();
        PresetSimEibConverter(
            bus.AddDevice(Sub, Eib60, 1000, "Hall EIB gateway", QByteArray::fromHex("5A56000000008601")));
        PresetSimEibConverter(
            bus.AddDevice(Sub, Eib254, 1001, "Office EIB gateway", QByteArray::fromHex("5A56000000008701")));
    }
    void ShowBoth(quint8 language) { ShowMainWindow(language, {{Sub, Eib60, 1000}, {Sub, Eib254, 1001}}); }
    static QStringList GridRow(const TZanStringGrid* grid, int row)
    {
        QStringList cells;
        for (int col = 1; col < grid->ColCount(); ++col)
            cells << grid->Cells(col, row);
        return cells;
    }
    // The table dialog opened from the table page: the row clicked, `edit` run on it, Save, then Esc. The row as
    // the dialog showed it after the save.
    QStringList EditRowInDialog(TEIBTablePage* table, int row, const std::function<void(TfrmEditEIB&)>& edit)
    {
        QStringList shown;
        const bool opened = ThroughModalDialog<TfrmEditEIB>(
            [table] { QTest::mouseClick(table->bitbtnEditEIB, Qt::LeftButton); },
            [&](TfrmEditEIB& dialog) {
                TZanStringGrid* grid = dialog.strgrdEIB;
                const QRect cell =
                    grid->visualRect(grid->model()->index(grid->TableRow(row), grid->TableCol(EIBCol::TableNo)));
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
                if (dialog.editSubNetID->isHidden()) {
                    ADD_FAILURE() << "no editors over the row clicked";
                    return;
                }
                edit(dialog);
                QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
                shown = GridRow(grid, row);
            },
            [](TfrmEditEIB& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
        EXPECT_TRUE(opened);
        return shown;
    }
    static QStringList PhysicalAddress(const TEIBDevicePage* page)
    {
        return {page->editZoneAddr->text(), page->editLineAddr->text(), page->editDeviceAddr->text()};
    }
};

TEST_F(EIBEditorBus, ThePhysicalAddressIsWrittenAndTheTableReadInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TestMessages().Clear();
        ShowBoth(language);
        ASSERT_FALSE(HasFatalFailure());
        auto* editor = DoubleClick<TfrmEIB>(Sub, Eib254, QLatin1String(EIBFormName));
        ASSERT_NE(editor, nullptr);
        TEIBDevicePage* device = editor->tabsheetDevice;
        EXPECT_EQ(editor->pagel->currentWidget(), device);
        EXPECT_EQ(device->editDeviceRemark->text(), QStringLiteral("Office EIB gateway"));
        const QStringList before = PhysicalAddress(device);
        ASSERT_EQ(before.size(), 3);
        EXPECT_FALSE(before[0].isEmpty()) << "the converter's physical address is shown";

        // Zone and line typed, the device address left as read: exactly that is sent and kept.
        Retype(device->editZoneAddr, QStringLiteral("3"));
        QTest::keyClick(device->editZoneAddr, Qt::Key_Tab);
        RetypeAndLeave(device->editLineAddr, QStringLiteral("2"));
        bus.Requests.clear();
        QTest::mouseClick(device->bitbtnSavePhysicalAddress, Qt::LeftButton);
        ASSERT_EQ(bus.PayloadsOf(0xF257).size(), 1u);
        EXPECT_EQ(bus.PayloadsOf(0xF257).front(), QByteArray::fromHex("32") + char(before[2].toInt()));
        EXPECT_EQ(bus.Requests.size(), 1u);
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();

        // The refresh reads it back from the converter.
        device->editZoneAddr->clear();
        device->editLineAddr->clear();
        device->pomnuitemRefleshDevice->trigger();
        EXPECT_EQ(PhysicalAddress(device), QStringList({"3", "2", before[2]}));

        // The table page reads the same converter's first entry, then the range typed.
        editor->pagel->setCurrentWidget(editor->tabsheetConfig);
        TEIBTablePage* table = editor->tabsheetConfig;
        EXPECT_EQ(table->cboDeviceInConfig->currentText(), device->cboDeviceInDevice->currentText());
        EXPECT_EQ(table->strgrdEIB->Cells(1, 1), QStringLiteral("1"));
        RetypeAndLeave(table->editTo, QStringLiteral("2"));
        bus.Requests.clear();
        QTest::keyClick(table->editTo, Qt::Key_Return);
        EXPECT_EQ(bus.PayloadsOf(0xC080), std::vector<QByteArray>{QByteArray(1, '\1')}) << "entry 1 was read before";
        EXPECT_EQ(table->strgrdEIB->Cells(7, 1), GetLanguageText("frmEIB", "00030"));
        EXPECT_EQ(table->strgrdEIB->Cells(7, 2), GetLanguageText("frmEIB", "00034"));
        EXPECT_EQ(table->strgrdEIB->Cells(10, 2), QStringLiteral("1:30"));
        EXPECT_EQ(table->strgrdEIB->Cells(11, 2), QStringLiteral("EIB-->Zan BUS"));

        // The table dialog: row 2's sub-net typed, its other cells left as read. Exactly that is written, and
        // closing asks nothing: nothing is left unsaved.
        const QByteArray kept = SimEIBEntry(*bus.FindDevice(Sub, Eib254), 1);
        const quint8 subNet = quint8(7 + language);
        bus.Requests.clear();
        TestMessages().Clear();
        const QStringList shown = EditRowInDialog(table, 2, [subNet](TfrmEditEIB& dialog) {
            EXPECT_FALSE(dialog.panBright->isHidden()) << "a single channel switch has its level";
            RetypeAndLeave(dialog.editSubNetID, QString::number(subNet));
        });
        QByteArray expected = QByteArray(1, '\1') + kept;
        expected[4] = char(subNet);
        EXPECT_EQ(bus.PayloadsOf(0xC082), std::vector<QByteArray>{expected});
        EXPECT_EQ(bus.Requests.size(), 1u);
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        EXPECT_TRUE(TestMessages().Questions.isEmpty());
        ASSERT_EQ(shown.size(), 11);
        EXPECT_EQ(shown[EIBCol::SubNetID - 1], QString::number(subNet));
        // The window shows the row written, and reads it back the same.
        EXPECT_EQ(GridRow(table->strgrdEIB, 2), shown);
        table->pomnuitemRefreshInConfig->trigger();
        EXPECT_EQ(GridRow(table->strgrdEIB, 2), shown);

        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(FindForm(QLatin1String(EIBFormName)), nullptr);
        mainWindow.reset();
    }
    EXPECT_EQ(SimEIBPhysicalAddress(*bus.FindDevice(Sub, Eib254)).left(1), QByteArray::fromHex("32"));
}

TEST_F(EIBEditorBus, FromTheMenuNoConverterIsChosenUntilTheInstallerPicksOne)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        ShowBoth(language);
        ASSERT_FALSE(HasFatalFailure());
        bus.Requests.clear();
        mainWindow->MenuItem("mnuitemEIB")->trigger();
        auto* editor = FindFormAs<TfrmEIB>(QLatin1String(EIBFormName));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->tabsheetDevice->cboDeviceInDevice->count(), 2);
        EXPECT_EQ(editor->tabsheetDevice->cboDeviceInDevice->currentIndex(), -1);
        EXPECT_TRUE(bus.Requests.empty());

        // The 60-entry converter chosen on the table page: its first entry with model 1000's data type.
        editor->pagel->setCurrentWidget(editor->tabsheetConfig);
        QComboBox* list = editor->tabsheetConfig->cboDeviceInConfig;
        const int eib60 = list->findText(QStringLiteral("%1-%2-").arg(Sub).arg(Eib60), Qt::MatchStartsWith);
        ASSERT_GE(eib60, 0);
        list->setCurrentIndex(eib60);
        emit list->activated(eib60);
        EXPECT_EQ(bus.PayloadsOf(0xF250), std::vector<QByteArray>{QByteArray(1, '\0')});
        const QString switchType = language == 0 ? QStringLiteral("开关 1 bit") : QStringLiteral("Switch 1 bit");
        EXPECT_EQ(editor->tabsheetConfig->strgrdEIB->Cells(7, 1), switchType);
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();

        // Its first entry's channel typed in the table dialog: data type 0 with the valid flag set packs both into
        // byte B, the rest as read.
        const QByteArray kept = SimEIBEntry(*bus.FindDevice(Sub, Eib60), 0);
        const quint8 channel = quint8(12 + language);
        bus.Requests.clear();
        const QStringList shown = EditRowInDialog(editor->tabsheetConfig, 1, [channel](TfrmEditEIB& dialog) {
            EXPECT_TRUE(dialog.editSecondPara->isHidden());
            RetypeAndLeave(dialog.editFirstPara, QString::number(channel));
        });
        ASSERT_EQ(bus.PayloadsOf(0xF252).size(), 1u);
        EXPECT_EQ(bus.PayloadsOf(0xF252).front().left(7),
                  QByteArray(1, '\0') + kept.left(5) + char(0x80 | channel));
        EXPECT_EQ(SimEIBEntry(*bus.FindDevice(Sub, Eib60), 0), kept.left(5) + char(0x80 | channel));
        ASSERT_EQ(shown.size(), 10);
        EXPECT_EQ(shown[EIBCol::FirstPara - 1], QStringLiteral("%1(%2)").arg(channel).arg(GetLanguageText("frmQueControl", "00637")));
        editor->tabsheetConfig->pomnuitemRefreshInConfig->trigger();
        EXPECT_EQ(GridRow(editor->tabsheetConfig->strgrdEIB, 1), shown);
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        EXPECT_TRUE(editor->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mainWindow.reset();
    }
}

// Paints of a control while it is watched: the text its panel showed and whether a message had come by then.
class TPaintWatch final : public QObject {
public:
    struct TPaint {
        QString Text;
        bool AfterMessage;
    };
    explicit TPaintWatch(QWidget* control) { control->installEventFilter(this); }
    std::vector<TPaint> Paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const auto* label = qobject_cast<const QLabel*>(watched);
            Paints.push_back({label ? label->text() : QString(), !TestMessages().Messages.isEmpty()});
        }
        return false;
    }
};

// A range read from a converter that has gone silent: while its first entry is asked for again and again, the
// window shows the step it is in (the status text and the gauge), long before the time-out message.
TEST_F(EIBEditorBus, ARangeReadFromASilentConverterShowsItsStepWhileItWaits)
{
    ShowBoth(1);
    ASSERT_FALSE(HasFatalFailure());
    auto* editor = DoubleClick<TfrmEIB>(Sub, Eib254, QLatin1String(EIBFormName));
    ASSERT_NE(editor, nullptr);
    editor->show();
    editor->pagel->setCurrentWidget(editor->tabsheetConfig);
    TEIBTablePage* table = editor->tabsheetConfig;
    const QList<TStatusPanel*> panels = editor->stabar->findChildren<TStatusPanel*>();
    ASSERT_FALSE(panels.isEmpty());
    ASSERT_NE(editor->stabar->Gauge(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    QCoreApplication::processEvents();
    TPaintWatch status(panels.front());
    TPaintWatch gauge(editor->stabar->Gauge());

    UseRealClock();   // the program's own waits, which hold its windows' repaints back
    udp.reset();      // the converter no longer answers
    TestMessages().Clear();
    Retype(table->editFrm, QStringLiteral("1"));
    Retype(table->editTo, QStringLiteral("254"));
    QTest::mouseClick(table->bitbtnOK, Qt::LeftButton);

    ASSERT_FALSE(TestMessages().Messages.isEmpty()) << "the silent converter's read timed out";
    const QString reading = GetLanguageText("frmEIB", "00014");
    EXPECT_TRUE(std::ranges::any_of(status.Paints, [&](const TPaintWatch::TPaint& paint) {
        return paint.Text == reading && !paint.AfterMessage;
    })) << "the status bar did not show \"" << reading.toStdString() << "\" while the read waited";
    EXPECT_TRUE(std::ranges::any_of(gauge.Paints, [](const TPaintWatch::TPaint& paint) { return !paint.AfterMessage; }))
        << "the gauge was not drawn while the read waited";
    EXPECT_NE(panels.front()->text(), reading) << "the read is over";
}

// The same read stopped by Esc while it waits for the silent converter, in both languages: it ends at once, with no
// message and nothing more sent, and the status bar no longer says that the table is being read.
TEST_F(EIBEditorBus, ARangeReadStoppedByEscNoLongerSaysItReads)
{
    UseRealClock();   // Esc is pressed while the read waits
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        ShowBoth(language);
        ASSERT_FALSE(HasFatalFailure());
        auto* editor = DoubleClick<TfrmEIB>(Sub, Eib254, QLatin1String(EIBFormName));
        ASSERT_NE(editor, nullptr);
        editor->pagel->setCurrentWidget(editor->tabsheetConfig);
        TEIBTablePage* table = editor->tabsheetConfig;
        const QList<TStatusPanel*> panels = editor->stabar->findChildren<TStatusPanel*>();
        ASSERT_FALSE(panels.isEmpty());
        Retype(table->editFrm, QStringLiteral("1"));
        Retype(table->editTo, QStringLiteral("254"));
        for (TEIBEntry& entry : EIBTable)
            entry.IsLoaded = 0;
        bus.FindDevice(Sub, Eib254)->Silent = true;
        TestMessages().Clear();
        const std::size_t before = bus.Requests.size();
        QString whileWaiting;
        WhileARequestWaits(editor, [&] {
            whileWaiting = panels.front()->text();
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : editor, Qt::Key_Escape);
        });
        QTest::mouseClick(table->bitbtnOK, Qt::LeftButton);
        EXPECT_EQ(whileWaiting, GetLanguageText("frmEIB", "00014"));
        EXPECT_NE(panels.front()->text(), GetLanguageText("frmEIB", "00014"));
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        EXPECT_TRUE(WaitUntilBusQuiet());
        EXPECT_EQ(bus.Requests.size(), before + 1) << "one send of the first entry, no further try";
        EXPECT_TRUE(editor->isVisible());
        bus.FindDevice(Sub, Eib254)->Silent = false;
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

} // namespace test_EIBEditorBus
