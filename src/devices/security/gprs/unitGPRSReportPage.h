#pragma once
// The SMS report page of the GPRS module editor ("tabDevice"): the module's 24 report groups, each of ten
// messages (remark, phone number, SMS text, send switch). A group travels in three parts of 598 bytes, read with
// 0xC060 and written with 0xC062 part by part; the range is read again after a group was written.

#include "devices/security/gprs/unitGPRSHost.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TZanStringGrid;

class TGPRSReportPage final : public QWidget {
public:
    TGPRSReportPage(IGPRSHost& host, QTabWidget* pages);

    void SetCaptions();
    void SetControlsEnabled(bool enabled);
    void Clear();

    // The module chosen: the report cache emptied, then the range read.
    void cboDevReportClick();
    void bitbtnEnterClick();
    // The group of the row: its ten messages shown.
    void asdReportSelectCell(int col, int row);
    void btnwReportClick();
    // The four copy boxes: the current message's column into every message.
    void ChkBoxTogetherRemarkClick();

    QGroupBox* grpDevReport;
    QLabel* lblDevReport;
    QComboBox* cboDevReport;
    QLabel* lblReportNo;
    QLineEdit* editFrmQue;
    QLabel* lblReportTo;
    QLineEdit* editToQue;
    QPushButton* bitbtnEnter;
    QPushButton* btnwReport;
    QPushButton* BitBtn2;
    QGroupBox* grpReports;
    TZanStringGrid* asdReport;
    QGroupBox* grpGroup;
    QLabel* lbGroupNo;
    QLabel* lbGroupNovalue;
    QLabel* lbGroupRemark;
    QLabel* lbGroupRemarkvalue;
    QLabel* lbHint4;
    QGroupBox* grpReportset;
    TZanStringGrid* asdReportset;
    QCheckBox* ChkBoxTogetherRemark;
    QCheckBox* ChkBoxTogetherNumber;
    QCheckBox* ChkBoxSynEdtMsg;
    QCheckBox* ChkBoxTogetherAlarm;

private:
    // The report group number of the current row of the group grid; 0 without one.
    int CurrentGroupNo() const;

    IGPRSHost& host_;
};
