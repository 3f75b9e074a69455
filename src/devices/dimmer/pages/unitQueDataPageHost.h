#pragma once
// What a data page of the editor (a page with a way of data: the module's working tables or the project's
// tables) asks of the window beyond the host interface: the way of data, the device a page chooses as the
// window's current device, the module's keys and the window's data grids on the project tables. A data page
// reaches the window only through this interface.

#include "devices/dimmer/pages/unitQueEditorHost.h"
#include "foundation/state/zanWayOfData.h"

#include <QString>

class QGroupBox;
class QTableView;
class TZanStringGrid;

// The window's selects on the project tables, each with its data grid.
enum TQueDBKind : int {
    DBDevice = 20,          // the device page's fields from tblDevice
    DBZonesOfZonePage = 25, // grdZoneInZone
    DBChannelsOfZone = 26,  // grdChnsInZone
    DBZonesOfChannelPage = 30,
    DBChannels = 31,        // grdChnsInChns
    DBScenes = 35,          // grdQueInQue
    DBSceneLevels = 36,     // grdChnsInQue
    DBSequences = 37,       // grdSeriesInSeries (status 1 only)
    DBSteps = 38,           // grdStepInSeries
};

class IQueDataPageHost : public IQueEditorHost {
public:
    // A device combo's item "SubNetID-DeviceID-Model".
    struct TPageDevice {
        quint8 SubNetID = 0;
        quint8 DeviceID = 0;
        QString Model;
    };

    // The way of data the window's pages work in.
    virtual TWayOfData WayOfData() const = 0;
    // The device of the combo text (its type from the table of the way of data, its area) becomes the window's
    // current device; the pages shown, the power-on scene box and the caption follow its type.
    virtual TPageDevice ChoosePageDevice(const QString& comboText) = 0;
    // The device of the combo text becomes the window's current device (its type from the table of the way of
    // data, its channel maximum and its area); the pages shown and the caption stay.
    virtual TPageDevice TakeCurrentDevice(const QString& comboText) = 0;
    // The device of the combo text becomes the window's current device (its type from the table of the way of
    // data, its channel maximum); the window's area stays; the fire page and the caption follow its type.
    virtual TPageDevice TakeDeviceKeepingArea(const QString& comboText) = 0;
    // The type of the module the device page chose: the window's current device type; the caption, the pages
    // shown and the fire page follow it; the window's area stays.
    virtual void ShowDevicePageType(quint16 deviceType) = 0;
    // The window's current device type (0: none chosen).
    virtual void SetCurrentDeviceType(quint16 deviceType) = 0;
    // The status-bar gauge at its end (the percent gauge full).
    virtual void SetGaugeFull() = 0;
    // The current device's facts: type, channel maximum, whether it has 512 channels, whether it is a show
    // controller (area 7).
    virtual quint16 CurrentDeviceType() const = 0;
    virtual quint16 CurrentMaxValue() const = 0;
    virtual bool IsCurrent512() const = 0;
    virtual bool IsCurrentShowController() const = 0;
    // The module's key in the working tables (tmpDevice), in the project (tblDevice), and the one the dialogs get
    // (the project's in the database way, empty in the device way).
    virtual QString WorkingDIndex(const TPageDevice& device) const = 0;
    virtual QString StoredDIndex(const TPageDevice& device) const = 0;
    virtual QString DialogDIndex(const TPageDevice& device) const = 0;
    // The row of a page's grid whose reply the page waits for (CurGridRow of the decoders), and the channel
    // grid's row (CurChnsRow).
    virtual void SetCurGridRow(quint16 row) = 0;
    virtual void SetCurChnsRow(quint16 row) = 0;
    // The current device's working-table row (what the window's dialogs of the device get).
    virtual void SetCurrentDIndex(const QString& dIndex) = 0;
    // A data grid of the page on the project tables (hidden until the database way shows it), lying over the
    // page's string grid.
    virtual QTableView* NewDataGrid(const char* name, QGroupBox* box, TZanStringGrid* overlaps) = 0;
    // The window's select of the kind into its data grid (TQueDBKind); `item` is the scene of the scene levels
    // and the sequence of the steps, `first`..`last` the range of the scenes.
    virtual bool ReadPageFrmDB(int kind, const QString& dIndex, const QString& zone, const QString& item = QString(),
                               quint16 first = 0, quint16 last = 0) = 0;
    // After a page's dialog changed the module's zones: the other pages load the module again when it is chosen
    // on them.
    virtual void ForgetDeviceOnOtherPages(const QString& deviceText) = 0;
};
