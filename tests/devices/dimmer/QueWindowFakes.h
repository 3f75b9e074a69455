#pragma once
// Fakes of the windows the dimmer decoders write into, registered under the windows' real names: they keep
// what the decoders wrote (grid cells, row counts, control texts, combo items) and give back the texts a test
// put into their controls.

#include "devices/dimmer/unitQueControlLink.h"
#include "devices/dimmer/unitQueDialogLinks.h"
#include "devices/dimmer/unitQueEditorDialogHost.h"
#include "ui/zanForm.h"

#include <QMap>
#include <QStringList>
#include <map>
#include <optional>
#include <set>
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

// A page as the results reach it: it keeps the last result of each topic (every zone remark).
class TFakeQuePageView final : public IQueResultView {
public:
    void ShowResult(const TFireInterfaceResult& levels) override { Fire = levels; }
    void ShowResult(const TZoneConfigResult& zones) override { Zones = zones; }
    void ShowResult(const TZoneRemarkResult& remark) override { ZoneRemarks << remark.Item(); }
    void ShowResult(const TChannelAttributeResult& attribute) override
    {
        Attributes[attribute.Kind] = QStringList(attribute.Texts.begin(), attribute.Texts.end());
    }
    void ShowResult(const TSceneRunTimeResult& runTime) override
    {
        SceneRunTimes << QStringLiteral("%1:%2|%3").arg(runTime.Row).arg(runTime.Scene).arg(runTime.RunTime);
    }
    void ShowResult(const TSceneRemarkResult& remark) override
    {
        SceneRemarks << QStringLiteral("%1:%2").arg(remark.Row).arg(remark.Item());
    }
    void ShowResult(const TSeriesRemarkResult& remark) override
    {
        SeriesRemarks << QStringLiteral("%1:%2|%3").arg(remark.Row).arg(remark.Sequence).arg(remark.Remark);
    }
    void ShowResult(const TChannelRemarkResult& remark) override
    {
        ChannelRemarks << QStringLiteral("%1:%2|%3|%4").arg(remark.Row).arg(remark.Channel).arg(remark.Label,
                                                                                              remark.Remark);
    }

    std::optional<TFireInterfaceResult> Fire;
    std::optional<TZoneConfigResult> Zones;
    QStringList ZoneRemarks;   // "zone-remark", in order
    QStringList ChannelRemarks;   // "row:channel|label|remark", in order
    std::map<TChnsInfoKind, QStringList> Attributes;   // the last texts of each attribute, channel 1 first
    QStringList SceneRunTimes;   // "row:scene|run time", in order
    QStringList SceneRemarks;    // "row:scene-remark", in order
    QStringList SeriesRemarks;   // "row:sequence|remark", in order
};

// The dimmer editor as the reply entry, the decoders and the family's dialogs see it: Hint "frmQueControl", Tag
// the device area. Every page is shown unless a test hides it (Hidden).
class TFakeQueControl final : public TFakeQueWindow<IQueControlLink>, public IQueEditorDialogHost {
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
    int SceneRowOf(int scene) const override { return FirstScene ? scene - *FirstScene + 1 : 0; }
    quint8 CurDeviceArea() const override { return Area; }
    void SetSeriesListed(quint8 places) override { SeriesListed = places; }
    IQueResultView* ShownPageView(TQuePage page) override
    {
        return Hidden.count(page) != 0 ? nullptr : &Pages[page];
    }

    QList<QStringList> GridRows(TQueGrid grid) const override { return Rows.value(int(grid)); }
    void RefreshPage(TQuePage page) override { Refreshed << page; }
    bool IsSeriesChanged() const override { return SeriesChanged; }
    void SetSeriesChanged(bool changed) override { SeriesChanged = changed; }
    quint16 ChosenDeviceType() const override { return DeviceType; }
    void SetChosenDeviceType(quint16 deviceType) override { DeviceType = deviceType; }
    void SetGridColumn(TQueGrid grid, int column, const QStringList& texts) override
    {
        auto& rows = Rows[int(grid)];
        for (int row = 0; row < rows.size() && row < texts.size(); ++row)
            if (column >= 1 && column <= rows[row].size())
                rows[row][column - 1] = texts.at(row);
    }
    void ChooseDeviceAgain(TQuePage page) override { ChosenAgain << page; }
    void ShowChannelsOfChosenZone() override { ++ChannelsOfZoneShown; }
    void ShowSequencesOfChosenZone() override { ++SequencesShown; }

    int GaugeSteps = 0;
    bool GaugeFull = false;
    QStringList MemoLines;
    int ZoneWithSeries = -1;
    quint16 ChnsRow = 0;
    quint16 GridRow = 0;
    std::optional<int> FirstScene;   // the first scene the scene page lists
    quint8 Area = 0;
    int SeriesListed = -1;
    std::map<TQuePage, TFakeQuePageView> Pages;   // what each page was shown
    std::set<TQuePage> Hidden;
    QMap<int, QList<QStringList>> Rows;           // by TQueGrid
    QList<TQuePage> Refreshed;
    bool SeriesChanged = false;
    quint16 DeviceType = 0;
    QList<TQuePage> ChosenAgain;
    int ChannelsOfZoneShown = 0;
    int SequencesShown = 0;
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
