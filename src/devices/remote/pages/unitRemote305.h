#pragma once
// Tfrmremote305 ("frmremote305"): one logic function of a remote sensor (305), opened modally from the IR
// editor's logic page. It shows and writes the function's six inputs with their required states, AND/OR, the
// delay, the brightness range and the two external switches with their remarks; it shows the function's
// current state and the light level the device reports, and opens the control-target editor on the function's
// ten targets. Inputs the device reports unavailable stay disabled.

#include "familylinks/zanRemoteDialogLinks.h"
#include "devices/remote/protocol/zanRemoteWindowLinks.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class TZanStringGrid;

class Tfrmremote305 final : public TZanFormOf<QDialog>,
                            public IRemoteSensorEntry,
                            public IRemoteSensorReplyLink,
                            public ITargetCallerLink {
    Q_OBJECT
public:
    explicit Tfrmremote305(QWidget* owner = nullptr);

    bool OpenLogicFunction(int logicNo, const QString& deviceText) override;
    void ShowCurrentLight(int level) override;
    void ShowRemote305Config(const TRemote305State& state) override;
    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override;
    void TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns) override;
    void RefreshTargets(TTargetCallerGrid grid) override;

    // False when a request failed (the read stops there).
    bool btnReadAllInfoClick();
    // False when a write failed or a field was refused; the window reads the device again after any write.
    bool btnModifyDetailSetClick();
    void btnControlTargetClick();
    void bitbtnEditObjectInReceiverClick();
    void btnReadLightenClick();
    void edtZoneIndexChange();
    void InputBoxClick();
    void DelayChange(QLineEdit* edit, int maximum);
    bool edtLowLimitExit();
    bool edtHighLimitExit();
    void SwitchNoChange(int which);

    bool IsChanged() const { return changed_; }

    QLabel* lblDevice;
    QLineEdit* Edit1;
    QLabel* lblZoneIndex;
    QLineEdit* edtZoneIndex;
    QGroupBox* grpCondition;
    QCheckBox* chbSwitchOne;
    QComboBox* cboSwitchOne;
    QCheckBox* chbSwitchtwo;
    QComboBox* cboSwitchTwo;
    QCheckBox* chbilluminationSensor;
    QLabel* lblLowLimit;
    QLineEdit* edtLowLimit;
    QLabel* lblHighLimit;
    QLineEdit* edtHighLimit;
    QCheckBox* chbMovingSensor;
    QComboBox* cboMovingSensor;
    QCheckBox* chbOutCondition1;
    QComboBox* cboOutCondition;
    QLabel* lblSwitchNo1;
    QLineEdit* edtswitchNo1;
    QLineEdit* edtRemark1;
    QCheckBox* chbOutCondition2;
    QComboBox* cboOutCondition1;
    QLabel* lblSwitchNo2;
    QLineEdit* edtswitchNo2;
    QLineEdit* edtRemark2;
    QLineEdit* edtSubID1;
    QLineEdit* edtDevID1;
    QLineEdit* edtSubID2;
    QLineEdit* edtDevID2;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QLabel* lblDelay;
    QLineEdit* SpinEdithour;
    QLabel* lblHour;
    QLineEdit* spineditMinute;
    QLabel* lblMinute;
    QLineEdit* spineditSecond;
    QLabel* lblSecond;
    QGroupBox* grpState;
    QLabel* Label12;
    QLabel* labelbutton2;
    QLabel* Label22;
    QLabel* Label17;
    QLabel* Label18;
    QLabel* Label3;
    QLabel* Label15;
    QLabel* lblLight;
    QLineEdit* Edit5;
    QPushButton* btnReadLighten;
    QPushButton* btnReadAllInfo;
    QPushButton* btnModifyDetailSet;
    QPushButton* btnControlTarget;
    QPushButton* bitbtnClose;
    QGroupBox* grpEditObject;
    QLineEdit* editFrmObject;
    QLineEdit* editToObject;
    TZanStringGrid* strgrdObject;
    QMenu* pomnuRefresh;
    QAction* pomnuitemRefreshDevice;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void CreateInputs();
    void InitRemote305Lists();
    void ConnectFields();
    bool ReadCondition(quint8 subNetID, quint8 deviceID, quint8 logic);
    bool ReadSwitches(quint8 subNetID, quint8 deviceID, quint8 logic);
    bool ReadRangeAndState(quint8 subNetID, quint8 deviceID, quint8 logic);
    QByteArray ConditionBytes() const;
    QByteArray SwitchBytes() const;
    QString SwitchRemark(int switchNo, bool checkEcho);
    bool ShowTargets(quint8 subNetID, quint8 deviceID);
    std::optional<int> LogicNumber() const;
    void MarkChanged();

    quint16 deviceType_ = 305;
    std::array<bool, 6> unavailable_{};   // by TRemote305Input
    bool changed_ = false;
    bool filling_ = false;                // the read fills the fields: no change
};

void RegisterRemote305Window();
