// The editor as the family's dialogs reach it (IQueEditorDialogHost): a page's grid rows and a page's refresh.

#include "devices/dimmer/unitQueControl.h"

#include "devices/dimmer/unitQueFirePage.h"
#include "devices/dimmer/unitQueGroupPage.h"
#include "ui/zanStringGrid.h"

namespace {

// Copies the data cells as text, leaving out row 0 and column 0. Indexes therefore shift by one:
// the first list is grid row 1 and its first cell column 1. A grid of 3 rows and 4 columns gives
// two lists of three cells; one with row 0 alone gives an empty list.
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
    // The fire and group grids are reached through their own page objects; the others are members
    // of the editor.
    switch (grid) {
    case TQueGrid::ZonesOfZonePage:
        return RowsOf(strgrdZoneInZone);
    case TQueGrid::ChannelsOfZonePage:
        return RowsOf(strgrdChnsInZone);
    case TQueGrid::ZonesOfChannelPage:
        return RowsOf(strgrdZoneInChns);
    case TQueGrid::Channels:
        return RowsOf(strgrdChnsInChns);
    case TQueGrid::Scenes:
        return RowsOf(strgrdQueInQue);
    case TQueGrid::SceneLevels:
        return RowsOf(strgrdChnsInQue);
    case TQueGrid::Sequences:
        return RowsOf(strgrdSeriesInSeries);
    case TQueGrid::Steps:
        return RowsOf(strgrdStepInSeries);
    case TQueGrid::FireLevels:
        return RowsOf(tabFire->strgrdFire);
    case TQueGrid::Groups:
        return RowsOf(tabGroup->strgrdGroup);
    case TQueGrid::GroupChannels:
        return RowsOf(tabGroup->strgrdChnsInGroup);
    }
    // Reached for a value outside the cases above; a new grid name needs its own case or its
    // caller gets no rows.
    return {};
}

// Calls each page's own refresh handler, so a dialog gets the same steps as the user. For the
// device page these include taking back the marks in tmpDevice, without which stored values would
// be shown again.
void TfrmQueControl::RefreshPage(TQuePage page)
{
    switch (page) {
    case TQuePage::Device:
        pomnuitemRefleshDeviceClick();
        break;
    case TQuePage::Zone:
        pomnuitemRefleshZoneClick();
        break;
    case TQuePage::Channel:
        pomnuitemRefleshChnsClick();
        break;
    case TQuePage::Scene:
        pomnuitemRefleshQueClick();
        break;
    case TQuePage::Series:
        pomnuitemRefleshSeriesClick();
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
