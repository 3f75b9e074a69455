// The channel page (see unitQueChnsPage.h).

#include "devices/dimmer/pages/unitQueChnsPage.h"

#include "devices/dimmer/dialogs/unitQueDialogEntries.h"
#include "devices/dimmer/pages/unitQueGridMenu.h"
#include "devices/dimmer/pages/unitQuePageKit.h"
#include "devices/dimmer/pages/unitQueWorkingRows.h"
#include "devices/dimmer/protocol/unitRecQueChnsInfo.h"
#include "devices/dimmer/protocol/unitRecQueChnsRemark.h"
#include "devices/dimmer/protocol/unitRecQueFrame.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "devices/dimmer/protocol/unitRecQueZone.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueCurtain.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "comm/requests/zanDeviceRequests.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanChoiceKind.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Where a request is followed by a display call that takes a context code, both get the same
// constant: ReadDeviceConfig and ShowQueCtrlConfig share 12, the turn-on delay pair shares 59.
// Changing one side alone would break the pair.
constexpr quint16 ChnsPageConfigContext = 12;
constexpr quint16 ChnsPageContext = 50;
constexpr quint16 TurnOnDelayContext = 59;
constexpr quint16 PowerOnDelayContext = 62;
constexpr quint16 ChangeContext = 66;
// A zone of more channels than this reads with the gauge; the gauge counts the channels and the settings.
constexpr int ChannelsWithoutProgress = 10;
// Added to the channel count for the gauge's total: 20 channels give 31. Fewer steps may be taken,
// since a setting the module lacks takes none; StrgrdOnSelectCellInChns therefore fills the gauge
// once the load has returned.
constexpr int SettingSteps = 11;
// The titles of InitStrgrdChnsInChns start at column 1, so 16 is the last of its sixteen titles.
// The start and close delays stand just before it.
constexpr int CurtainColumn = 16;
constexpr int CurtainStartDelayColumn = 14;
constexpr int CurtainCloseDelayColumn = 15;
constexpr int ZoneRemarkColumn = 2;
constexpr int ChannelRemarkColumn = 3;
constexpr double Hidden = QueHiddenColumn;
constexpr quint8 HotelRelayType = 2;
constexpr quint8 HotelCurtainType = 4;
constexpr quint16 DimmerWithRawMaxLevel = 16;

// The channel grid's column of each attribute.
struct TAttributeColumn {
    TChnsInfoKind Kind;
    int Column;
};
// The same column numbers stand in ShowChnsFrmTmp, in the widths of InitStrgrdChnsInChns and in
// the column arguments of the edit handlers, so moving a column means changing them all together.
// ShowResult ignores a kind that has no entry here.
constexpr TAttributeColumn AttributeColumns[] = {
    {TChnsInfoKind::LoadType, 4},         {TChnsInfoKind::LowLimit, 5},         {TChnsInfoKind::HighLimit, 6},
    {TChnsInfoKind::MaxLevel, 7},         {TChnsInfoKind::TurnOnDelayTime, 8}, {TChnsInfoKind::PowerOnDelayTime, 9},
    {TChnsInfoKind::ChangeAttribute, 10}, {TChnsInfoKind::FadeRate, 11},        {TChnsInfoKind::SysFail, 12},
    {TChnsInfoKind::PowerOn, 13},
};

} // namespace

// Builds, names and connects the controls; no grid titles, column widths or device data are set
// here. Init lays out the zone grid, and InitStrgrdChnsInChns the channel grid once a device is
// chosen, since its columns depend on the module's area and type.
TQueChnsPage::TQueChnsPage(IQueDataPageHost& host, QTabWidget* pages) : host_(host)
{
    AddQuePage(pages, this, "tabsheetChns");
    grpSelWayGetDataInChns = NewControl<QGroupBox>("grpSelWayGetDataInChns", this);
    MarkChoosesNoSetting(grpSelWayGetDataInChns);
    rdobtnReadFrmDeviceInChns = NewControl<QRadioButton>("rdobtnReadFrmDeviceInChns", grpSelWayGetDataInChns);
    rdobtnReadFrmDBInChns = NewControl<QRadioButton>("rdobtnReadFrmDBInChns", grpSelWayGetDataInChns);
    // ClearGrid and SetGridsVisible decide by these radio buttons, so one has to be checked from
    // the start.
    rdobtnReadFrmDeviceInChns->setChecked(true);
    grpSelDeviceInChns = NewControl<QGroupBox>("grpSelDeviceInChns", this);
    cboDeviceInChns = NewControl<QComboBox>("cboDeviceInChns", grpSelDeviceInChns);
    lblShowStyleInChns = NewControl<QLabel>("lblShowStyleInChns", grpSelDeviceInChns);
    cboShowStyleInChns = NewControl<QComboBox>("cboShowStyleInChns", grpSelDeviceInChns);
    MarkChoosesNoSetting(cboShowStyleInChns);
    grpCurtainStatus = NewControl<QGroupBox>("grpCurtainStatus", this);
    lblCurStatus = NewControl<QLabel>("lblCurStatus", grpCurtainStatus);
    lblCurStatusValue = NewControl<QLabel>("lblCurStatusValue", grpCurtainStatus);
    gbModfily = NewControl<QGroupBox>("gbModfily", this);
    btnModfilyHui = NewControl<QPushButton>("btnModfilyHui", gbModfily);

    grpZoneInChns = NewControl<QGroupBox>("grpZoneInChns", this);
    // Two grids share this box: the string grid shows what comes from the module, the data grid
    // shows database records. Init gives both the same place and SetGridsVisible shows one of
    // them. The channel grids below are paired in the same way.
    strgrdZoneInChns = NewQueStringGrid("strgrdZoneInChns", grpZoneInChns);
    grdZoneInChns = host_.NewDataGrid("grdZoneInChns", grpZoneInChns, strgrdZoneInChns);
    grpChnsInfo = NewControl<QGroupBox>("grpChnsInfo", this);
    lblCountZoneInChns = NewControl<QLabel>("lblCountZoneInChns", grpChnsInfo);
    lblCountZoneValueInChns = NewControl<QLabel>("lblCountZoneValueInChns", grpChnsInfo);
    lblZoneInChns = NewControl<QLabel>("lblZoneInChns", grpChnsInfo);
    lblZoneValueInChns = NewControl<QLabel>("lblZoneValueInChns", grpChnsInfo);
    lblChnsInChns = NewControl<QLabel>("lblChnsInChns", grpChnsInfo);
    lblChnsValueInChns = NewControl<QLabel>("lblChnsValueInChns", grpChnsInfo);
    grpChnsInChns = NewControl<QGroupBox>("grpChnsInChns", this);
    strgrdChnsInChns = NewQueStringGrid("strgrdChnsInChns", grpChnsInChns);
    grdChnsInChns = host_.NewDataGrid("grdChnsInChns", grpChnsInChns, strgrdChnsInChns);

    grpEditInChns = NewControl<QGroupBox>("grpEditInChns", this);
    btnEditChnsRemark = NewControl<QPushButton>("btnEditChnsRemark", grpEditInChns);
    btnEditChnsLoadType = NewControl<QPushButton>("btnEditChnsLoadType", grpEditInChns);
    btnEditChnsLowLimit = NewControl<QPushButton>("btnEditChnsLowLimit", grpEditInChns);
    btnEditChnsHighLimit = NewControl<QPushButton>("btnEditChnsHighLimit", grpEditInChns);
    btnEditChnsMaxLevel = NewControl<QPushButton>("btnEditChnsMaxLevel", grpEditInChns);
    btnEditChnsTurnOnDelayTime = NewControl<QPushButton>("btnEditChnsTurnOnDelayTime", grpEditInChns);
    btnEditChnsPowerOnDelayTime = NewControl<QPushButton>("btnEditChnsPowerOnDelayTime", grpEditInChns);
    btnEditChnsChange = NewControl<QPushButton>("btnEditChnsChange", grpEditInChns);
    btnEditChnsFateRate = NewControl<QPushButton>("btnEditChnsFateRate", grpEditInChns);
    btnEditChnsSysFail = NewControl<QPushButton>("btnEditChnsSysFail", grpEditInChns);
    btnEditChnsDLPowerOn = NewControl<QPushButton>("btnEditChnsDLPowerOn", grpEditInChns);
    btnCurtainDelay = NewControl<QPushButton>("btnCurtainDelay", grpEditInChns);
    btnCurtainStatus = NewControl<QPushButton>("btnCurtainStatus", grpEditInChns);
    btnLoadTest = NewControl<QPushButton>("btnLoadTest", grpEditInChns);
    grpEditWiring = NewControl<QGroupBox>("grpEditWiring", this);
    btnEditWiring = NewControl<QPushButton>("btnEditWiring", grpEditWiring);
    bitbtnCloseInChns = NewControl<QPushButton>("bitbtnCloseInChns", this);

    pomnuChns = new QMenu(this);
    pomnuChns->setObjectName(QStringLiteral("pomnuChns"));
    pomnuitemRefleshChns = NewMenuItem(pomnuChns, "pomnuitemRefleshChns");
    pomnuEditChnsInChns = new QMenu(this);
    pomnuEditChnsInChns->setObjectName(QStringLiteral("pomnuEditChnsInChns"));
    pomnuitemModifyChnsRemark = NewMenuItem(pomnuEditChnsInChns, "pomnuitemModifyChnsRemark");
    pomnuitemModifyChnsLoad = NewMenuItem(pomnuEditChnsInChns, "pomnuitemModifyChnsLoad");
    pomnuitemModifyLowerLimit = NewMenuItem(pomnuEditChnsInChns, "pomnuitemModifyLowerLimit");
    pomnuitemModifyHighLimit = NewMenuItem(pomnuEditChnsInChns, "pomnuitemModifyHighLimit");
    pomnuitemModifyChnsMaxLevel = NewMenuItem(pomnuEditChnsInChns, "pomnuitemModifyChnsMaxLevel");
    pomnuitemModifyChnsTurnOnDelay = NewMenuItem(pomnuEditChnsInChns, "pomnuitemModifyChnsTurnOnDelay");
    pomnuitemModifyChnsPoweronDelay = NewMenuItem(pomnuEditChnsInChns, "pomnuitemModifyChnsPoweronDelay");
    pomnuitemModifyChnsChangeProperty = NewMenuItem(pomnuEditChnsInChns, "pomnuitemModifyChnsChangeProperty");
    pomnuitemModifyChnsFateRate = NewMenuItem(pomnuEditChnsInChns, "pomnuitemModifyChnsFateRate");
    pomnuitemModifytChnsSysFail = NewMenuItem(pomnuEditChnsInChns, "pomnuitemModifytChnsSysFail");
    pomnuitemModifyChnsPoweronForDL = NewMenuItem(pomnuEditChnsInChns, "pomnuitemModifyChnsPoweronForDL");
    pomnuitemRefreshInChnsOfChns = NewMenuItem(pomnuEditChnsInChns, "pomnuitemRefreshInChnsOfChns");

    // QComboBox::activated comes from a choice by the user and not from a change made in code, so
    // filling the list starts no reading; choosing the same device again does start one.
    connect(cboDeviceInChns, &QComboBox::activated, this, [this] { cboDeviceInChnsClick(); });
    ConnectQueRowChoice(this, host_, strgrdZoneInChns, [this](int row) { strgrdZoneInChnsSelectCell(row); });
    ConnectQueRowChoice(this, host_, strgrdChnsInChns, [this](int row) { strgrdChnsInChnsSelectCell(row); });
    connect(grdZoneInChns, &QAbstractItemView::clicked, this, [this] { grdZoneInChnsCellClick(); });
    connect(grdChnsInChns, &QAbstractItemView::clicked, this, [this] { grdChnsInChnsCellClick(); });
    const std::pair<QPushButton*, void (TQueChnsPage::*)()> buttons[] = {
        {btnEditChnsRemark, &TQueChnsPage::btnEditChnsRemarkClick},
        {btnEditChnsLoadType, &TQueChnsPage::btnEditChnsLoadTypeClick},
        {btnEditChnsLowLimit, &TQueChnsPage::btnEditChnsLowLimitClick},
        {btnEditChnsHighLimit, &TQueChnsPage::btnEditChnsHighLimitClick},
        {btnEditChnsMaxLevel, &TQueChnsPage::btnEditChnsMaxLevelClick},
        {btnEditChnsTurnOnDelayTime, &TQueChnsPage::btnEditChnsTurnOnDelayTimeClick},
        {btnEditChnsPowerOnDelayTime, &TQueChnsPage::btnEditChnsPowerOnDelayTimeClick},
        {btnEditChnsChange, &TQueChnsPage::btnEditChnsChangeClick},
    };
    // The lambda keeps a copy of the member pointer. The loop's handler refers into the local
    // array, which is gone when a button is pressed.
    for (const auto& [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, [this, handler = handler] { (this->*handler)(); });
    connect(pomnuitemRefleshChns, &QAction::triggered, this, [this] { pomnuitemRefleshChnsClick(); });
    PopUpOnRightClick(this, pomnuChns);

    // The popup items and the grid's double click press the page's buttons (a disabled button ignores them).
    const std::pair<QAction*, QPushButton*> items[] = {
        {pomnuitemModifyChnsRemark, btnEditChnsRemark},
        {pomnuitemModifyChnsLoad, btnEditChnsLoadType},
        {pomnuitemModifyLowerLimit, btnEditChnsLowLimit},
        {pomnuitemModifyHighLimit, btnEditChnsHighLimit},
        {pomnuitemModifyChnsMaxLevel, btnEditChnsMaxLevel},
        {pomnuitemModifyChnsTurnOnDelay, btnEditChnsTurnOnDelayTime},
        {pomnuitemModifyChnsPoweronDelay, btnEditChnsPowerOnDelayTime},
        {pomnuitemModifyChnsChangeProperty, btnEditChnsChange},
        {pomnuitemModifyChnsFateRate, btnEditChnsFateRate},
        {pomnuitemModifytChnsSysFail, btnEditChnsSysFail},
        {pomnuitemModifyChnsPoweronForDL, btnEditChnsDLPowerOn},
    };
    for (const auto& [item, button] : items)
        connect(item, &QAction::triggered, button, &QPushButton::click);
    connect(strgrdChnsInChns, &QAbstractItemView::doubleClicked, btnEditChnsRemark, &QPushButton::click);
    connect(pomnuitemRefreshInChnsOfChns, &QAction::triggered, pomnuitemRefleshChns, &QAction::trigger);
    // The channel grids' popup: its items show as their buttons do (SetControlsEnabled) and do what those may.
    for (QAbstractItemView* grid : std::initializer_list<QAbstractItemView*>{strgrdChnsInChns, grdChnsInChns})
        PopUpOnRightClick(grid, pomnuEditChnsInChns);
}

IQueDataPageHost::TPageDevice TQueChnsPage::ChosenDevice() const
{
    return ParsePageDevice(cboDeviceInChns->currentText());
}

// ---- Layout and the window's rules of the page ------------------------------------------------------------------

void TQueChnsPage::Init(quint8 deviceArea)
{
    // Area 7 hides the third column and its room goes to the other two: 0.32 + 0.68 makes 1, as
    // 0.22 + 0.48 + 0.3 does.
    LayOutQueStringGrid(strgrdZoneInChns, grpZoneInChns,
                        {GetLanguageText("frmQueControl", "00634"), GetLanguageText("frmQueControl", "00635"),
                         GetLanguageText("frmQueControl", "00636")},
                        deviceArea == 7 ? std::vector<double>{0.32, 0.68, Hidden} : std::vector<double>{0.22, 0.48, 0.3});
    grdZoneInChns->setGeometry(strgrdZoneInChns->geometry());
}

// Needs the device already chosen in the host, because the widths go by its area and type;
// cboDeviceInChnsClick calls it after ChoosePageDevice. The titles go into columns 1 to 16 in the
// order given, so a title inserted in the middle shifts the columns that the rest of the page
// addresses by number.
void TQueChnsPage::InitStrgrdChnsInChns()
{
    LayOutQueStringGrid(strgrdChnsInChns, grpChnsInChns,
                        {GetLanguageText("frmQueControl", "00638"), GetLanguageText("frmQueControl", "00637"),
                         GetLanguageText("frmQueControl", "00635"), GetLanguageText("frmQueControl", "00639"),
                         GetLanguageText("frmQueControl", "00640"), GetLanguageText("frmQueControl", "00641"),
                         GetLanguageText("frmQueControl", "00642"), GetLanguageText("frmQueControl", "00643"),
                         GetLanguageText("frmQueControl", "00644"), GetLanguageText("frmQueControl", "00660"),
                         GetLanguageText("DALI", "00000"), GetLanguageText("DALI", "00001"),
                         GetLanguageText("DALI", "00002"), GetLanguageText("Hotel", "00000"),
                         GetLanguageText("Hotel", "00001"), GetLanguageText("Hotel", "00017")},
                        {});
    grdChnsInChns->setGeometry(strgrdChnsInChns->geometry());
    std::vector<std::pair<int, double>> widths;
    // Columns 11 to 16 start hidden, and the branches below name again those a module has. A
    // column can therefore stand twice in the list, as 14 does for hotel modules, first hidden and
    // then 0.2. The later entry has to win, so the order of the entries matters.
    for (int col = 11; col <= 16; ++col)
        widths.emplace_back(col, Hidden);
    const auto set = [&widths](std::initializer_list<int> cols, double fraction) {
        for (int col : cols)
            widths.emplace_back(col, fraction);
    };
    const quint8 area = host_.DeviceArea();
    const quint16 type = host_.CurrentDeviceType();
    // Tested before the delay branch, so a type that passes both tests gets the hotel layout. An
    // area that no branch names gets no widths here beyond the hidden columns 11 to 16.
    if (area == 1 && DeviceTypeIsHotel(type)) {
        set({1}, 0.08); set({2}, 0.12); set({3, 4}, 0.1); set({5, 6}, 0.08); set({7, 8, 9}, 0.13);
        set({10, 11, 12, 13}, Hidden); set({14, 15, 16}, 0.2);
        if (LanguageType == 1) {   // the English titles are longer
            set({5, 6}, 0.13); set({8}, 0.17); set({9}, 0.19); set({14, 15}, 0.23);
        }
    } else if (area == 1 && DeviceTypeIsHasTurnonDelayPoweronDelay(type)) {
        set({1, 2}, 0.08); set({3}, 0.12); set({4}, 0.1); set({5, 6}, 0.09); set({7, 8, 9}, 0.15); set({10}, Hidden);
    } else if (area == 1) {
        set({1, 2}, 0.08); set({3}, 0.28); set({4}, 0.2); set({5, 6}, 0.09); set({7}, 0.15); set({8, 9, 10}, Hidden);
    } else if (area == 6) {
        set({1, 2}, 0.1); set({3}, 0.38); set({4}, 0.1); set({5, 6, 7}, Hidden); set({8, 9}, 0.15); set({10}, Hidden);
    } else if (area == 7) {
        set({1}, Hidden); set({2}, 0.1); set({3}, 0.2); set({4, 5, 6, 7}, 0.12); set({8, 9}, Hidden); set({10}, 0.2);
    } else if (area == 23) {
        set({1, 2}, 0.08); set({3, 4}, 0.1); set({5, 6}, 0.09); set({7, 8, 9, 10}, Hidden); set({11, 12}, 0.2);
        set({13}, 0.4);
    }
    SetGridColumnWidths(strgrdChnsInChns, widths);
}

void TQueChnsPage::SetChnsLevelTitle(int style)
{
    const QString titles[] = {GetLanguageText("frmQueControl", "00640"), GetLanguageText("frmQueControl", "00641"),
                              GetLanguageText("frmQueControl", "00642")};
    // Style 0 shows the full titles of the low limit, high limit and maximum level, and style 1
    // the part before the bracket. Another style leaves the titles as they are.
    if (style != 0 && style != 1)
        return;
    for (int i = 0; i < 3; ++i)
        strgrdChnsInChns->SetCells(5 + i, 0, style == 0 ? titles[i] : BeforeBracket(titles[i]));
}

void TQueChnsPage::SetGridsVisible(bool showStringGrids)
{
    for (TZanStringGrid* grid : {strgrdZoneInChns, strgrdChnsInChns})
        grid->setVisible(showStringGrids);
    for (QTableView* grid : {grdZoneInChns, grdChnsInChns})
        grid->setVisible(!showStringGrids);
    // Needs both a type with wiring and the module as the source, because the wiring is not taken
    // from the working tables: ShowChnsFrmTmp returns false for code 40.
    grpEditWiring->setVisible(DeviceTypeIsHasWiring(host_.CurrentDeviceType()) && rdobtnReadFrmDeviceInChns->isChecked());
    grpCurtainStatus->hide();
}

void TQueChnsPage::SetControlsEnabled(bool enabled, bool modify)
{
    // The first flag covers choosing and browsing plus the wiring and DALI buttons, the second the
    // buttons that open the other channel settings. Visibility is set apart from both: it follows
    // the module, so a button can be shown and still be disabled.
    SetEnabled({grpSelDeviceInChns, grpSelWayGetDataInChns, grpZoneInChns, grpChnsInChns, strgrdZoneInChns,
                strgrdChnsInChns, bitbtnCloseInChns, btnEditWiring, btnEditChnsFateRate, btnEditChnsSysFail,
                btnEditChnsDLPowerOn},
               enabled);
    SetEnabled({btnEditChnsRemark, btnEditChnsLoadType, btnLoadTest, btnCurtainDelay}, modify);
    const quint8 area = host_.DeviceArea();
    const quint16 type = host_.CurrentDeviceType();
    // Which buttons a module's channels have; a reused window shows again what the previous module hid.
    btnEditChnsLoadType->setVisible(area != 6 && area != 23);
    for (QPushButton* limit : {btnEditChnsLowLimit, btnEditChnsHighLimit})
        limit->setVisible(area != 6);
    btnEditChnsMaxLevel->setVisible(area != 6 && area != 23);
    for (QPushButton* dali : {btnEditChnsFateRate, btnEditChnsSysFail, btnEditChnsDLPowerOn})
        dali->setVisible(area == 23);
    SetEnabled({btnEditChnsLowLimit, btnEditChnsHighLimit, btnEditChnsMaxLevel}, modify);
    const bool delays = DeviceTypeIsHasTurnonDelayPoweronDelay(type);
    btnEditChnsTurnOnDelayTime->setVisible(delays);
    btnEditChnsPowerOnDelayTime->setVisible(delays);
    btnEditChnsTurnOnDelayTime->setEnabled(modify);
    btnEditChnsPowerOnDelayTime->setEnabled(btnEditChnsTurnOnDelayTime->isEnabled());
    btnEditChnsChange->setVisible(area == 7);
    btnEditChnsChange->setEnabled(modify);
    btnCurtainDelay->setVisible(DeviceTypeIsHotel(type));
    const std::pair<QAction*, QPushButton*> items[] = {
        {pomnuitemModifyLowerLimit, btnEditChnsLowLimit},
        {pomnuitemModifyHighLimit, btnEditChnsHighLimit},
        {pomnuitemModifyChnsMaxLevel, btnEditChnsMaxLevel},
        {pomnuitemModifyChnsTurnOnDelay, btnEditChnsTurnOnDelayTime},
        {pomnuitemModifyChnsPoweronDelay, btnEditChnsPowerOnDelayTime},
        {pomnuitemModifyChnsChangeProperty, btnEditChnsChange},
        {pomnuitemModifyChnsFateRate, btnEditChnsFateRate},
        {pomnuitemModifytChnsSysFail, btnEditChnsSysFail},
        {pomnuitemModifyChnsPoweronForDL, btnEditChnsDLPowerOn}};
    // isVisibleTo asks whether the button would show if its group did. isVisible is false while
    // another tab is in front, and would then hide menu items that belong to the module.
    for (const auto& [item, button] : items)
        item->setVisible(button->isVisibleTo(grpEditInChns));
}

// Shows the three DALI buttons for area 23 and hides the maximum level and the two delays there.
// For other areas those last three are left as SetControlsEnabled set them, since it also goes by
// the module type.
void TQueChnsPage::SetDALIControlsVisible(quint8 deviceArea)
{
    const bool dali = deviceArea == 23;
    for (QPushButton* button : {btnEditChnsFateRate, btnEditChnsSysFail, btnEditChnsDLPowerOn})
        button->setVisible(dali);
    if (dali)
        for (QPushButton* button : {btnEditChnsMaxLevel, btnEditChnsTurnOnDelayTime, btnEditChnsPowerOnDelayTime})
            button->hide();
}

void TQueChnsPage::ClearZones()
{
    lblZoneValueInChns->clear();
    // The count has to be a number: ReadZonesOfChnsPage reads this label back as the upper end of
    // its zone loop, and 0 makes it read none.
    lblCountZoneValueInChns->setText(QStringLiteral("0"));
    ClearGrid(DBZonesOfChannelPage, strgrdZoneInChns);
}

void TQueChnsPage::ClearChannels()
{
    lblChnsValueInChns->clear();
    lblZoneValueInChns->clear();
    ClearGrid(DBChannels, strgrdChnsInChns);
}

void TQueChnsPage::ClearGrid(int dbKind, TZanStringGrid* grid)
{
    // A data grid has no cells to wipe, as it shows a query's result. The query is run again with
    // index 0 and zone 0, which stand for nothing chosen, as in grdZoneInChnsCellClick.
    if (rdobtnReadFrmDBInChns->isChecked())
        host_.ReadPageFrmDB(dbKind, QStringLiteral("0"), QStringLiteral("0"));
    else
        ClearGridCells(grid);
}

// Asks for the device first and the zone second, and shows one message at most. The zone test goes
// by the label, so it serves both ways of reading: the handlers of both zone grids write that
// label.
bool TQueChnsPage::IsChnsReady()
{
    if (cboDeviceInChns->currentText().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00612"), host_.Caption());
        return false;
    }
    if (lblZoneValueInChns->text().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00613"), host_.Caption());
        return false;
    }
    return true;
}

QString TQueChnsPage::ShownZoneText() const
{
    return lblZoneValueInChns->text();
}

QString TQueChnsPage::ShownDeviceText() const
{
    return cboDeviceInChns->currentText();
}

// Loads the channels of the current zone again by repeating a click on it. Setting the current
// index does not emit clicked, so the signal is sent by hand and grdZoneInChnsCellClick does the
// rest. Without a query model or without rows nothing happens; without a current row the first one
// is taken.
void TQueChnsPage::RefreshZoneChnsGrid()
{
    auto* model = qobject_cast<QSqlQueryModel*>(grdZoneInChns->model());
    if (!model || model->rowCount() == 0)
        return;
    const int row = std::max(grdZoneInChns->currentIndex().row(), 0);
    const QModelIndex first = model->index(row, 0);
    grdZoneInChns->setCurrentIndex(first);
    emit grdZoneInChns->clicked(first);
}

// ---- What the working tables hold ---------------------------------------------------------------------------------

bool TQueChnsPage::ShowChnsFrmTmp(int code, const QString& dIndex, const QString& zone)
{
    // Tries to answer from the working tables. True means that no request is needed; false sends
    // the callers to the module. Code 3 is the zone list, 35 one zone's remark, and the other
    // listed codes, apart from 40, fill one column of the channel grid. The result turns true
    // after the last row is written, and an exception is swallowed, so an error counts as not
    // stored and costs just a request.
    bool found = false;
    try {
        const QVariant device = DIndexParam(dIndex);
        const QVariant zoneNo = DIndexParam(zone);
        if (code == 3) {
            const auto zones = ModuleZones(dIndex);
            if (!zones.empty())
                ListZones(strgrdZoneInChns, lblCountZoneValueInChns, zones);
            return !zones.empty();
        }
        if (code == 35) {
            const auto remark = StoredZoneRemark(dIndex, zone);
            // The zone number serves as the grid row: the remark of zone 3 goes to row 3. Zones
            // are taken to be numbered from 1 without gaps, as the loop in ReadZonesOfChnsPage
            // also takes them.
            if (remark)
                strgrdZoneInChns->SetCells(ZoneRemarkColumn, zone.toInt(), QueFieldText(*remark, "Remark"));
            return remark.has_value();
        }
        QString sql;
        // Each query asks just for rows whose IsHadUpdated flag is 1. pomnuitemRefleshChnsClick
        // clears these flags, which is how a refresh makes stored values count as missing.
        switch (code) {
        case 10:
            // A load type without a definition row still has its channel shown (with the text of load type 0).
            sql = QStringLiteral("select tmpChns.*, defChnsLoadType.%1 as LoadTypeNote from tmpChns left join"
                                 " defChnsLoadType on tmpChns.QtyLoadType=defChnsLoadType.LoadType"
                                 " where tmpChns.DIndex=? and tmpChns.ZoneIndex=? and tmpChns.IsHadUpdatedLoadType=1"
                                 " order by ChnsNO")
                      .arg(LanguageNoteColumn());
            break;
        case 39:
            sql = QStringLiteral("select tmpChns.*, defChnsChange.%1 as ChangeNote from tmpChns left join defChnsChange"
                                 " on tmpChns.QtyChnsChangeAttribute=defChnsChange.ID where tmpChns.DIndex=?"
                                 " and tmpChns.ZoneIndex=? and IsHadUpdatedChangeAttribute=1 order by ChnsNO")
                      .arg(LanguageNoteColumn());
            break;
        // The remaining columns need no text from a definition table, so one query serves them and
        // the code picks the flag. An unknown code returns true, which callers take as already
        // shown and therefore ask nothing.
        default: {
            const char* flag = nullptr;
            switch (code) {
            case 9: flag = "IsHadUpdatedChnsName"; break;
            case 11: flag = "IsHadUpdatedLowLimit"; break;
            case 12: flag = "IsHadUpdatedHighLimit"; break;
            case 13: flag = "IsHadUpdatedMaxLevel"; break;
            case 32: flag = "IsHadUpdatedTurnOnDelayTime"; break;
            case 36: flag = "IsHadUpdatedPowerOnDelayTime"; break;
            case 40: flag = "IsHadUpdatedChnsDistribute"; break;
            case 41: flag = "IsHadUpdatedFadeRate"; break;
            case 42: flag = "IsHadUpdatedSysFail"; break;
            case 43: flag = "IsHadUpdatedPowerOn"; break;
            default: return true;
            }
            // A column name cannot be a bound parameter, so the flag goes in as text; it comes
            // from the fixed list above. The index and the zone are bound, in that order, as in
            // the two queries before.
            sql = QStringLiteral("select * from tmpChns where DIndex=? and ZoneIndex=? and %1=1 order by ChnsNO")
                      .arg(QLatin1String(flag));
            break;
        }
        }
        const auto rows = ReadQueRecords(sql, {device, zoneNo});
        if (rows.empty())
            return false;
        // Remarks count only when every channel of the grid has one.
        if (code == 9 && int(rows.size()) != strgrdChnsInChns->RowCount() - 1)
            return false;
        const bool hotel = DeviceTypeIsHotel(host_.CurrentDeviceType());
        // How a level is written, in this order: a 512 module, or the maximum level of type 16,
        // gets QueLevel512Text in the chosen style; a hotel relay or curtain channel gets the not
        // applicable text; any other channel gets its number, so 80 shows as 80.
        const auto level = [&](int value, int channel, bool rawFor16) -> QString {
            if (host_.IsCurrent512() || (rawFor16 && host_.CurrentDeviceType() == DimmerWithRawMaxLevel))
                return QueLevel512Text(value, ChnsShowStyle);
            if (hotel && (QueHotelChannelType(channel) == HotelRelayType || QueHotelChannelType(channel) == HotelCurtainType))
                return NotApplicableText();
            return QString::number(value);
        };
        // On a hotel module the relays are the channels that show a delay, although they show no
        // level, and the others get the not applicable text. On other modules the value goes
        // through unchanged.
        const auto delay = [&](const QString& value, int channel) {
            return hotel && QueHotelChannelType(channel) != HotelRelayType ? NotApplicableText() : value;
        };
        // Row r is the channel's place in the zone, not its number: a zone with channels 5 and 7
        // fills rows 1 and 2. Row 0 keeps the titles.
        for (int r = 1; r <= int(rows.size()); ++r) {
            const QSqlRecord& row = rows[std::size_t(r - 1)];
            const int channel = QueFieldNumber(row, "ChnsIndex");
            strgrdChnsInChns->SetCells(1, r, QString::number(r));
            strgrdChnsInChns->SetCells(2, r, QueChannelLabel(host_.CurrentDeviceType(), channel));
            switch (code) {
            case 9: strgrdChnsInChns->SetCells(3, r, QueFieldText(row, "Remark")); break;
            case 10: {
                const QString note = QueFieldText(row, "LoadTypeNote").trimmed();
                strgrdChnsInChns->SetCells(4, r, note.isEmpty() ? GetLoadTypeNoteFrmLoadType(0) : note);
                break;
            }
            case 11: strgrdChnsInChns->SetCells(5, r, level(QueFieldNumber(row, "QtyLowLimit"), channel, false)); break;
            case 12: strgrdChnsInChns->SetCells(6, r, level(QueFieldNumber(row, "QtyHighLimit"), channel, false)); break;
            case 13: strgrdChnsInChns->SetCells(7, r, level(QueFieldNumber(row, "QtyMaxLevel"), channel, true)); break;
            case 32:
                strgrdChnsInChns->SetCells(
                    8, r, delay(OneDecimalText(row.value(QStringLiteral("QtyTurnOnDelayTime")).toDouble()), channel));
                break;
            case 36: strgrdChnsInChns->SetCells(9, r, delay(QueFieldText(row, "QtyPowerOnDelayTime"), channel)); break;
            case 39: strgrdChnsInChns->SetCells(10, r, QueFieldText(row, "ChangeNote")); break;
            case 40: return false;   // the wiring is always read from the module
            case 41: strgrdChnsInChns->SetCells(11, r, GetFadeRateFrmX(QueFieldNumber(row, "QtyFadeRate"))); break;
            case 42: strgrdChnsInChns->SetCells(12, r, QueFieldText(row, "QtySysFail")); break;
            case 43: strgrdChnsInChns->SetCells(13, r, QueFieldText(row, "QtyPowerOn")); break;
            default: break;
            }
        }
        found = true;
    } catch (...) {
    }
    return found;
}

// ---- Replies ------------------------------------------------------------------------------------------------

void TQueChnsPage::ShowResult(const TZoneConfigResult& zones)
{
    ShowZoneConfigInGrid(zones, strgrdZoneInChns, lblCountZoneValueInChns);
}

void TQueChnsPage::ShowResult(const TZoneRemarkResult& remark)
{
    strgrdZoneInChns->SetCells(ZoneRemarkColumn, remark.Zone, remark.Remark);
}

void TQueChnsPage::ShowResult(const TChannelRemarkResult& remark)
{
    strgrdChnsInChns->SetCells(ChannelRemarkColumn, remark.Row, remark.Remark);
}

void TQueChnsPage::ShowResult(const TChannelAttributeResult& attribute)
{
    const auto column = std::find_if(std::begin(AttributeColumns), std::end(AttributeColumns),
                                     [&](const TAttributeColumn& c) { return c.Kind == attribute.Kind; });
    if (column == std::end(AttributeColumns))
        return;
    // The page shows a zone of one module: the attribute of another module is not its.
    const QString device = cboDeviceInChns->currentText();
    const QString subNetID = GetSubString(device, 1, QStringLiteral("-"));
    const QString deviceID = GetSubString(device, 2, QStringLiteral("-"));
    const std::optional<int> zone = TextToInt(GetSubString(lblZoneValueInChns->text(), 1, QStringLiteral("-")));
    // TextToInt gives an empty optional for text that is no number, and that equals no ID, so a
    // half-filled device text also ends here.
    if (!zone || TextToInt(subNetID) != attribute.SubNetID || TextToInt(deviceID) != attribute.DeviceID)
        return;
    const QVariant dIndex = TmpDeviceIndex(subNetID, deviceID, GetSubString(device, 3, QStringLiteral("-")));
    int row = 0;
    // The texts are listed by channel number and the rows by place in the zone. For a zone with
    // channels 3 and 5, Texts[2] goes to row 1 and Texts[4] to row 2. The row is counted before
    // the range test, so a channel without a text leaves its cell as it is and the rows after it
    // still match.
    for (int channel : ZoneChannels(dIndex, *zone)) {
        ++row;
        if (channel >= 1 && channel <= int(attribute.Texts.size()))
            strgrdChnsInChns->SetCells(column->Column, row, attribute.Texts[std::size_t(channel - 1)]);
    }
}

// ---- Choosing the device ------------------------------------------------------------------------------------

void TQueChnsPage::cboDeviceInChnsClick()
{
    const TWaitCursor hourglass;
    // Cleared first, since a stop left over from an earlier reading would end this one before its
    // first channel.
    IsStopChnsRead = false;
    const TQueHostBusy busy(host_, this);
    // Emptied before anything can fail, so a request without an answer leaves a blank page and not
    // the previous device's zones.
    ClearZones();
    ClearChannels();
    try {
        const QString text = cboDeviceInChns->currentText().trimmed();
        if (text.isEmpty())
            return;
        // The host takes over the device here. The steps below ask it for the type, the area and
        // whether it is a 512 module, so they must come after this line.
        const IQueDataPageHost::TPageDevice device = host_.ChoosePageDevice(text);
        gbModfily->setVisible(MonitorsCircuits(host_.CurrentDeviceType()));
        btnModfilyHui->setVisible(MonitorsCircuits(host_.CurrentDeviceType()));
        if (host_.IsCurrent512()) {
            lblShowStyleInChns->show();
            cboShowStyleInChns->show();
        }
        InitStrgrdChnsInChns();
        SetGridsVisible(host_.WayOfData() == TWayOfData::Device);

        // From the database a single query fills the zone grid, and the channels follow when a
        // zone is clicked. The code after this branch talks to the module or uses its working
        // tables.
        if (host_.WayOfData() == TWayOfData::Database) {
            host_.ReadPageFrmDB(DBZonesOfChannelPage, host_.StoredDIndex(device), QString());
            return;
        }
        // For hotel modules the curtain status is asked twice, with a last argument of 0 and then
        // of 1. The label shows CurtainStatus as the first request left it, and a failure of
        // either ends the load before a zone is read.
        if (DeviceTypeIsHotel(host_.CurrentDeviceType())) {
            if (!ReadCurtainStatus(device.SubNetID, device.DeviceID, 1, 0))
                return;
            QString note;
            GetNoteFrmIDInTable(QStringLiteral("defCurtainStatus"), CurtainStatus, note);
            lblCurStatusValue->setText(note.trimmed());
            if (!ReadCurtainStatus(device.SubNetID, device.DeviceID, 1, 1))
                return;
        }
        // The index is the key of the module's rows in the working tables. Without one there is
        // nothing to look them up by, so the load ends.
        const QString dIndex = host_.WorkingDIndex(device);
        host_.SetCurrentDIndex(dIndex);
        if (dIndex.isEmpty())
            return;
        // InitStrgrdChnsInChns has written the full level titles again, so the chosen style has to
        // be applied to them once more. isVisibleTo gives the right answer even while the page
        // itself is hidden.
        if (cboShowStyleInChns->isVisibleTo(this)) {
            SelectQueShowStyle(cboShowStyleInChns, ChnsShowStyle);
            SetChnsLevelTitle(ChnsShowStyle);
        }
        if (!ReadZonesOfChnsPage(device, dIndex))
            return;
        // Kind 3 comes first because it loads the zone's channels, from which kind 4 then reads
        // its label. Row 0 holds the titles and a negative row means no choice, so row 1 is the
        // least that is passed.
        StrgrdOnSelectCellInChns(3, std::max(strgrdZoneInChns->Row(), 1));
        StrgrdOnSelectCellInChns(4, std::max(strgrdChnsInChns->Row(), 1));
        SetDALIControlsVisible(host_.DeviceArea());
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.cboDeviceInChnsClick)"));
    }
}

// Fills the zone grid, from the working tables where they have it and otherwise from the module;
// false means that a step with the module failed, and the caller stops. With three zones of which
// two have stored remarks, one remark request goes out.
bool TQueChnsPage::ReadZonesOfChnsPage(const IQueDataPageHost::TPageDevice& device, const QString& dIndex)
{
    if (!ShowChnsFrmTmp(3, dIndex, QString())) {
        if (!ReadDeviceConfig(device.SubNetID, device.DeviceID, ChnsPageConfigContext, host_.IsCurrentShowController(), host_.CurrentMaxValue()))
            return false;
        // The reply lies in the shared RecBuf, so it has to be shown before another request is
        // made.
        if (!ShowQueCtrlConfig(RecBuf, ChnsPageConfigContext))
            return false;
    }
    // The number is read back from the label that the step above has filled. If it is no number
    // the loop is skipped and the method still returns true.
    const std::optional<int> zones = TextToInt(lblCountZoneValueInChns->text());
    for (int zone = 1; zones && zone <= *zones; ++zone) {
        if (ShowChnsFrmTmp(35, dIndex, QString::number(zone)))
            continue;
        if (!ReadZoneRemark(quint8(zone), device.SubNetID, device.DeviceID, ChnsPageContext, true))
            return false;
    }
    return true;
}

// ---- Zones and their channels -----------------------------------------------------------------------------------

void TQueChnsPage::strgrdZoneInChnsSelectCell(int row)
{
    // Kind 4 with row 1 puts the new zone's first channel into the channel label, which would
    // otherwise keep naming a channel of the previous zone.
    const TQueHostBusy busy(host_, this);
    StrgrdOnSelectCellInChns(3, row);
    StrgrdOnSelectCellInChns(4, 1);
}

void TQueChnsPage::strgrdChnsInChnsSelectCell(int row)
{
    StrgrdOnSelectCellInChns(4, row);
}

// One entry for both grids: kind 4 just updates the channel label, and leaves it alone on an empty
// row, while kind 3 chooses a zone and loads its channels. Other kinds do nothing.
void TQueChnsPage::StrgrdOnSelectCellInChns(int kind, int row)
{
    if (kind == 4) {
        if (!strgrdChnsInChns->Cells(1, row).isEmpty())
            lblChnsValueInChns->setText(strgrdChnsInChns->Cells(2, row) + "-" + strgrdChnsInChns->Cells(3, row));
        return;
    }
    if (kind != 3)
        return;
    const TQueHostBusy busy(host_, this);
    try {
        // Cleared before the load, since a request may fail and leave a column unread; old cells
        // would then pass for values of the new zone.
        ClearGridCells(strgrdChnsInChns);
        const QString zoneCell = strgrdZoneInChns->Cells(1, row);
        lblZoneValueInChns->setText(QueZoneLabel(zoneCell, strgrdZoneInChns->Cells(2, row)));
        const QString text = cboDeviceInChns->currentText().trimmed();
        if (text.isEmpty() || lblZoneValueInChns->text().isEmpty())
            return;
        QString zone = GetSubString(lblZoneValueInChns->text(), 1, "-");
        // The zone is normally the number before the dash of the label. If that part is no number,
        // the grid row stands in for it and the label is written again, so that later readers of
        // the label get a number too.
        if (!TextToInt(zone)) {
            zone = QString::number(row);
            lblZoneValueInChns->setText(QueZoneLabel(zone, strgrdZoneInChns->Cells(2, row)));
        }
        const QString dIndex = host_.WorkingDIndex(ParsePageDevice(text));
        if (!dIndex.isEmpty() && !IsStopChnsRead)
            LoadChannelsOfZone(dIndex, zone);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.StrgrdOnSelectCellInChns)"));
    }
    // Reached after a finished, failed or stopped load alike, and after an exception that was
    // shown. The stop flag is cleared here so that the next zone can be read.
    host_.SetGaugeFull();
    IsStopChnsRead = false;
    host_.ShowProgress(false);
}

// Fills the channel grid in phases: channel numbers, curtain columns, then what the working tables
// hold, then the missing remarks and at last the missing settings from the module. A stop or a
// failed request returns at once; the columns filled so far stay and the later ones remain empty.
void TQueChnsPage::LoadChannelsOfZone(const QString& dIndex, const QString& zone)
{
    const IQueDataPageHost::TPageDevice device = ChosenDevice();
    const auto channelsOfZone = [&] {
        return ReadQueRows(QStringLiteral("select ChnsIndex from tmpChns where DIndex=? and ZoneIndex=?"
                                          " order by ChnsIndex"),
                           {DIndexParam(dIndex), DIndexParam(zone)});
    };
    const auto writeChannelColumns = [&](const std::vector<QVariantList>& channels) {
        for (int r = 1; r <= int(channels.size()); ++r) {
            strgrdChnsInChns->SetCells(1, r, QString::number(r));
            strgrdChnsInChns->SetCells(2, r, QueChannelLabel(host_.CurrentDeviceType(), channels[std::size_t(r - 1)].value(0).toInt()));
        }
    };
    std::vector<QVariantList> channels = channelsOfZone();
    // One row for the titles and at least one for data, so a zone without channels still has two
    // rows and a zone of 4 has 5. ShowChnsFrmTmp compares the number of stored remarks with this
    // count less one.
    strgrdChnsInChns->SetRowCount(std::max(int(channels.size()), 1) + 1);
    if (channels.empty())
        return;
    // What the replies and the grid store between two requests goes in one transaction.
    const TStoreBatch storeBatch;
    const int count = int(channels.size());
    const int total = count + SettingSteps;
    // Ten channels load without the gauge, eleven with it, and the total is then 22. The steps are
    // counted in either case.
    const bool withProgress = count > ChannelsWithoutProgress;
    if (withProgress)
        host_.ShowProgress(true);
    int done = 0;
    const auto step = [&](int steps) {
        done += steps;
        if (withProgress)
            host_.SetProgress(quint16(done), quint16(total));
    };

    // The channels and the curtain columns of the hotel modules.
    const bool hotel = DeviceTypeIsHotel(host_.CurrentDeviceType());
    const QString curtainLabel = QueChannelLabel(host_.CurrentDeviceType(), CurtainChannelKind);
    writeChannelColumns(channels);
    for (int r = 1; r <= count; ++r) {
        const int channel = channels[std::size_t(r - 1)].value(0).toInt();
        // The curtain channel is recognised by its label in column 2, which comes out of the same
        // QueChannelLabel as the text compared with. This is why the channel columns are written
        // before the loop. Other rows get the not applicable text.
        strgrdChnsInChns->SetCells(CurtainColumn, r, hotel && strgrdChnsInChns->Cells(2, r) == curtainLabel
                                                         ? CurtainDelayText(CurtainRunTime)
                                                         : NotApplicableText());
        host_.SetCurChnsRow(quint16(r));
        const auto showDelay = [this, r](TCurtainDelay delay, const QString& text) {
            strgrdChnsInChns->SetCells(
                delay == TCurtainDelay::Start ? CurtainStartDelayColumn : CurtainCloseDelayColumn, r, text);
        };
        if (IsStopChnsRead || !ReadCurtainDelays(device.SubNetID, device.DeviceID, quint16(channel), hotel, showDelay))
            return;
    }

    // The settings of this module: what tmpChns holds is shown, the rest asked of the module in this order.
    struct TSetting {
        int Code;
        bool Shown;
        // Whether the module may be asked when nothing is stored. It differs from Shown for the
        // maximum level of area 23, which is shown if stored but not requested.
        bool Read;
        std::function<bool()> Request;
        std::function<void()> Display;
    };
    const quint8 area = host_.DeviceArea();
    const bool limits = area != 6;
    const bool delays = DeviceTypeIsHasTurnonDelayPoweronDelay(host_.CurrentDeviceType());
    const quint8 sub = device.SubNetID;
    const quint8 dev = device.DeviceID;
    // Makes the request for one of the two limits. The inner function captures by value, because
    // it outlives the call that made it.
    const auto limit = [this, sub, dev](bool lower) {
        return [this, sub, dev, lower] {
            return ReadChnsLimit(lower, sub, dev, ChnsPageContext, host_.IsCurrentShowController(), host_.CurrentMaxValue());
        };
    };
    const auto showLimits = [] { ShowChnsLimit(RecBuf, ChnsPageContext); };
    const auto daliItem = [sub, dev](quint8 item) { return [sub, dev, item] { return ReadDLChnsInfo(sub, dev, item); }; };
    // The order here is the order of the requests. An area 7 module without delays can need five:
    // load type, both limits, maximum level and change; one of area 6 without delays just the load
    // type. Some entries capture local variables by reference, so the table must not leave this
    // method.
    const std::vector<TSetting> settings = {
        {10, true, true, [&] { return ReadChnsLoadType(sub, dev, ChnsPageContext, host_.IsCurrentShowController(), host_.CurrentMaxValue()); },
         [] { ShowChnsLoadType(RecBuf, ChnsPageContext); }},
        {11, limits, limits, limit(true), showLimits},
        {12, limits, limits, limit(false), showLimits},
        {13, limits, limits && area != 23,
         [&] { return ReadChnsMaxLevel(sub, dev, ChnsPageContext, host_.IsCurrentShowController(), host_.CurrentMaxValue()); },
         [] { ShowChnsMaxLevel(RecBuf, ChnsPageContext); }},
        {32, delays, delays, [&] { return ReadChnsTurnOnDelayTime(sub, dev, TurnOnDelayContext, host_.CurrentDeviceType()); },
         [] { ShowChnsTurnOnDelayTime(RecBuf, TurnOnDelayContext); }},
        {36, delays, delays, [&] { return ReadChnsPowerOnDelayTime(sub, dev, PowerOnDelayContext, host_.CurrentDeviceType()); },
         [] { ShowChnsPowerOnDelayTime(RecBuf, PowerOnDelayContext); }},
        {39, area == 7, area == 7, [&] { return ReadChnsChange(sub, dev, ChangeContext, host_.CurrentMaxValue()); },
         [] { ShowChnsChangeInfo(RecBuf, ChangeContext); }},
        {41, area == 23, area == 23, daliItem(2), showLimits},
        {42, area == 23, area == 23, daliItem(3), showLimits},
        {43, area == 23, area == 23, daliItem(4), showLimits},
    };
    // Remarks count one step per channel, because they are read one by one; the settings below
    // take one step each.
    const bool remarksStored = ShowChnsFrmTmp(9, dIndex, zone);
    if (remarksStored)
        step(count);
    std::vector<bool> stored(settings.size(), false);
    // The stored settings go on the page before the requests below, so the user sees the known
    // values while the module is still being asked.
    for (std::size_t i = 0; i < settings.size(); ++i)
        if (settings[i].Shown && ShowChnsFrmTmp(settings[i].Code, dIndex, zone)) {
            stored[i] = true;
            step(1);
        }

    if (!remarksStored) {
        channels = channelsOfZone();
        writeChannelColumns(channels);
        for (int r = 1; r <= int(channels.size()); ++r) {
            if (IsStopChnsRead)
                return;
            host_.SetCurChnsRow(quint16(r));
            // One request per channel, so a zone of 48 costs 48 requests even when a single remark
            // is missing: the stored ones are used only if each channel has one.
            if (!ReadChnsRemark(quint16(channels[std::size_t(r - 1)].value(0).toUInt()), sub, dev, ChnsPageContext,
                                host_.IsCurrent512()))
                return;
            ShowChnsRemark(RecBuf);
            step(1);
        }
    }
    // These requests carry no channel or zone argument. Each covers one setting, so their number
    // does not grow with the size of the zone.
    for (std::size_t i = 0; i < settings.size(); ++i) {
        if (stored[i] || !settings[i].Read)
            continue;
        // A stop or a failure drops this setting and those after it. A column left empty this way
        // makes IsChnsSettingReady refuse its edit dialog later.
        if (IsStopChnsRead || !settings[i].Request())
            return;
        settings[i].Display();
        step(1);
    }
}

// The database counterpart of strgrdZoneInChnsSelectCell: the label is set from the record, then
// the channel grid's query is run for that zone. The channel label comes last, as it reads the
// record that the query has just made current.
void TQueChnsPage::grdZoneInChnsCellClick()
{
    try {
        const QString text = cboDeviceInChns->currentText().trimmed();
        if (text.isEmpty() || !HasQueRecords(grdZoneInChns))
            return;
        const TQueHostBusy busy(host_, this);
        const QString zone = QueRecordText(grdZoneInChns, 0).trimmed();
        lblZoneValueInChns->setText(QueZoneLabel(zone, QueRecordText(grdZoneInChns, 1)));
        const QString dIndex = host_.StoredDIndex(ParsePageDevice(text));
        // Without a zone the channel grid shows nothing.
        const bool shown = !zone.isEmpty() && !dIndex.isEmpty();
        host_.ReadPageFrmDB(DBChannels, shown ? dIndex : QStringLiteral("0"), shown ? zone : QStringLiteral("0"));
        grdChnsInChnsCellClick();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.grdZoneInChnsCellClick)"));
    }
}

void TQueChnsPage::grdChnsInChnsCellClick()
{
    if (cboDeviceInChns->currentText().trimmed().isEmpty() || !HasQueRecords(grdChnsInChns))
        return;
    lblChnsValueInChns->setText(QueRecordText(grdChnsInChns, 1) + "-" + QueRecordText(grdChnsInChns, 2));
}

// ---- Channel dialogs ----------------------------------------------------------------------------------------------

int TQueChnsPage::ChannelCountOfPage() const
{
    // The title row is taken off. A zone without channels still gives 1 here, because
    // LoadChannelsOfZone keeps a blank row; IsChnsSettingReady therefore looks into the first cell
    // instead of using this count.
    if (host_.WayOfData() == TWayOfData::Device)
        return strgrdChnsInChns->RowCount() - 1;
    return grdChnsInChns->model() ? grdChnsInChns->model()->rowCount() : 0;
}

// The gate before each edit dialog: a device and a zone, then at least one channel, then a value
// in the given column. The first channel's cell stands for the whole column. Column 0 would skip
// the last test, and so does reading from the database, where no request can have left a column
// unread.
bool TQueChnsPage::IsChnsSettingReady(bool changeAttribute, int column)
{
    if (!IsChnsReady())
        return false;
    const bool noChannels = host_.WayOfData() == TWayOfData::Device ? strgrdChnsInChns->Cells(1, 1).trimmed().isEmpty()
                                                               : ChannelCountOfPage() == 0;
    if (noChannels) {
        // (00656, which the design names for the other settings, is the step grid's title: they share 00615.)
        ShowMessageBox(changeAttribute ? GetLanguageText("frmQueControl", "00657")
                                       : GetLanguageText("frmQueControl", "00615"),
                       host_.Caption());
        return false;
    }
    if (host_.WayOfData() == TWayOfData::Device && column > 0 && strgrdChnsInChns->Cells(column, 1).trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00624"), host_.Caption());
        return false;
    }
    return true;
}

void TQueChnsPage::btnEditChnsRemarkClick()
{
    try {
        // Column 2 is the channel's label and not its remark, so the dialog also opens for
        // channels whose remark is empty, which is the case where one is most likely to be
        // entered.
        if (!IsChnsSettingReady(false, 2))
            return;
        const IQueDataPageHost::TPageDevice device = ChosenDevice();
        RunFamilyDialog<IEditChnsRemarkEntry>(EditChnsRemarkFormName, host_.Window(), [&](IEditChnsRemarkEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(DialogWayOf(host_.WayOfData()), host_.DeviceArea(), device.Model,
                                                 device.SubNetID, device.DeviceID, lblChnsValueInChns->text(),
                                                 lblZoneValueInChns->text(), ChannelCountOfPage(),
                                                 host_.DialogDIndex(device), 0, 1);
        });
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.btnEditChnsRemarkClick)"));
    }
}

void TQueChnsPage::btnEditChnsLoadTypeClick()
{
    const TWaitCursor hourglass;
    try {
        if (!IsChnsSettingReady(false, 4))
            return;
        const IQueDataPageHost::TPageDevice device = ChosenDevice();
        RunFamilyDialog<IEditChnsLoadTypeEntry>(EditChnsLoadTypeFormName, host_.Window(), [&](IEditChnsLoadTypeEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(DialogWayOf(host_.WayOfData()), device.Model, device.SubNetID,
                                                 device.DeviceID, ChannelCountOfPage(), host_.DeviceArea(),
                                                 lblZoneValueInChns->text(), host_.CurrentDeviceType(), host_.DialogDIndex(device));
        });
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.btnEditChnsLoadTypeClick)"));
    }
}

void TQueChnsPage::btnEditChnsLowLimitClick()
{
    const TWaitCursor hourglass;
    // The 1 asks the shared dialog for the low limit, and 5 is the column that must have been
    // loaded; the high limit passes 0 and 6.
    RunQueGuarded("(TfrmQueControl.btnEditChnsLowLimitClick)", [this] { RunChnsLimitDialog(1, 5); });
}

void TQueChnsPage::btnEditChnsHighLimitClick()
{
    const TWaitCursor hourglass;
    RunQueGuarded("(TfrmQueControl.btnEditChnsHighLimitClick)", [this] { RunChnsLimitDialog(0, 6); });
}

void TQueChnsPage::RunChnsLimitDialog(quint8 lower, int column)
{
    if (!IsChnsSettingReady(false, column))
        return;
    const IQueDataPageHost::TPageDevice device = ChosenDevice();
    RunFamilyDialog<IEditChnsLimitEntry>(EditChnsLimitFormName, host_.Window(), [&](IEditChnsLimitEntry& dialog) {
        return dialog.ReceiveValueFrmSrcForm(DialogWayOf(host_.WayOfData()), host_.DeviceArea(), device.Model,
                                             lblZoneValueInChns->text(), device.SubNetID, device.DeviceID,
                                             host_.CurrentMaxValue(), ChannelCountOfPage(), lower, host_.DialogDIndex(device),
                                             ChnsShowStyle);
    });
}

void TQueChnsPage::btnEditChnsMaxLevelClick()
{
    const TWaitCursor hourglass;
    RunQueGuarded("(TfrmQueControl.btnEditChnsMaxLevelClick)", [this] { RunChnsSettingDialog(EditChnsMaxLevelFormName, 7, false); });
}

void TQueChnsPage::btnEditChnsTurnOnDelayTimeClick()
{
    const TWaitCursor hourglass;
    RunQueGuarded("(TfrmQueControl.btnEditChnsTurnOnDelayTimeClick)", [this] { RunChnsSettingDialog(EditChnsTurnOnDelayTimeFormName, 8, false); });
}

void TQueChnsPage::btnEditChnsPowerOnDelayTimeClick()
{
    const TWaitCursor hourglass;
    RunQueGuarded("(TfrmQueControl.btnEditChnsPowerOnDelayTimeClick)", [this] { RunChnsSettingDialog(EditChnsPowerOnDelayTimeFormName, 9, false); });
}

void TQueChnsPage::btnEditChnsChangeClick()
{
    const TWaitCursor hourglass;
    // The true picks text 00657 instead of 00615 when the zone has no channels.
    RunQueGuarded("(TfrmQueControl.btnEditChnsChangeClick)", [this] { RunChnsSettingDialog(EditChnsChangeFormName, 10, true); });
}

// Shared by the settings whose dialogs take the same arguments; the caller gives the form's name
// and the column that must be filled. The limits need the maximum value and the show style as well
// and so have RunChnsLimitDialog.
void TQueChnsPage::RunChnsSettingDialog(const char* formName, int column, bool changeAttribute)
{
    if (!IsChnsSettingReady(changeAttribute, column))
        return;
    const IQueDataPageHost::TPageDevice device = ChosenDevice();
    RunFamilyDialog<IEditChnsSettingEntry>(formName, host_.Window(), [&](IEditChnsSettingEntry& dialog) {
        return dialog.ReceiveValueFrmSrcForm(DialogWayOf(host_.WayOfData()), host_.DeviceArea(), device.Model,
                                             lblZoneValueInChns->text(), device.SubNetID, device.DeviceID,
                                             ChannelCountOfPage(), host_.DialogDIndex(device));
    });
}

// ---- Refresh ------------------------------------------------------------------------------------------------------

void TQueChnsPage::pomnuitemRefleshChnsClick()
{
    const QString text = cboDeviceInChns->currentText().trimmed();
    if (text.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00612"), host_.Caption());
        return;
    }
    const TQueHostBusy busy(host_, this);
    try {
        ClearZones();
        ClearChannels();
        if (host_.WayOfData() == TWayOfData::Device) {
            const QString dIndex = host_.WorkingDIndex(ParsePageDevice(text));
            // With the flags at 0 ShowChnsFrmTmp finds no channel value, so the reload below asks
            // the module again. The update covers all zones of the module, not just the chosen
            // one, and touches the flags alone. If it fails, the method returns with the grids
            // already emptied.
            if (dIndex.isEmpty()
                || !ExecSQL(QStringLiteral("update tmpChns set IsHadUpdatedChnsName=0, IsHadUpdatedLoadType=0,"
                                           " IsHadUpdatedLowLimit=0, IsHadUpdatedHighLimit=0, IsHadUpdatedMaxLevel=0,"
                                           " IsHadUpdatedTurnOnDelayTime=0, IsHadUpdatedPowerOnDelayTime=0,"
                                           " IsHadUpdatedChangeAttribute=0, IsHadUpdatedFadeRate=0,"
                                           " IsHadUpdatedSysFail=0, IsHadUpdatedPowerOn=0 where DIndex=?"),
                            {DIndexParam(dIndex)}))
                return;
        }
        // From here a refresh is the same as choosing the device by hand: it reads the zones,
        // selects one and loads its channels. Reading from the database comes straight here, since
        // its queries run afresh each time.
        cboDeviceInChnsClick();
    } catch (...) {
        // The page keeps what it showed.
    }
}
