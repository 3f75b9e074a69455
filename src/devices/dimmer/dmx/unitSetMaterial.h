#pragma once
// The first step of building a material detail (frmSetMaterial): the lamp type, its sub-type and the channels of
// the sub-type whose levels the detail is to keep. It opens the saving dialog (unitSaveMaterial), which reads
// the channels checked here, and the material and detail lists of the lamp library.

#include "devices/dimmer/dmx/zanDMXLampLibrary.h"
#include "ui/controls/zanDropDownCombo.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

inline constexpr char SetMaterialFormName[] = "frmSetMaterial";

class TfrmSetMaterial : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmSetMaterial(QWidget* owner = nullptr);

    // The DMX scene editor's device, zone and scene, and the model's channel count.
    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 zoneNo, quint16 queNo, int chnsCount);

    // The checked items of lsvChns in their order: channel number, change level and property name.
    QList<TDMXChannelShown> CheckedChannels() const;

    void cboTypeChange();
    bool cboSubTypeDropDown();
    void cboSubTypeClick();
    void bitbtnSelAllClick();
    void bitbtnNotSelClick();
    void bitbtnSetMaterialClick();
    void bitbtnLibClick();
    void bitbtnMaterialClick();

    QLabel* lblType;
    QComboBox* cboType;
    QLabel* lblSubType;
    TDropDownCombo* cboSubType;
    QTreeWidget* lsvChns;
    QPushButton* bitbtnSelAll;
    QPushButton* bitbtnNotSel;
    QPushButton* bitbtnSetMaterial;
    QPushButton* bitbtnLib;
    QPushButton* bitbtnMaterial;
    QPushButton* bitbtnClose;

    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint8 CurZoneNo = 0;
    quint16 CurQueNo = 0;
    int ChnsCount = 0;
    int CurLampType = 0;
    int CurLampSubType = 0;

protected:
    void SetFormCaptions() override;

private:
    void SetAllChecked(bool checked);
    void LayOutColumns();
};
