#pragma once
// The details of one material (defMaterialDtl): the list dialog of the lamp library for the material chosen in
// cboMaterial or handed over by the material-saving dialog. Detail codes are counted within their material.

#include "devices/dimmer/dmx/unitDMXNameList.h"

class QComboBox;
class QGroupBox;

class TfrmAddNewMaterialDtl : public TfrmDMXNameList {
    Q_OBJECT
public:
    explicit TfrmAddNewMaterialDtl(QWidget* owner = nullptr);

    // The material to show, by its code and name.
    void ReceiveValueFrmSrcForm(int materialID, const QString& materialName);
    void cboMaterialClick();
    int CurMaterialID() const { return curMaterialID_; }

    QGroupBox* grpCurMaterial;
    QComboBox* cboMaterial;

protected:
    bool HasScope() const override { return curMaterialID_ > 0; }
    void ShowNoScope() override;

private:
    void ShowMaterial(int materialID);

    int curMaterialID_ = 0;
};
