// A window's Save (or Change) as an installer meets it: what an editor reads and shows is nothing to save, so a
// Save stays off when the window opens and when its pages are gone through and the first shown again; only an edit
// lights it, and a save that went through puts it out.

#include "tests/endtoend/editors/DemoEditorsTest.h"
#include "tests/support/TypeAsUser.h"
#include "tests/support/WindowPages.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace test_UneditedSavesBus {

namespace {

class UneditedSavesBus : public TDemoEditorsTest {
protected:
    // The page shown as a click on its tab shows it.
    static void ClickPage(QTabWidget& pages, int page)
    {
        QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {}, pages.tabBar()->tabRect(page).center());
    }

    // The Saves of the window that are on, among those named.
    static QStringList Lit(QWidget* window, const QStringList& saves)
    {
        QStringList lit;
        for (const QString& name : saves) {
            auto* save = window->findChild<QPushButton*>(name);
            if (!save)
                lit << name + " (missing)";
            else if (save->isEnabled())
                lit << name;
        }
        return lit;
    }
};

TEST_F(UneditedSavesBus, NoSaveIsLitUntilSomethingIsEdited)
{
    const struct {
        const char* What;
        TListedDevice Device;
        const char* FormName;
        quint8 Language;
        QStringList Saves;
    } editors[] = {
        {"LED panel: brightness Save and address Change", {1, 40, 172}, "frmPanel", 1,
         {"bitbtnModifyLEDLevel", "bitbtnModifyObjSubNetIDAndObjDeviceID"}},
        {"new timer: new address Save", {1, 71, 103}, "frmTimer", 0, {"bitbtnModifySubNetIDAndDeviceID"}},
        {"logic controller: location Save", {1, 91, 1104}, "frmLogicDevice", 1,
         {"bitbtnModifyLatitudeLongitude"}},
        {"show controller: network Save and address Save", {1, 60, 21}, "frmQueControl", 1,
         {"bitbtnModifyNetInfo", "bitbtnModifySubNetIDAndDeviceID"}},
        {"music player: network Save", {1, 95, 902}, "frmTuvradio", 0, {"bitbtnModifyNetInfo"}},
        {"GPRS module: network Save", {1, 112, 33}, "frmGPRS", 1, {"bitbtnModifyNetInfo"}},
    };
    for (const auto& editor : editors) {
        SCOPED_TRACE(editor.What);
        ShowMainWindow(editor.Language, {editor.Device});
        ASSERT_FALSE(HasFatalFailure());
        QWidget* window =
            DoubleClick<QWidget>(editor.Device.SubNetID, editor.Device.DeviceID, QString::fromLatin1(editor.FormName));
        ASSERT_NE(window, nullptr);
        const QStringList litOnOpening = Lit(window, editor.Saves);
        EXPECT_TRUE(litOnOpening.isEmpty()) << "opened: " << litOnOpening.join(", ").toStdString();
        QTabWidget* pages = PagesOf(window);
        ASSERT_NE(pages, nullptr);
        const int first = pages->currentIndex();
        for (const int page : ReachablePages(*pages))
            ClickPage(*pages, page);
        ClickPage(*pages, first);
        EXPECT_EQ(pages->currentIndex(), first);
        const QStringList litAfterPages = Lit(window, editor.Saves);
        EXPECT_TRUE(litAfterPages.isEmpty())
            << "every page shown, then the first again: " << litAfterPages.join(", ").toStdString();
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
        CloseEditor(window);
    }
}

// The logic controller's location: an edit lights its Save, the save puts it out, and the location the controller
// then holds, read again and shown when the page is entered again, is nothing to save.
TEST_F(UneditedSavesBus, ALocationSavedIsNothingToSaveWhenShownAgain)
{
    ShowMainWindow(1, {{1, 91, 1104}});
    ASSERT_FALSE(HasFatalFailure());
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "opened again" : "opened");
        QWidget* window = DoubleClick<QWidget>(1, 91, QStringLiteral("frmLogicDevice"));
        ASSERT_NE(window, nullptr);
        QTabWidget* pages = PagesOf(window);
        ASSERT_NE(pages, nullptr);
        QWidget* system = window->findChild<QWidget*>(QStringLiteral("tabsheetSysSetup"));
        ASSERT_NE(system, nullptr);
        ClickPage(*pages, pages->indexOf(system));
        auto* save = window->findChild<QPushButton*>(QStringLiteral("bitbtnModifyLatitudeLongitude"));
        auto* latitude = window->findChild<QLineEdit*>(QStringLiteral("editLatitudeMinute"));
        ASSERT_TRUE(save && latitude);
        EXPECT_FALSE(save->isEnabled()) << "shown as the controller holds it";
        if (!again) {
            const std::size_t writes = bus.PayloadsOf(0xDA06).size();
            Retype(latitude, QStringLiteral("17"));
            EXPECT_TRUE(save->isEnabled()) << "a minute typed";
            QTest::mouseClick(save, Qt::LeftButton);
            EXPECT_EQ(bus.PayloadsOf(0xDA06).size(), writes + 1);
            EXPECT_FALSE(save->isEnabled()) << "saved, and read again";
        }
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
        CloseEditor(window);
    }
}

} // namespace

} // namespace test_UneditedSavesBus
