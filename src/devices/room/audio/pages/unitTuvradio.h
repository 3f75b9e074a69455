#pragma once
// The audio players' window ("frmTuvradio", device area 28, types 901 and 902): a thin host over one class a
// page of pageTuvvideo. It keeps the player chosen last (AudioDeviceText) and its type, shows the pages and
// menu items the type gets (basic information, songs, radio and speech for a 902, FTP), hands the player of the page
// left to the page entered, refreshes the current page (F5), carries the status bar with its gauge and cancel
// button, refuses to close while a page waits for the player and empties tmpAudio when it closes.

#include "devices/room/audio/pages/unitTuvradioHost.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "ui/forms/zanForm.h"

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class QTabWidget;
class TGauge;
class TOwnerDrawPanel;
class TTuvradioBasicPage;
class TTuvradioFTPPage;
class TTuvradioMusicPage;
class TTuvradioRadioPage;
class TTuvradioSpeechPage;

class TfrmTuvradio final : public TZanFormOf<QWidget>,
                           public ITuvradioHost,
                           public IDeviceRemarkLink,
                           public IDeviceMACLink,
                           public IDeviceNetInfoLink {
public:
    explicit TfrmTuvradio(QWidget* owner = nullptr);
    ~TfrmTuvradio() override;

    // The main window's entry: the basic page, the layout of the type and the player chosen and read there.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model);

    // ITuvradioHost
    QWidget* Window() override { return this; }
    QString Caption() const override { return windowTitle(); }
    void SetCaption(const QString& caption) override { setWindowTitle(caption); }
    QString PageCaption(QWidget* page) const override;
    void TakeDevice(const QString& deviceText, quint8 subNetID, quint8 deviceID, quint16 deviceType) override;
    quint16 DeviceType() const override { return deviceType_; }
    bool ShowAudioLayoutByType(quint16 deviceType) override;
    void ShowChosenPlayer(quint16 deviceType) override;
    void SetStatusText(int panel, const QString& text) override;
    void ShowUpdateCancel(bool shown) override;
    bool IsUpdateCancelled() const override { return IsCancelUpdate; }
    void ShowTransferProgress(int done, int total) override;
    void EnterBusy() override;
    void LeaveBusy() override;
    bool IsBusy() const override { return busyDepth_ > 0; }

    // The page change: the page entered follows the player chosen last.
    void pageTuvvideoChange(int index);
    // N4 (F5): the current page read again.
    void N4Click();

    // What the replies of context 28 hand the window.
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;
    void ShowDeviceNetInfo(const TDeviceNetInfo& info) override;

    QTabWidget* pageTuvvideo;
    TTuvradioBasicPage* tabBasicInfo;
    TTuvradioMusicPage* tabMusic;
    TTuvradioRadioPage* tabRadio;
    TTuvradioSpeechPage* tabSentence;
    TTuvradioFTPPage* tabFTP;
    QStatusBar* stabar;
    QLabel* stabarPanel0;
    TOwnerDrawPanel* stabarPanel1;
    TOwnerDrawPanel* stabarPanel2;
    QLabel* stabarPanel3;
    TGauge* gaugeprocess;
    QPushButton* bibtncancel;
    QMenu* pomnuPages;
    QAction* N4;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildStatusBar();
    void FillDeviceLists();

    bool IsCancelUpdate = false;
    quint16 deviceType_ = 0;
    int busyDepth_ = 0;
};

// The form factory and the editor of area 28 (the on-line list).
void RegisterTuvradioEditor();
