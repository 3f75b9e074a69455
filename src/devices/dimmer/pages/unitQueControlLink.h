#pragma once
// The dimmer and relay editor as the family's reply entry, decoders and request unit reach it. The editor window
// (TfrmQueControl: window name and Hint "frmQueControl", Tag = the device area it works for) implements
// IQueControlLink; replies find it by Hint and the replying device's area, the request unit by its name. While
// no editor is open these answer nullptr and the callers leave the window alone.
//
// The decoders hand typed results (unitQueResults.h) and reach a page only through ShownPageView, by the
// context table (unitQueContextTable.h); what they need to know of a page (the zone and device it shows) they
// ask here, never by a control's name.

#include "devices/dimmer/pages/unitQueResults.h"

#include <QString>
#include <optional>

class IQueControlLink {
public:
    virtual ~IQueControlLink() = default;
    // DALI operations: the status-bar gauge one step on, or full.
    virtual void AdvanceGauge() = 0;
    virtual void SetGaugeFull() = 0;
    // A line added to the DALI page's memo (MemoNew).
    virtual void AddMemoLine(const QString& line) = 0;
    // ZoneWithSeries: the zone that holds the module's sequences.
    virtual void SetZoneWithSeries(quint8 zone) = 0;
    // The rows the pages set before a request whose reply fills one row: CurChnsRow (channel grid of the
    // channel page or of the scene page), CurGridRow (zone page's channel grid, sequence grid, step grid).
    virtual quint16 CurChnsRow() const = 0;
    virtual quint16 CurGridRow() const = 0;
    // The row of the scene page's scene grid that lists the scene (the grid lists the scenes from the page's
    // first one on); 0 or less when it lists no such scene.
    virtual int SceneRowOf(int scene) const = 0;
    // CurDeviceArea: the device area of the device the pages work on.
    virtual quint8 CurDeviceArea() const = 0;
    // IsSeriesListed := the number of sequence places of the zone that the sequence status reported.
    virtual void SetSeriesListed(quint8 places) = 0;
    // The zone a page shows (the channel page: the zone of its channel grid; the sequence page: its zone list's
    // choice) and the device its device list shows ("SubNetID-DeviceID-Model"); nothing / empty without one.
    virtual std::optional<int> ShownZone(TQuePage page) const = 0;
    virtual QString ShownDevice(TQuePage page) const = 0;
    // The page as the results reach it while the window shows it (its tab is not hidden); nullptr otherwise.
    virtual IQueResultView* ShownPageView(TQuePage page) = 0;
};

inline constexpr char QueControlFormName[] = "frmQueControl";

// The open editor whose Tag is the device area (the replying device's), or nullptr.
IQueControlLink* FindQueControlByArea(int deviceArea);
// The open editor (the one whose page sent the request), or nullptr.
IQueControlLink* FindQueControl();
