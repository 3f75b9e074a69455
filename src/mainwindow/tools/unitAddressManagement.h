#pragma once

#include "comm/dispatch/zanCommWindows.h"
#include "ui/forms/zanForm.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;

// Address management: asks every device of one sub-net for its MAC address, lists the answers (the dispatcher
// adds the rows through the address-management link) and opens the address-by-MAC dialog for the chosen device.
// Shown modally; it frees itself when closed.
class TfrmAddressManagement : public TZanFormOf<QDialog>, public IAddressManagementLink {
    Q_OBJECT
public:
    explicit TfrmAddressManagement(QWidget* owner = nullptr);

    // ---- Address-management link ------------------------------------------------------------------------------
    bool IsExistInLsv(quint8 subNetID, quint8 deviceID, const QString& model, const QString& mac) override;
    void AddDeviceRow(quint8 subNetID, quint8 deviceID, const QString& model, const QString& description,
                      const QString& mac) override;

    // The first row with the old address, model and MAC (texts trimmed) takes the new address.
    void UpdateAddrInLsv(const QString& newSubNetID, const QString& newDeviceID, const QString& oldSubNetID,
                         const QString& oldDeviceID, const QString& model, const QString& mac);

    // ---- Handlers -------------------------------------------------------------------------------------------
    void bitbtnSearchClick();
    void bitbtnCancelSearchClick();
    void bitbtnCloseClick();
    void bitbtnSetupSubNetIDClick();
    void bitbtnEditAddrClick();
    void lsvDeviceOnLineDblClick();
    void pomenitemModifyAddrByMACClick();

    QLabel* lblSubNetID;
    QComboBox* cboSubNetID;
    QPushButton* bitbtnSearch;
    QPushButton* bitbtnSetupSubNetID;
    QPushButton* bitbtnCancelSearch;
    QCheckBox* chkIsSaveLsv;
    QTreeWidget* lsvDeviceOnLine;
    QLabel* lblCount;
    QLabel* lblCountValue;
    QPushButton* bitbtnEditAddr;
    QPushButton* bitbtnClose;
    QMenu* pomenuModifyAddr;
    QAction* pomenitemModifyAddrByMAC;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetColumns();
    void ShowCount();

    bool isSearching_ = false;
    bool isCancelled_ = false;   // the user cancelled the running search
};
