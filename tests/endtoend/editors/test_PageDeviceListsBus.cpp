// A page's own device list, as an installer uses it on the demo installation: choosing there a device whose model
// lacks the page makes the window that device's. The page is left for one the model has, without the device being
// asked for the page it lacks (nothing times out), and the window then shows what it shows when it is opened on that
// device from the main window: the caption, the pages, and on every page the same values and the same buttons lit.

#include "tests/endtoend/editors/DemoEditorsTest.h"

#include "tests/support/QStringPrinting.h"
#include "tests/support/WindowPages.h"
#include "tools/busim/sim/zanSimRoom.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <set>

namespace test_PageDeviceListsBus {

namespace {

// What a window shows: its caption, the pages a click reaches (in the order visited), and what each of them shows
// once it was entered by a click on its tab.
struct TWindowView {
    QString Caption;
    QStringList Pages;
    QMap<QString, QStringList> Values;
};

// Every named control the page shows: texts, choices, checks, grid cells, and which buttons may be pressed.
QStringList PageValues(QWidget* page)
{
    QStringList values;
    for (QWidget* control : page->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || !control->isVisibleTo(page))
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            values << name + ": " + edit->text();
        else if (auto* list = qobject_cast<QComboBox*>(control))
            values << name + ": " + list->currentText();
        else if (auto* label = qobject_cast<QLabel*>(control))
            values << name + ": " + label->text();
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
            values << name + ": " + spin->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            values << QStringLiteral("%1: %2%3").arg(name, button->isEnabled() ? "lit" : "grey",
                                                     button->isChecked() ? ", checked" : "");
        else if (auto* grid = qobject_cast<QTableWidget*>(control))
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int col = 0; col < grid->columnCount(); ++col)
                    if (const QTableWidgetItem* cell = grid->item(row, col); cell && !cell->text().isEmpty())
                        values << QStringLiteral("%1[%2,%3]: %4").arg(name).arg(col).arg(row).arg(cell->text());
    }
    return values;
}

// Each page a click reaches, entered by a click on its tab; the page shown at first comes last, after the others, so
// that in either window every page is seen as a click from another page shows it.
TWindowView VisitEveryPage(QWidget* window)
{
    QTabWidget* pages = PagesOf(window);
    TWindowView view{window->windowTitle(), {}, {}};
    QList<int> order = ReachablePages(*pages);
    order.move(order.indexOf(pages->currentIndex()), order.size() - 1);
    for (const int page : order) {
        const QString tab = pages->tabText(page);
        view.Pages << tab;
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(page).center());
        view.Values[tab] = PageValues(pages->widget(page));
    }
    return view;
}

class PageDeviceListsBus : public TDemoEditorsTest {
protected:
    // The device's item chosen in the list as the installer chooses it.
    static void Choose(QComboBox* list, const TListedDevice& device)
    {
        const QString prefix = QStringLiteral("%1-%2-").arg(device.SubNetID).arg(device.DeviceID);
        for (int index = 0; index < list->count(); ++index)
            if (list->itemText(index).startsWith(prefix)) {
                list->setCurrentIndex(index);
                emit list->activated(index);
                return;
            }
        ADD_FAILURE() << "the list names no " << prefix.toStdString();
    }

    // The operation codes of the requests the device was sent.
    std::set<quint16> OpsSentTo(const TListedDevice& device)
    {
        EXPECT_TRUE(WaitUntilBusQuiet());
        std::set<quint16> ops;
        for (const QByteArray& frame : bus.Requests) {
            const TFrameView view(frame);
            if (view.TargetSubNetID() == device.SubNetID && view.TargetDeviceID() == device.DeviceID)
                ops.insert(view.OperationCode());
        }
        return ops;
    }
};

TEST_F(PageDeviceListsBus, ADeviceWithoutThePageMakesTheWindowItsOwnWithoutAskingForThePage)
{
    const struct {
        const char* What;
        TListedDevice From;
        const char* FormName;
        const char* Page;
        const char* List;
        TListedDevice Chosen;
        std::set<quint16> PageReads;   // what the page asks its device for
    } lists[] = {
        {"LED panel's keys, a voice panel chosen", {1, 40, 172}, "frmPanel", "tabsheetKeyFun", "cboDeviceInKey",
         {1, 45, 83}, {0xE004}},
        {"remote sensor's logic functions, an IR sender plus chosen", {1, 102, 305}, "frmRemoteSender", "tabLogicInfo",
         "cboDeviceNameInLogic", {6, 30, 306}, {0xD818, 0xD828, 0xD992}},
        {"security motion sensor's security, a motion sensor chosen", {2, 8, 132}, "frmSensorTouchPoint", "tabSecu",
         "cboSelectDev", {2, 7, 125}, {0xDB0A, 0xDB06}},
        {"4-curtain controller's configuration, a 2-curtain one chosen", {2, 20, SimCurtainWithDelaysType},
         "frmCurtainController", "tabsheetConfig", "cboDeviceInConfig", {2, 6, 703}, {0xF00E}},
    };
    ShowMainWindow(1, {{1, 40, 172}, {1, 45, 83}, {1, 102, 305}, {6, 30, 306}, {2, 8, 132}, {2, 7, 125},
                       {2, 20, SimCurtainWithDelaysType}, {2, 6, 703}});
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& row : lists) {
        SCOPED_TRACE(row.What);
        const QString form = QString::fromLatin1(row.FormName);
        TestMessages().Clear();

        QWidget* opened = DoubleClick<QWidget>(row.Chosen.SubNetID, row.Chosen.DeviceID, form);
        ASSERT_NE(opened, nullptr);
        const TWindowView openedView = VisitEveryPage(opened);
        CloseEditor(opened);

        QWidget* window = DoubleClick<QWidget>(row.From.SubNetID, row.From.DeviceID, form);
        ASSERT_NE(window, nullptr);
        QTabWidget* pages = PagesOf(window);
        auto* page = window->findChild<QWidget*>(QLatin1String(row.Page));
        ASSERT_TRUE(page && IsReachablePage(*pages, pages->indexOf(page))) << "the page of the device opened";
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(pages->indexOf(page)).center());
        ASSERT_EQ(pages->currentWidget(), page);
        ASSERT_TRUE(WaitUntilBusQuiet());
        bus.Requests.clear();
        TestMessages().Clear();

        Choose(page->findChild<QComboBox*>(QLatin1String(row.List)), row.Chosen);
        for (const quint16 op : OpsSentTo(row.Chosen))
            EXPECT_FALSE(row.PageReads.contains(op)) << "the page's read " << std::hex << op << " went out";
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        EXPECT_FALSE(IsReachablePage(*pages, pages->indexOf(page))) << "the chosen model lacks the page";
        EXPECT_TRUE(IsReachablePage(*pages, pages->currentIndex())) << "the page shown is one it has";

        const TWindowView view = VisitEveryPage(window);
        EXPECT_EQ(view.Caption, openedView.Caption);
        EXPECT_EQ(view.Pages, openedView.Pages);
        for (const QString& tab : openedView.Pages)
            EXPECT_EQ(view.Values.value(tab), openedView.Values.value(tab)) << "on the page " << tab.toStdString();
        CloseEditor(window);
    }
}

} // namespace

} // namespace test_PageDeviceListsBus
