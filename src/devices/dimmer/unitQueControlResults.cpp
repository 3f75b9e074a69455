#include "devices/dimmer/unitQueControlResults.h"

#include "devices/dimmer/unitQueControl.h"
#include "devices/dimmer/unitQuePageKit.h"
#include "devices/dimmer/unitQueWorkingRows.h"
#include "devices/dimmer/unitRecQueStore.h"
#include "devices/dimmer/unitRecQueZone.h"
#include "foundation/zanConvert.h"
#include "ui/zanStringGrid.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>
#include <iterator>

namespace {

constexpr int RemarkColumn = 2;

// The grid's rows 1..rows - 1 emptied: its row count is first cut to the title row, then set.
void ResetRows(TZanStringGrid* grid, int rows)
{
    grid->SetRowCount(1);
    grid->SetRowCount(rows);
}

QStringList ItemsOf(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// The channel grid's column of each attribute.
struct TAttributeColumn {
    TChnsInfoKind Kind;
    int Column;
};
constexpr TAttributeColumn AttributeColumns[] = {
    {TChnsInfoKind::LoadType, 4},         {TChnsInfoKind::LowLimit, 5},         {TChnsInfoKind::HighLimit, 6},
    {TChnsInfoKind::MaxLevel, 7},         {TChnsInfoKind::TurnOnDelayTime, 8}, {TChnsInfoKind::PowerOnDelayTime, 9},
    {TChnsInfoKind::ChangeAttribute, 10}, {TChnsInfoKind::FadeRate, 11},        {TChnsInfoKind::SysFail, 12},
    {TChnsInfoKind::PowerOn, 13},
};

} // namespace

void TQueDataPageResults::ShowResult(const TZoneConfigResult& zones)
{
    const QString count = QString::number(zones.Zones);
    switch (page_) {
    case TQuePage::Channel:
        ShowZoneConfigInGrid(zones, window_.strgrdZoneInChns, window_.lblCountZoneValueInChns);
        return;
    case TQuePage::Scene:
        window_.lblCountZoneValueInQue->setText(count);
        return;
    case TQuePage::Series:
        window_.lblCountZoneValueInSeries->setText(count);
        return;
    default:
        return;
    }
}

void TQueDataPageResults::ShowResult(const TZoneRemarkResult& remark)
{
    QComboBox* zones = nullptr;
    switch (page_) {
    case TQuePage::Channel:
        window_.strgrdZoneInChns->SetCells(RemarkColumn, remark.Zone, remark.Remark);
        return;
    case TQuePage::Scene:
        zones = window_.cboZoneInQue;
        break;
    case TQuePage::Series:
        zones = window_.cboZoneInSeries;
        break;
    default:
        return;
    }
    if (!IsExistZone(ItemsOf(zones), remark.Item()))
        AddComboItemKeepingChoice(zones, remark.Item());
}

void TQueDataPageResults::ShowResult(const TChannelRemarkResult& remark)
{
    switch (page_) {
    case TQuePage::Channel:
        window_.strgrdChnsInChns->SetCells(3, remark.Row, remark.Remark);
        return;
    case TQuePage::Scene:
        window_.strgrdChnsInQue->SetCells(1, remark.Row, remark.Label);
        window_.strgrdChnsInQue->SetCells(2, remark.Row, remark.Remark);
        return;
    default:
        return;
    }
}

void TQueDataPageResults::ShowResult(const TChannelAttributeResult& attribute)
{
    if (page_ != TQuePage::Channel)
        return;
    const auto column = std::find_if(std::begin(AttributeColumns), std::end(AttributeColumns),
                                     [&](const TAttributeColumn& c) { return c.Kind == attribute.Kind; });
    if (column == std::end(AttributeColumns))
        return;
    // The page shows a zone of one module: the attribute of another module is not its.
    const QString device = window_.cboDeviceInChns->currentText();
    const QString subNetID = GetSubString(device, 1, QStringLiteral("-"));
    const QString deviceID = GetSubString(device, 2, QStringLiteral("-"));
    const std::optional<int> zone =
        TextToInt(GetSubString(window_.lblZoneValueInChns->text(), 1, QStringLiteral("-")));
    if (!zone || TextToInt(subNetID) != attribute.SubNetID || TextToInt(deviceID) != attribute.DeviceID)
        return;
    const QVariant dIndex = TmpDeviceIndex(subNetID, deviceID, GetSubString(device, 3, QStringLiteral("-")));
    int row = 0;
    for (int channel : ZoneChannels(dIndex, *zone)) {
        ++row;
        if (channel >= 1 && channel <= int(attribute.Texts.size()))
            window_.strgrdChnsInChns->SetCells(column->Column, row, attribute.Texts[std::size_t(channel - 1)]);
    }
}

void TQueDataPageResults::ShowResult(const TSceneRunTimeResult& runTime)
{
    if (page_ == TQuePage::Scene)
        window_.strgrdQueInQue->SetCells(3, runTime.Row, runTime.RunTime);
}

void TQueDataPageResults::ShowResult(const TSceneRemarkResult& remark)
{
    if (page_ == TQuePage::Scene)
        window_.strgrdQueInQue->SetCells(RemarkColumn, remark.Row, remark.Remark);
    else if (page_ == TQuePage::Series)
        window_.strgrdStepInSeries->SetCells(RemarkColumn, remark.Row, remark.Item());
}

void TQueDataPageResults::ShowResult(const TSeriesRemarkResult& remark)
{
    if (page_ != TQuePage::Series)
        return;
    window_.strgrdSeriesInSeries->SetCells(1, remark.Row, QString::number(remark.Sequence));
    window_.strgrdSeriesInSeries->SetCells(RemarkColumn, remark.Row, remark.Remark);
}

void TQueDataPageResults::ShowResult(const TSeriesStatusResult& status)
{
    if (page_ != TQuePage::Series)
        return;
    TZanStringGrid* grid = window_.strgrdSeriesInSeries;
    ResetRows(grid, int(std::max<std::size_t>(status.InUse.size(), 1)) + 1);
    int row = 0;
    for (int sequence : status.InUse) {
        grid->SetCells(1, ++row, QString::number(sequence));
        grid->SetCells(6, row, status.InUseText);
    }
}

void TQueDataPageResults::ShowResult(const TSeriesModeResult& mode)
{
    if (page_ != TQuePage::Series)
        return;
    TZanStringGrid* grid = window_.strgrdSeriesInSeries;
    if (mode.RelayModule)
        grid->SetRowCount(3);
    if (mode.Row <= 0)
        return;
    grid->SetCells(3, mode.Row, mode.Mode);
    grid->SetCells(4, mode.Row, mode.Repeat);
    grid->SetCells(5, mode.Row, mode.Steps);
    grid->SetCells(6, mode.Row, mode.Status);
}

void TQueDataPageResults::ShowResult(const TSeriesStepResult& step)
{
    if (page_ != TQuePage::Series)
        return;
    window_.strgrdStepInSeries->SetCells(2, step.Step, QString::number(step.Scene));
    window_.strgrdStepInSeries->SetCells(3, step.Step, step.Interval);
}
