// The editor as the family's dialogs reach it (IQueEditorDialogHost): a page's grid rows and a page's refresh.

#include "devices/dimmer/pages/unitQueControl.h"

#include "devices/dimmer/pages/unitQueFirePage.h"
#include "devices/dimmer/pages/unitQueGroupPage.h"
#include "devices/dimmer/pages/unitQueScenePage.h"
#include "ui/grids/zanStringGrid.h"

#include <QLabel>

namespace {

// Skips row 0 and column 0, so the result counts from 0 where the grid counts from 1: cell (col 1,
// row 1) becomes rows[0][0]. A grid with RowCount 3 and ColCount 4 gives two lists of three texts,
// and one with RowCount 1 gives an empty list.
QList<QStringList> RowsOf(const TZanStringGrid* grid)
{
    QList<QStringList> rows;
    for (int row = 1; row < grid->RowCount(); ++row) {
        QStringList cells;
        for (int col = 1; col < grid->ColCount(); ++col)
            cells << grid->Cells(col, row);
        rows << cells;
    }
    return rows;
}

} // namespace

QList<QStringList> TfrmQueControl::GridRows(TQueGrid grid) const
{
    const TZanStringGrid* shown = GridOf(grid);
    return shown ? RowsOf(shown) : QList<QStringList>();
}

void TfrmQueControl::SetGridColumn(TQueGrid grid, int column, const QStringList& texts)
{
    TZanStringGrid* shown = GridOf(grid);
    if (!shown)
        return;
    // Stops at the shorter of grid and list: with RowCount 5 and three texts, rows 1 to 3 are
    // written and row 4 keeps its text. The column is the grid's own number, one more than the
    // cell's index in a GridRows list.
    for (int row = 1; row < shown->RowCount() && row <= texts.size(); ++row)
        shown->SetCells(column, row, texts.at(row - 1));
}

// Runs the page's own combo handler, so the choice is processed again without the user touching
// the list. Pages other than Zone and Channel are ignored.
void TfrmQueControl::ChooseDeviceAgain(TQuePage page)
{
    if (page == TQuePage::Zone)
        tabsheetZone->cboDeviceInZoneClick();
    else if (page == TQuePage::Channel)
        tabsheetChns->cboDeviceInChnsClick();
}

void TfrmQueControl::ShowChannelsOfChosenZone()
{
    // Replays the cell selection for the row that is already current, so the page's normal
    // selection path does the work.
    tabsheetZone->StrgrdOnSelectCellInZone(2, tabsheetZone->strgrdZoneInZone->Row());
}

void TfrmQueControl::ShowLevelsOfChosenScene()
{
    // Turns the scene number into a grid row counted from the first listed scene: first 5 and
    // current 7 give row 3, and equal numbers give row 1. toInt() yields 0 for text that is not a
    // number.
    const int row = tabsheetQue->lblCurQueValueInQue->text().toInt() - tabsheetQue->lblFrmQueValueInQue->text().toInt() + 1;
    tabsheetQue->ShowChnsOfQue(5, row);
}

void TfrmQueControl::ShowSequencesOfChosenZone()
{
    tabsheetSeries->cboZoneInSeriesClick();
}

TZanStringGrid* TfrmQueControl::GridOf(TQueGrid grid) const
{
    switch (grid) {
    case TQueGrid::ZonesOfZonePage:
        return tabsheetZone->strgrdZoneInZone;
    case TQueGrid::ChannelsOfZonePage:
        return tabsheetZone->strgrdChnsInZone;
    case TQueGrid::ZonesOfChannelPage:
        return tabsheetChns->strgrdZoneInChns;
    case TQueGrid::Channels:
        return tabsheetChns->strgrdChnsInChns;
    case TQueGrid::Scenes:
        return tabsheetQue->strgrdQueInQue;
    case TQueGrid::SceneLevels:
        return tabsheetQue->strgrdChnsInQue;
    case TQueGrid::Sequences:
        return tabsheetSeries->strgrdSeriesInSeries;
    case TQueGrid::Steps:
        return tabsheetSeries->strgrdStepInSeries;
    case TQueGrid::FireLevels:
        return tabFire->strgrdFire;
    case TQueGrid::Groups:
        return tabGroup->strgrdGroup;
    case TQueGrid::GroupChannels:
        return tabGroup->strgrdChnsInGroup;
    }
    // Reached only by a value outside the cases above; GridRows then returns an empty list and
    // SetGridColumn does nothing.
    return nullptr;
}

void TfrmQueControl::RefreshPage(TQuePage page)
{
    switch (page) {
    case TQuePage::Device:
        tabsheetDevice->pomnuitemRefleshDeviceClick();
        break;
    case TQuePage::Zone:
        tabsheetZone->pomnuitemRefleshZoneClick();
        break;
    case TQuePage::Channel:
        tabsheetChns->pomnuitemRefleshChnsClick();
        break;
    case TQuePage::Scene:
        tabsheetQue->pomnuitemRefleshQueClick();
        break;
    case TQuePage::Series:
        tabsheetSeries->pomnuitemRefleshSeriesClick();
        break;
    case TQuePage::Fire:
        tabFire->mnuRefreshInFireClick();
        break;
    case TQuePage::Group:
        tabGroup->pomnuitemRefreshGroupClick();
        break;
    default:
        break;   // the network and DALI pages have no refresh
    }
}
