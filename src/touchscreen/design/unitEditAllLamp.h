#pragma once
// TfrmEditAllLamp ("frmEditAllLamp"): the settings of one object of a room or of all of them, opened by the room
// designer. A grid holds a row per object; editors laid over the chosen row edit the cells its kind uses (the
// address and remark of every kind; a lamp's channel, level and run times; a curtain's or IR appliance's switch
// number and a curtain's state; an air conditioner's control type and value). Apply-to-all boxes copy a value to
// the other rows (a kind's own values only to objects of that kind). Save writes every changed row, with all its
// values, in one transaction.

#include "touchscreen/design/zanDesignerWindowEntries.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TZanStringGrid;

class TfrmEditAllLamp final : public TZanFormOf<QDialog>, public IEditAllLampEntry {
    Q_OBJECT
public:
    explicit TfrmEditAllLamp(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(int roomID, const QString& roomName, bool oneObject, int lampID) override;
    bool IsRowChanged(int row) const;

    // Handlers.
    void strgrdSelectCell(int row);
    void bitbtnSaveClick();
    void cboPanelControlChange();

    QLabel* lblCurRoomID;
    QLabel* lblCurRoomIDValue;
    QLabel* lblCurRoomRemark;
    QLabel* lblCurRoomRemarkValue;
    QLabel* lblLampTotal;
    QLabel* lblLampTotalValue;
    QGroupBox* grpModifyLamp;
    TZanStringGrid* strgrd;
    QLineEdit* editRemark;
    QLineEdit* editSubNetID;
    QLineEdit* editDeviceID;
    QLineEdit* editChns;
    QSpinBox* spineditBright;
    QWidget* panTurnOnTime;
    QSpinBox* spineditMinute1;
    QLabel* lblColon1;
    QSpinBox* spineditSecond1;
    QWidget* panTurnOffTime;
    QSpinBox* spineditMinute2;
    QLabel* lblColon2;
    QSpinBox* spineditSecond2;
    QLineEdit* editSwitchID;
    QComboBox* cboPanelControl;
    QComboBox* cboCurtainStatus;
    QComboBox* cboAirControlTem;
    QComboBox* cboAirControlFen;
    QComboBox* cboAirControlMode;
    QLineEdit* editSecond;
    QComboBox* cboIsShowRemark;
    QCheckBox* chkSynSubNetID;
    QCheckBox* chkSynDeviceID;
    QCheckBox* chkSynBright;
    QCheckBox* chkSynTurnonTime;
    QCheckBox* chkSynTurnOffTime;
    QCheckBox* chkSynIsShowRemark;
    QCheckBox* chkSynSwitchID;
    QCheckBox* chkSynSwitchStatus;
    QPushButton* bitbtnSave;
    QPushButton* bitbtnClose;

    void done(int result) override;

protected:
    void SetFormCaptions() override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Who takes a value an apply-to-all box copies.
    enum class TSyncRows { None, SameKind, Every };

    void BuildEditors();
    void ConnectEditors();
    void ShowObjects();
    void HideEditors();
    void PlaceEditors();
    void ShowValueEditor(int controlType);
    // A typed number checked while it changes: out of range (or no number), the range message and "1".
    bool CheckTypedNumber(QLineEdit* edit, int minimum, int maximum);
    // The text into the cell of the editor's row and, by `sync`, of the other rows (a kind's own value only into
    // rows of that kind that use the cell); a row whose cell changes is marked.
    void SetCell(int col, const QString& text, TSyncRows sync = TSyncRows::None);
    TSyncRows SyncBy(const QCheckBox* box, TSyncRows rows) const;
    // Every shown editor's value into the row it stands over.
    void CommitEditors();
    // What the shown state or value editor holds, as column 11 shows it for the row's kind.
    QString StatusOfEditors() const;
    bool SaveMarkedRows();

    int roomID_ = 0;
    bool oneObject_ = false;
    int lampID_ = 0;
    int editorRow_ = 0;
    std::vector<bool> changed_;
    bool placing_ = false;
    bool closing_ = false;
};

void RegisterEditAllLampWindow();
