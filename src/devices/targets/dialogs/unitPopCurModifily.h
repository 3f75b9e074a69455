#pragma once
// TfrmCurModifilyMode ("frmCurModifilyMode"): the batch-modify dialog of a wall panel's key targets. The user
// gives the first and last target number, a kind and its parameters; the dialog writes them into that range of
// the target editor's rows and marks the rows in BatchMarks, which the key writer saves with the edited rows.
// It reaches the editor only through ITargetBatchHost.

#include "ui/forms/zanForm.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSpinBox;
class TZanStringGrid;

// What the dialog needs of the target editor.
class ITargetBatchHost {
public:
    virtual ~ITargetBatchHost() = default;
    virtual TZanStringGrid& BatchGrid() = 0;
    // The row marked in BatchMarks (and IsBatchMarked set).
    virtual void MarkBatchRow(int row) = 0;
    // The range is written: the editor shows its rows again.
    virtual void BatchRowsWritten() = 0;
};

class ITargetBatchEntry {
public:
    virtual ~ITargetBatchEntry() = default;
    virtual void ReceiveValueFrmSrcForm(quint8 callerKind, ITargetBatchHost* host) = 0;
};

class TfrmCurModifilyMode : public TZanFormOf<QDialog>, public ITargetBatchEntry {
    Q_OBJECT
public:
    explicit TfrmCurModifilyMode(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(quint8 callerKind, ITargetBatchHost* host) override;

    void cbCurTypeChange();
    void editStarChange();
    void editEndChange();
    void editParam1Change();
    void editParam2Change();
    void scrbarBrightChange();
    void editBrightChange();
    void btnModifilyClick();

    quint8 BatchCallerKind() const { return batchCallerKind_; }
    quint8 BatchType() const { return batchType_; }

    QGroupBox* gbCurModifilyStarEnd;
    QLabel* lblStar;
    QLineEdit* editStar;
    QLabel* lblEnd;
    QLineEdit* editEnd;
    QLabel* lblType;
    QComboBox* cbCurType;
    QGroupBox* gbCurModifilyParam;
    QLabel* lblParam1;
    QLineEdit* editParam1;
    QLabel* lblParam1Value;
    QLabel* lblParam2;
    QLineEdit* editParam2;
    QComboBox* cboOnOff;
    QComboBox* cboOnOffWIndow;
    QFrame* panBright;
    QLineEdit* editBright;
    QScrollBar* scrbarBright;
    QLabel* lblParam2Value;
    QLabel* labParThree;
    QFrame* panRunTime;
    QSpinBox* spineditMinute;
    QLabel* lblRunTimeColon;
    QSpinBox* spineditSecond;
    QLabel* labParValueThree;
    QPushButton* btnModifily;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;

private:
    void CreateControls();
    void FillBatchTypeLists();
    void SetBatchParamVisible(bool visible);
    void ShowBatchParamWidgets(quint8 batchType, quint8 callerKind);
    // Writes the range; false when the range or an input is refused (the dialog stays open).
    bool ApplyToRows();

    quint8 batchCallerKind_ = 0;
    quint8 batchType_ = 0;
    ITargetBatchHost* host_ = nullptr;
};
