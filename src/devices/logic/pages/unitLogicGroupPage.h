#pragma once
// The controlled-group page ("TabControlledGroup") of the logic editor. Only its device list works: choosing a
// device makes it the window's device, which the other pages take when shown. Its group and object ranges, grids
// and buttons are laid out as the page shows them but do nothing, so the buttons stay disabled.

#include "devices/logic/pages/unitLogicEditorHost.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TLogicGroupPage final : public QWidget {
public:
    TLogicGroupPage(ILogicEditorHost& host, QTabWidget* pages);

    // The logic controllers of the working table; `entry` chosen when listed.
    void FillDeviceList(const QString& entry);
    void cboDeviceInQueClick();

    QGroupBox* grpSelDeviceAndZoneInQue;
    QLabel* lblDeviceInQue;
    QComboBox* cboDeviceInQue;
    QLabel* lblFrmQue;
    QLineEdit* editFrmQue;
    QLabel* lblToQue;
    QLineEdit* editToQue;
    QLabel* lblFrmObject;
    QLineEdit* editFrmObject;
    QLabel* lblToObject;
    QLineEdit* editToObject;
    QPushButton* bitbtnEnter;
    QPushButton* BitBtn1;
    QTableWidget* grdQueInQue;
    QTableWidget* strgrdQueInQue;
    QTableWidget* strgrdKeyFunInKey;
    QPushButton* bitbtnCloseInQue;

private:
    ILogicEditorHost& host_;
};
