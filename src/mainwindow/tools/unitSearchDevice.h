#pragma once

#include "comm/dispatch/zanCommWindows.h"
#include "ui/forms/zanForm.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The device search: a fast search that asks every device of the bus at once, a search of a range of device
// IDs within one sub-net, and a device added by its address. Every device found is stored in tmpDevice and
// listed here; "add all" copies the list into the main window's on-line list. Shown modally; it frees itself
// when closed, and a search that runs meanwhile is cancelled first.
class TfrmSearchDevice : public TZanFormOf<QDialog>, public ISearchWindowLink {
    Q_OBJECT
public:
    explicit TfrmSearchDevice(QWidget* owner = nullptr);
    ~TfrmSearchDevice() override;

    // ---- Search-window link ---------------------------------------------------------------------------------
    int AdvSearchIndex() const override { return advSearchIndex_; }

    // True when a row lists this sub-net and device ID (and, when asked, the model), compared trimmed; with
    // `showMessage` it says so (frmSearchDevice/00810).
    bool IsExistedAddr(const QString& subNetID, const QString& deviceID, const QString& model, bool compareModel,
                       bool showMessage);

    // ---- Handlers -------------------------------------------------------------------------------------------
    void bitbtnSearchDeviceClick();
    void BitBtnAdvanSClick();
    void bitbtnAddClick();
    void bitbtnAddAllClick();
    void bitbtnCancelSearchClick();
    void bitbtnCloseClick();
    void bitbtnSetSubNetIDClick();
    void edtFromChange();
    void edtToChange();
    void editSubNetIDKeyPress();   // Enter
    void editDeviceKeyPress();     // Enter
    void lsvOnlineDeviceChange();
    // Before the window closes: a running search is cancelled, and listed devices not yet copied into the main
    // window's list are copied when the user wants (other/00070). Once per showing.
    void FormCloseQuery();

    bool IsSearchRunning() const { return isSearchRunning_; }
    bool IsSearchResultAdded() const { return isSearchResultAdded_; }

    QGroupBox* grpSelSubNetID;
    QPushButton* bitbtnSearchDevice;
    QLabel* lblSubNetID;
    QComboBox* cboSubNetID;
    QLabel* lblFrom;
    QLineEdit* edtFrom;
    QLabel* lblTo;
    QLineEdit* edtTo;
    QPushButton* BitBtnAdvanS;
    QLabel* lblAddSubNetID;
    QLineEdit* editSubNetID;
    QLabel* lblAddDeviceID;
    QLineEdit* editDevice;
    QPushButton* bitbtnAdd;
    QGroupBox* grpOnlineDevice;
    QTreeWidget* lsvOnlineDevice;
    QLabel* lblCountDevice;
    QLabel* lblCountDeviceValue;
    QPushButton* bitbtnSetSubNetID;
    QPushButton* bitbtnCancelSearch;
    QPushButton* bitbtnAddAll;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetColumns();
    // Asks one device ID of the range; true when it answered and was listed.
    void AskRangeDevice(quint8 subNetID, quint8 deviceID);
    bool IsCancelled() const { return isCancelled_; }

    bool isSearchRunning_ = false;
    bool isSearchResultAdded_ = true;
    bool closeQueried_ = false;
    bool isCancelled_ = false;   // the user cancelled the running search: it stops as a whole
    int advSearchIndex_ = 0;
};
