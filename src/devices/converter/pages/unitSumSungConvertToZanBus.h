#pragma once
// The area-24 converter window ("frmSumSungConvertToZanBus": the Samsung touch-screen converter 1005 and the
// C-BUS converters 1006-1009, 1013, 1016): a thin host over its pages. It keeps the converter the pages share,
// shows the pages the converter's type and working mode leave, the status bar with the gauge of long reads,
// answers the reply unit (remark, MAC, network settings, mode) and the control-target editor (the object grid),
// and refuses closing while a page waits for the converter. A page added later registers itself with AddPage and
// is shown by the same rules.

#include "devices/converter/cbus/zanConverterWindowLinks.h"
#include "devices/converter/pages/unitSumSungConvertHost.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "mainwindow/zanTargetCallerGrids.h"
#include "ui/deviceviews/zanEditorDeviceLists.h"
#include "ui/forms/zanForm.h"

#include <QWidget>
#include <vector>

class QTabWidget;
class TBusToSerialPage;
class TSumSung485ToBusPage;
class TSumSungCommandPage;
class TSumSungDevicePage;
class TWindowStatusBar;
class TZanStringGrid;

class TfrmSumSungConvertToZanBus final : public TZanFormOf<QWidget>,
                                         public IConverterEditorHost,
                                         public IConverterWindowLink,
                                         public IBusToSerialCommandsLink,
                                         public IDeviceRemarkLink,
                                         public IDeviceMACLink,
                                         public IDeviceNetInfoLink,
                                         public ITargetCallerLink {
public:
    explicit TfrmSumSungConvertToZanBus(QWidget* owner = nullptr);

    // From the on-line list with the converter, or from the menu with address 0, 0 and no model (none chosen).
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model, quint16 deviceType);

    // A page of the window (it added itself to pagel); shown by the type and mode rules of its role.
    void AddPage(QWidget* page);
    QWidget* Page(TConverterPageRole role) const;
    bool IsPageShown(TConverterPageRole role) const;

    // IConverterEditorHost
    QWidget* Window() override { return this; }
    QString Caption() const override { return windowTitle(); }
    TConverterChoice& Converter() override { return converter_; }
    void EnterBusy() override;
    void LeaveBusy() override;
    void SetStatusText(const QString& text) override;
    TGauge* Gauge() const override;
    void ShowPagesOfType(quint16 deviceType) override;
    void ShowPagesByMode(quint8 mode, quint16 deviceType) override;
    void SetCaption(const QString& caption) override { setWindowTitle(caption); }
    bool KeepsPageForType(QWidget* shownPage, quint16 typeBefore) override;
    bool IsBusy() const { return busy_.IsBusy(); }

    // The reply unit's texts (contexts 1806 and 29) and the mode the converter reported.
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;
    void ShowDeviceNetInfo(const TDeviceNetInfo& info) override;
    void ShowReportedMode(const QString& modeText) override;
    // The trigger option dialog's rows: the commands the bus-to-serial page shows.
    QList<int> BusToSerialCommandsShown(quint8 page) const override;

    // The control-target editor's rows: the object grid of the command page (Objects) and of the RS485-to-bus
    // page (CommandObjects).
    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override;
    void TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns) override;
    void RefreshTargets(TTargetCallerGrid grid) override;

    void pagelChange(int index);

    QTabWidget* pagel;
    TSumSungDevicePage* tabsheetPanel;
    TSumSungCommandPage* tabsheetKeyFun;
    TBusToSerialPage* tabRs232To485;
    TSumSung485ToBusPage* tab485Tobus;
    TBusToSerialPage* tabBusTo485;
    TWindowStatusBar* stabar;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetPageShown(TConverterPageRole role, bool shown);
    TZanStringGrid* TargetGrid(TTargetCallerGrid grid) const;
    IConverterPage* PageAt(int index) const;

    TConverterChoice converter_;
    std::vector<std::pair<QWidget*, IConverterPage*>> pages_;
    int shownIndex_ = 0;
    TTabsBusyCount busy_;
};

// The form factory, the editor of area 24 (the on-line list and the main menu) and the captions of the dialogs
// the window opens.
void RegisterSumSungConverterEditor();
