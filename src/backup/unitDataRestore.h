#pragma once
// The restore window: writes a device backup back into an on-line device of the same type (page 0: dimmers,
// relays, show controllers, hotel modules, wall panels and wireless receivers from backup databases, the kinds
// that keep their settings only in the device from INI files; the kinds without a restore say that it is not
// available yet), replaces the PC's IR code library, DMX lamp library and touch-screen data by a backup's (pages
// 1 to 3; the windows showing them are refreshed on close) and writes a device's memory from its INI backup
// (page 4). Modeless, one at a time, freed when closed. While a restore runs every start of every page is disabled; the cancel
// button and the close box ask first. The restore engine reaches the open window for its progress bar and its
// cancel request (IDataRestoreLink).

#include "backup/zanBackupWindowFrame.h"
#include "backup/zanDeviceRestoreRun.h"
#include "backup/zanDownloadProgress.h"
#include "backup/zanLibraryBackup.h"

#include <optional>
#include <set>

class QComboBox;
class QGroupBox;
class QTabWidget;

class TfrmDataRestore final : public TBackupWindowFrame, public IDataRestoreLink {
    Q_OBJECT
public:
    explicit TfrmDataRestore(QWidget* owner = nullptr);

    void bitbtnSaveDlgClick();
    void cboDeviceAreaClick();
    void cboDeviceTypeCPUClick();
    void bitbtnRestoreClick();
    void bitbtnCancelClick();
    // The memory page (unitDataRestoreMemory.cpp).
    void BitBtnCPUOpenClick();
    void BitBtnCPUStartClick();
    // The memory backup to restore, as the memory page's file dialog would set it.
    void SetMemorySourcePath(const QString& path);

    // The library and touch-screen pages (unitDataRestoreLibraries.cpp).
    void bitbtnOpenForRemoteClick();
    void bitbtnRestoreInRemoteClick();
    void bitbtnOpenForShowControllerClick();
    void bitbtnRestoreForShowControllerClick();
    void bitbtnOpenForTSClick();
    void bitbtnRestoreForTSClick();
    // The backup a library page restores, as its file dialog would set it.
    void SetLibrarySourcePath(TLibraryPage page, const QString& path);
    bool IsLibraryRestored(TLibraryPage page) const { return restoredPages_.contains(page); }

    // The backup file to restore, as the file dialog would set it.
    void SetSourcePath(const QString& path);
    bool IsRestoring() const { return run_.IsRunning(); }
    bool IsCancelRestore() const override { return run_.IsCancelled(); }

    QTabWidget* pageResotre;
    // page 0: device
    QWidget* TabSheet1;
    QGroupBox* grpSelFile;
    QLabel* lblSelFile;
    QLabel* lblSrcFilePath;
    QPushButton* bitbtnSaveDlg;
    QGroupBox* grpSelDevice;
    QLabel* lblDeviceArea;
    QComboBox* cboDeviceArea;
    QLabel* lblDevice;
    QComboBox* cboDevice;
    QPushButton* bitbtnRestore;
    QPushButton* bitbtnCancel;
    QPushButton* bitbtnSuperventionRestore;
    QLabel* lblTooltip;
    // page 1: IR code library
    QWidget* TabSheet2;
    QGroupBox* grpSelFileInRemote;
    QLabel* lblSelFileInRemote;
    QLabel* lblSrcFilePathValueForRemote;
    QPushButton* bitbtnOpenForRemote;
    QPushButton* bitbtnRestoreInRemote;
    QGroupBox* grpTooltip;
    QLabel* lblTooltip2;
    // page 2: DMX lamp library
    QWidget* TabSheet3;
    QGroupBox* GroupBox5;
    QLabel* Label6;
    QLabel* lblSrcFilePathValueForShowController;
    QPushButton* bitbtnOpenForShowController;
    QPushButton* bitbtnRestoreForShowController;
    QGroupBox* grpTooltipInMat;
    QLabel* lblTooltip3;
    // page 3: touch-screen data
    QWidget* TabSheet4;
    QGroupBox* GroupBox6;
    QLabel* Label7;
    QLabel* lblSrcFilePathValueForTS;
    QPushButton* bitbtnOpenForTS;
    QPushButton* bitbtnRestoreForTS;
    QGroupBox* GroupBox7;
    QLabel* Label9;
    // page 4: device memory
    QWidget* tabRestoreCPU;
    QGroupBox* grpCPURestore;
    QLabel* lbCPUFiles;
    QLabel* lbCPUFilesValue;
    QPushButton* BitBtnCPUOpen;
    QGroupBox* grpCPUModule;
    QLabel* lbDeviceTypeCPU;
    QComboBox* cboDeviceTypeCPU;
    QLabel* lbDeviceCPU;
    QComboBox* cboDeviceCPU;
    QPushButton* BitBtnCPUStart;
    QPushButton* bibtnCancel;
    QLabel* lbCPuHint;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildDevicePage();
    void BuildLibraryPages();
    void BuildMemoryPage();
    void ResetRestoreProgress();
    void ShowStep(const QString& key);
    // A path, the extension .db or .ini exactly, an existing file; false after 00031 / 00032 / 00033.
    bool CheckBackupFile(const QString& path);
    // Every start, file choice and device list of every page enabled or not.
    void SetStartsEnabled(bool enabled);
    // The file checked and the restore of a device confirmed. A file refused ends as a failed restore; a No ends
    // with nothing said, since nothing was started.
    bool MayStartDeviceRestore(const QString& path);
    // The result in the status line and a box: `why` is the refusal, or what a failed or cancelled restore had
    // sent. A cancel is told in the status line only.
    void EndDeviceRestore(TDeviceRestoreResult result, const QString& why = {});
    void ConnectMemoryPage();
    void ConnectLibraryPages();
    QWidget* LibraryPage(TLibraryPage page) const;
    QLabel* LibrarySourceLabel(TLibraryPage page) const;
    QLabel* LibraryStatusLabel(TLibraryPage page) const;
    void ChooseLibrarySource(TLibraryPage page);
    void RestoreLibrary(TLibraryPage page);
    // The open IR sender editor and touch-screen designer show what a restore of their data changed.
    void RefreshLibraryViews();
    // The kind chosen on the device page has a restore here.
    bool HasRestore(int area) const;
    // A restore (or its file choice) that comes in a later version: says so, writes nothing. `what` names it.
    void SayNotAvailable(const QString& what);

    // The device list of the chosen kind, only devices of the backup's type when the file names one; the
    // device chosen stays chosen while it is listed.
    void FillDeviceList();

    std::optional<quint16> backupType_;   // the type of the device the chosen backup holds
    std::set<TLibraryPage> restoredPages_;   // the library pages restored while the window was open
};
