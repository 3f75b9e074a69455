#pragma once
// The ultrasonic sensor's IR emitter page ("tabIRsend", page 1): the IR codes kept in the sensor's 200 slots,
// which the sensor sends to IR-controlled equipment as logic targets or on command.
//
// Choosing a device reads the space the codes take (0x1696, shown by the reply unit through the window) and the
// slots of the range editFrmKey..editToKey: the number of occupied slots (0x168A), their indexes in chunks of
// at most 11 (0x168C), and each occupied slot's remark in two halves (0x168E, 100 ms apart). A slot is number
// 1..200 here and index number - 1 on the wire; every code reply must carry CurCodeIndex, which the window hands
// the reply unit. The page uploads a code of the project's IR code library into the selected slot (0x1692, then
// 0x1694 per packet, then its remark), renames slots (0x1690), deletes one (0x169A), clears all (0x1698, the
// sensor takes up to ten seconds) and lets the sensor send a slot once as a test (0x169C). Every write and the
// test send need the modify right; delete, upload and test send need a selected slot.

#include "devices/sensor/area30/pages/unitSensorsHEditorHost.h"

#include <QWidget>
#include <functional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TZanStringGrid;

class TUltrasonicIRSendPage final : public QWidget, public ISensorsHPage {
public:
    TUltrasonicIRSendPage(ISensorsHEditorHost& host, QTabWidget* pages);

    // ISensorsHPage
    QComboBox* DeviceList() const override { return cboDeviceInKey; }
    // The slot grid emptied, no slot selected, the space and the test state empty.
    void ClearPage() override;
    void DeviceChosen() override { cboDeviceInKeyClick(); }
    // The write buttons and the test send follow the user's modify right.
    void ApplyRights();
    // The grid's titles in the active language.
    void SetCaptions();
    // The library's equipment again (the first chosen when none is), and its codes.
    void FillLibraryLists();

    // What the reply unit hands on through the window.
    quint8 CurCodeIndex() const { return CodeIndex; }
    void SetCodeCount(quint8 codeCount, quint8 nextCodeIndex);
    void ShowCodeSpace(const QString& text);

    void cboDeviceInKeyClick();
    void bibtnSpaceClick();
    void bitbtnEnterClick();
    void bibtnEditAllkeyClick();
    void bitbtnDeleteKeyClick();
    void BitBtn13Click();
    void bitbtnUploadCodeClick();
    void bitbtnSendClick();
    void bitbtnLearnCodeClick();
    void cboDeviceForRemoteClick();
    // The grid's current cell: the selected slot, and whether its remark may be edited.
    void strgrdKeySelectCell(int col, int row);

    QLabel* lblDeviceInKey;
    QComboBox* cboDeviceInKey;
    QLabel* lblSpace;
    QLabel* lbReadCPuvalue;
    QPushButton* bibtnSpace;
    QLabel* lblFrmKey;
    QLineEdit* editFrmKey;
    QLabel* lblToKey;
    QLineEdit* editToKey;
    QPushButton* bitbtnEnter;
    TZanStringGrid* strgrdKey;
    QLabel* lblCurKey;
    QLabel* lblCurKeyValue;
    QPushButton* BitBtn13;
    QPushButton* bitbtnDeleteKey;
    QPushButton* bibtnEditAllkey;
    QPushButton* bitbtnCloseInKey;
    QGroupBox* grpLibrary;
    QLabel* lblDeviceForRemote;
    QComboBox* cboDeviceForRemote;
    QLabel* lblCode;
    QComboBox* cboCode;
    QPushButton* bitbtnUploadCode;
    QPushButton* bitbtnLearnCode;
    QGroupBox* grpTestSend;
    QRadioButton* rdobtnPressKeyWay1;
    QRadioButton* rdobtnPressKeyWay2;
    QRadioButton* rdobtnPressKeyWay3;
    QPushButton* bitbtnSend;
    QLabel* statxtCurStatus;

    // The state the code replies fill or must echo: the count of occupied slots, the index the next chunk of
    // the list starts at, the occupied slots' indexes, and the slot index (or packet number) a reply carries.
    quint8 CodeCount = 0;
    quint8 NextCodeIndex = 0;
    std::vector<quint8> CodeIndexList;
    quint8 CodeIndex = 0;

private:
    static constexpr int ColNumber = 1;
    static constexpr int ColRemark = 2;
    static constexpr int ColState = 3;

    bool HasDevice() const;
    // The selected slot (lblCurKeyValue), 0 when none; with `sayWhy` a missing one is told.
    int SelectedSlot(bool sayWhy) const;
    // editFrmKey / editToKey hold 1..200; any other text becomes "1", selected.
    void ValidateRange();
    int RangeValue(const QLineEdit* edit) const;
    bool Request(quint16 op, const QByteArray& payload, int extraTimeoutMs = 0);
    bool ReadSpace();
    bool ReadCodeList();
    bool ReadCodeIndexes();
    // Both halves of the slot's remark, 100 ms apart.
    bool WriteRemark(int slot, const QString& remark);
    bool UploadCode(int slot);
    void ShowSlotState(int row, bool holdsCode, const QString& remark);
    // The grid row that lists the slot, -1 when none does.
    int RowOfSlot(int slot) const;
    QString HoldsCodeText() const;
    QString EmptyText() const;

    ISensorsHEditorHost& host_;
};
