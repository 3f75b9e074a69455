#pragma once
// The sender page of the IR editor ("tabsheetSender"): which keys of an IR sender or remote hold a learned code
// and their remarks. A key range is read from the device (the control-object keys of a sender, the key count, the
// key list in batches of 11 into tmpRemoteKeyInfo, then each listed key's remark); a key's remark is edited, a
// key's code or every code deleted, the range read again from the device (refresh), and the control-object and
// key-group dialogs opened. A 306 shows whether its IR function is on; the key, library and send groups are usable
// only while it is. A 304 or 306 shows how much of its code memory is in use, read when it is chosen. A key of a
// sender's control object is switched by the send box's switch buttons. Keys are numbered from 1 here and from 0
// on the bus and in tmpRemoteKeyInfo.

#include "devices/remote/pages/unitRemoteEditorHost.h"

#include <QWidget>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TRemoteCodeUploadBox;
class TRemoteKeySendBox;
class TZanStringGrid;

class TRemoteSenderPage final : public QWidget, public IRemotePage {
public:
    // The columns of strgrdKey.
    static constexpr int KeyCol = 1;
    static constexpr int RemarkCol = 2;
    static constexpr int CodeCol = 3;

    TRemoteSenderPage(IRemoteEditorHost& host, QTabWidget* pages);

    // IRemotePage
    TRemotePage Role() const override { return TRemotePage::Sender; }
    QWidget* Widget() override { return this; }
    void SetCaptions() override;
    QComboBox* DeviceList() const override { return cboDeviceInKey; }
    void Enter(const QString& deviceText) override;

    void cboDeviceInKeyClick();
    void bitbtnEnterClick();
    void strgrdKeySelectCell(int row);
    void bitbtnEditKeyRemarkClick();
    void bitbtnDeleteKeyClick();
    void bibtnEditAllkeyClick();
    void pomnuitemRefreshKeyClick();
    void btnSetObjectClick();
    void btnEditGroupClick();
    // The IR function switch of a 306 (universal switch 255): written when the user clicks the box.
    void chbEnableClick();
    // The device's answer to the switch's read: the box, and the key group usable only while the function is on.
    void ShowFunctionEnabled(bool enabled);
    // Counts the grid's keys with and without a code.
    void CountKeysWithCode();
    // The memory use of a 304 or 306 (0xD978; the answer arrives through ShowMemoryUse).
    void bibtnReadCPUClick();
    void ShowMemoryUse(const QString& percentText);

    QGroupBox* grpSelDeviceInKey;
    QLabel* lblDeviceInKey;
    QComboBox* cboDeviceInKey;
    QGroupBox* grpKey;
    QLabel* lblFrmKey;
    QCheckBox* chbEnable;
    QLineEdit* editFrmKey;
    QLabel* lblToKey;
    QLineEdit* editToKey;
    QPushButton* bitbtnEnter;
    TZanStringGrid* strgrdKey;
    QLabel* lblCurKey;
    QLabel* lblCurKeyValue;
    QLabel* lblCountKeyCode;
    QLabel* lblCountKeyCodeValue;
    QLabel* lblCountKeyNoCode;
    QLabel* lblCountKeyNoCodeValue;
    QPushButton* bitbtnEditKeyRemark;
    QPushButton* bitbtnDeleteKey;
    QPushButton* bibtnEditAllkey;
    QGroupBox* gbNewFunction;
    QPushButton* btnSetObject;
    QGroupBox* gbGroupEdit;
    QPushButton* btnEditGroup;
    QPushButton* bitbtnCloseInKey;
    QPushButton* bibtnReadCPU;
    QLabel* lbReadCPUValue;
    TRemoteCodeUploadBox* grpDownload;
    TRemoteKeySendBox* grpSendCode;
    QAction* pomnuitemRefreshKey;
    QAction* pomnuitemEditCurKeyRemark;
    QAction* pomnuitemDeleteCurKey;

protected:
    // The key grid's columns take their parts of its width whenever it gets a size (the layout file gives it).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsDeviceChosen() const;
    // Both range edits whole numbers 1..255 and To not below From; else the message and nothing.
    std::optional<std::pair<int, int>> ValidKeyRange();
    // The key of the grid's current row (1..255); nothing without one.
    std::optional<int> CurrentKey() const;
    bool ReadKeyRange(int first, int last);
    bool ReadKeyList();
    bool HasCode(int row) const;
    void ShowTypeControls();
    // A 306 shows its IR function switch and reads its state; false when the read failed.
    bool ReadFunctionSwitch();
    // The groups a 306 offers only while its IR function is on.
    void EnableKeyGroups(bool enabled);
    // The send box for the key of `row`: the switch buttons for a key of the control object read last, the
    // press ways otherwise.
    void ShowSendControlsFor(int row);

    IRemoteEditorHost& host_;
    QString chosenDevice_;   // the device the page chose last (its trimmed text)
    // The control object's keys of the device whose range was read last (on key, off key or 0 for a one-key
    // object); none until a sender's range is read.
    quint8 controlKeyOn_ = 0;
    quint8 controlKeyOff_ = 0;
};
