#pragma once
// The security page of the IR editor ("TabSecuritySet"), shown for the remote sensors 305 and 309: the sensor's
// three security items with their remarks, and for the chosen item the record it reports to a security module
// with (enabled, input condition, module address, area, 24-hour zone type or security levels, delay), read from
// the device and written back (the remark first, then the record). The page works on the device chosen last on
// another page.

#include "devices/remote/protocol/zanRemoteSecurityItem.h"
#include "devices/remote/pages/unitRemoteEditorHost.h"

#include <QWidget>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TZanStringGrid;

// A group of radio buttons chosen by index (-1 none), as the page's radio groups are.
struct TRemoteRadioGroup {
    QGroupBox* Box = nullptr;
    std::vector<QRadioButton*> Items;
    int Index() const;
    void SetIndex(int index);
};

class TRemoteSecurityPage final : public QWidget, public IRemotePage {
public:
    TRemoteSecurityPage(IRemoteEditorHost& host, QTabWidget* pages);

    // IRemotePage
    TRemotePage Role() const override { return TRemotePage::Security; }
    QWidget* Widget() override { return this; }
    void SetCaptions() override;
    QComboBox* DeviceList() const override { return cboSelectDev; }
    void Enter(const QString& deviceText) override;

    void LoadSecurityPage();
    void strgrdSecurityModuleSelectCell(int row);
    void Refresh1Click();
    void Button4Click();
    void chbSecurityModuleClick();
    void cboModeChange();
    void DelayClick();

    QGroupBox* grpSelectDev;
    QLabel* lbSelectDev;
    QComboBox* cboSelectDev;
    TZanStringGrid* strgrdSecurityModule;
    QGroupBox* grpDetailset;
    QLabel* Label18;
    QLabel* lbRemarkSM;
    QLineEdit* editRemarkOfSecurityModule;
    QCheckBox* chbSecurityModule;
    TRemoteRadioGroup rbcondition;
    QGroupBox* grpSetForSM;
    QLabel* lblSubNetIDSM;
    QLineEdit* editSubIDSM;
    QLabel* lblDevIDSM;
    QLineEdit* editDevIDSM;
    QLabel* lbAreaSm;
    QComboBox* CboAreaNo;
    QLabel* lbModeSelect;
    QComboBox* cboMode;
    TRemoteRadioGroup rgp24securityMode;
    QGroupBox* grpOtherSet;
    QCheckBox* vacation;
    QCheckBox* away;
    QCheckBox* Night;
    QCheckBox* NightwithGuest;
    QCheckBox* day;
    QCheckBox* Delay;
    TRemoteRadioGroup rgbDelay;
    QPushButton* Button4;
    QPushButton* bitbtnCloseInSecurity;
    QAction* Refresh1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the record read for item `row` (1..3); false when the read failed.
    bool ShowItem(int row);
    TSecurityItemView ViewOfControls() const;
    // The module address as typed, and an area chosen when the item reports to a module: checked before anything
    // is written.
    bool IsValidRecordInput() const;

    IRemoteEditorHost& host_;
    int itemNo_ = 0;   // the chosen item, from 1
};
