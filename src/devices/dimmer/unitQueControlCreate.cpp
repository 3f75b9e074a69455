// The controls of the dimmer and relay editor, page by page. Positions, sizes and captions come from the layout
// files (Chn/frmQueControl.ini, Eng/frmQueControl.ini); the grids are placed again by their group boxes at every
// entry (InitCtrl).

#include "devices/dimmer/unitQueControl.h"

#include "devices/dimmer/unitQueDALIAddressPage.h"
#include "devices/dimmer/unitQueDALIStatusPage.h"
#include "devices/dimmer/unitQueFirePage.h"
#include "devices/dimmer/unitQueGroupPage.h"
#include "devices/dimmer/unitQuePageKit.h"
#include "ui/zanGauge.h"
#include "ui/zanOwnerDrawPanel.h"
#include "ui/zanStringGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <functional>

namespace {

// The page is created without a parent; addTab hands it to the tab widget, which deletes it later.
// The tab title stays empty until the captions are loaded.
QWidget* NewPage(QTabWidget* pages, const char* name)
{
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(name));
    pages->addTab(page, QString());
    return page;
}

// The menu creates the action and owns it, so the returned pointer is good only as long as the
// menu lives.
QAction* NewAction(QMenu* menu, const char* name)
{
    auto* action = menu->addAction(QString());
    action->setObjectName(QLatin1String(name));
    return action;
}

// The window is the parent and deletes the menu, so callers keep the pointer without freeing it.
QMenu* NewMenu(QWidget* window, const char* name)
{
    auto* menu = new QMenu(window);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

} // namespace

TZanStringGrid* TfrmQueControl::NewStringGrid(const char* name, QGroupBox* box)
{
    return NewQueStringGrid(name, box);
}

// Builds the database counterpart of a string grid: a read-only view on its own query model,
// placed in the same group box. The view starts without a query, so it holds no rows until one is
// set on the model.
QTableView* TfrmQueControl::NewDataGrid(const char* name, QGroupBox* box, TZanStringGrid* overlaps)
{
    auto* view = NewControl<QTableView>(name, box);
    // A view does not take ownership of the model given to it. The parent set here is what deletes
    // the model together with the view.
    auto* model = new QSqlQueryModel(view);
    view->setModel(model);
    // A click picks one whole record and cannot start an edit. The click handlers rely on this
    // when they read several fields of the chosen record.
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->setVisible(false);
    // Hidden at first because reading from the device is the way checked when the device page is
    // built.
    view->hide();
    // The view and the string grid share one place in the box, so the pair is declared as an
    // intended overlap.
    DeclareOverlap(view, overlaps);
    // The list holds plain pointers for later use and owns neither object; both belong to the
    // group box through their parents.
    dbGrids_.push_back({view, model});
    return view;
}

// The tab widget has to exist before the pages, since each one receives it. The device page is
// made here as a bare widget and filled by CreateDevicePage, which must therefore run later, as
// must CreateMenus.
void TfrmQueControl::CreatePages()
{
    pageQueControl = NewControl<QTabWidget>("pageQueControl", this);
    tabsheetDevice = NewPage(pageQueControl, "tabsheetDevice");
    tabsheetZone = new TQueZonePage(*this, pageQueControl);
    tabsheetChns = new TQueChnsPage(*this, pageQueControl);
    tabsheetQue = new TQueScenePage(*this, pageQueControl);
    tabsheetSeries = new TQueSeriesPage(*this, pageQueControl);
    tabFire = new TQueFirePage(*this, pageQueControl);
    tabGroup = new TQueGroupPage(*this, pageQueControl);
    tabNetBus = new TQueNetBusPage(*this, pageQueControl);
    tabNewDALI = new TQueDALIAddressPage(*this, pageQueControl);
    TabSheet2 = new TQueDALIStatusPage(*this, pageQueControl);
}

void TfrmQueControl::CreateStatusBar()
{
    stabar = NewControl<QStatusBar>("stabar", this);
    stabar->setSizeGripEnabled(false);
    stabarPanel0 = new QLabel(stabar);
    // The stretch of 1 lets this first panel take the width that the permanent panel on the right
    // leaves free.
    stabar->addWidget(stabarPanel0, 1);
    // The panel does not paint its content itself but calls back into the window with the panel
    // number and the rectangle to fill.
    stabarPanel1 = new TOwnerDrawPanel(stabar, [this](const QRect& rect) { stabarDrawPanel(1, rect); });
    // The gauge and the button below are children of this panel. The minimum width keeps room for
    // them when the window is narrow.
    stabarPanel1->setMinimumWidth(320);
    stabar->addPermanentWidget(stabarPanel1);
    gauge = NewControl<TGauge>("gauge", stabarPanel1);
    bitbtnCancel = NewControl<QPushButton>("bitbtnCancel", stabarPanel1);
    // Keeps the button from acting as a default button, so Enter pressed in an input field of a
    // dialog does not trigger it.
    bitbtnCancel->setAutoDefault(false);
}

void TfrmQueControl::CreateDevicePage()
{
    QWidget* page = tabsheetDevice;
    grpSelWayGetDataInDevice = NewControl<QGroupBox>("grpSelWayGetDataInDevice", page);
    rdobtnReadFrmDeviceInDevice = NewControl<QRadioButton>("rdobtnReadFrmDeviceInDevice", grpSelWayGetDataInDevice);
    rdobtnReadFrmDBInDevice = NewControl<QRadioButton>("rdobtnReadFrmDBInDevice", grpSelWayGetDataInDevice);
    // The two buttons share a parent and so exclude each other; checking this one makes the device
    // way the starting choice.
    rdobtnReadFrmDeviceInDevice->setChecked(true);
    grpSelDeviceInDevice = NewControl<QGroupBox>("grpSelDeviceInDevice", page);
    cboDeviceInDevice = NewControl<QComboBox>("cboDeviceInDevice", grpSelDeviceInDevice);

    grpDeviceConfig = NewControl<QGroupBox>("grpDeviceConfig", page);
    lblSubNetIDInDevice = NewControl<QLabel>("lblSubNetIDInDevice", grpDeviceConfig);
    lblSubNetIDValue = NewControl<QLabel>("lblSubNetIDValue", grpDeviceConfig);
    lblDeviceIDInDevice = NewControl<QLabel>("lblDeviceIDInDevice", grpDeviceConfig);
    lblDeviceIDValue = NewControl<QLabel>("lblDeviceIDValue", grpDeviceConfig);
    lblDeviceTypeInDevice = NewControl<QLabel>("lblDeviceTypeInDevice", grpDeviceConfig);
    lblDeviceTypeValue = NewControl<QLabel>("lblDeviceTypeValue", grpDeviceConfig);

    grpDeviceRemark = NewControl<QGroupBox>("grpDeviceRemark", page);
    editDeviceRemark = NewControl<QLineEdit>("editDeviceRemark", grpDeviceRemark);
    bitbtnModifyDeviceRemark = NewControl<QPushButton>("bitbtnModifyDeviceRemark", grpDeviceRemark);

    grpMACAddr = NewControl<QGroupBox>("grpMACAddr", page);
    maskeditMAC = NewControl<QLineEdit>("maskeditMAC", grpMACAddr);
    // The text can still be selected and copied, but not typed over.
    maskeditMAC->setReadOnly(true);
    bitbtnModifyMAC = NewControl<QPushButton>("bitbtnModifyMAC", grpMACAddr);

    grpSubNetIDAndDeviceID = NewControl<QGroupBox>("grpSubNetIDAndDeviceID", page);
    lblObjSubNetID = NewControl<QLabel>("lblObjSubNetID", grpSubNetIDAndDeviceID);
    editObjSubNetID = NewControl<QLineEdit>("editObjSubNetID", grpSubNetIDAndDeviceID);
    lblObjDeviceID = NewControl<QLabel>("lblObjDeviceID", grpSubNetIDAndDeviceID);
    editObjDeviceID = NewControl<QLineEdit>("editObjDeviceID", grpSubNetIDAndDeviceID);
    bitbtnModifySubNetIDAndDeviceID = NewControl<QPushButton>("bitbtnModifySubNetIDAndDeviceID", grpSubNetIDAndDeviceID);

    grpNetInfo = NewControl<QGroupBox>("grpNetInfo", page);
    lblIP = NewControl<QLabel>("lblIP", grpNetInfo);
    maskeditIP = NewControl<QLineEdit>("maskeditIP", grpNetInfo);
    lblRouteIP = NewControl<QLabel>("lblRouteIP", grpNetInfo);
    maskeditRouteIP = NewControl<QLineEdit>("maskeditRouteIP", grpNetInfo);
    lblPort = NewControl<QLabel>("lblPort", grpNetInfo);
    editPort = NewControl<QLineEdit>("editPort", grpNetInfo);
    lblIPMAC = NewControl<QLabel>("lblIPMAC", grpNetInfo);
    // The address is split over six fields, which have to be put together in this order.
    editIPMAC1 = NewControl<QLineEdit>("editIPMAC1", grpNetInfo);
    editIPMAC2 = NewControl<QLineEdit>("editIPMAC2", grpNetInfo);
    editIPMAC3 = NewControl<QLineEdit>("editIPMAC3", grpNetInfo);
    editIPMAC4 = NewControl<QLineEdit>("editIPMAC4", grpNetInfo);
    editIPMAC5 = NewControl<QLineEdit>("editIPMAC5", grpNetInfo);
    editIPMAC6 = NewControl<QLineEdit>("editIPMAC6", grpNetInfo);
    lblDMXChannels = NewControl<QLabel>("lblDMXChannels", grpNetInfo);
    editDMXChannels = NewControl<QLineEdit>("editDMXChannels", grpNetInfo);
    lblDMXPort = NewControl<QLabel>("lblDMXPort", grpNetInfo);
    editDMXPort = NewControl<QLineEdit>("editDMXPort", grpNetInfo);
    bitbtnModifyNetInfo = NewControl<QPushButton>("bitbtnModifyNetInfo", grpNetInfo);
    // Only the first three fields are held to a single character; the other three get no length
    // limit here.
    for (QLineEdit* letter : {editIPMAC1, editIPMAC2, editIPMAC3})
        letter->setMaxLength(1);
    // Fifteen characters is the longest dotted IPv4 address, as in 255.255.255.255.
    for (QLineEdit* address : {maskeditIP, maskeditRouteIP})
        address->setMaxLength(15);

    grpDevicePic = NewControl<QGroupBox>("grpDevicePic", page);
    // A label serves as the picture frame; the alignment centres a picture that is smaller than
    // the frame.
    imgDevice = NewControl<QLabel>("imgDevice", grpDevicePic);
    imgDevice->setAlignment(Qt::AlignCenter);
    lblPicTitle = NewControl<QLabel>("lblPicTitle", grpDevicePic);
    grpPic = NewControl<QGroupBox>("grpPic", page);
    bitbtnUpLoadPic = NewControl<QPushButton>("bitbtnUpLoadPic", grpPic);
    bitbtnDeletePic = NewControl<QPushButton>("bitbtnDeletePic", grpPic);
    bitbtnCloseInDevice = NewControl<QPushButton>("bitbtnCloseInDevice", page);
}

void TfrmQueControl::CreateMenus()
{
    pomnuDevice = NewMenu(this, "pomnuDevice");
    pomnuitemRefleshDevice = NewAction(pomnuDevice, "pomnuitemRefleshDevice");

    // The device page's own menu; the other pages attach theirs with their handlers.
    tabsheetDevice->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu opens at the pointer: the signal reports a position inside the page, and
    // mapToGlobal turns it into the screen position popup needs.
    connect(tabsheetDevice, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pomnuDevice->popup(tabsheetDevice->mapToGlobal(at)); });
}
