#pragma once
// The newer EIB converter window ("frmEIBNew", device area 27): a thin host over its device page, its lighting and
// curtain pages (which share one entry grid, moved onto the page shown) and its scene page. It keeps the device
// the pages share, refuses closing while a page waits for the converter, and gives the control-target editor the
// scene page's targets.

#include "devices/converter/pages/unitEIBHostForm.h"
#include "mainwindow/zanTargetCallerGrids.h"

class QTabWidget;
class TEIBNewDevicePage;
class TEIBNewEntryGrid;
class TEIBNewEntryPage;
class TEIBNewScenePage;

inline constexpr char EIBNewFormName[] = "frmEIBNew";

class TfrmEibNew final : public TEIBHostForm,
                         public ITargetCallerLink {
public:
    explicit TfrmEibNew(QWidget* owner = nullptr);
    ~TfrmEibNew() override;

    // From the on-line list: the converter chosen on the device page and read.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model);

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
};

// The form factory and the editor of area 27 (the on-line list).
void RegisterEibNewEditor();
