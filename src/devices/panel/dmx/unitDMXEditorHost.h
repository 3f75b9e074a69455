#pragma once
// What a page of the DMX input module editor (frmDMX) may ask of its window: the editor state both pages share
// (the module chosen last, the way of data, the channel page's working row), the window's enabling and clearing
// rules by page number, the busy guard and the caption. A page never reaches the other page's controls.

#include "foundation/state/zanWayOfData.h"

#include <QPointer>
#include <QString>
#include <QWidget>

// The pages that SetCtrlsEnable and ClearCtrls name by number: 6 the device page, 7 the channel list, 8 a
// target list.
enum TDMXCtrlPage : int {
    DMXDevicePage = 6,
    DMXChannelList = 7,
    DMXTargetList = 8,
};

// The editor state. It belongs to the editor, not to one window: a closed window leaves it for the next one
// (a new window only forgets that a load was running).
struct TDMXEditorState {
    TWayOfData DMXWayOfData = TWayOfData::Device;
    quint8 DMXSubNetID = 0;       // the module chosen last on either page
    quint8 DMXDeviceID = 0;
    quint16 DMXDeviceType = 0;
    QString DMXModel;
    quint8 DMXChannelCount = 0;   // the channel page module's MaxValue
    bool IsDMXBusy = false;       // a device-page or channel-page load (or a target load or save) runs
    QString DMXLastDeviceText;    // the device text of the page left, chosen on the page entered
    QString KeyPageDIndex;        // tmpDevice DIndex of the channel page's module (device way)
    quint8 KeyPageDeviceArea = 0;
};
TDMXEditorState& DMXEditorState();

class IDMXEditorHost {
public:
    virtual ~IDMXEditorHost() = default;
    virtual TDMXEditorState& State() = 0;
    virtual void SetCtrlsEnable(int page, bool enable) = 0;
    virtual void SetCtrlsVisible(int page, bool deviceWay) = 0;
    virtual void ClearCtrls(int page, bool withList) = 0;
    virtual void EnterBusy() = 0;
    virtual void LeaveBusy() = 0;
    virtual bool IsBusy() const = 0;
    virtual QString Caption() const = 0;
    virtual QWidget* Window() = 0;
};

// The window busy for the guard's life (IsDMXBusy): the window refuses to close meanwhile. Nested holds keep
// the outermost one; once the program ends the window may have gone and nothing is restored.
class TDMXHostBusy {
public:
    explicit TDMXHostBusy(IDMXEditorHost& host) : host_(host), window_(host.Window()) { host_.EnterBusy(); }
    ~TDMXHostBusy()
    {
        if (!window_.isNull())
            host_.LeaveBusy();
    }
    TDMXHostBusy(const TDMXHostBusy&) = delete;
    TDMXHostBusy& operator=(const TDMXHostBusy&) = delete;

private:
    IDMXEditorHost& host_;
    QPointer<QWidget> window_;
};
