#pragma once
// The receiver page of the IR editor ("tabsheetReveiver"): the eight keys of an IR receiver or remote sensor with
// their remarks and key modes, read from the device when one is chosen (0xD93A and 0xD940 per key on 303..309,
// the panels' key-remark read 0xE004 on the other receivers of the area), the key-remark and key-mode dialogs
// opened for them, and the keys read again when the mode dialog changed a mode. For 303..309 the chosen key's
// targets of an object range are read (0xD814 into tmpSensorObjectInfo), shown and edited in the control-target
// editor; a key whose mode has a single target is shown with the range 1..1. Keys are numbered from 1 here and
// from 0 on the bus.
//
// The key half is unitRemoteReceiverPage.cpp, the target half unitRemoteReceiverObjects.cpp.

#include "devices/remote/pages/unitRemoteEditorHost.h"
#include "familylinks/zanKeyRemarkDialogLinks.h"

#include <QWidget>

#include <QStringList>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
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
    void bitbtnOKInReceiverClick();
    void bitbtnEditObjectInReceiverClick();
    void editFrmObjectChange();
    void editToObjectChange();
    void editFrmObjectKeyPress();
    void editToObjectKeyPress();

    // What the replies and the dialogs write into the key grid: row n is key n.
    void ShowKeyRemark(int row, const QString& remark);
    void ShowKeyMode(int row, const QString& modeText);
    std::vector<TRemoterKeyRow> RemoterKeyRows() const;
    void SetRemoterKeyRemarks(const QStringList& remarks);
    void SetRemoterKeyRows(const std::vector<TRemoterKeyRow>& rows);
    // The target grid's rows for the control-target editor (header first), and its edited rows back.
    QList<QStringList> ObjectRows() const;
    void TakeObjectRows(const QList<QStringList>& rows, const QList<int>& columns);
    // The target grid's columns shared out again (after its rows changed).
    void FitObjectColumns();
    // The progress bar beside its label, once the page is laid out.
    void PlaceProgressBar();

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
    QGroupBox* grpObjectInReceiver;
    QLabel* lblInputObject;
    QLineEdit* editFrmObject;
    QLabel* lblTo;
    QLineEdit* editToObject;
    QPushButton* bitbtnOKInReceiver;
    TZanStringGrid* strgrdObject;
    QProgressBar* probarReceiver;
    QLabel* lblShowProbarCaption;
    QGroupBox* grpEditObject;
    QPushButton* bitbtnEditObjectInReceiver;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int ReceiverKeys = 8;

    bool IsDeviceChosen() const;
    // The key grid as the device type has it: the mode column for 303..309 only.
    void InitReceiverKeyGrid();
    void FitKeyColumns();
    bool ReadKeys();
    // The key of the grid's current row becomes the chosen key (label and CurIRItemNo); false for an empty row.
    bool TakeCurrentKey(int row);
    // The key's mode has a single target: the range is 1..1 and cannot be changed; else it is free again.
    void ShowRangeForMode(int row);
    // Modes 1..3 of defNewKeyMode give a key a single target.
    bool HasSingleTarget(int row) const;

    // The target half.
    void CreateObjectControls();
    void SetObjectCaptions();
    // Whether the range edits hold object numbers and To is not below From; with `show` a failure is said and
    // the failing edit focused and selected.
    bool IsValidObjectRange(bool show);
    void CheckObjectNumberEdit(QLineEdit* edit);
    bool ShowReceiverObject(int objectIndex, int firstIndex);
    void SetReceiverPageEnabled(bool enabled);
    void ShowReceiverProgress(int position);
    void ResetReceiverProgress();

    IRemoteEditorHost& host_;
    QString chosenDevice_;   // the device the page chose last (its trimmed text)
};
