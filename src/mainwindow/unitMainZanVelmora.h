#pragma once

#include "comm/dispatch/zanCommWindows.h"
#include "ui/forms/zanForm.h"
#include "foundation/program/zanDataFolderLock.h"
#include "mainwindow/zanMainDeviceLists.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TSkinData;

// The program's main window: the on-line device list (and the stored list on a hidden tab), the menus and tool
// bar, the status bar. Construction builds the controls only; FormCreate runs the program's start-up (login
// included) and closing the window shuts the program down.
class TfrmMainZanVelmora : public TZanFormOf<QMainWindow>, public IMainWindowLink {
    Q_OBJECT
public:
    explicit TfrmMainZanVelmora(QWidget* parent = nullptr);
    ~TfrmMainZanVelmora() override;

    // Start-up in its fixed order: language, the data folder's lock (zanDataFolderLock.h: held by another running
    // program, the start says so and opens nothing), database, skin, window settings, login; then layout, captions,
    // reply state, PC identity, devices off line, communication way, the bus switch question, the automatic
    // check, menus by language and rights, the designer's data. False when the login failed: the program has been
    // shut down.
    bool FormCreate();
    // Shows the started window as the active one: the window system makes a new window active only where a window
    // manager runs, and the main window lists and checks the devices on the bus only while it is active.
    void ShowStarted();
    // Shut-down: empties this run's working tables, sets IsAppClosing (every wait and database helper returns at
    // once), stops the automatic check and the receive pacing, closes the socket and the serial port and the
    // database when this window opened it, and frees the data folder. Runs once.
    void FormCloseQuery();

    // ---- Main-window link -----------------------------------------------------------------------------------
    void SetStatusPanel(int panel, const QString& text) override;
    bool IsActiveForm() const override;
    bool RefreshOnLineDeviceList(bool forSearchWindow, quint8 subNetID, quint8 deviceID) override;

    QString StatusPanel(int panel) const;

    // ---- Device lists ---------------------------------------------------------------------------------------
    // Fills the on-line list (or the search window's list) with every device or one; false after an error.
    bool RefreshOnLineDeviceList(bool forSearchWindow, bool oneDevice, quint8 subNetID, quint8 deviceID,
                                 const TOnLineSort& sort = {});
    // Refills the stored list and its count.
    void ShowDeviceListFrmDB();

    // ---- Start-up steps that the language switch and the settings run again -------------------------------
    void SetLanguage();
    bool OpenCnn();
    // OpenCnn, then the working tables are emptied as a clean close leaves them (a killed run leaves its rows),
    // before anything reads them.
    bool OpenProject();
    void ApplyCurSkin();
    void LayoutMainForm();
    void InitMainCaptions();
    void ApplyMenuVisibilityByLanguage();
    // The menu items of the user's rights (SetUserRight).
    void ApplyUserRights();

    // ---- Handlers -------------------------------------------------------------------------------------------
    void lsvDeviceOnLineColumnClick(int column);
    void lsvDeviceOnLineDblClick();
    void lsvDeviceFrmDBClick();
    void lsvDeviceFrmDBDblClick();
    void tobtnDeleteDeviceClick();
    void N9Click();
    void pageMainChange(int index);
    void mnuitemAddNewAccountClick();
    void mnuitemModifyPasswordClick();
    // The language items: the other windows close, language/Default.ini is rewritten and every window that
    // stays open takes the texts of the new language; the menus follow the language and the user's rights.
    void mnuitemChineseClick();
    void mnuitemEnglishClick();
    // The skin items (skin 0 to 4): the choice is stored in tblCurSkin and its style sheet put on.
    void mnuitemDefaultClick(int skin);

    QAction* MenuItem(const QString& name) const;

signals:
    // The window has closed and the program has shut down: the application ends.
    void ProgramClosed();

public:

    QFrame* panMain;
    QTabWidget* pageMain;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QTreeWidget* lsvDeviceOnLine;
    QTreeWidget* lsvDeviceFrmDB;
    QLabel* lblCurDIndex;
    QLabel* lblCurDIndexValue;
    QLabel* lblCurSubNetIDInDB;
    QLabel* lblCurSubNetIDValueInDB;
    QLabel* lblCurDeviceIDInDB;
    QLabel* lblCurDeviceIDValueInDB;
    QLabel* lblCurModelInDB;
    QLabel* lblCurModelValueInDB;
    QLabel* lblCountDeviceInDB;
    QLabel* lblCountDeviceValueInDB;
    TSkinData* SkinData1;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateStatusBar();
    void ConnectHandlers();
    void StartUpAfterLogIn();
    bool ShowLogIn();
    void SetListColumns();
    void LayOutHeights();
    void DeleteOnLineDevices();
    void DeleteStoredDevices();
    // Asks before deleting the selected rows (none: the message to select first) and deletes each row's device
    // with deleteDevice: nothing when not asked or not confirmed, else whether every device was deleted.
    std::optional<bool> DeleteSelectedDevices(
        const QList<QTreeWidgetItem*>& rows, QWidget* questionOwner, const QString& subNetID, const QString& deviceID,
        const std::function<bool(QTreeWidgetItem* row, quint8 subNetID, quint8 deviceID)>& deleteDevice);
    void ShowModalForm(const QString& formName, const QString& errorTag, const QString& userName = QString());
    void SwitchLanguage(quint8 language);

    std::array<QLabel*, 5> statusPanels_{};
    std::array<int, 7> columnTags_{};
    bool isStarted_ = false;
    bool openedConnection_ = false;
    bool isShutDown_ = false;
    // Held from start-up to shut-down: no second program starts on the data folder meanwhile.
    TDataFolderLock dataFolderLock_;
};

// Title of the main window: the product name followed by the version.
QString MainWindowTitle();
// The application title (" Tavix Configuration Software") and the version ("V10.15.002").
QString ProductName();
QString ProductVersion();
