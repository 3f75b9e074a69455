#pragma once
// The receiver page of the IR editor ("tabsheetReveiver"): the eight keys of an IR receiver or remote sensor with
// their remarks and key modes, read from the device when one is chosen (0xD93A and 0xD940 per key), the
// key-remark and key-mode dialogs opened for them, and the keys read again when the mode dialog changed a mode.
// Keys are numbered from 1 here and from 0 on the bus.

#include "devices/remote/window/unitRemoteEditorHost.h"
#include "devices/panel/links/zanKeyRemarkDialogLinks.h"

#include <QWidget>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TZanStringGrid;

class TRemoteReceiverPage final : public QWidget, public IRemotePage {
public:
    TRemoteReceiverPage(IRemoteEditorHost& host, QTabWidget* pages);

    // IRemotePage
    TRemotePage Role() const override { return TRemotePage::Receiver; }
    QWidget* Widget() override { return this; }
    void SetCaptions() override;
    QComboBox* DeviceList() const override { return cboDeviceInReceiver; }
    void Enter(const QString& deviceText) override;

    void cboDeviceInReceiverClick();
    void strgrdRemoterKeySelectCell(int row);
    void bitbtnEditKeyRemarkInReceiverClick();
    void bitbtnSetModeNewClick();
    void pomnuitemRefreshInReceiverClick();

    // What the replies and the dialogs write into the key grid: row n is key n.
    void ShowKeyRemark(int row, const QString& remark);
    void ShowKeyMode(int row, const QString& modeText);
    std::vector<TRemoterKeyRow> RemoterKeyRows() const;
    void SetRemoterKeyRemarks(const QStringList& remarks);
    void SetRemoterKeyRows(const std::vector<TRemoterKeyRow>& rows);

    QGroupBox* grpSelDeviceInReceiver;
    QLabel* lblDeviceInRec;
    QComboBox* cboDeviceInReceiver;
    QGroupBox* grpKeyInReceiver;
    TZanStringGrid* strgrdRemoterKey;
    QGroupBox* grpCurKeyInRec;
    QLabel* lblCurKeyInReceiver;
    QLabel* lblCurKeyValueInReceiver;
    QGroupBox* grpEditKeyInReceiver;
    QPushButton* bitbtnEditKeyRemarkInReceiver;
    QGroupBox* gbSetModeNew;
    QPushButton* bitbtnSetModeNew;
    QPushButton* bitbtnCloseInRec;
    QAction* pomnuitemRefreshInReceiver;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsDeviceChosen() const;
    // The key grid as the device type has it: the mode column for 303..309 only.
    void InitReceiverKeyGrid();
    void FitKeyColumns();
    bool ReadKeys();

    IRemoteEditorHost& host_;
    QString chosenDevice_;   // the device the page chose last (its trimmed text)
};
