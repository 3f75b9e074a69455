/*
 * Provides the frame around an editor's pages: tab control, status bar with gauge, and the F5
 * refresh. A derived window adds its pages in tab order and then calls FinishFrame, after which
 * tab changes and refreshes are routed to the page at the current index. The window holds one
 * device for all pages and a busy counter; while a page waits, closing, refreshing and clicking
 * another tab are blocked.
 */
#include "devices/sensor/area30/pages/unitSensorsHEditorWindow.h"

#include "comm/requests/zanReplyWait.h"
#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/pages/zanSensorWindowLayout.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/controls/zanGauge.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

namespace {

constexpr int GaugeWidth = 240;

} // namespace

TSensorsHEditorWindow::TSensorsHEditorWindow(QWidget* owner, const QString& formName, bool refuseDeviceWhileWaiting)
    : TZanFormOf<QWidget>(owner, formName), refuseDeviceWhileWaiting_(refuseDeviceWhileWaiting)
{
    setAttribute(Qt::WA_DeleteOnClose);
    pageCurtain = NewControl<QTabWidget>("pageCurtain", this);

    stabarMain = NewControl<QStatusBar>("stabarMain", this);
    stabarMain->setSizeGripEnabled(false);
    stabarPanel0 = new QLabel(stabarMain);
    stabarMain->addWidget(stabarPanel0, 1);
    // Panel 1 of the status bar is the gauge's place.
    gauge = NewControl<TGauge>("gauge", stabarMain);
    gauge->setFixedWidth(GaugeWidth);
    stabarMain->addPermanentWidget(gauge);
    // Hidden explicitly, since a child widget otherwise appears together with its parent.
    gauge->hide();

    pomnuPage = NewControl<QMenu>("pomnuPage", this);
    N1 = pomnuPage->addAction(QString());
    N1->setObjectName(QStringLiteral("N1"));
    N1->setShortcut(QKeySequence(Qt::Key_F5));
    N1->setShortcutContext(Qt::WindowShortcut);
    // A pop-up menu outside any menu bar does not make its actions' shortcuts work, so the window
    // itself must also hold N1 for F5 to fire.
    addAction(N1);
}

TSensorsHEditorWindow::~TSensorsHEditorWindow() = default;

void TSensorsHEditorWindow::AddPage(ISensorsHPage* page)
{
    pages_.push_back(page);
}

void TSensorsHEditorWindow::FinishFrame()
{
    // Reaches only buttons that already exist, so all pages have to be built before this call.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    connect(pageCurtain, &QTabWidget::currentChanged, this, [this] { pageCurtainChange(); });
    PopUpOnRightClick(pageCurtain, pomnuPage);
    connect(N1, &QAction::triggered, this, [this] { N1Click(); });
}

void TSensorsHEditorWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The bar is placed by hand along the bottom edge and has to be moved at every change of size.
    stabarMain->setGeometry(0, height() - SensorEditorStatusBarHeight, width(), SensorEditorStatusBarHeight);
}

void TSensorsHEditorWindow::closeEvent(QCloseEvent* event)
{
    // A page's wait runs inside one of its handlers: the window must not be freed under it.
    if (IsBusy()) {
        ShowMessageBox(GetLanguageText("public", "99908"), windowTitle());
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TSensorsHEditorWindow::RefuseWhileBusy()
{
    ShowMessageBox(GetLanguageText("public", "99950"), windowTitle());
}

// ---- Device -----------------------------------------------------------------------------------------------------

void TSensorsHEditorWindow::SetDevice(const QString& text, quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    devText_ = text;
    devSubNetID_ = subNetID;
    devDeviceID_ = deviceID;
    devType_ = deviceType;
}

bool TSensorsHEditorWindow::TakeDevice(const QString& entry)
{
    // A device chosen while a request waits would become the target of the waiting sequence's next request.
    if (refuseDeviceWhileWaiting_ && IsRequestPending()) {
        RefuseWhileBusy();
        return false;
    }
    const TSensorsHDevice device = ParseSensorsHDevice(entry);
    // Nothing has been stored up to here, so an entry that cannot be parsed leaves the previous
    // device in place.
    if (!device.Valid)
        return false;
    SetDevice(device.Text, device.SubNetID, device.DeviceID,
              GetDeviceTypeFrmModel(device.Model, device.SubNetID, device.DeviceID, true));
    ShowTakenDevice(device);
    return true;
}

// ---- Busy state -------------------------------------------------------------------------------------------------

void TSensorsHEditorWindow::EnterBusy()
{
    // Waits may nest: only the step from 0 to 1 disables the tab bar, and only the step from 1
    // back to 0 enables it. An inner wait that ends (2 to 1) leaves it disabled for the outer one.
    if (busyDepth_++ == 0)
        pageCurtain->tabBar()->setEnabled(false);
}

void TSensorsHEditorWindow::LeaveBusy()
{
    // The test above zero keeps a surplus call from driving the counter negative, which would make
    // the next EnterBusy miss its step from 0.
    if (busyDepth_ > 0 && --busyDepth_ == 0)
        pageCurtain->tabBar()->setEnabled(true);
}

// ---- Pages ------------------------------------------------------------------------------------------------------

ISensorsHPage* TSensorsHEditorWindow::PageAt(int index) const
{
    // Qt reports index -1 for a tab control without pages; that and any index past the last page
    // give null, which callers test.
    return index >= 0 && index < int(pages_.size()) ? pages_[std::size_t(index)] : nullptr;
}

void TSensorsHEditorWindow::pageCurtainChange()
{
    PageShown(pageCurtain->currentIndex());
    // Hands the page the window's device, so a choice made on one tab is followed by the next tab
    // shown.
    if (ISensorsHPage* page = PageAt(pageCurtain->currentIndex()))
        EnterSensorsHPage(*page, devText_);
}

void TSensorsHEditorWindow::N1Click()
{
    // F5 still works while the tab bar is disabled. A refresh now would clear the page under its
    // own running wait.
    if (IsBusy())
        return;
    if (ISensorsHPage* page = PageAt(pageCurtain->currentIndex()))
        RefreshSensorsHPage(*page);
}

void TSensorsHEditorWindow::ClearPageCtrls(int pageIndex)
{
    // Clears without reloading, unlike N1Click; an index without a page does nothing.
    if (ISensorsHPage* page = PageAt(pageIndex))
        page->ClearPage();
}
