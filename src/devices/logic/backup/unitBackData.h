#pragma once
// TfrmBackData ("frmBackData"): the backup of one day type of a logic controller into a backup database file
// (page TabBackUp) and the restore of such a file into a day type of a controller (page tabReturn). Opened
// modally by the logic-table page, which refreshes when Restored() says the device got data back. The work is
// done by the engines of zanLogicDayTypeBackup and zanLogicDayTypeRestore; the dialog chooses what they do.

#include "devices/logic/pages/unitLogicDialogEntries.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class TGauge;

inline constexpr int BackDataSlots = 7;

// The file the user picks: for a backup (`save`) a name to write, else a file to read; empty when cancelled.
// Tests replace it so that no file dialog opens.
using TBackDataFileChooser = std::function<QString(QWidget* owner, bool save, const QString& filter)>;
void SetBackDataFileChooser(TBackDataFileChooser chooser);   // an empty chooser restores the file dialog

class TfrmBackData : public TZanFormOf<QDialog>, public ILogicBackupEntry {
    Q_OBJECT
public:
    enum TMode { RestoreMode = 0, BackupMode = 1 };

    explicit TfrmBackData(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(quint8 holidayIndex, quint8 subNetID, quint8 deviceID,
                                quint16 deviceType) override;
    bool Restored() const override { return restored_; }

    // ---- Backup page ----
    void btnSelSavePathClick();
    void btnAddOneClick();
    void btnDelOneClick();
    bool btnBackUpClick();
    // ---- Restore page ----
    void btnReturnClick();
    void btnAddReturnClick();
    void btnDelReturnClick();
    bool btnReturnStarClick();

    TMode Mode() const { return mode_; }
    const QString& BackupFile() const { return backupFile_; }
    const QString& RestoreFile() const { return restoreFile_; }

    QTabWidget* pageBack;
    QWidget* tabReturn;
    QPushButton* btnReturn;
    QLabel* lblFilePath;
    QLabel* lblReturnDayType;
    QComboBox* cboReturnDayType;
    QListWidget* listReturnOne;
    QPushButton* btnAddReturn;
    QPushButton* btnDelReturn;
    QListWidget* listReturnTwo;
    QPushButton* btnReturnStar;
    QWidget* TabBackUp;
    QPushButton* btnSelSavePath;
    QLabel* lblSavePath;
    QListWidget* listBackOne;
    QPushButton* btnAddOne;
    QPushButton* btnDelOne;
    QListWidget* listBackTwo;
    QPushButton* btnBackUp;
    TGauge* gaPro;
    QPushButton* btnexit;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    using TSlots = std::array<quint16, BackDataSlots>;

    void CreateControls();
    void CreateRestorePage();
    void CreateBackupPage();
    void PageChange(int page);
    void FillBackupCandidates();
    void ShowSlots();
    // Moves the selected rows of `list` (showing `from`) to `to`, with the messages of an empty or unselected list.
    void MoveRows(TSlots& from, TSlots& to, const QListWidget* list, const QString& emptyText);
    void ClearRestoreFile();
    void SetWorking(bool working);

    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    quint16 deviceType_ = 0;
    quint8 holiday_ = 0;
    TMode mode_ = RestoreMode;
    TSlots backCandidates_{};
    TSlots backChosen_{};
    TSlots returnCandidates_{};
    TSlots returnChosen_{};
    QString backupFile_;
    QString restoreFile_;
    bool restored_ = false;
    bool busy_ = false;
};

void RegisterBackDataDialog();
