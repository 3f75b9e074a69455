#pragma once
// Fakes of the windows the dimmer decoders write into, registered under the windows' real names: they keep
// what the decoders showed them and give back what a test put into them.

#include "devices/dimmer/pages/unitQueControlLink.h"
#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "ui/forms/zanForm.h"

#include <QMap>
#include <QStringList>
#include <map>
#include <optional>
#include <set>
#include <utility>

// A window of the family registered under its real name, with the link the decoders find it by.
template <typename TLink>
class TFakeQueWindow : public TZanFormOf<QWidget>, public TLink {
public:
    explicit TFakeQueWindow(const QString& formName) : TZanFormOf<QWidget>(nullptr, formName) { }
};

// A channel dialog: the remarks it was shown ("channel|remark", in order) and the load types.
class TFakeChannelDialog final : public TFakeQueWindow<IChannelDialogView> {
public:
    using TFakeQueWindow::TFakeQueWindow;
    void ShowChannelRemark(int channel, const QString& remark) override
    {
        Remarks << QStringLiteral("%1|%2").arg(channel).arg(remark);
    }
    void ShowLoadTypes(const std::vector<QString>& texts) override { LoadTypes = QStringList(texts.begin(), texts.end()); }

    QStringList Remarks;
    QStringList LoadTypes;
};

// The wiring dialog: the range a test puts into it, and the channels it was shown from its first position.
class TFakeWiringDialog final : public TFakeQueWindow<IWiringTableView> {
public:
    TFakeWiringDialog() : TFakeQueWindow(QString::fromLatin1(EditChnsDistributeTableFormName)) { }
    std::pair<std::optional<int>, std::optional<int>> ShownPositions() const override { return {From, To}; }
    void ShowWiring(int firstPosition, const std::vector<int>& channels) override
    {
        First = firstPosition;
        Channels = channels;
    }

    std::optional<int> From;
    std::optional<int> To;
    int First = 0;
    std::vector<int> Channels;
};

// The circuit monitor: the last warning table it was shown.
class TFakeCircuitMonitor final : public TFakeQueWindow<ICircuitMonitorView> {
public:
    TFakeCircuitMonitor() : TFakeQueWindow(QString::fromLatin1(ModifilyHuiluFormName)) { }
    void ShowCircuitWarnings(int mode, const std::vector<TCircuitWarningRow>& circuits) override
    {
        Mode = mode;
        Rows = circuits;
    }
    // One field of every circuit.
    QStringList States() const { return Field([](const TCircuitWarningRow& r) { return r.State; }); }
    QStringList Maxima() const { return Field([](const TCircuitWarningRow& r) { return r.Maximum.value_or("-"); }); }
    QStringList Minima() const { return Field([](const TCircuitWarningRow& r) { return r.Minimum.value_or("-"); }); }

    int Mode = 0;
    std::vector<TCircuitWarningRow> Rows;

private:
    template <typename TField>
    QStringList Field(TField field) const
    {
        QStringList texts;
        for (const TCircuitWarningRow& row : Rows)
            texts << field(row);
        return texts;
    }
};

// The sequence add and resume dialogs: the counts they were shown (-1: none).
class TFakeSeriesCountDialog final : public TZanFormOf<QWidget>, public IAddNewSeriesLink, public IResumeSeriesLink {
public:
    explicit TFakeSeriesCountDialog(const QString& formName) : TZanFormOf<QWidget>(nullptr, formName) { }
    void SetSeriesCounts(int used, int free) override
    {
        Used = used;
        Free = free;
    }
    void SetFreePlaces(int count) override { FreePlaces = count; }

    int Used = -1;
    int Free = -1;
    int FreePlaces = -1;
};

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
    void ShowResult(const TSeriesStatusResult& status) override { SeriesInUse = status.InUse; }
    void ShowResult(const TSeriesModeResult& mode) override
    {
        SeriesModes << QStringLiteral("%1:%2|%3|%4|%5%6").arg(mode.Row).arg(mode.Mode, mode.Repeat, mode.Steps,
                                                                              mode.Status, mode.RelayModule ? "|relay" : "");
    }
    void ShowResult(const TSeriesStepResult& step) override
    {
        SeriesSteps << QStringLiteral("%1:%2|%3").arg(step.Step).arg(step.Scene).arg(step.Interval);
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
    std::optional<std::vector<int>> SeriesInUse;   // the last sequence status's places in use
    QStringList SeriesModes;     // "row:mode|repeat|steps|status[|relay]", in order
    QStringList SeriesSteps;     // "step:scene|interval", in order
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
    std::optional<int> ShownZone(TQuePage page) const override
    {
        const auto zone = Zones.find(page);
        return zone == Zones.end() ? std::nullopt : std::optional<int>(zone->second);
    }
    QString ShownDevice(TQuePage page) const override
    {
        const auto device = Devices.find(page);
        return device == Devices.end() ? QString() : device->second;
    }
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
    void ShowLevelsOfChosenScene() override { ++SceneLevelsShown; }
    void ShowSequencesOfChosenZone() override { ++SequencesShown; }
    void RefreshZoneChnsGrid() override { ++ZoneChnsGridRefreshed; }

    int GaugeSteps = 0;
    bool GaugeFull = false;
    QStringList MemoLines;
    int ZoneWithSeries = -1;
    quint16 ChnsRow = 0;
    quint16 GridRow = 0;
    std::optional<int> FirstScene;   // the first scene the scene page lists
    quint8 Area = 0;
    int SeriesListed = -1;
    std::map<TQuePage, int> Zones;                // the zone a page shows
    std::map<TQuePage, QString> Devices;          // the device a page's list shows
    std::map<TQuePage, TFakeQuePageView> Pages;   // what each page was shown
    std::set<TQuePage> Hidden;
    QMap<int, QList<QStringList>> Rows;           // by TQueGrid
    QList<TQuePage> Refreshed;
    bool SeriesChanged = false;
    quint16 DeviceType = 0;
    QList<TQuePage> ChosenAgain;
    int ZoneChnsGridRefreshed = 0;
    int ChannelsOfZoneShown = 0;
    int SequencesShown = 0;
    int SceneLevelsShown = 0;
};

// A load monitor: its values by (kind, channel), its phases' volts, the module a test chose in it.
class TFakeLoadCheck final : public TFakeQueWindow<ILoadCheckLink> {
public:
    using TFakeQueWindow::TFakeQueWindow;
    void SetChannelValue(TLoadValue value, int channel, const QString& text) override { Values[{value, channel}] = text; }
    QString ChannelValue(TLoadValue value, int channel) const override
    {
        const auto found = Values.find({value, channel});
        return found == Values.end() ? QString() : found->second;
    }
    void SetPhaseVolts(int phase, const QString& text) override { Volts[phase] = text; }
    QString PhaseVolts(int phase) const override { return Volts.value(phase); }
    QString MonitoredDevice() const override { return Device; }
    void SetTestStatus(const QString& text) override { TestStatus = text; }
    void SetStateImage(int channel, const QString& iconPath) override { Images[channel] = iconPath; }
    void SetStatusColor() override { ++StatusColorings; }
    void EnableStartLoadTest() override { StartLoadTestEnabled = true; }

    std::map<std::pair<TLoadValue, int>, QString> Values;
    QMap<int, QString> Volts;
    QString Device;
    QString TestStatus;
    QMap<int, QString> Images;
    int StatusColorings = 0;
    bool StartLoadTestEnabled = false;
};
