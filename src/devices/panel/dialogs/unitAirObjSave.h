#pragma once
// TfrmAirObjInfo ("frmAirObjInfo"): the HVAC objects of one object type of a panel in a grid (label, number,
// target sub-net and device, function, three parameter columns) with editors laid over the current row. Every
// committed edit marks its row; three check boxes carry a target sub-net, device or function to every row. The
// save writes the marked rows one request each, in order, and stops at the first the panel does not take.
// Switching the type or closing with marked rows asks whether to save them first.

#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QWidget;
class TGauge;
class TZanStringGrid;

class TfrmAirObjInfo final : public TZanFormOf<QDialog>, public IAirObjInfoEntry {
    Q_OBJECT
public:
    explicit TfrmAirObjInfo(QWidget* owner = nullptr);

    void SetObjectSource(TObjectSource source) override;
    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, int row, quint16 deviceType,
                                quint8 objType) override;
    bool IsHadSaved() const override { return hadSaved_; }

    void btnSaveClick();
    void cboAirTypeChange();
    void strgrdSelectCell(int row);
    bool IsRowChanged(int row) const;
    quint8 CurAirType() const { return curType_; }

    QLabel* lblAirType;
    QComboBox* cboAirType;
    QCheckBox* chCurSubNetID;
    QCheckBox* chkCurDeviceID;
    QCheckBox* chkCurMode;
    TZanStringGrid* strgrd;
    TGauge* gaPro;
    QPushButton* btnSave;
    QPushButton* btnExit;
    // The editors laid over the current row.
    QLineEdit* editAirObjSubNetID;
    QLineEdit* editAirObjDeviceID;
    QComboBox* cboAirTypeValue;
    QLineEdit* editParOne;
    QComboBox* cboAirSwitchSate;
    QLineEdit* editGRPS;
    QWidget* panBright;
    QScrollBar* scrbarBright;
    QLineEdit* editBright;
    QComboBox* cboSentCount;
    QLineEdit* editGroupPos;
    QWidget* panRunTime;
    QSpinBox* spineditMinute;
    QSpinBox* spineditSecond;

protected:
    void SetFormCaptions() override;
    void done(int result) override;

private:
    enum class TPending { Go, Stop };
    // The pending-changes question: Yes saves first; Cancel stops the action.
    TPending AskAboutChanges();
    void LoadObjects(quint8 type);
    void LayOutGrid();
    void HideEditors();
    void ShowEditorsOf(quint8 function);
    void PlaceEditors(int row);
    // Each visible editor's value into the current row; the row is marked when a cell changes.
    void CommitEditors();
    void SetCell(int col, const QString& text);
    void SyncColumn(QCheckBox* check, int col, const QString& text);
    quint8 FunctionOfText(const QString& text) const;
    quint8 CurFunction() const;
    // The numbered editors' checks: a text outside its range gets its message and the given reset.
    void CheckNumber(QLineEdit* edit, int minimum, int maximum, const QString& reset);
    void CheckRunTime();
    bool AnyChanged() const;

    TObjectSource source_;
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    quint16 deviceType_ = 0;
    quint8 curType_ = 0;
    QString curTypeText_;
    int curRow_ = 0;
    bool reading_ = false;
    bool hadSaved_ = false;
    std::vector<bool> changed_;     // per object row (grid row 1 is index 0)
    std::vector<quint8> functions_;
};

void RegisterAirObjInfoDialog();
