#pragma once
// The motion sensors' master/slave table dialog ("frmSetMainSubTable"), opened by the switch sensor editor's
// configuration page: the sensor's work mode (an ID of defSensorMainSubTable) and the sixteen sensors of its
// table, each a valid flag and a bus address. It always works on the device: the entry reads the mode and the
// rows, moving the opener's gauge; editors laid over the chosen row change it (or, with a synchronise box, every
// row) and mark what changed; the save writes a changed mode and the marked rows. In mode 1 the sensor's own
// targets of its two actions are edited by the logic controller's target editor.

#include "devices/sensor/protocol/zanSensorAddressLabels.h"
#include "devices/sensor/switch/zanSensorTouchPointDialogs.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TZanStringGrid;

inline constexpr int MainSubTableRows = 16;

class TfrmSetMainSubTable final : public TZanFormOf<QDialog>, public ISetMainSubTableEntry {
    Q_OBJECT
public:
    enum TColumn { NumberCol = 1, StatusCol, SubNetCol, DeviceCol };

    explicit TfrmSetMainSubTable(QWidget* owner);

    void SetOpener(ISensorTouchPointHost* opener) override { opener_ = opener; }
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model, quint16 deviceType,
                                quint8 sensorType) override;

    // Handlers.
    void strgrdSelectCell(int row);
    void cboModeChange();
    void cboModeClick();
    void cboStatusChange();
    void cboStatusExit();
    void editSubNetIDChange();
    void editSubNetIDExit();
    void editDeviceIDChange();
    void editDeviceIDExit();
    void FormClick();
    void bitbtnSaveClick();
    void btnEditGroupClick();
    // The closing question and the opener's caption; run once when the dialog closes.
    void FormCloseQuery();
    void done(int result) override;

    // The mode ID of the note chosen in cboMode (-1 for none).
    int ChosenModeID() const;

    std::array<bool, MainSubTableRows> RowChanged{};
    bool IsModeChanged = false;
    QString CurModeText;
    quint8 CurSensorType = 0;
    quint16 CurDeviceType = 0;
    int CurRow = 0;

    TSensorAddressLabels DeviceLabels;   // grpDeviceInfo
    QLabel* lblMode;
    QComboBox* cboMode;
    QGroupBox* gbMainSubTable;
    TZanStringGrid* strgrd;
    QComboBox* cboStatus;
    QLineEdit* editSubNetID;
    QLineEdit* editDeviceID;
    QCheckBox* chkSynModifyStatus;
    QCheckBox* chkSynModifySubNetID;
    QCheckBox* chkSynModifyDeviceID;
    QGroupBox* grpSelActionType;
    QComboBox* cboActionType;
    QPushButton* btnEditGroup;
    QPushButton* bitbtnSave;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void CreateControls();
    void FillLists();
    void LayOutGrid();
    void HideEditors();
    bool IsEntryRow(int row) const { return row >= 1 && row <= MainSubTableRows; }
    bool HasMarkedRow() const;
    // Writes the cell; when it changed, marks the row.
    void Commit(int col, int row, const QString& text);
    // A typed address: empty, or 0..254 (anything else becomes "0" with its message). True for a number.
    bool KeepAddress(QLineEdit* edit);
    // Writes the typed address into every row when the box says so.
    void SynchroniseAddress(QLineEdit* edit, QCheckBox* box, int col);
    bool Save();
    bool SaveRows();
    void ReportProgress(int percent);
    // A read that stopped half-way: the opener's status line and gauge go back to saying nothing.
    void EndFailedRead();

    ISensorTouchPointHost* opener_ = nullptr;
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    bool closing_ = false;
};

// Registers frmSetMainSubTable.
void RegisterSetMainSubTableDialog();
