#pragma once
// TfrmModifyHoliday ("frmModifyHoliday"): a day type's validity, start and end date and time, and remark,
// written to the logic controller and then kept in its record (HolidayModes). Opened by the logic-table page
// with the day type chosen; IsHadSaved tells the page that the device took the change.

#include "devices/logic/pages/unitLogicDialogEntries.h"
#include "ui/forms/zanForm.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmModifyHoliday : public TZanFormOf<QDialog>, public IModifyHolidayEntry {
    Q_OBJECT
public:
    explicit TfrmModifyHoliday(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 holidayIndex, const QString& dayTypeText,
                                quint16 deviceType) override;
    // Checks every field, then writes the dates and the remark; true when the device took both.
    bool bitbtnSaveClick();
    bool IsModified() const { return modified_; }

    QLabel* lblCurHoliday;
    QLabel* lblCurHolidayValue;
    QFrame* panNewLogic;
    QCheckBox* chkIsValid;
    QLabel* lblStar;
    QComboBox* cbStarY;
    QLineEdit* spStarM;
    QLineEdit* spStarD;
    QLineEdit* spStarH;
    QLabel* lblColon;
    QLineEdit* spStarN;
    QLabel* lblEnd;
    QComboBox* cbEndY;
    QLineEdit* spEndM;
    QLineEdit* spEndD;
    QLineEdit* spEndH;
    QLabel* lblColon2;
    QLineEdit* spEndN;
    QCheckBox* chkIsOverDay;
    QLabel* lblOverDay;
    QLineEdit* spineditHour;
    QLabel* lblSign1;
    QLineEdit* spineditMinute;
    QLabel* lblRemark;
    QLineEdit* editRemark;
    QPushButton* bitbtnSave;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;

private:
    void ShowOverDay();
    // A field typed out of its range is reset at once, with the range message.
    void CheckWhileTyping(QLineEdit* edit, int min, int max, const char* reset);

    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    quint8 holiday_ = 0;
    quint16 deviceType_ = 0;
    bool modified_ = false;
    bool filling_ = false;
};

void RegisterModifyHolidayDialog();
