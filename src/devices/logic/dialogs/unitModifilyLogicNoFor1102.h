#pragma once
// TfrmModiflyLogicNoFor1102 ("frmModiflyLogicNoFor1102"): the logic number one weekday of a day type runs, its
// enable flag and the remark of that logic number, opened by the logic-table page on a weekday node. The entry
// is written to the device at once and kept in HolidayModes only once the device took it; IsHadSaved tells the
// page to show the day type again. The view button opens the graphical logic-table editor on the number.

#include "devices/logic/pages/unitLogicDialogEntries.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmModiflyLogicNoFor1102 : public TZanFormOf<QDialog>, public IModifyLogicNoEntry {
    Q_OBJECT
public:
    explicit TfrmModiflyLogicNoFor1102(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model, const QString& dayTypeText,
                                int dayTypeIndex, quint16 deviceType, quint8 weekIndex) override;

    void editLogicNOChange();
    // Each true when the device took what was sent.
    bool bitbtnSaveClick();
    bool bitbtnReadLogicRemarkClick();
    bool bitbtnModifyLogicNORemarkClick();
    void bitbtnViewLogicDtlClick();

    QGroupBox* grpDeviceInfo;
    QLabel* lblDayType;
    QLabel* lblDayTypeValue;
    QLabel* lblSubNetID;
    QLabel* lblSubNetIDValue;
    QLabel* lblDeviceID;
    QLabel* lblDeviceIDValue;
    QLabel* lblModel;
    QLabel* lblModelValue;
    QLabel* lblWeekType;
    QComboBox* cboWeekType;
    QLabel* lblLogicNO;
    QLineEdit* editLogicNO;
    QLabel* lblNum1;
    QCheckBox* chkLogicFlag;
    QLabel* lblLogicNORemark;
    QLineEdit* editLogicNORemark;
    QPushButton* bitbtnReadLogicRemark;
    QPushButton* bitbtnModifyLogicNORemark;
    QPushButton* bitbtnViewLogicDtl;
    QPushButton* bitbtnSave;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;

private:
    // The logic number typed when it is a whole number of 0..maximum; otherwise "0" is put in its place (with the
    // range message unless `quiet`) and nothing is returned. "N/A" passes the check but is no number either.
    std::optional<int> LogicNumber(int maximum);
    int SaveMaximum() const;
    bool IsKnownEntry() const;

    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    quint16 deviceType_ = 0;
    int dayIndex_ = 0;    // day-type number - 1
    quint8 weekIndex_ = 0;
    bool filling_ = false;
};

void RegisterModiflyLogicNoDialog();
