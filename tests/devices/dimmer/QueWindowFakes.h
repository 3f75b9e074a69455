#pragma once
// Fakes of the windows the dimmer decoders write into, registered under the windows' real names: they keep
// what the decoders wrote (grid cells, row counts, control texts, combo items) and give back the texts a test
// put into their controls.

#include "devices/dimmer/unitQueControlLink.h"
#include "devices/dimmer/unitQueDialogLinks.h"
#include "ui/zanForm.h"

#include <QMap>
#include <QStringList>
#include <map>
#include <utility>

template <typename TLink>
class TFakeQueWindow : public TZanFormOf<QWidget>, public TLink {
public:
    explicit TFakeQueWindow(const QString& formName) : TZanFormOf<QWidget>(nullptr, formName) { }

    void SetGridCell(const QString& grid, int col, int row, const QString& text) override
    {
        const int rows = RowCounts.value(grid, -1);
        if (rows >= 0 && row >= rows)
            return; // outside the grid, as the real grid ignores it
        Grids[grid][{col, row}] = text;
        Writes[grid] << QStringLiteral("%1,%2=%3").arg(col).arg(row).arg(text);
    }
    void SetGridRowCount(const QString& grid, int rows) override
    {
        RowCounts[grid] = rows;
        auto& cells = Grids[grid];
        for (auto cell = cells.begin(); cell != cells.end();)
            cell = cell->first.second >= rows ? cells.erase(cell) : std::next(cell);
    }
    QString ControlText(const QString& control) const override { return Texts.value(control); }
    void SetControlText(const QString& control, const QString& text) override { Texts[control] = text; }
    QStringList ComboItems(const QString& combo) const override { return Combos.value(combo); }
    void AddComboItem(const QString& combo, const QString& item) override { Combos[combo] << item; }

    QString Cell(const QString& grid, int col, int row) const
    {
        const auto found = Grids.find(grid);
        if (found == Grids.end())
            return {};
        const auto cell = found->second.find({col, row});
        return cell == found->second.end() ? QString() : cell->second;
    }
    // Column `col` of rows 1..last.
    QStringList Column(const QString& grid, int col, int last) const
    {
        QStringList texts;
        for (int row = 1; row <= last; ++row)
            texts << Cell(grid, col, row);
        return texts;
    }

    std::map<QString, std::map<std::pair<int, int>, QString>> Grids;
    QMap<QString, QStringList> Writes; // every cell write in order, "col,row=text"
    QMap<QString, int> RowCounts;
    QMap<QString, QString> Texts;
    QMap<QString, QStringList> Combos;
};

// A dialog or monitor whose named controls the decoders write.
using TFakeQueDialog = TFakeQueWindow<IQueWindowLink>;

// The dimmer editor as the reply entry and the decoders see it: Hint "frmQueControl", Tag the device area.
class TFakeQueControl final : public TFakeQueWindow<IQueControlLink> {
public:
    explicit TFakeQueControl(int deviceArea) : TFakeQueWindow(QString::fromLatin1(QueControlFormName))
    {
        SetHint(QString::fromLatin1(QueControlFormName));
        SetTag(deviceArea);
        Area = quint8(deviceArea);
    }
    void AdvanceGauge() override { ++GaugeSteps; }
    void SetGaugeFull() override { GaugeFull = true; }
    void AddMemoLine(const QString& line) override { MemoLines << line; }
    void SetZoneWithSeries(quint8 zone) override { ZoneWithSeries = zone; }
    quint16 CurChnsRow() const override { return ChnsRow; }
    quint16 CurGridRow() const override { return GridRow; }
    quint8 CurDeviceArea() const override { return Area; }
    void SetSeriesListed(quint8 places) override { SeriesListed = places; }

    int GaugeSteps = 0;
    bool GaugeFull = false;
    QStringList MemoLines;
    int ZoneWithSeries = -1;
    quint16 ChnsRow = 0;
    quint16 GridRow = 0;
    quint8 Area = 0;
    int SeriesListed = -1;
};

// A load monitor.
class TFakeLoadCheck final : public TFakeQueWindow<ILoadCheckLink> {
public:
    using TFakeQueWindow::TFakeQueWindow;
    void SetStateImage(int channel, const QString& iconPath) override { Images[channel] = iconPath; }
    void SetStatusColor() override { ++StatusColorings; }
    void EnableStartLoadTest() override { StartLoadTestEnabled = true; }

    QMap<int, QString> Images;
    int StatusColorings = 0;
    bool StartLoadTestEnabled = false;
};
