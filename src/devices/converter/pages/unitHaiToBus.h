#pragma once
// The HAI converter window ("frmHaiToBus", device area 34): a thin host over its device page, the units and
// scenes pages (each with the target of the unit or scene chosen) and the button page. It keeps the device the
// pages share and the status bar with the reads' gauge, refuses closing while a page waits for the device, and
// gives the control-target editor the target grid of the active page.

#include "devices/converter/pages/unitEIBHostForm.h"
#include "mainwindow/zanTargetCallerGrids.h"

class QTabWidget;
class THaiCmDevicePage;
class THaiCommandPage;
class THaiButtonPage;
class TWindowStatusBar;

inline constexpr char HaiToBusFormName[] = "frmHaiToBus";

class TfrmHaiToBus final : public TEIBHostForm,
                           public ITargetCallerLink,
                           public ITargetCallerTexts {
public:
    explicit TfrmHaiToBus(QWidget* owner = nullptr);

    // From the on-line list with the converter.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model);

    // The control-target editor's rows: the units page's target grid (Objects), the scenes page's
    // (CommandObjects); its box title is the caption of the page whose target is edited.
    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override;
    void TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns) override;
    void RefreshTargets(TTargetCallerGrid grid) override;
    QString TargetCallerText(TTargetCallerText which) const override;

    void pagelChange(int index);

    QTabWidget* pagel;
    THaiCmDevicePage* tabsheetPanel;
    THaiCommandPage* tabsheetKeyFun;
    THaiCommandPage* tabRs232To485;
    THaiButtonPage* TabSheet1;
    TWindowStatusBar* stabar;

protected:
    void SetFormCaptions() override;

private:
    THaiCommandPage* PageOf(TTargetCallerGrid grid) const;

};

// The form factory and the editor of area 34 (the on-line list).
void RegisterHaiToBusEditor();
