#pragma once
// The host part that both area-30 sensor editors (the multi-function sensor's "frmSensorsH" and the ultrasonic
// sensor's "frmUltrasonic") share: the page control pageCurtain whose pages are kept by tab index, the status bar
// (panel 0, and the gauge as panel 1), the pop-up menu with the refresh item N1 (F5), the device being edited,
// and the busy state of a page's wait (tab bar disabled, the window refusing to close).
//
// A window derives from it, adds its pages in tab order (AddPage), then calls CreateForm() and FinishFrame().
// What differs between the two windows (their entries, which devices their lists name, what a page shown writes
// into the status bar) stays in the window.

#include "devices/sensor/area30/pages/unitSensorsHEditorHost.h"
#include "ui/forms/zanForm.h"

#include <QWidget>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QTabWidget;
class TGauge;

class TSensorsHEditorWindow : public TZanFormOf<QWidget>, public ISensorsHEditorHost {
public:
    // `refuseDeviceWhileWaiting`: TakeDevice refuses (public/99950) while any request waits, so that a waiting
    // sequence never changes its target.
    TSensorsHEditorWindow(QWidget* owner, const QString& formName, bool refuseDeviceWhileWaiting);
    ~TSensorsHEditorWindow() override;

    // ISensorsHEditorHost
    QWidget* Window() override { return this; }
    QString DevText() const override { return devText_; }
    quint8 DevSubNetID() const override { return devSubNetID_; }
    quint8 DevDeviceID() const override { return devDeviceID_; }
    quint16 DevType() const override { return devType_; }
    bool TakeDevice(const QString& entry) override;
    void EnterBusy() override;
    void LeaveBusy() override;
    bool IsBusy() const override { return busyDepth_ > 0; }

    void pageCurtainChange();
    // The refresh of the page shown (pop-up item N1, F5).
    void N1Click();
    // The page at the tab index cleared (what the refresh does first).
    void ClearPageCtrls(int pageIndex);

    QTabWidget* pageCurtain;
    QStatusBar* stabarMain;
    QLabel* stabarPanel0;
    TGauge* gauge;
    QMenu* pomnuPage;
    QAction* N1;

protected:
    // The next page in tab order; the page adds its own tab.
    void AddPage(ISensorsHPage* page);
    // After CreateForm(): buttons are no default buttons, and page changes, the pop-up menu and the refresh
    // are connected.
    void FinishFrame();
    ISensorsHPage* PageAt(int index) const;
    const std::vector<ISensorsHPage*>& Pages() const { return pages_; }
    // The window's device from its parts (an entry, or a device of the window's entry).
    void SetDevice(const QString& text, quint8 subNetID, quint8 deviceID, quint16 deviceType);
    // What the window does with a device entry it took: the basic page shows its address.
    virtual void ShowTakenDevice(const TSensorsHDevice& device) = 0;
    // A page became the one shown, before it reloads.
    virtual void PageShown(int) {}
    // The user may not choose another entry: public/99950 under the window's title.
    void RefuseWhileBusy();

    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::vector<ISensorsHPage*> pages_;   // by tab index
    bool refuseDeviceWhileWaiting_;
    QString devText_;
    quint8 devSubNetID_ = 0;
    quint8 devDeviceID_ = 0;
    quint16 devType_ = 0;
    int busyDepth_ = 0;
};
