// The EIB converter window as an installer drives it, against the simulated 1000 and 1001 over UDP on loopback, in
// Chinese and in English: the physical address typed is what the converter keeps and reads back, the table page
// reads the range typed, the table dialog is not available yet; from the menu no converter is chosen.
#include "tests/endtoend/EditorBusTest.h"
#include "tests/support/TypeAsUser.h"
#include "devices/converter/pages/unitEIB.h"
#include "devices/converter/pages/unitEIBDevicePage.h"
#include "devices/converter/pages/unitEIBTablePage.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "tools/busim/sim/zanSimConverterEib.h"
#include "ui/zanStringGrid.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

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

        // The table dialog says it is not available yet.
        TestMessages().Clear();
        QTest::mouseClick(table->bitbtnEditEIB, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Messages.size(), 1);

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
        EXPECT_TRUE(editor->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mainWindow.reset();
    }
}

} // namespace

} // namespace test_EIBEditorBus
