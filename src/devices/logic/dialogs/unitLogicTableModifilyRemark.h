#pragma once
// TfrmModifilyLogicTableRemark ("frmModifilyLogicTableRemark"): the remark of one block of a logic number and, on
// 1105-1107, of the controlled group its output drives, written to the device from the graphical logic-table
// editor's block menu. A remark is kept in the records only once the device took it; the editor then repaints
// the block's strips through its hook. The dialog stays open for further changes.

#include "devices/logic/pages/unitLogicDrawingDialogEntries.h"
#include "ui/forms/zanForm.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmModifilyLogicTableRemark : public TZanFormOf<QDialog>, public ILogicTableRemarkEntry {
    Q_OBJECT
public:
    explicit TfrmModifilyLogicTableRemark(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 blockIndex, quint16 logicNo,
                                quint16 deviceType) override;
    void SetRepaintBlock(std::function<void(int block)> repaint) override { repaint_ = std::move(repaint); }

    // Writes the remarks; true when the device took every one sent.
    bool btnModifilyClick();
    // The controlled group the block's output drives on 1105-1107.
    quint16 OutputGroupNo() const;

    QGroupBox* gbBaseInfo;
    QLabel* lblLogicNo;
    QLabel* lblLogicNoValue;
    QLabel* lblTable;
    QLabel* lblTablevalue;
    QGroupBox* GroupBox1;
    QLabel* lblRemark;
    QLineEdit* editRemark;
    QLabel* lbOutputRemark;
    QLineEdit* editOutputRemark;
    QPushButton* btnModifily;
    QPushButton* btnExit;

protected:
    void SetFormCaptions() override;

private:
    bool HasOutputGroup() const;

    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    quint8 block_ = 0;
    quint16 logicNo_ = 0;
    quint16 deviceType_ = 0;
    std::function<void(int block)> repaint_;
};

void RegisterLogicTableRemarkDialog();
