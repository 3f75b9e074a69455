#pragma once
// The stores of the power-on restore replies: what each zone of a dimmer or relay module restores when the
// power returns (the scene before the power cut, or a chosen scene) and the chosen scene. The family's steps of the
// replies 0xF052 and 0xF056 (zanDimmerOwnCodes) mark them from the expected source and call these. They write
// tmpZone (one row per device and zone) and, for the restore dialog's own contexts, its grid.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// frmSetPowerOnResumeQue, the power-on restore dialog: its zone count (label lblMaxZoneValue) and the cells of its
// grid strgrdQue, row 0 the titles (column 1 zone, column 2 restore kind, column 3 scene).
class ISetPowerOnResumeQueLink {
public:
    virtual ~ISetPowerOnResumeQueLink() = default;
    virtual QString MaxZoneText() const = 0;
    virtual int QueRowCount() const = 0;   // the title row included
    virtual void SetQueRowCount(int count) = 0;
    virtual QString QueCell(int col, int row) const = 0;
    virtual void SetQueCell(int col, int row, const QString& text) = 0;
};

// The most zones the restore dialog lists.
inline constexpr int MaxPowerOnResumeZones = 255;

// The context codes with which the restore dialog reads the flags and the scenes.
constexpr quint16 PowerOnFlagDialogContext = 22;
constexpr quint16 PowerOnSceneDialogContext = 23;

// Reply 0xF052: one flag byte per zone (1: the chosen scene, otherwise the scene before the power cut). In the
// dialog's context, only while the dialog is open (else nothing at all): its grid gets one row per zone of its
// zone count, the kind's text and the power-off scene text. Then the flags go into tmpZone for every zone row
// of the device, in one transaction. A device without a tmpDevice row has no zones.
void SavePowerOnResumeType(const QByteArray& frame, quint16 contextCode);

// Reply 0xF056: the chosen scene of each zone, two bytes (high first) for the 240- and 512-channel models,
// else one. In the dialog's context, only while the dialog is open: column 3 of each row shows the zone's scene
// where the row's kind is the chosen scene, else the power-off scene text. Then the scenes go into tmpZone.
void SavePowerOnResumeQue(const QByteArray& frame, quint16 contextCode);

// "掉电前场景" or "Scene before power off", by the language: the restore kind's scene shown for a zone that
// restores the scene before the power cut.
QString GetPowerOffSceneText();
