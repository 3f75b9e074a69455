#pragma once
// The ultrasonic sensor's IR receiver page ("tabReceive", page 2): the sensor reacts to 40 keys of an IR remote
// control, shown in 5 pages of 8 keys; each key has a remark, a mode and up to 20 control targets. The receiver
// as a whole is the sensor's universal switch 249.
//
// Choosing a device (or a page) reads the switch (0xE018), the 40 key modes (0x1672, kept by the window), and
// the remarks of the page's keys (0x167A, which the reply unit puts into the key grid through the window), then
// the targets of the selected key (0x1676 per target; a reply that does not echo the key and target leaves an
// empty target). Keys of modes 0..3 have one target. Key n on the wire is key ((n - 1) mod 8) + 1 of page
// ((n - 1) div 8) + 1.
//
// The remarks, the modes and the targets are edited in shared dialogs opened by window name (frmEditPanelKeyRemark,
// frmSetModeNew, frmEditGroupMember), which write to the sensor themselves and hand their results back through
// the window's links into this page's grids and the window's key modes. A user's click on chbIRRev writes the
// switch (0xE01C); showing the state read writes nothing. The switch and the dialogs need the modify right.

#include "devices/sensor/area30/pages/unitSensorsHEditorHost.h"
#include "devices/sensor/area30/protocol/zanSensorHLinks.h"
#include "familylinks/zanKeyRemarkDialogLinks.h"
#include "familylinks/zanTargetEditorLinks.h"

#include <QByteArray>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TGauge;
class TZanStringGrid;

class TUltrasonicIRReceivePage final : public QWidget, public ISensorsHPage {
public:
    static constexpr int ColKey = 1;
    static constexpr int ColRemark = 2;
    static constexpr int ColMode = 3;
    static constexpr int Pages = UltrasonicKeys / UltrasonicKeysPerPage;
    static constexpr int TargetSlots = 20;
    static constexpr quint8 ReceiveSwitchNo = 249;

    // `keyModes` is the window's, which the reply unit fills.
    TUltrasonicIRReceivePage(ISensorsHEditorHost& host, TUltrasonicKeyModes& keyModes, TGauge* gauge,
                             QTabWidget* pages);

    // ISensorsHPage
    QComboBox* DeviceList() const override { return cboDeviceInReceiver; }
    // The key grid and the target grid emptied.
    void ClearPage() override;
    void DeviceChosen() override { cboDeviceInReceiverClick(); }
    // The switch and the dialog buttons follow the user's modify right.
    void ApplyRights();
    // Grid titles in the active language; the columns after the layout file placed the grids.
    void SetCaptions();
    void LayOutGrids();

    // The page shown (1..5).
    int CurPage() const;
    // The selected key of the page (1..8), 0 when none.
    int SelectedKey() const;
    // The key's number on the wire for a key of the page shown.
    int WireKeyNo(int key) const;

    // A remark reply for the key in row `row` (1..8) of the page.
    void ShowKeyRemark(int row, const QString& remark);

    // What the dialogs read of the page and give back (the window's links pass them on).
    std::vector<TRemoterKeyRow> RemoterKeyRows() const;
    void SetRemoterKeyRemarks(const QStringList& remarks);
    void SetRemoterKeyRows(const std::vector<TRemoterKeyRow>& rows);
    QByteArray PageKeyModesShown() const;
    void ShowKeyModeTexts(const QStringList& texts);
    TTargetGridRows TargetRows() const;
    void TakeTargetRows(const TTargetGridRows& rows, const QList<int>& columns);

    void cboDeviceInReceiverClick();
    void cboPageClick();
    void spbtnPrePageClick();
    void spbtnNextPageClick();
    void strgrdRemoterKeySelectCell(int row);
    void bitbtnOKInReceiverClick();
    void bitbtnEditKeyRemarkInReceiverClick();
    void bitbtnSetModeNewClick();
    void bitbtnEditObjectInReceiverClick();
    void chbIRRevClick();

    QLabel* lblDeviceInReceiver;
    QComboBox* cboDeviceInReceiver;
    QLabel* lblPage;
    QComboBox* cboPage;
    QToolButton* spbtnPrePage;
    QToolButton* spbtnPage;
    QToolButton* spbtnNextPage;
    QCheckBox* chbIRRev;
    QGroupBox* grpKeyInReceiver;
    TZanStringGrid* strgrdRemoterKey;
    QLabel* lblCurKeyInReceiver;
    QLabel* lblCurKeyValueInReceiver;
    QPushButton* bitbtnEditKeyRemarkInReceiver;
    QPushButton* bitbtnSetModeNew;
    QGroupBox* grpObjectInReceiver;
    QLabel* lblFrmObject;
    QLineEdit* editFrmObject;
    QLabel* lblToObject;
    QLineEdit* editToObject;
    QPushButton* bitbtnOKInReceiver;
    TZanStringGrid* strgrdObject;
    QPushButton* bitbtnEditObjectInReceiver;
    QPushButton* bitbtnCloseInReceiver;

    // The key (1..8 of the page) handed to the target editor.
    quint8 CurIRKeyNo = 0;
    // The modes of the page's eight keys handed to the key-mode dialog.
    QByteArray PageKeyModes;

private:
    bool HasDevice() const;
    // The page read as the device choice reads it, with `control` disabled meanwhile.
    void ReadKeyPageAsActionOf(QWidget* control);
    bool ReadKeyPage();
    // The key of `row` selected: the range its mode allows, then its targets.
    void SelectKey(int row);
    bool ReadTargets();
    QString ModeText(int mode) const;
    int ModeOfRow(int row) const;
    void GoToPage(int index);

    ISensorsHEditorHost& host_;
    TUltrasonicKeyModes& keyModes_;
    TGauge* gauge_;
};
