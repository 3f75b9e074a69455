#pragma once
// What the pages of the audio window ("frmTuvradio") use of their window: the caption, the player chosen last
// (AudioDeviceText and its address, kept in the room family's values) and its type, the layout by type, the
// status bar and the busy guard. A page reaches the window only here.

#include "mainwindow/deviceinfo/zanDeviceInfoWindow.h"

#include <QString>
#include <QWidget>

class ITuvradioHost : public IDeviceInfoWindow {
public:
    virtual ~ITuvradioHost() = default;

    virtual void SetCaption(const QString& caption) = 0;
    // The tab text of a page (a request's time-out text names the page that waited).
    virtual QString PageCaption(QWidget* page) const = 0;
    // The player a page chose becomes the window's: AudioDeviceText, AudioSubNetID, AudioDeviceID and its type.
    virtual void TakeDevice(const QString& deviceText, quint8 subNetID, quint8 deviceID, quint16 deviceType) = 0;
    virtual quint16 DeviceType() const = 0;
    // The pages and menu items of the type (Radio and Speech a 902's); true when the page shown was one the type
    // lacks and the window's first page is shown instead, not yet entered.
    virtual bool ShowAudioLayoutByType(quint16 deviceType) = 0;
    // A player chosen in a page's own list makes the window its own at once: its caption and the pages of its type.
    // A page the type lacks is left for the basic page, which reads the player; the page left reads nothing
    // (IsShownPage).
    virtual void ShowChosenPlayer(quint16 deviceType) = 0;
    // Status panel 0 (the current action) and 3 (a file name or an update message).
    virtual void SetStatusText(int panel, const QString& text) = 0;
    // The cancel button of a list update on the status bar, and whether it was pressed since it was shown.
    virtual void ShowUpdateCancel(bool shown) = 0;
    virtual bool IsUpdateCancelled() const = 0;
    // The status bar's gauge: `done` of `total` steps shown; a total of 0 hides it.
    virtual void ShowTransferProgress(int done, int total) = 0;
    // Held around every read and write of a page (IsAudioBusy): the tab bar off and closing refused meanwhile.
    virtual void EnterBusy() = 0;
    virtual void LeaveBusy() = 0;
    virtual bool IsBusy() const = 0;
};

class TTuvradioBusy {
public:
    explicit TTuvradioBusy(ITuvradioHost& host) : host_(host) { host_.EnterBusy(); }
    ~TTuvradioBusy() { host_.LeaveBusy(); }
    TTuvradioBusy(const TTuvradioBusy&) = delete;
    TTuvradioBusy& operator=(const TTuvradioBusy&) = delete;

private:
    ITuvradioHost& host_;
};
