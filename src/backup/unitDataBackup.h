#pragma once
// The backup window: backs up one on-line device into a backup database or, for the kinds that keep their
// settings only in the device, an INI file (page 0), the PC's IR code library, DMX lamp library and touch-screen
// data (pages 1 to 3) and a device's memory into an INI file (page 4). Modeless, one at a time, freed when
// closed. While a backup runs every start button, the scene choice and the device lists are disabled; the
// cancel button and the close box ask first.

#include "backup/zanBackupWindowFrame.h"
#include "backup/zanDeviceBackupRun.h"
#include "backup/zanLibraryBackup.h"

#include <QMap>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

class TfrmDataBackup final : public TBackupWindowFrame {
    Q_OBJECT
public:
    explicit TfrmDataBackup(QWidget* owner = nullptr);

    void cboDeviceAreaClick();
    void cboDeviceClick();
    void bitbtnSaveDlgClick();
    void bitbtnBackupClick();
    void bitbtnCancelClick();
    void bitbtnSetBKConditionClick();
    // The memory page (unitDataBackupMemory.cpp).
    void cboModulesTypeClick();
    void bibtnSaveASClick();
    void bibtnCPUStartClick();

    // The library and touch-screen pages (unitDataBackupLibraries.cpp).
    void bitbtnSaveToRemoteClick();
    void bitbtnBackupRemoteClick();
    void bitbtnSaveAsForShowControllerClick();
    void bitbtnBackupForShowControllerClick();
    void bitbtnSaveAsForTSClick();
    void bitbtnBackupForTSClick();
    // The file (the touch-screen page: <dir>/<name>, its extension dropped) a page's backup goes to, as its file
    // dialog would set it.
    void SetLibraryBackupPath(TLibraryPage page, const QString& path);

    // The file a backup goes to, as the file dialog would set it.
    void SetBackupPath(const QString& path);
    // The file a memory backup goes to, as the memory page's file dialog would set it.
    void SetMemoryBackupPath(const QString& path);
    bool IsCancelRequested() const { return run_.IsCancelled(); }

    QTabWidget* pageBackup;
    // page 0: on-line device
    QWidget* TabSheet1;
    QGroupBox* grpSelDevice;
    QComboBox* cboDeviceArea;
    QComboBox* cboDevice;
    QGroupBox* grpSelWay;
    QRadioButton* rdobtnAll;
    QRadioButton* rdobtnSelect;
    QPushButton* bitbtnSetBKCondition;
    QFrame* panSetObjectRange;
    QLabel* lblFrmObject;
    QLineEdit* editFrmObject;
    QLabel* lblToObject;
    QLineEdit* editToObject;
    QLabel* lblObjFilePath;
    QPushButton* bitbtnSaveDlg;
    QPushButton* bitbtnBackup;
    QPushButton* bitbtnCancel;
    QLabel* lblTooltip;
    // page 1: IR code library
    QWidget* TabSheet2;
    QLabel* lblObjPathValueForRemote;
    QPushButton* bitbtnSaveToRemote;
    QPushButton* bitbtnBackupRemote;
    // page 2: DMX lamp library
    QWidget* TabSheet3;
    QLabel* lblObjPathValueForShowController;
    QPushButton* bitbtnSaveAsForShowController;
    QPushButton* bitbtnBackupForShowController;
    // page 3: touch-screen data
    QWidget* TabSheet4;
    QLabel* lblObjPathValueForTS;
    QPushButton* bitbtnSaveAsForTS;
    QPushButton* bitbtnBackupForTS;
    // page 4: device memory
    QWidget* tabCPUbackup;
    QComboBox* cboModulesType;
    QComboBox* cboModuleName;
    QLabel* lbIniLocationValue;
    QPushButton* bibtnSaveAS;
    QPushButton* bibtnCPUStart;
    QPushButton* bibtnCancel;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildDevicePage();
    void BuildLaterPages();
    void FillAreaCombos();
    void ResetProgress();
    void ShowStep(const QString& otherKey);
    // Area and device chosen, the device split from its item; false after 03111 / 03112.
    bool TakeChosenDevice();
    // The file checks of every backup: a path, the extension .db or .ini exactly, no file the program has in use
    // (its open project, the backup template), an existing file deleted only after the user agrees. False: no backup.
    bool CheckBackupFile(const QString& path);
    // Whether the path is a file the program has in use (zanFilesInUse.h): the refusal naming it is then shown.
    bool SaysFileInUse(const QString& path);
    // Every start, the scene choice and the device lists enabled or not.
    void SetStartsEnabled(bool enabled);
    void EndDeviceBackup(TDeviceBackupResult result, const QString& why);
    // What a backup that did not succeed says: it was cancelled (and, built apart from its file, left no file), or
    // it failed, with the file that could not be written and why when that was it.
    static QString NotBackedUpText(bool cancelled, const QString& why);
    void ConnectMemoryPage();
    void EndMemoryBackup(bool succeeded, const QString& why);
    void ConnectLibraryPages();
    QLabel* LibraryTargetLabel(TLibraryPage page) const;
    void ChooseLibraryBackupFile(TLibraryPage page);
    void BackUpLibrary(TLibraryPage page);
    // Runs a library or touch-screen backup under the window's run, every start disabled, and says how it ended.
    // A job that fails says why in *why where it can.
    void RunLibraryJob(const std::function<bool(const TLibraryStep& step, QString* why)>& job);
    // A device kind without a backup here: says so, writes nothing.
    void SayNotAvailable();
    // The range edits' label names what they count for the kind of `area`.
    void ShowRangeLabel(int area);

    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    quint16 deviceType_ = 0;
    quint8 deviceArea_ = 0;
    quint16 capacity_ = 0;
    QString model_;
    // The device item the backup file was chosen for: another device's backup never goes into that file.
    QString pathDevice_;
    void ForgetPathOfOtherDevice();
    // The name of a folder backup by page: its folder <dir>/<name>/ and its database <name>.db there.
    QMap<TLibraryPage, QString> folderNames_;
};
