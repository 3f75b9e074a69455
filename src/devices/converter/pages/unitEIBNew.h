#pragma once
// The newer EIB converter window ("frmEIBNew", device area 27): a thin host over its device page, its lighting and
// curtain pages (which share one entry grid, moved onto the page shown) and its scene page. It keeps the device
// the pages share, refuses closing while a page waits for the converter, and gives the control-target editor the
// scene page's targets.

#include "devices/converter/pages/unitEIBHost.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "mainwindow/zanTargetCallerGrids.h"
#include "ui/zanEditorDeviceLists.h"
#include "ui/zanForm.h"

#include <QWidget>

class QTabWidget;
class TEIBNewDevicePage;
class TEIBNewEntryGrid;
class TEIBNewEntryPage;
class TEIBNewScenePage;

inline constexpr char EIBNewFormName[] = "frmEIBNew";

class TfrmEibNew final : public TZanFormOf<QWidget>,
                         public IEIBEditorHost,
                         public IDeviceRemarkLink,
                         public IDeviceMACLink,
                         public ITargetCallerLink {
public:
    explicit TfrmEibNew(QWidget* owner = nullptr);
    ~TfrmEibNew() override;

    // From the on-line list: the converter chosen on the device page and read.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model);

    // IEIBEditorHost
    QWidget* Window() override { return this; }
    QString Caption() const override { return windowTitle(); }
    QString CurrentDevice() const override { return CurDeviceText; }
    void TakeDevice(const QString& deviceText) override { CurDeviceText = deviceText; }
    void EnterBusy() override;
    void LeaveBusy() override;
    // Entries are read one at a time without a progress gauge.
    void SetStatusText(const QString&) override {}
    TGauge* Gauge() const override { return nullptr; }
    bool IsBusy() const { return busy_.IsBusy(); }

    // Remark and MAC replies (context 1813).
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;

    // ITargetCallerLink: the scene page's targets (strVacation).
    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override;
    void TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns) override;
    void RefreshTargets(TTargetCallerGrid) override {}

    void PageEIBChange(int index);

    QTabWidget* PageEIB;
    TEIBNewDevicePage* tabsheetDevice;
    TEIBNewEntryPage* tabsheetLighting;
    TEIBNewEntryPage* tabsheetCurtain;
    TEIBNewScenePage* tabsheetScene;
    TEIBNewEntryGrid* strData;   // shown on the lighting or the curtain page

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    QString CurDeviceText;
    TTabsBusyCount busy_;
};

// The form factory and the editor of area 27 (the on-line list).
void RegisterEibNewEditor();
