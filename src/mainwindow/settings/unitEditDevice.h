#pragma once

#include "ui/forms/zanForm.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Changes the model or address of a stored device of the caller's area, or deletes it with its project rows.
class TfrmEditDevice : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmEditDevice(QWidget* owner = nullptr);

    // The caller's device area and its chosen device ("SubNetID-DeviceID-Model", may be empty).
    void ReceiveValueFrmSrcForm(quint8 deviceArea, const QString& deviceText);
    void cboDeviceClick();
    void bitbtnModifyClick();
    void bitbtnDeleteClick();
    // Whether a device was deleted while the dialog was open.
    bool IsDeleted() const { return isDeleted_; }

    QGroupBox* grpDevice;
    QLabel* lblDevice;
    QComboBox* cboDevice;
    QGroupBox* grpChange;
    QLabel* lblModel;
    QComboBox* cboDeviceType;
    QLabel* lblSubNetID;
    QLineEdit* editSubNetID;
    QLabel* lblDeviceID;
    QLineEdit* editDeviceID;
    QPushButton* bitbtnModify;
    QPushButton* bitbtnDelete;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Say(const QString& text);
    void FillLists();
    void AddressEdited(const QString& text);
    void FieldsChanged();
    // Selects the device item whose address is the given one; runs its click.
    void SelectDevice(quint8 subNetID, quint8 deviceID);

    quint8 deviceArea_ = 0;
    bool isDeleted_ = false;
};
