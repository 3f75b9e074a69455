#pragma once
// Setting one lamp of a DMX scene from a stored material detail (frmSelectMaterial), opened by the DMX scene
// editor for the lamp selected there and its current scene. It lists the materials stored for the lamp's
// sub-type and their details, pre-selects the detail whose levels the scene already has on the lamp, and writes
// a chosen detail's levels into the scene editor's copy of the scene (tmpEditQueBright) at the lamp's channels,
// marking the scene as changed in the scene editor. With chkIsOutputLamp the module shows the scene live;
// unchecking it ends the preview, closing the dialog does not.

#include "devices/dimmer/dmx/zanDMXMaterialStore.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <QList>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

inline constexpr char SelectMaterialFormName[] = "frmSelectMaterial";

class TfrmSelectMaterial : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmSelectMaterial(QWidget* owner = nullptr);

    // The scene editor's device, zone and scene, the lamp's type and sub-type, the sub-type's channel count, the
    // lamp's start address and the model's channel count. False after an error box.
    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 zoneNo, quint16 queNo, int lampType,
                                int lampSubType, int qtyChns, int startAddr, int chnsCount);

    void lstMaterialClick();
    void lstMaterialDtlClick();
    void chkIsOutputLampClick();

    // The named steps.
    void SelectMatchingMaterialDtl();
    void PreviewCurQue();
    void StopPreviewQue();

    QLabel* lblCurLampType;
    QLabel* lblCurLampTypeValue;
    QLabel* lblCurLampSubType;
    QLabel* lblCurLampSubTypeValue;
    QLabel* lblDMXStartAddr;
    QLabel* lblDMXStartAddrValue;
    QLabel* lblQtyChns;
    QLabel* lblQtyChnsValue;
    QGroupBox* grpMaterial;
    QListWidget* lstMaterial;
    QGroupBox* grpMaterialDtl;
    QListWidget* lstMaterialDtl;
    QCheckBox* chkIsOutputLamp;
    QPushButton* bitbtnClose;

    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    int ChnsCount = 0;
    quint8 CurZoneNo = 0;
    quint16 CurQueNo = 0;
    QString CurDIndex;
    int CurLampType = 0;
    int CurLampSubType = 0;
    int CurDMXStartAddr = 0;
    int CurQtyChns = 0;
    int CurMaterialID = 0;
    int CurMaterialDtlID = 0;

protected:
    void SetFormCaptions() override;

private:
    TDMXSceneKey Scene() const;

    QList<std::pair<int, QString>> details_;   // the codes and names lstMaterialDtl shows
};
