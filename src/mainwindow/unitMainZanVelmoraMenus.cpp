// The main window's language and skin items.

#include "mainwindow/unitMainZanVelmora.h"
#include "ui/grids/zanColumnWidths.h"
#include "comm/transport/zanCommunicateWay.h"
#include "foundation/database/zanDBAccess.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/settings/zanSkin.h"

#include <QAction>
#include <QTreeWidget>
#include <QApplication>

void TfrmMainZanVelmora::mnuitemChineseClick()
{
    SwitchLanguage(0);
}

void TfrmMainZanVelmora::mnuitemEnglishClick()
{
    SwitchLanguage(1);
}

void TfrmMainZanVelmora::SwitchLanguage(quint8 language)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (language != LanguageType) {
        try {
            ClearTable(QStringLiteral("tmpKey"));
            showMinimized();
            SkinData1->SetActive(false);
            TProfileIni(UserFilePath(UserFile::LanguageChoice))
                .WriteString(QStringLiteral("Language"), QStringLiteral("Language"), QString::number(language));
            CloseOtherForms(MainFormName);
            SetLanguage();
            SetLanguageFont(this, LanguageType);
            LayoutMainForm();
            InitMainCaptions();
            // A window that refused to close (a transfer is running in it) stays open in the new language.
            for (QWidget* window : OpenForms())
                if (window != this && window->isVisible())
                    if (auto* form = dynamic_cast<TZanForm*>(window))
                        form->ApplyLanguage();
            ApplyMenuVisibilityByLanguage();
            // The language step shows the command test item to everybody: the rights come after it.
            ApplyUserRights();
            ShowCommunicateWayStatus();
            RenameFoundDevicesToLanguage();
            RefreshOnLineDeviceList(false, false, 0, 0);
        } catch (...) {
            // The window is shown again whatever step failed.
        }
    }
    // The checks follow the language in use (a click on the checked item has just unchecked it).
    MenuItem(QStringLiteral("mnuitemChinese"))->setChecked(LanguageType == 0);
    MenuItem(QStringLiteral("mnuitemEnglish"))->setChecked(LanguageType == 1);
    setWindowState(Qt::WindowMaximized);
    SkinData1->SetActive(true);
    // The skin's style sheet, turned on again, gives each window back the font it had when the sheet first polished
    // it: the language's font goes on over it.
    for (QWidget* window : OpenForms())
        if (window == this || window->isVisible())
            SetLanguageFont(window, LanguageType);
    // Measured again in the skin and the window as they are shown: the list was filled while both were away.
    RefitListColumns(lsvDeviceOnLine);
    QApplication::restoreOverrideCursor();
}

void TfrmMainZanVelmora::mnuitemDefaultClick(int skin)
{
    if (skin < 0 || skin >= int(SkinItemNames.size()))
        return;
    for (const char* name : SkinItemNames)
        MenuItem(QLatin1String(name))->setChecked(false);
    // A choice that cannot be stored or a skin file that cannot be read leaves the item checked all the same. The
    // stored skin put on again at start-up writes nothing.
    ExecSQLOnQuery(PublicQuery1, QStringLiteral("update tblCurSkin set SkinName=? where SkinName is not ?"),
                   {QString::number(skin), QString::number(skin)});
    MenuItem(QLatin1String(SkinItemNames[std::size_t(skin)]))->setChecked(true);
    if (SkinData1->LoadFromFile(SkinFilePath(skin)))
        SkinData1->SetActive(true);
}
