// A page's own device list, as an installer uses it on the demo installation: choosing there a device whose model
// lacks the page makes the window that device's. The page is left for one the model has, without the device being
// asked for the page it lacks (nothing times out), and the window then shows what it shows when it is opened on that
// device from the main window: the caption, the pages, and on every page the same values and the same buttons lit.
// Every page's own list of every editor, found by going through each editor's pages, does so: a device of another
// model chosen there makes the window that model's (its caption and its pages), and one whose model lacks the page
// leaves it for the window's first page.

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
#include <optional>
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

// The pages of each model of the demo whose window shows pages by the model, in their order, by their captions as the
// program shows them in English, as each editor's design gives them (the dimmer's by the type's sequence, fire and
// DALI abilities, the converters' in the mode 0 the demo's converters run in). Where the design leaves a model's
// pages as they were (the New timer controller, the IR receiver panel), the model has what its window shows when
// opened on it. A window not named here shows the same pages for every model.
using TModelPages = QMap<quint16, QStringList>;
const QMap<QString, TModelPages>& PagesOfModels()
{
    static const QStringList dimmer = {"Device", "Zones", "Channels", "Scenes"};
    static const QStringList withSequences = dimmer + QStringList{"Sequences"};
    static const QStringList sensorSwitch = {"Basic information", "Configuration"};
    static const QStringList meter = {"Basic information", "Status", "Application", "Calibration"};
    static const QStringList irSender = {"Basic information", "IR sender"};
    static const QMap<QString, TModelPages> pages = {
        {"frmQueControl",
         {{423, withSequences}, {424, withSequences}, {426, withSequences}, {428, withSequences},
          {603, dimmer + QStringList{"Hotel fire interface"}}, {7, withSequences},
          {40, dimmer + QStringList{"DALI addresses", "DALI status"}}, {21, withSequences}, {20, withSequences}}},
        {"frmPanel",
         {{172, {"Device", "Keys"}},
          {149, {"Device", "Keys", "HVAC", "Thermostat", "Music", "Basic settings"}},
          {79, {"Device", "Keys", "HVAC", "Music", "Basic settings"}},
          {83, {"Device", "HVAC", "Basic settings"}},
          {274, {"Device", "Basic settings", "Radio"}},
          {2201, {"Device", "Keys"}}}},
        {"frmSensorTouchPoint",
         {{80, sensorSwitch}, {125, sensorSwitch}, {132, sensorSwitch + QStringList{"Security"}}}},
        {"frm12ChannelSensor",
         {{114, {"Basic information", "Inputs", "Security"}}, {116, {"Basic information", "Inputs", "Analog test"}}}},
        {"frmCurtainController",
         {{703, {"Basic information"}},
          {701, {"Basic information", "Configuration"}},
          {117, {"Basic information", "Fresh air", "Module control"}}}},   // its automatic run on
        {"frmAirCondition", {{2100, {"Device", "Control"}}, {2101, {"Device"}}}},   // 2101 broadcasts
        {"frmTimer",
         {{101, {"Device", "Channels (seasons)", "System settings"}},
          {103, {"Device", "Channels (seasons)", "Channels (days)", "System settings", "Monitor"}},
          {104, {"Device", "Channels (days)", "System settings", "Monitor"}}}},
        {"frmTuvradio",
         {{901, {"Basic information", "Songs and playlists", "FTP"}},
          {902, {"Basic information", "Songs and playlists", "Radio", "Speech", "FTP"}}}},
        {"frmAmmeter", {{898, meter}, {899, {"Basic information", "Alarm handling"}}}},
        {"frmSumSungConvertToZanBus",
         {{1005, {"Device", "Configuration", "485->BUS", "BUS->485"}},
          {1013, {"Device", "RS232->BUS", "BUS->RS232", "485->BUS", "BUS->485"}}}},
        {"frmRS232To485", {{1011, {"Basic information", "Switches", "Groups"}}, {1012, {"Basic information"}}}},
        {"frmRemoteSender",
         {{302, irSender}, {306, irSender}, {303, irSender + QStringList{"IR receiver"}},
          {305, irSender + QStringList{"IR receiver", "Logic functions", "Security"}},
          {310, irSender + QStringList{"IR receiver", "Logic functions"}}}},
    };
    return pages;
}

// The captions of the pages a click reaches, in their order.
QStringList ReachableCaptions(const QTabWidget& pages)
{
    QStringList captions;
    for (const int page : ReachablePages(pages))
        captions << pages.tabText(page);
    return captions;
}

class PageDeviceListsBus : public TDemoEditorsTest {
protected:
    // A page's own device list, as the walk through an editor's pages found it.
    struct TPageList {
        QString Form;
        TListedDevice OpenedOn;
        QString Page;   // objectNames
        QString PageCaption;
        QString List;
        QStringList Items;
    };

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

    // The demo device a list's item names (none for another item).
    std::optional<TListedDevice> ListedDemoDevice(const QString& item) const
    {
        const QStringList fields = item.split(QLatin1Char('-'));
        for (const TListedDevice& device : DemoDevices())
            if (fields.size() > 2 && fields[0] == QString::number(device.SubNetID)
                && fields[1] == QString::number(device.DeviceID))
                return device;
        return std::nullopt;
    }

    // Each page's own device lists of every editor: a list on a page a click reaches that names a device the window
    // edits, found on the first device of a model whose window shows it with those devices.
    QList<TPageList> EveryPageList()
    {
        QList<TPageList> found;
        QStringList seen;
        std::set<std::pair<QString, quint16>> modelsOpened;
        for (const TListedDevice& device : DemoDevices()) {
            const QString form = EditorFormOf(device.DeviceType);
            if (form.isEmpty() || !modelsOpened.insert({form, device.DeviceType}).second)
                continue;
            QWidget* window = DoubleClick<QWidget>(device.SubNetID, device.DeviceID, form);
            QTabWidget* pages = window ? PagesOf(window) : nullptr;
            for (const int index : pages ? ReachablePages(*pages) : QList<int>()) {
                ClickPage(*pages, index);
                QWidget* page = pages->widget(index);
                for (QComboBox* list : page->findChildren<QComboBox*>()) {
                    TPageList pageList{form, device, page->objectName(), pages->tabText(index), list->objectName(), {}};
                    bool namesEditedDevice = false;
                    for (int item = 0; item < list->count(); ++item) {
                        pageList.Items << list->itemText(item);
                        const std::optional<TListedDevice> named = ListedDemoDevice(list->itemText(item));
                        namesEditedDevice = namesEditedDevice || (named && EditorFormOf(named->DeviceType) == form);
                    }
                    // A list is the same list when it names the same devices: the dimmer's window lists the
                    // relay modules, the dimmers or the show controllers in the same lists.
                    const QString key = form + "/" + pageList.Page + "/" + pageList.List + ": " + pageList.Items.join('|');
                    if (!namesEditedDevice || !list->isVisibleTo(page) || !list->isEnabled() || seen.contains(key))
                        continue;
                    seen << key;
                    found << pageList;
                }
            }
            if (window)
                CloseEditor(window);
        }
        return found;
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

// What an installer meets choosing a device of another model in a page's own list: the window becomes that device's
// (its caption, the pages its model has) and stays on the page when the model has it; when it lacks the page, the
// window shows its first page, and the device is asked nothing a window opened on it does not ask (none of the page's
// reads), nothing timing out. The lists a model lacks its page in come first.
TEST_F(PageDeviceListsBus, EveryPagesOwnListMakesTheWindowTheChosenModels)
{
    ShowMainWindow(1, DemoDevices());
    ASSERT_FALSE(HasFatalFailure());
    const QList<TPageList> lists = EveryPageList();
    QStringList lacking;   // the lists tried with a model that lacks their page
    for (const TPageList& list : lists) {
        const auto known = PagesOfModels().constFind(list.Form);
        const TModelPages* models = known != PagesOfModels().constEnd() ? &*known : nullptr;
        // A device of another model the window edits, one that lacks the page first.
        std::optional<TListedDevice> chosen;
        bool lacksPage = false;
        for (const QString& item : list.Items) {
            const std::optional<TListedDevice> device = ListedDemoDevice(item);
            if (!device || device->DeviceType == list.OpenedOn.DeviceType || EditorFormOf(device->DeviceType) != list.Form)
                continue;
            if (models && !models->contains(device->DeviceType)) {
                ADD_FAILURE() << list.Form.toStdString() << " has no pages for model " << device->DeviceType;
                continue;
            }
            const bool lacks = models && !models->value(device->DeviceType).contains(list.PageCaption);
            if (!chosen || (lacks && !lacksPage)) {
                chosen = device;
                lacksPage = lacks;
            }
        }
        if (!chosen)
            continue;   // the list names only the model it was found on
        SCOPED_TRACE(QStringLiteral("%1 %2-%3, %4 (%5), %6-%7 chosen")
                         .arg(list.Form).arg(list.OpenedOn.SubNetID).arg(list.OpenedOn.DeviceID).arg(list.PageCaption,
                                                                                                       list.List)
                         .arg(chosen->SubNetID).arg(chosen->DeviceID)
                         .toStdString());
        if (lacksPage)
            lacking << list.Form + "/" + list.PageCaption;
        TestMessages().Clear();

        // The window opened on the chosen device from the main window: what it asks the device, and what it shows
        // there or, when the model has the page, on that page (a page may add to the caption).
        bus.Requests.clear();
        QWidget* opened = DoubleClick<QWidget>(chosen->SubNetID, chosen->DeviceID, list.Form);
        ASSERT_NE(opened, nullptr);
        const std::set<quint16> opening = OpsSentTo(*chosen);
        QTabWidget* openedPages = PagesOf(opened);
        if (const int samePage = openedPages->indexOf(opened->findChild<QWidget*>(list.Page));
            !lacksPage && IsReachablePage(*openedPages, samePage))
            QTest::mouseClick(openedPages->tabBar(), Qt::LeftButton, {},
                              openedPages->tabBar()->tabRect(samePage).center());
        const QString caption = opened->windowTitle();
        const QStringList pagesOpened = ReachableCaptions(*openedPages);
        CloseEditor(opened);

        QWidget* window = DoubleClick<QWidget>(list.OpenedOn.SubNetID, list.OpenedOn.DeviceID, list.Form);
        ASSERT_NE(window, nullptr);
        QTabWidget* pages = PagesOf(window);
        QWidget* page = window->findChild<QWidget*>(list.Page);
        ASSERT_TRUE(page && IsReachablePage(*pages, pages->indexOf(page)));
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(pages->indexOf(page)).center());
        ASSERT_EQ(pages->currentWidget(), page);
        ASSERT_TRUE(WaitUntilBusQuiet());
        bus.Requests.clear();
        TestMessages().Clear();

        Choose(page->findChild<QComboBox*>(list.List), *chosen);
        const std::set<quint16> sent = OpsSentTo(*chosen);
        EXPECT_EQ(window->windowTitle(), caption);
        EXPECT_EQ(ReachableCaptions(*pages), models ? models->value(chosen->DeviceType) : pagesOpened);
        if (lacksPage) {
            EXPECT_EQ(pages->currentIndex(), ReachablePages(*pages).value(0, -1)) << "the first page is shown";
            for (const quint16 op : sent)
                EXPECT_TRUE(opening.contains(op)) << "the page's read " << std::hex << op << " went out";
        } else {
            EXPECT_EQ(pages->currentWidget(), page) << "the model has the page: it stays";
        }
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        CloseEditor(window);
    }
    // The walk reaches the lists installers met on a page the chosen model lacks.
    for (const char* list : {"frmTuvradio/Radio", "frmAmmeter/Status", "frmAmmeter/Application",
                             "frmAmmeter/Calibration", "frmAmmeter/Alarm handling", "frmAirCondition/Control",
                             "frmSumSungConvertToZanBus/Configuration", "frmPanel/Keys", "frmRemoteSender/Logic functions",
                             "frmSensorTouchPoint/Security", "frmCurtainController/Configuration"})
        EXPECT_TRUE(lacking.contains(QLatin1String(list))) << list << " was not tried with a model lacking the page";
}

} // namespace

} // namespace test_PageDeviceListsBus
