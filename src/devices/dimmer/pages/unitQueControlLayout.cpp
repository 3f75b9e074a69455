// The editor's set-up: the string grids laid out inside their group boxes with their titles and column widths,
// the captions and titles from the language file, the show-style combos, the save glyph, the hotel channel table,
// the window's icon and caption by device area.

#include "devices/dimmer/pages/unitQueControl.h"

#include "devices/dimmer/pages/unitQueDALIAddressPage.h"
#include "devices/dimmer/pages/unitQueDALIStatusPage.h"
#include "devices/dimmer/pages/unitQueFirePage.h"
#include "devices/dimmer/pages/unitQueGroupPage.h"
#include "devices/dimmer/pages/unitQuePageKit.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/forms/zanFormLayout.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/grids/zanStringGrid.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <cmath>

namespace {

// Highest index of HotelChns that LoadHotelChns fills; its entries are written from index 1.
constexpr int MaxHotelChannels = 9;

void SetCaption(QAction* item, const QString& text)
{
    item->setText(text);
}

} // namespace

// ---- Creation ----------------------------------------------------------------------------------------------------

void TfrmQueControl::HideOptionalCtrls()
{
    // Hidden controls still exist: InitShowStyle fills the two style combos and SetCtrlsCaption
    // titles the address box whether or not they are visible.
    for (QWidget* control : std::initializer_list<QWidget*>{tabsheetChns->lblShowStyleInChns, tabsheetChns->cboShowStyleInChns, tabsheetQue->lblShowStyleInScene,
                                                            tabsheetQue->cboShowStyleInScene, tabsheetZone->gbSetAddress})
        control->hide();
}

void TfrmQueControl::InitShowStyle()
{
    // Read quietly: a window built without a project (the layout checks) simply has empty style lists.
    std::vector<QVariantList> styles;
    // A closed connection or a failing query leaves styles empty, and the loop below still runs,
    // so the combos end up cleared rather than keeping old entries.
    try {
        if (PublicConnection.isOpen())
            styles = ReadQueRows(
                QStringLiteral("select %1 as Remark from def512ChnsShowStyle order by ID").arg(LanguageNoteColumn()), {});
    } catch (...) {
    }
    for (QComboBox* combo : {tabsheetChns->cboShowStyleInChns, tabsheetQue->cboShowStyleInScene}) {
        // Clearing, filling and resetting the index would each emit index changes; the blocker
        // keeps them from reaching the combo's handlers until this pass of the loop ends.
        const QSignalBlocker quiet(combo);
        combo->clear();
        for (const QVariantList& style : styles)
            combo->addItem(style.value(0).toString());
        // Adding the first item to an empty combo makes it current, so the index has to be reset
        // after the filling for the combo to show no choice.
        combo->setCurrentIndex(-1);
    }
    // Both style numbers start at 1 even though the combos show nothing chosen, so the combo index
    // can't be used to read the initial style.
    ChnsShowStyle = 1;
    QueShowStyle = 1;
}

void TfrmQueControl::LoadSaveGlyph()
{
    // The four save buttons share one image file, so replacing that file changes them all.
    for (QPushButton* button : {tabsheetDevice->bitbtnModifyDeviceRemark, tabsheetDevice->bitbtnModifyMAC,
                                tabsheetDevice->bitbtnModifyNetInfo, tabsheetDevice->MoveButton})
        LoadButtonGlyph(button, QStringLiteral("SAVE.bmp"));
}

// Reaches into the pages' actions, boxes and buttons without null checks, so it must run after the
// pages have been created. Each text is fetched by section and number from the language data.
void TfrmQueControl::SetCtrlsCaption()
{
    const QString refresh = GetLanguageText("public", "99830");
    for (QAction* item : {tabsheetDevice->pomnuitemRefleshDevice, tabsheetZone->pomnuitemRefleshZone, tabsheetChns->pomnuitemRefleshChns,
                          tabsheetQue->pomnuitemRefleshQue, tabsheetChns->pomnuitemRefreshInChnsOfChns,
                          tabsheetQue->pomnuitemRefreshQueInQue})
        SetCaption(item, refresh);
    // Finds the tab by its page widget instead of a fixed position, so reordering the tabs can't
    // put a title on the wrong page. For a widget that is not in pageQueControl, indexOf gives -1
    // and setTabText changes nothing.
    const auto tab = [this](QWidget* page, const QString& text) {
        pageQueControl->setTabText(pageQueControl->indexOf(page), text);
    };
    tab(tabsheetDevice, GetLanguageText("frmQueControl", "00530"));
    tab(tabsheetZone, GetLanguageText("frmQueControl", "00531"));
    tab(tabsheetChns, GetLanguageText("frmQueControl", "00532"));
    tab(tabsheetQue, GetLanguageText("frmQueControl", "00533"));
    tab(tabsheetSeries, GetLanguageText("frmQueControl", "00534"));
    tab(tabNetBus, GetLanguageText("frmQueControl", "00747"));
    tab(tabFire, GetLanguageText("frmQueControl", "00700"));
    tab(tabGroup, GetLanguageText("frmQueControl", "00720"));
    tab(tabNewDALI, GetLanguageText("DALI", "00012"));
    tab(TabSheet2, GetLanguageText("DALI", "00079"));
    // Entries built with WithEllipsis take their text from the section of the dialog concerned or
    // from the DALI section; the plain ones, such as pomnuitemSubzone, come from the editor's own
    // section.
    SetCaption(tabsheetZone->pomnuitemModifyAreaRemark, WithEllipsis(GetLanguageText("frmEditZoneRemark", "01201")));
    SetCaption(tabsheetZone->pomnuitemSubzone, GetLanguageText("frmQueControl", "00569"));
    SetCaption(tabsheetQue->pomnuitemSetScene, GetLanguageText("frmQueControl", "00591"));
    SetCaption(tabsheetChns->pomnuitemModifyChnsRemark, WithEllipsis(GetLanguageText("frmEditChnsRemark", "01402")));
    SetCaption(tabsheetChns->pomnuitemModifyChnsLoad, WithEllipsis(GetLanguageText("frmEditChnsLoadType", "01503")));
    SetCaption(tabsheetChns->pomnuitemModifyLowerLimit, WithEllipsis(GetLanguageText("frmEditChnsLimit", "01550")));
    SetCaption(tabsheetChns->pomnuitemModifyHighLimit, WithEllipsis(GetLanguageText("frmEditChnsLimit", "01551")));
    SetCaption(tabsheetChns->pomnuitemModifyChnsMaxLevel, WithEllipsis(GetLanguageText("frmEditChnsMaxLevel", "01603")));
    SetCaption(tabsheetChns->pomnuitemModifyChnsTurnOnDelay, WithEllipsis(GetLanguageText("frmEditChnsTurnOnDelayTime", "01704")));
    SetCaption(tabsheetChns->pomnuitemModifyChnsPoweronDelay, WithEllipsis(GetLanguageText("frmEditChnsPowerOnDelayTime", "01654")));
    SetCaption(tabsheetChns->pomnuitemModifyChnsChangeProperty, WithEllipsis(GetLanguageText("frmEditChnsChange", "03251")));
    SetCaption(tabsheetChns->pomnuitemModifyChnsFateRate, WithEllipsis(GetLanguageText("DALI", "00006")));
    SetCaption(tabsheetChns->pomnuitemModifytChnsSysFail, WithEllipsis(GetLanguageText("DALI", "00007")));
    SetCaption(tabsheetChns->pomnuitemModifyChnsPoweronForDL, WithEllipsis(GetLanguageText("DALI", "00008")));
    SetCaption(tabsheetQue->pomnuitemModifySceneRemark, WithEllipsis(GetLanguageText("frmEditQueRemark", "01752")));
    // The sequence page sets its own captions; only its tab title is set here.
    tabsheetSeries->SetCaptions();
    // One text serves as both the box title and the button caption, and the address tool below
    // follows the same pattern.
    const QString circuitMonitor = GetLanguageText("frmModifilyHuilu", "00003");
    tabsheetChns->gbModfily->setTitle(circuitMonitor);
    tabsheetChns->btnModfilyHui->setText(circuitMonitor);
    const QString addressTool = GetLanguageText("frmSetAddressNew", "00000");
    tabsheetZone->gbSetAddress->setTitle(addressTool);
    tabsheetZone->btnSetAddress->setText(addressTool);
}

void TfrmQueControl::LoadHotelChns()
{
    // Without an open project the table is left exactly as it was.
    if (!PublicConnection.isOpen())
        return;
    try {
        // The inner join drops a channel whose Type has no row in defHotelCtrlType. The remark
        // column is chosen by language and inserted into the SQL text, because a column name can't
        // be bound as a parameter.
        const std::vector<QVariantList> rows = ReadQueRows(
            QStringLiteral("select Channel, defHotelChnsType.Type, %1 as Remark from defHotelChnsType"
                           " inner join defHotelCtrlType on defHotelChnsType.Type=defHotelCtrlType.Type"
                           " order by Channel")
                .arg(LanguageNoteColumn()),
            {});
        // Rows count from 0 and slots from 1, so row 0 fills HotelChns[1] and row 8 fills
        // HotelChns[9]. Further rows are ignored; with only six rows, slots 7 to 9 keep what they
        // held.
        for (int n = 1; n <= MaxHotelChannels && n <= int(rows.size()); ++n) {
            const QVariantList& row = rows[std::size_t(n - 1)];
            HotelChns[n] = THotelChns{quint8(row.value(0).toUInt()), quint8(row.value(1).toUInt()),
                                      row.value(2).toString()};
        }
    } catch (...) {
        // Without the definition rows no channel has a hotel type.
    }
}

// ---- Every entry -------------------------------------------------------------------------------------------------

void TfrmQueControl::SetCaptionFrmDeviceArea()
{
    // The title is looked up from CurDeviceAreaValue, so that value must be set before this is
    // called.
    setWindowTitle(BeforeBracket(GetDeviceAreaNoteFrmDeviceArea(CurDeviceAreaValue)));
}

// Brings the device page to the front and initialises it first, then the other pages in turn. The
// pages are used unchecked, so they must all exist by now.
void TfrmQueControl::InitCtrl()
{
    SetCurrentPageQuietly(tabsheetDevice);
    tabsheetDevice->Init();
    // An explicitly set font replaces whatever these two labels had, so they match the window's
    // font.
    for (QLabel* label : {tabsheetQue->lblInputFrmQueInQue, tabsheetQue->lblInputToQueInQue})
        label->setFont(font());

    // Read after the device page's Init, so a change made there is seen. The copy then gives the
    // zone, channel, scene and sequence pages the same area, even if one of their Init calls
    // alters CurDeviceAreaValue.
    const quint8 area = CurDeviceAreaValue;
    const QString zone = GetLanguageText("frmQueControl", "00634");
    const QString remark = GetLanguageText("frmQueControl", "00635");
    const QString channels = GetLanguageText("frmQueControl", "00636");
    const QString channel = GetLanguageText("frmQueControl", "00637");
    tabsheetZone->Init(area);
    tabsheetChns->Init(area);
    tabsheetQue->Init(area);
    tabsheetSeries->Init(area);
    // The remaining pages take no area argument.
    tabFire->Init();
    tabGroup->Init();
    tabNetBus->Init();
    tabNewDALI->Init();
    TabSheet2->Init();
}

