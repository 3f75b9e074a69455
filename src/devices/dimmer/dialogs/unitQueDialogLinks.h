#pragma once
// The dialogs and monitors of the dimmer family that the reply decoders write into. Each one is found open by
// its window name in the form registry; while it is closed the finders answer nullptr and the decoder leaves it
// alone (what it stores then is each decoder's business).
//
// Each window implements a small typed view of what its decoders show; it places the values in its own controls.
// The decoders never name a control.

#include "devices/dimmer/dialogs/unitQueDialogEntries.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

// frmDeleteSeries
class IDeleteSeriesLink {
public:
    virtual ~IDeleteSeriesLink() = default;
    // The sequence the dialog asks about, counted from 0.
    virtual quint8 SeriesIndex() const = 0;
    // The status bit of that sequence (1 in use).
    virtual void SetSeriesStatus(quint8 status) = 0;
    // Whether that sequence is (still) the zone's last place.
    virtual void SetIsLastSeries(bool last) = 0;
};

// frmFreeRoomSeries
class IFreeRoomSeriesLink {
public:
    virtual ~IFreeRoomSeriesLink() = default;
    // The sequence the dialog asks about, counted from 0.
    virtual quint8 SeriesIndex() const = 0;
    // Whether that sequence is a place of the zone and released.
    virtual void SetIsReleased(bool released) = 0;
};

// frmCopyQue: the zone's number of sequence places.
class ICopyQueLink {
public:
    virtual ~ICopyQueLink() = default;
    virtual void SetSeriesPlaces(quint8 places) = 0;
};

// frmEditSeriesRemark: the remark read from the module.
class IEditSeriesRemarkLink {
public:
    virtual ~IEditSeriesRemarkLink() = default;
    virtual void SetSeriesRemark(const QString& remark) = 0;
};

// frmEditStep: the sequence's mode and number of steps read from the module.
class IEditStepLink {
public:
    virtual ~IEditStepLink() = default;
    virtual void SetModeAndTotalSteps(quint8 mode, quint8 totalSteps) = 0;
};

// frmAddNewSeries: the zone's sequence places in use and free, and the module's free places.
class IAddNewSeriesLink {
public:
    virtual ~IAddNewSeriesLink() = default;
    virtual void SetSeriesCounts(int used, int free) = 0;
    virtual void SetFreePlaces(int count) = 0;
};

// frmResumeSeries: the module's free sequence places.
class IResumeSeriesLink {
public:
    virtual ~IResumeSeriesLink() = default;
    virtual void SetFreePlaces(int count) = 0;
};

// The channel dialogs that list the zone's channels with their remarks: frmEditChnsLoadType,
// frmEditChnsMaxLevel, frmEditChnsLimit, frmEditQueBright (ChannelDialogOfContext names the one of a remark
// read's context).
class IChannelDialogView {
public:
    virtual ~IChannelDialogView() = default;
    // The remark of the channel, in the dialog's row of that channel.
    virtual void ShowChannelRemark(int channel, const QString& remark) = 0;
    // frmEditChnsLoadType: the load type texts of the zone's channels, in row order.
    virtual void ShowLoadTypes(const std::vector<QString>& /*texts*/) { }
};

// frmEditChnsDistributeTable, the wiring editor of the 512-channel modules: the range of positions it shows, and
// the channel wired to each of them (from the first position on).
class IWiringTableView {
public:
    virtual ~IWiringTableView() = default;
    // The first and last position the dialog shows; nothing where its boxes hold no number.
    virtual std::pair<std::optional<int>, std::optional<int>> ShownPositions() const = 0;
    virtual void ShowWiring(int firstPosition, const std::vector<int>& channels) = 0;
};

// frmModifilyHuilu, the circuit monitor: the warning table of the circuits (mode 1 states only; 2 also the
// maximum; 3 maximum and minimum).
struct TCircuitWarningRow {
    QString State;
    std::optional<QString> Maximum;
    std::optional<QString> Minimum;
};
class ICircuitMonitorView {
public:
    virtual ~ICircuitMonitorView() = default;
    virtual void ShowCircuitWarnings(int mode, const std::vector<TCircuitWarningRow>& circuits) = 0;
};

// The load monitors: values by channel (1..) or phase (1..3), kept by the monitor in its own labels.
enum class TLoadValue {
    Power,          // the output power read
    Current,        // the current, in amperes
    Breaker,        // the breaker's on/off text
    Relay,          // the relay's on/off text
    RealTimePower,  // volts x amperes, computed
};
class ILoadCheckLink {
public:
    virtual ~ILoadCheckLink() = default;
    virtual void SetChannelValue(TLoadValue value, int channel, const QString& text) = 0;
    virtual QString ChannelValue(TLoadValue value, int channel) const = 0;
    virtual void SetPhaseVolts(int phase, const QString& text) = 0;
    virtual QString PhaseVolts(int phase) const = 0;
    // The module the monitor watches ("SubNetID-DeviceID-Model"; the 12-channel monitor only).
    virtual QString MonitoredDevice() const = 0;
    // The load test's status text (the 12-channel monitor only).
    virtual void SetTestStatus(const QString& text) = 0;
    // The fault-state picture img<channel> (GetStateIconPath).
    virtual void SetStateImage(int channel, const QString& iconPath) = 0;
    // Colours the breaker and fault labels by their texts (after a load status).
    virtual void SetStatusColor() = 0;
    // bitbtnStartLoadTest enabled again (the module ended its load test).
    virtual void EnableStartLoadTest() = 0;
};

// The dialogs the editor's device page opens for the chosen module, by their entry methods. Each is created
// from its registered factory (CreateRegisteredForm) and reached through its link; while a dialog is not built
// the editor says so (ShowFormNotAvailable).
inline constexpr char EditChnsDistributeTableFormName[] = "frmEditChnsDistributeTable";
inline constexpr char EditDMXChnsLevelFormName[] = "frmEditDMXChnsLevel";

// frmEditChnsDistributeTable, the wiring editor: `way` in the dialogs' coding (DialogWayOf), the module's
// address, model, MaxValue and device type; the two texts are not used by the editor.
class IEditChnsDistributeTableEntry {
public:
    virtual ~IEditChnsDistributeTableEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, const QString& unused,
                                        quint8 subNetID, quint8 deviceID, quint16 maxValue, quint16 deviceType,
                                        const QString& unused2) = 0;
};

// frmEditDMXChnsLevel, the DMX level editor of a show controller's scene: the zone text ("number-remark"), the
// chosen, first and last scene of the range shown and the zone's channel count.
class IEditDMXChnsLevelEntry {
public:
    virtual ~IEditDMXChnsLevelEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, quint8 subNetID,
                                        quint8 deviceID, const QString& zoneText, quint16 scene, quint16 firstScene,
                                        quint16 lastScene, int channels) = 0;
};

// ---- Dialogs of the fire-interface and channel-group pages --------------------------------------------------------
// Each is opened with its entry for the page's module (way in the dialogs' coding, DialogWayOf); the dialogs that
// work on a copy of the page's grid read it from the open editor.
inline constexpr char EditFireInterfaceFormName[] = "frmEditFireInterface";
inline constexpr char Edit96ChannelGroupRemarkFormName[] = "frmEdit96ChannelGroupRemark";
inline constexpr char EditGroupLevelFormName[] = "frmEditGroupLevel";

// frmEditFireInterface: the fire levels of every channel, on hotel models those of one key (1..4; 0 otherwise).
class IEditFireInterfaceEntry {
public:
    virtual ~IEditFireInterfaceEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 way, const QString& model, quint8 deviceArea, quint8 subNetID,
                                        quint8 deviceID, quint16 deviceType, quint8 key) = 0;
};

// frmEdit96ChannelGroupRemark: the remarks of the groups listed in the editor's strgrdGroup; `groupRow` is the
// row chosen there, `dIndex` the module's tmpDevice row.
class IEdit96ChannelGroupRemarkEntry {
public:
    virtual ~IEdit96ChannelGroupRemarkEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, quint8 subNetID,
                                        quint8 deviceID, int groupRow, const QString& dIndex) = 0;
};

// frmEditGroupLevel: up and down times of the listed groups and the levels (dimmer group) or on/off states (relay
// group) of the group numbered `group`, chosen in row `groupRow` of strgrdGroup.
class IEditGroupLevelEntry {
public:
    virtual ~IEditGroupLevelEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, quint8 subNetID, quint8 deviceID,
                                        const QString& model, int group, int groupRow, const QString& text,
                                        quint16 deviceType, bool isDimmerGroup) = 0;
};

// The dialogs the editor's channel and zone pages open directly, by their entry methods: shown modally only
// when the entry answered true (RunFamilyDialog).
inline constexpr char EditDLChnsParaFormName[] = "frmEditDLChnsPara";
inline constexpr char ModifilyHuiluFormName[] = "frmModifilyHuilu";
inline constexpr char EditCurtainDelayFormName[] = "frmEditCurtainDelay";
inline constexpr char EditCurtainStatusFormName[] = "frmEditCurtainStatus";

// frmEditDLChnsPara: one DALI parameter of the zone's channels. Kinds: 2 fade rate, 3 system-failure level,
// 4 power-on level; `channels` is the channel grid's row count in the device way, else 0.
enum TDLChnsParaKind : quint8 { DLFadeRate = 2, DLSysFail = 3, DLPowerOn = 4 };
class IEditDLChnsParaEntry {
public:
    virtual ~IEditDLChnsParaEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 way, quint8 parameterKind, const QString& zoneText,
                                        const QString& dIndex, int channels, const QString& model,
                                        quint16 deviceType, quint8 deviceID, quint8 subNetID, quint8 deviceArea) = 0;
};

// frmModifilyHuilu, the circuit monitor of the current-monitoring relays.
class IModifilyHuiluEntry {
public:
    virtual ~IModifilyHuiluEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model,
                                        quint16 deviceType) = 0;
};

// frmEditCurtainDelay: the curtain channel's start and close delays and its run time, as minutes and seconds.
class IEditCurtainDelayEntry {
public:
    virtual ~IEditCurtainDelayEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, int startMinutes, int startSeconds,
                                        int closeMinutes, int closeSeconds, int runMinutes, int runSeconds) = 0;
};

// frmEditCurtainStatus: reads and sets the status of curtain channel 1.
class IEditCurtainStatusEntry {
public:
    virtual ~IEditCurtainStatusEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID) = 0;
};
