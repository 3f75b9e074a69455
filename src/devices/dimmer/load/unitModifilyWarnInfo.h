#pragma once
// The warning dialogs of the circuit monitor, one a warning mode: `TfrmModifilyWarnInfoOne` (each circuit's
// warning switch), `...Two` (also its upper current limit) and `...Three` (also its lower one). Each works on a
// copy of the monitor's warning grid, edits a row through editors laid over it (a state combo box, limit edits
// in amperes with one decimal) and writes every circuit with ModifyWarnInfoOne/Two/Three (the warning bits most
// significant byte first, the limits in tenths); when the module answered, the copy goes back into the monitor.
// The dialog stays open after a save. Dialog Two takes limits up to 20.0 A, dialog Three below 20 A.

#include "devices/dimmer/load/unitCircuitDeviceHeader.h"
#include "ui/forms/zanForm.h"

#include <QByteArray>
#include <QDialog>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TZanStringGrid;

class TfrmModifilyWarnInfo : public TZanFormOf<QDialog>, public TCircuitDeviceHeader {
    Q_OBJECT
public:
    static constexpr int CircuitCol = 1;
    static constexpr int MaxCol = 2;
    static constexpr int MinCol = 3;

    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model,
                                int circuits, int mode);
    int Mode() const { return mode_; }
    int StateCol() const { return mode_ + 1; }

    QGroupBox* gbWarnInfo;
    TZanStringGrid* strgrdMaxMin;
    QComboBox* cboWarnState;
    QLineEdit* editMaxEle = nullptr;   // modes 2 and 3
    QLineEdit* editMinEle = nullptr;   // mode 3
    QCheckBox* cbkSycSwitch;
    QCheckBox* cbkSycMaxEle = nullptr;
    QCheckBox* cbkSycMinEle = nullptr;
    QPushButton* btnModifilyInfo;
    QPushButton* btnExit;

    // Handlers.
    void strgrdMaxMinSelectCell(int row);
    void cboWarnStateChange();
    void cboWarnStateExit();
    void editLimitChange(QLineEdit* edit, QCheckBox* sync, int col);
    void editLimitExit(QLineEdit* edit, int col);
    void btnModifilyInfoClick();
    void btnExitClick();

protected:
    TfrmModifilyWarnInfo(QWidget* owner, const QString& formName, int mode);
    void SetFormCaptions() override;

private:
    void HideEditors();
    bool IsLimitAccepted(double amperes) const;
    bool Save();
    void RunEditorExits();

    const int mode_;
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    int circuits_ = 0;
    int curRow_ = 0;   // the row the editors are on; 0 while hidden
};

class TfrmModifilyWarnInfoOne final : public TfrmModifilyWarnInfo {
public:
    explicit TfrmModifilyWarnInfoOne(QWidget* owner = nullptr);
};
class TfrmModifilyWarnInfoTwo final : public TfrmModifilyWarnInfo {
public:
    explicit TfrmModifilyWarnInfoTwo(QWidget* owner = nullptr);
};
class TfrmModifilyWarnInfoThree final : public TfrmModifilyWarnInfo {
public:
    explicit TfrmModifilyWarnInfoThree(QWidget* owner = nullptr);
};

// The warning bits of the circuits (circuit c is bit c - 1) in `byteCount` bytes, most significant byte first:
// the last byte holds circuits 1 to 8.
QByteArray CircuitWarnBits(const std::vector<bool>& warned, int byteCount);

// Discards every key but the digits, "." and backspace in an edit: the message in a plain message box, and the
// edit becomes "0".
class TDecimalKeyFilter final : public QObject {
public:
    TDecimalKeyFilter(QLineEdit* edit, std::function<QString()> message);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* edit_;
    std::function<QString()> message_;
};

// Registers the three dialogs.
void RegisterWarnInfoDialogs();
