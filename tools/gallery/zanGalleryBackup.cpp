/*
 * Makes two pictures of the frmBackData window: one while choosing numbers to back up, one with a
 * backup file loaded. Both setups first put a fixed day type into the global HolidayModes and hand
 * it to the dialog, then work the dialog by calling its click handlers. The file chooser is
 * replaced for the moment a handler asks for a path, so no file dialog has to be answered.
 */
#include "tools/gallery/zanGalleryBackup.h"

#include "devices/logic/backup/unitBackData.h"
#include "backup/zanBackupDatabase.h"
#include "devices/logic/protocol/zanLogicState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QSqlQuery>
#include <QTabWidget>
#include <array>

namespace {

// A day type running logic numbers 3, 7 and 12 on its weekdays.
TfrmBackData* DialogOnDayType(QWidget* window)
{
    auto* dialog = dynamic_cast<TfrmBackData*>(window);
    if (!dialog)
        return nullptr;
    THolidayModeFor1102& day = HolidayModes[1];
    // Cleared first, as this global entry is shared by both views and may hold values from before.
    day = {};
    // The three numbers repeat over the week: weekdays 0, 1, 2 get 3, 7, 12, and weekday 3 gets 3
    // again.
    for (int w = 0; w < LogicWeekdays; ++w)
        day.Weeks[std::size_t(w)].LogicTableNo = std::array{3, 7, 12}[std::size_t(w % 3)];
    dialog->ReceiveValueFrmSrcForm(1, 1, 90, 1102);
    return dialog;
}

// The backup of day type 5 with logic numbers 3 and 7, written beside the template.
QString FixtureBackup()
{
    const QString path = QDir(QFileInfo(BackupTemplatePath()).path()).filePath(QStringLiteral("gallery-logic.db"));
    // The inserts below use fixed IDs, so they must go into a fresh copy.
    QFile::remove(path);
    if (!EnsureBackupTemplate() || !CopyBackupTemplate(path))
        return {};
    TBackupConnection backup(path, QStringLiteral("gallery-logic"));
    if (!backup.Open())
        return {};
    // Declared after backup, so the query is destroyed before the connection it uses.
    QSqlQuery query(backup.Database());
    query.exec(QStringLiteral("insert into LogicBackUpHolidayMain (ID, DayTpyeIndex, Flag) values (1, 5, 1)"));
    query.exec(QStringLiteral("insert into LogicNoMainTable (ID, LogicNO, LogicTableNo, LogicTableSize) "
                              "values (1, 3, 1, 1), (2, 7, 1, 1)"));
    return path;
}

} // namespace

std::vector<TGalleryView> BackupViews()
{
    return {{"frmBackData", "backup", [](QWidget* window) {
                 TfrmBackData* dialog = DialogOnDayType(window);
                 if (!dialog)
                     return;
                 dialog->pageBack->setCurrentWidget(dialog->TabBackUp);
                 dialog->listBackOne->item(1)->setSelected(true);
                 dialog->btnAddOneClick();
                 SetBackDataFileChooser([](QWidget*, bool, const QString&) {
                     return QStringLiteral("/home/user/Backup/offices-weekdays");
                 });
                 dialog->btnSelSavePathClick();
                 SetBackDataFileChooser({});
             }},
            {"frmBackData", "restore", [](QWidget* window) {
                 TfrmBackData* dialog = DialogOnDayType(window);
                 const QString backup = FixtureBackup();
                 // An empty path means the backup could not be made; the window is then drawn
                 // without a restore.
                 if (!dialog || backup.isEmpty())
                     return;
                 SetBackDataFileChooser([backup](QWidget*, bool, const QString&) { return backup; });
                 dialog->btnReturnClick();
                 SetBackDataFileChooser({});
                 dialog->listReturnOne->item(0)->setSelected(true);
                 dialog->btnAddReturnClick();
             }}};
}
