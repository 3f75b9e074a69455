#pragma once
// TfrmSetLogicPart ("frmSetLogicPart"): the block editor of the graphical logic-table editor. It edits the
// relation, the delay and the four inputs of one block in the family's records (LogicImages), one input at a
// time; nothing is sent: the graphical editor writes the table when the user saves there (IsLogicTableModified).
// Releasing a link input sets IsLinkRemoved, after which the graphical editor rebuilds its link lines.
//
// The window shows the kind of the chosen input on one of fifteen condition panels; the bytes each kind writes
// and how stored bytes are shown are the codec's (zanLogicInputCodec.h). Controls go to and from the codec's
// values in unitSetLogicPartValues.cpp; which controls a kind shows in unitSetLogicPartKinds.cpp; the checks of
// typed values in unitSetLogicPartChecks.cpp.

#include "devices/logic/pages/unitLogicDrawingDialogEntries.h"
#include "devices/logic/protocol/zanLogicInputCodec.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TfrmSetLogicPart : public TZanFormOf<QDialog>, public ISetLogicPartEntry {
    Q_OBJECT
public:
    explicit TfrmSetLogicPart(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(quint16 logicNo, quint8 blockIndex, quint8 subNetID, quint8 deviceID,
                                const QString& model, quint16 deviceType) override;

    // The handlers of the design, callable as a user's action would run them.
    void cboPartNOClick();
    void cboTypeClick();
    void cboRelationChange();
    void chbConnClick();
    // Checks every field of the input's kind, then writes the block record; true when it was written.
    bool bitbtnSaveClick();

    bool IsPinChanged() const { return pinChanged_; }
    bool IsActionTimeChanged() const { return actionTimeChanged_; }
    // The input being edited (1-4) and the block's record position (1-24).
    int CurPinNo() const { return pinNo_; }

    // Header.
    QGroupBox* grpDeviceInfo;
    QLabel *lblLogicNO, *lblLogicNOValue, *lblTableNO, *lblTableNOValue, *lblHeadSubNetID, *lblSubNetIDValue,
        *lblHeadDeviceID, *lblDeviceIDValue, *lblModel, *lblModelValue;
    // Input.
    QGroupBox* grpModifyInput;
    QLabel *lblPartNO, *lblCurK, *lblCurKValue, *lblType, *lblCurOneSecond, *lblSignValueSecond;
    QComboBox *cboPartNO, *cboType, *cboTime;
    QCheckBox* chbEnable;
    // Kind 1.
    QFrame* panBeforeTimePoint;
    QLabel *lblTimePoint, *lbl3InBeforeTimePoint, *lblPoint, *lbl4InBeforeTimePoint;
    QComboBox* cboTimePoint;
    QSpinBox *spHoutTimeNew, *spineditMinuteTimePoint;
    // Kind 2.
    QFrame* panAtTimePoint;
    QLabel *lblTimeTypeAt, *lbl1InAtTimePoint, *lblPointTwo, *lbl2InAtTimePoint, *lbl7InAtTimePoint, *lblPointOne,
        *lbl8InAtTimePoint, *lbl9InAtTimePoint, *lbl10InAtTimePoint, *lbl11InAtTimePoint;
    QComboBox* cboTimeTypeInAtTimePoint;
    QRadioButton *rdobtnBefore, *rdobtnAfter;
    QSpinBox *spHourRise, *spineditMinute1AtTimePoint, *spineditHour2AtTimePoint, *spineditMinute2AtTimePoint,
        *spineditHour1AtTimePoint, *spineditMinute3AtTimePoint;
    // Kind 3.
    QFrame* panAfterTimePoint;
    QLabel *lblTimeTypeAfter, *lbl6OfAfterTimePoint, *lbl7OfAfterTimePoint, *lblMinute;
    QComboBox* cboTimeTypeInAfterTimePoint;
    QSpinBox *spinedit2OfAfterTimepoint, *spMinute;
    // Kind 4.
    QFrame* panTimeSeq;
    QLabel *lblFrmTime, *lblFrmColon, *lblToTime, *lblToColon;
    QComboBox *cboFrmTime, *cboToTime;
    QSpinBox *spineditFrmHourInSeq, *spineditFrmMinuteInSeq, *spineditToHourInSeq, *spineditToMinuteInSeq;
    // Link.
    QFrame* panChildTable;
    QLabel *lblObjOut, *lblObjOutValue;
    QCheckBox* chbConn;
    // Device state kinds 6 to 12.
    QFrame* panDeviceStatus;
    QLabel *lblSubNetID, *lblDeviceID, *lblStatusNO, *lblStatus, *Label2, *lbUVRemark;
    QLineEdit *editSubNetID, *editDeviceID, *editNO, *editStatus, *edtHigh, *editUVremark;
    QComboBox *cboStatus, *cboCurtainStatus;
    // Kind 13 (remote).
    QFrame* panRemoteState;
    QLabel *lblRemoteSubNetID, *lblRemoteDeviceID, *lblRemoteNo, *lblIRValue, *lblReSentCount;
    QLineEdit *editRemoteSubNetIDValue, *editRemoteDeviceIDValue, *editRemoteNoValue, *editIRValue;
    QComboBox* cboReSentCount;
    // Panel control.
    QFrame* panPanelState;
    QLabel *lblPanelSubNetID, *lblPanelDeviceID, *lblPanelControl, *lblParam;
    QLineEdit *editPanelSubNetIDValue, *editPanelDeviceIDValue;
    QComboBox *cboPanelControl, *cboParam1;
    QRadioButton *chbPanelState, *chbPanelState1;
    // Kind 15 (register).
    QFrame* panRegisterState;
    QLabel *lblRegSubNetID, *lblRegDeviceID, *lblRegNo, *lblValue;
    QLineEdit *editRegSubNetIDValue, *editRegDeviceIDValue, *editRegNoValue, *editValue;
    // Kind 16 (IR group).
    QFrame* panIRState;
    QLabel *lblIRSubNetID, *lblIRDeviceID, *lblGroupNo, *lblIRGroup, *lblIRGroupPos;
    QLineEdit *editIRSubNetIDValue, *editIRDeviceIDValue, *editGroupNoValue, *editIRGroupValue, *editIRGroupPos;
    // Family B: security module.
    QFrame* pansecuritySetting;
    QLabel *lblSecuritySubID, *lblSecurityDevID, *lblsecurityArea, *lblSecuritymode;
    QLineEdit *editSecuritySubIDvalue, *editSecurityDevIDValue, *editsecurityAreaValue;
    QComboBox* cboSecuritymode;
    // Family B: date.
    QFrame* panDateType;
    QRadioButton *rbobtnInvalid, *rbobtnDatePoint, *rbtnDatePeriod, *rbtnperMonth;
    QLabel *lbDate1, *lbSymbol1, *lbDate2, *lbSymbol2, *lbDate3, *lbSymbol3;
    QSpinBox *speditMonth1, *speditDay1, *speditMonth2, *speditDay2, *speditMonth3, *speditDay3;
    // Family B: weekday.
    QFrame* PanWeekType;
    QRadioButton *rbtnWeekInvalid, *rbtnWeekPoint, *rbtnWeekPeriod;
    QLabel *lbWeek1, *lbWeek2, *lbWeek3;
    QComboBox *editweek1, *editweek2, *editweek3;
    // Family B: year.
    QFrame* PanYearType;
    QRadioButton *rbtnYearInvalid, *rbtnYearPoint, *rbtnYearDatePoint, *rbtnYearPeriod, *rbtnYearDatePeriod;
    QLabel *lbYear1, *lbYear2, *lbYear3, *lbyearHint1, *lbyearHint2;
    QLineEdit *editYear1, *editYear2, *editYear3;
    QDateEdit *YearPeriod1, *YearPeriod2, *YearPeriod3;
    // Family B: time.
    QFrame* panTimeType;
    QRadioButton *rbtnTimeInvalid, *rbtnTimePoint, *rbtnTimePeriod;
    QLabel *lbTimeType, *lbTime1, *lbTime2, *lblTimeColon1, *lblTimeColon2;
    QComboBox *cboTimeType, *cboThreeType, *cboTimeType1;
    QSpinBox *TimeH1, *TimeS1, *TimeH2, *TimeS2;
    // Relation and delay.
    QGroupBox* grpModifyRelation;
    QLabel *lblRelation, *img, *lblDelay, *lblDelayH, *lblDelayM, *lblDelayS;
    QComboBox* cboRelation;
    QSpinBox *sEditDelayH, *sEditDelayM, *sEditDelayS;
    QPushButton *bitbtnSave, *bitbtnClose;

protected:
    void SetFormCaptions() override;
    void reject() override;

private:
    // unitSetLogicPartBuild.cpp
    void BuildHeaderAndGroups();
    void BuildTimePanels();
    void BuildDevicePanels();
    void BuildFamilyBPanels();
    void FillCreationLists();
    void ConnectChangeFlags();
    // unitSetLogicPartKinds.cpp
    std::vector<QFrame*> ConditionPanels() const;
    void HideConditionPanels();
    void ShowKindControls(const TLogicKind& kind, const LogicInput& input);
    void PlaceStatusFields(quint8 codeA);
    void SetStatusCaptions(quint8 codeA);
    void ShowBeforePointFields();
    void ShowAtPointFields();
    void ShowAfterPointFields();
    void ShowYearFields();
    void ShowDateFields();
    void ShowWeekFields();
    void ShowTimeFields();
    void cboPanelControlClick();
    void SetLinkKindListed(bool listed);
    // unitSetLogicPartValues.cpp
    void ShowValues(const TLogicKind& kind, const TLogicInputValues& values);
    // Reads the controls of the kind into values; false (after the field's message) when one is not valid.
    bool ReadValues(const TLogicKind& kind, TLogicInputValues& values);
    // unitSetLogicPartChecks.cpp
    void ConnectValueChecks();
    void CheckEnteredValue(QLineEdit* edit);
    bool CheckYearOnLeave(QLineEdit* edit);
    void CheckHighOnLeave();
    void ReadUVSwitchRemark();
    void WriteUVSwitchRemark();
    bool eventFilter(QObject* watched, QEvent* event) override;

    TLogicKind ChosenKind() const;
    quint8 IdOfTextInKindList() const;   // the family-A code of the kind text
    TLogicImageFor1102& Block();
    LogicInput& Input();
    bool HasBlock() const;
    void MarkPinChanged();
    bool AskBeforeLeavingInput(int previousPin);

    quint16 logicNo_ = 0;
    quint8 blockIndex_ = 0;
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    QString model_;
    quint16 deviceType_ = 0;
    int pinNo_ = 1;
    bool pinChanged_ = false;
    bool actionTimeChanged_ = false;
    bool uvRemarkChanged_ = false;
    bool entered_ = false;
    int filling_ = 0;   // > 0 while the window fills its controls: their handlers mark nothing as changed
};

void RegisterSetLogicPartDialog();
