#pragma once
// The combination state dialog ("frmChangeGroupState") of the room-division window: one combination of a
// type-200 controller, its remark and its six input-state bits. The remark is written alone
// (btnModifilyRemark); btnModifily stores the state (and a changed remark) in tmpDivisionGroupNEW and
// DivisionGroupStates, sending the combination's grouping record first when a state bit was changed: nothing is
// stored when the device did not take it.

#include "ui/forms/zanForm.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmChangeGroupState final : public TZanFormOf<QDialog> {
    Q_OBJECT

public:
    explicit TfrmChangeGroupState(QWidget* owner = nullptr);

    // The opener's device and combination; the remark and the state bits the working table keeps.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model, quint8 combination,
                                quint16 deviceType);
    void btnModifilyClick();
    void btnModifilyRemarkClick();

    // Whether a state box was clicked (the opener then reads the device again) and the remark written.
    bool StateChanged() const { return stateChanged_; }
    std::function<void(const QString& remark)> OnRemarkWritten;

    QLabel* lblSubNetID;
    QLabel* lblSubNetIDValue;
    QLabel* lblDeviceID;
    QLabel* lblDeviceIDValue;
    QLabel* lblModel;
    QLabel* lblModelValue;
    QGroupBox* grpState;
    std::array<QCheckBox*, 6> chk{};
    QLabel* lblRemark;
    QLineEdit* editRemark;
    QPushButton* btnModifilyRemark;
    QPushButton* btnModifily;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;

private:
    quint8 StateByte() const;
    bool SendGroupingRecord(quint8 state);

    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    quint16 deviceType_ = 0;
    quint8 combination_ = 0;
    bool remarkChanged_ = false;
    bool stateChanged_ = false;
};

inline const QString ChangeGroupStateFormName = QStringLiteral("frmChangeGroupState");
