#pragma once
// The entries of the family's dialogs that the zone, channel, scene and sequence pages open for the chosen
// module. A page creates the dialog by its window name from the form registry (CreateRegisteredForm), calls
// its ReceiveValueFrmSrcForm through the interface below and shows it modally only when the entry answered
// true. The dialogs hand back through IsHadSaved (zone dialogs), the editor's IsSeriesChanged (sequence
// dialogs) or by writing the page's grids themselves.
//
// Every `way` is the dialogs' coding (DialogWayOf: 0 device, 1 database); every `dIndex` is the module's
// tblDevice key in the database way and empty in the device way; zone, channel, scene, sequence and step texts
// are the page's label or combo texts ("number-remark").

#include <QList>
#include <QString>
#include <QStringList>

inline constexpr char EditZoneFormName[] = "frmEditZone";
inline constexpr char EditZoneRemarkFormName[] = "frmEditZoneRemark";
inline constexpr char EditChnsRemarkFormName[] = "frmEditChnsRemark";
inline constexpr char EditChnsLoadTypeFormName[] = "frmEditChnsLoadType";
inline constexpr char EditChnsLimitFormName[] = "frmEditChnsLimit";
inline constexpr char EditChnsMaxLevelFormName[] = "frmEditChnsMaxLevel";
inline constexpr char EditChnsTurnOnDelayTimeFormName[] = "frmEditChnsTurnOnDelayTime";
inline constexpr char EditChnsPowerOnDelayTimeFormName[] = "frmEditChnsPowerOnDelayTime";
inline constexpr char EditChnsChangeFormName[] = "frmEditChnsChange";
inline constexpr char EditQueRemarkFormName[] = "frmEditQueRemark";
inline constexpr char EditQueBrightFormName[] = "frmEditQueBright";
inline constexpr char SetPowerOnResumeQueFormName[] = "frmSetPowerOnResumeQue";
inline constexpr char EditSeriesModeAndTotalstepsFormName[] = "frmEditSeriesModeAndTotalsteps";
inline constexpr char EditSeriesRemarkFormName[] = "frmEditSeriesRemark";
inline constexpr char EditStepFormName[] = "frmEditStep";
inline constexpr char AddNewSeriesFormName[] = "frmAddNewSeries";
inline constexpr char FreeRoomSeriesFormName[] = "frmFreeRoomSeries";
inline constexpr char ResumeSeriesFormName[] = "frmResumeSeries";
inline constexpr char DeleteSeriesFormName[] = "frmDeleteSeries";

// ---- Zone page ----------------------------------------------------------------------------------------------

// frmEditZone: which channels form which zone. Sets IsHadSaved when it saved to the database or the module.
class IEditZoneEntry {
public:
    virtual ~IEditZoneEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 way, const QString& model, quint8 subNetID, quint8 deviceID,
                                        quint16 maxValue, quint8 deviceArea, quint16 deviceType,
                                        const QString& dIndex) = 0;
};

// frmEditZoneRemark: the zones' remarks. Sets IsHadSaved when it saved.
class IEditZoneRemarkEntry {
public:
    virtual ~IEditZoneRemarkEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, quint8 subNetID,
                                        quint8 deviceID, const QString& dIndex, const QString& zoneText) = 0;
};

// ---- Channel page -------------------------------------------------------------------------------------------

// frmEditChnsRemark: the remarks of the zone's channels. `fromSceneLevels` non-zero: called by the scene level
// dialog; the pages call it with 0 and 1.
class IEditChnsRemarkEntry {
public:
    virtual ~IEditChnsRemarkEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, quint8 subNetID,
                                        quint8 deviceID, const QString& channelText, const QString& zoneText,
                                        int channels, const QString& dIndex, quint8 fromSceneLevels,
                                        quint8 one) = 0;
};

// frmEditChnsLoadType: the load types of the zone's channels.
class IEditChnsLoadTypeEntry {
public:
    virtual ~IEditChnsLoadTypeEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 way, const QString& model, quint8 subNetID, quint8 deviceID,
                                        int channels, quint8 deviceArea, const QString& zoneText,
                                        quint16 deviceType, const QString& dIndex) = 0;
};

// frmEditChnsLimit: lower (`lower` 1) or upper (0) limits, shown in the 512 models' ChnsShowStyle.
class IEditChnsLimitEntry {
public:
    virtual ~IEditChnsLimitEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, const QString& zoneText,
                                        quint8 subNetID, quint8 deviceID, quint16 maxValue, int channels,
                                        quint8 lower, const QString& dIndex, quint8 showStyle) = 0;
};

// frmEditChnsMaxLevel, frmEditChnsTurnOnDelayTime, frmEditChnsPowerOnDelayTime, frmEditChnsChange: one
// setting of the zone's channels each, with the same arguments.
class IEditChnsSettingEntry {
public:
    virtual ~IEditChnsSettingEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, const QString& zoneText,
                                        quint8 subNetID, quint8 deviceID, int channels, const QString& dIndex) = 0;
};

// ---- Scene page ---------------------------------------------------------------------------------------------

// frmEditQueRemark: the remarks of the scenes firstScene..lastScene of the zone.
class IEditQueRemarkEntry {
public:
    virtual ~IEditQueRemarkEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, quint8 subNetID, quint8 deviceID,
                                        const QString& model, const QString& zoneText, quint16 firstScene,
                                        quint16 lastScene, int zones, quint16 maxValue, const QString& dIndex) = 0;
};

// frmEditQueBright: the channel levels and run time of the chosen scene.
class IEditQueBrightEntry {
public:
    virtual ~IEditQueBrightEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, quint8 subNetID,
                                        quint8 deviceID, const QString& zoneText, quint16 scene, quint16 firstScene,
                                        quint16 lastScene, const QString& dIndex) = 0;
};

// frmSetPowerOnResumeQue: the scene each zone takes at power-on.
class ISetPowerOnResumeQueEntry {
public:
    virtual ~ISetPowerOnResumeQueEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(const QString& model, quint8 subNetID, quint8 deviceID, int zones,
                                        quint8 deviceArea, quint16 deviceType, quint16 maxValue) = 0;
};

// ---- Sequence page ------------------------------------------------------------------------------------------

// frmEditSeriesModeAndTotalsteps: mode, runs and step count of the sequence.
class IEditSeriesModeAndTotalstepsEntry {
public:
    virtual ~IEditSeriesModeAndTotalstepsEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, quint8 subNetID,
                                        quint8 deviceID, const QString& zoneText, const QString& sequenceText,
                                        const QString& modeText, int steps, const QString& dIndex) = 0;
};

// frmEditSeriesRemark: the sequences' remarks.
class IEditSeriesRemarkEntry {
public:
    virtual ~IEditSeriesRemarkEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, int zones, const QString& model,
                                        quint8 subNetID, quint8 deviceID, const QString& zoneText,
                                        const QString& sequenceText, const QString& dIndex) = 0;
};

// frmEditStep: the steps (scene and step time) of the sequence; `area7` for the modules of device area 7.
class IEditStepEntry {
public:
    virtual ~IEditStepEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, quint8 subNetID, quint8 deviceID,
                                        const QString& model, const QString& zoneText, const QString& sequenceText,
                                        const QString& stepText, const QString& unused, int zero1, int zero2,
                                        int steps, bool area7, const QString& dIndex) = 0;
};

// frmAddNewSeries, frmFreeRoomSeries, frmResumeSeries, frmDeleteSeries: the zone's sequence places.
class ISeriesPlacesEntry {
public:
    virtual ~ISeriesPlacesEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, quint8 subNetID,
                                        quint8 deviceID, const QString& zoneText, const QString& dIndex) = 0;
};

// ---- The scene levels dialog as the channel remark dialog reaches it ---------------------------------------

// frmEditQueBright's channel grid: rows 1.. with their cells from column 1 on; the remarks written back into its
// column 2.
class IQueBrightChannelRows {
public:
    virtual ~IQueBrightChannelRows() = default;
    virtual QList<QStringList> ChannelRows() const = 0;
    virtual void SetChannelRemarks(const QStringList& remarks) = 0;
};
