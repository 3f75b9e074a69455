#pragma once
// The CM converter window ("frmCM2Zan", device area 35): a thin host over its device page and the mapping page of
// the converter's 16 air conditioners. It keeps the device the pages share and the status bar, and refuses
// closing while a page waits for the device.

#include "devices/converter/pages/unitEIBHostForm.h"

class QTabWidget;
class THaiCmDevicePage;
class TCM2ZanMapPage;
class TWindowStatusBar;

inline constexpr char CM2ZanFormName[] = "frmCM2Zan";

class TfrmCM2Zan final : public TEIBHostForm {
public:
    explicit TfrmCM2Zan(QWidget* owner = nullptr);

    // From the on-line list with the converter.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model);

    void pagelChange(int index);

    QTabWidget* pagel;
    THaiCmDevicePage* tabsheetPanel;
    TCM2ZanMapPage* tabsheetKeyFun;
    TWindowStatusBar* stabar;

protected:
    void SetFormCaptions() override;
};

// The form factory and the editor of area 35 (the on-line list).
void RegisterCM2ZanEditor();
