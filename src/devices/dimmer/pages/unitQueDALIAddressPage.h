#pragma once
// The editor's DALI address page ("tabNewDALI"): which addresses of the module's DALI line are in use, the
// module's address jobs (all ballasts anew, new ballasts only, one duplicated address) with their progress in the
// memo, and the deletion or change of one address; its flash, wiring and copy boxes act on the module chosen here.
//
// An address job is confirmed at once and then runs in the module for up to several minutes, reporting each
// address it hands out (0xA022, 0xA0FE) and its end (0xA003, which sets IsDALIReplied). The page waits for the
// end with the window busy (no close, no page change, the job's button disabled) and the gauge and the cancel
// button shown; every job's wait ends after two ticks of the time-out timer (6 minutes), on the cancel button,
// on a refusal and when the program closes.

#include "devices/dimmer/pages/unitQueDALIModuleChoice.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TQueDALICopyBox;
class TQueDALIFlashBox;
class TQueDALIWiringBox;

class TQueDALIAddressPage final : public QWidget, public IQueDALIModuleChoice {
public:
    static constexpr int DALIJobTickMs = 180000;

    TQueDALIAddressPage(IQueEditorHost& host, QTabWidget* pages);

    void Init();
    // The window's entry: the modules of its area listed, none chosen.
    void ListModules();
    // The page entered: the module of the page left chosen (its handler runs) when there is one.
    void Enter(const QString& deviceText);
    // The module chosen again when it is `deviceText` and the page is shown (another page changed its zones).
    void ReloadModule(const QString& deviceText);
    // A line of a running job's progress (the reply decoders').
    void AddMemoLine(const QString& line);

    QString ModuleText() const override;
    bool IsModuleChosen() override;
    TQueModule Module() const override { return module_; }

    void cboDevDaliNewChange();
    void bibtnViewNewClick();
    void bibtnNewDlClick();
    void bibtnDLNewAddrClick();
    void bibtnRDLAddrClick();
    // Delete (bibtnDLDel) or change (bitbtnModifyDL) one address.
    void bibtnDLDelClick(QPushButton* sender);
    void BitBtn1Click();
    void timTimeoutInFormTimer();

    QLabel* lblDevDaliNew;
    QComboBox* cboDevDaliNew;
    QGroupBox* gbDALIAddrNew;
    QLabel* lbHintNew;
    QPushButton* bibtnNewDl;
    QLabel* lbDlNewAddr;
    QPushButton* bibtnDLNewAddr;
    QLabel* lbNewDl;
    QLabel* lblRDLAddr;
    QLineEdit* edtRDLAddr;
    QPushButton* bibtnRDLAddr;
    QLabel* lblAddrDLNew;
    QLineEdit* edtAddrDLNew;
    QPushButton* bibtnDLDel;
    QLabel* lblOldDLAddr;
    QLineEdit* edtOldDLAddr;
    QLabel* lblNewAddrDL;
    QLineEdit* edtNewAddrDL;
    QPushButton* bitbtnModifyDL;
    QPushButton* bibtnViewNew;
    QPushButton* BitBtn1;
    QPushButton* bitbtnCloseInNewDALI;
    QPlainTextEdit* MemoNew;
    TQueDALIFlashBox* gbFlashNew;
    TQueDALIWiringBox* gbWireNew;
    TQueDALICopyBox* gbCopyNew;

    bool IsTimeoutArmed = false;
    bool IsTimeout = false;

private:
    // How a job's wait ended: the module's end message, a refusal, the time-out, the cancel button, closing.
    enum class TDALIJobEnd { Finished, Refused, TimedOut, Cancelled, Closing };
    TDALIJobEnd WaitForDALIJob();
    void RunDALIAddressJob(QPushButton* button, const QByteArray& payload, bool allDevices);
    void ListDALIAddresses();

    IQueEditorHost& host_;
    TQueModule module_;
};
