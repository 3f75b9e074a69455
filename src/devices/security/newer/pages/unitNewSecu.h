#pragma once
// The newer security module editor ("frmNewSecu", every area-9 type but the 3055): a thin host over one class a
// page of pageQueControl, a TSecurityEditorWindow as the 3055's editor (the shared device, busy guard, replies and
// target grids). It adds the status bar with the history clear's gauge and reads the page shown at a page change.
// The window caption is the catalogue's description of the module's type, so one window serves every model.

#include "devices/security/module/pages/unitSecurityEditorWindow.h"

#include <vector>

class QAction;
class TGauge;
class TNewSecuAlarmPage;
class TNewSecuAreaPage;
class TNewSecuArmingPage;
class TNewSecuBypassPage;
class TNewSecuDefencePage;
class TNewSecuDialPage;
class TNewSecuHistoryBox;
class TNewSecuPage;
class TNewSecuVacationPage;
class TWindowStatusBar;

class TfrmNewSecu final : public TSecurityEditorWindow {
public:
    explicit TfrmNewSecu(QWidget* owner = nullptr);
    ~TfrmNewSecu() override;

    // The main window's entry: the module's item is chosen in the device list and read; the device page shown.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model);

    // The pages' target lists n (1 buzzer, 2 dial, 3 arming, 4 alarm, 5 vacation, 6 defence): ListNo the page
    // kind 1-6, Mode the item (event, arming or alarm type, period or defence level), OnList the vacation page's
    // OFF state. Every list belongs to an area: without one nothing opens.
    void OpenTargetEditorFor(const TSecurityTargetList& list) override;

    quint16 DeviceType() const { return deviceType_; }

    // The page change: the device page's item becomes the device key the other pages choose; the page shown
    // is read for it.
    void pageQueControlChange(int index);
    // The popup's refresh: the page shown is read again as its own Refresh button does.
    void RefreshClick();

    // Panel 2 of the status bar: the progress of the history clear.
    TGauge* Gauge() const;

    TNewSecuHistoryBox* grpHistory;
    TNewSecuAreaPage* TabSheet1;
    TNewSecuDialPage* TabSheet3;
    TNewSecuArmingPage* TabSheet4;
    TNewSecuAlarmPage* TabSheet5;
    TNewSecuVacationPage* TabSheet6;
    TNewSecuBypassPage* TabSheet2;
    TNewSecuDefencePage* TabSheet7;
    QAction* Refresh;
    TWindowStatusBar* stabar;

protected:
    void SetFormCaptions() override;

private:
    void FillDeviceLists();

    quint16 deviceType_ = 0;
    std::vector<TNewSecuPage*> pages_;
};

// The form factory and the editor of every area-9 type but the 3055 (the on-line list).
void RegisterNewSecurityEditor();
