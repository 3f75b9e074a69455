#pragma once
// The lamp sub-types of the DMX lamp library (frmAddNewDMXLampSubType): page 1 describes a new sub-type of a
// lamp type (name, channel count, each channel's change level and property), page 2 changes or deletes one
// with everything that hangs on it, page 3 adds and deletes the start addresses of a sub-type among the
// channels of the zone the DMX scene editor shows. The scene editor hands over its device and zone first.

#include "devices/dimmer/dmx/unitDMXChannelGrid.h"
#include "ui/controls/zanDropDownCombo.h"
#include "ui/forms/zanForm.h"

#include <QComboBox>
#include <QDialog>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TZanStringGrid;

class TfrmAddNewDMXLampSubType : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmAddNewDMXLampSubType(QWidget* owner = nullptr);

    // The scene editor's device (its working-table key) and the zone number it shows.
    void ReceiveValueFrmSrcForm(const QString& dIndex, const QString& zoneNo);

    void cboTypeClick();
    void editQtyChnsExit();
    void bitbtnSetDMXPropertyClick();
    void bitbtnSaveClick();
    bool SubTypeListDropDown();
    void cboSubTypeInEditClick();
    void bitbtnModifyClick();
    void bitbtnDeleteSubTypeClick();
    void cboSubTypeInDMXClick();
    void editStartAddrChange();
    void bitbtnAddNewLampClick();
    void bitbtnDeleteClick();
    void done(int result) override;

    // The sub-types chosen on pages 2 and 3 (codes of the current lamp type), when one is.
    std::optional<int> EditedSubType() const { return editedSubType_; }
    std::optional<int> StartAddrSubType() const { return startAddrSubType_; }

    QTabWidget* pageLampSubType;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    // Page 1
    QGroupBox* grpSelLampType;
    QLabel* lblLampType;
    QComboBox* cboType;
    QGroupBox* grpLampSubTypeRemark;
    QLabel* lblLampSubTypeRemark;
    QLineEdit* editSubTypeRemark;
    QGroupBox* grpQtyChannel;
    QLabel* lblQtyChannel;
    QLineEdit* editQtyChns;
    QGroupBox* grpSetChannelProperty;
    TZanStringGrid* strgrdChns;
    QPushButton* bitbtnSetDMXProperty;
    QPushButton* bitbtnSave;
    QPushButton* bitbtnClose;
    // Page 2
    QGroupBox* grpSelLampSubTypeInEdit;
    QLabel* lblLampSubTypeInEdit;
    TDropDownCombo* cboSubTypeInEdit;
    QPushButton* bitbtnDeleteSubType;
    QGroupBox* grpModifyLampSubTypeRemark;
    QLabel* lblLampSubTypeRemarkInEdit;
    QLineEdit* editSubTypeRemarkInEdit;
    QGroupBox* grpModifyQtyChannel;
    QLabel* lblQtyChannelInEdit;
    QLineEdit* editQtyChnsInEdit;
    QGroupBox* grpModifyChannelProperty;
    TZanStringGrid* strgrdChnsInEdit;
    QPushButton* bitbtnAddNewChnsPropertyInEdit;
    QPushButton* bitbtnModify;
    QPushButton* bitbtnCloseInEdit;
    // Page 3
    QGroupBox* grpSelLampSubTypeInStartAddr;
    QLabel* lblLampSubTypeInStartAddr;
    TDropDownCombo* cboSubTypeInDMX;
    QGroupBox* grpAddNewStartAddr;
    QLabel* lblStartChannel;
    QLineEdit* editStartAddr;
    QPushButton* bitbtnAddNewLamp;
    QGroupBox* grpModifyStartAddr;
    TZanStringGrid* strgrdDMXStartAddr;
    QPushButton* bitbtnDelete;
    QPushButton* bitbtnCloseInStartAddr;

    TDMXChannelGrid* NewChannels;    // page 1
    TDMXChannelGrid* EditChannels;   // page 2

protected:
    void SetFormCaptions() override;

private:
    void CreatePage1();
    void CreatePage2();
    void CreatePage3();
    void LayOutGrids();
    void ConnectHandlers();
    void FillPropertyLists();
    void FillSubTypeLists(bool keepPositions);
    void ClearEditPage();
    void ClearStartAddrPage();
    void ShowStartAddresses();
    void Say(const QString& text);
    // The sub-type of a list's current name for the current lamp type.
    std::optional<int> ChosenSubType(const QComboBox* list) const;

    std::optional<int> editedSubType_;
    std::optional<int> startAddrSubType_;
};
