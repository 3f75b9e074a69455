// The controls of the dimmer and relay editor, page by page. Positions, sizes and captions come from the layout
// files (Chn/frmQueControl.ini, Eng/frmQueControl.ini); the grids are placed again by their group boxes at every
// entry (InitCtrl).

#include "devices/dimmer/pages/unitQueControl.h"

#include "devices/dimmer/pages/unitQueDALIAddressPage.h"
#include "devices/dimmer/pages/unitQueDALIStatusPage.h"
#include "devices/dimmer/pages/unitQueFirePage.h"
#include "devices/dimmer/pages/unitQueGroupPage.h"
#include "devices/dimmer/pages/unitQuePageKit.h"
#include "ui/controls/zanGauge.h"
#include "ui/controls/zanOwnerDrawPanel.h"
#include "ui/grids/zanStringGrid.h"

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

// Builds the window's pages and status bar, and gives the data pages their read-only table views.
// NewDataGrid pairs a QTableView with a QSqlQueryModel that the view owns, and records the pair in
// dbGrids_, where a database read later finds the model by its view. A new data grid therefore has
// to be made through it. The view starts hidden, declared as overlapping the string grid it shares
// a place with.
QTableView* TfrmQueControl::NewDataGrid(const char* name, QGroupBox* box, TZanStringGrid* overlaps)
{
    auto* view = NewControl<QTableView>(name, box);
    auto* model = new QSqlQueryModel(view);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->setVisible(false);
    view->hide();
    DeclareOverlap(view, overlaps);
    dbGrids_.push_back({view, model});
    return view;
}

// The tab control has to exist first because each page takes it as a parent. The window passes
// itself as host while the pointers of later pages are still unassigned, so a page's constructor
// must not make a host call that reaches a page created further down.
void TfrmQueControl::CreatePages()
{
    pageQueControl = NewControl<QTabWidget>("pageQueControl", this);
    tabsheetDevice = new TQueDevicePage(*this, pageQueControl);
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
    stabar->addWidget(stabarPanel0, 1);
    stabarPanel1 = new TOwnerDrawPanel(stabar, [this](const QRect& rect) { stabarDrawPanel(1, rect); });
    stabarPanel1->setMinimumWidth(320);
    // A permanent widget sits at the right and is not covered by temporary status messages, so the
    // gauge and the cancel button inside it stay visible.
    stabar->addPermanentWidget(stabarPanel1);
    gauge = NewControl<TGauge>("gauge", stabarPanel1);
    bitbtnCancel = NewControl<QPushButton>("bitbtnCancel", stabarPanel1);
    bitbtnCancel->setAutoDefault(false);
}


