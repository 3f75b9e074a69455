/*
 * Fixture for tests that work on the main window through its on-line device list. SetUp prepares
 * the database, the texts and the forms before it builds the window, and TearDown takes them down
 * in reverse. AddDevice writes to the work table only, so the window still has to fill its list
 * before the row helpers can read or select anything. The log-in state is global, and LogInAs sets
 * it directly.
 */
#pragma once
// The main window built (not started) on a fresh database with the English texts, and devices in tmpDevice.

#include "tests/support/TestEnvironment.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "mainwindow/zanDeviceEditors.h"
#include "foundation/text/zanLanguage.h"
#include "ui/grids/zanListView.h"
#include "mainwindow/zanMainWindowForms.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/state/zanUserState.h"
#include "foundation/database/zanWorkTable.h"

#include <QTreeWidget>
#include <memory>

class TMainWindowTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        ScreenScaleX = ScreenScaleY = 1.0f;
        RegisterMainWindowForms();
        main = std::make_unique<TfrmMainZanVelmora>();
    }
    void TearDown() override
    {
        // The window goes first, while the device editors and the base fixture's set-up are still
        // there.
        main.reset();
        ClearDeviceEditors();
        TZanTest::TearDown();
    }
    static void AddDevice(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& remark,
                          bool isOnLine = true)
    {
        // The remark flag is set here, so the given remark is stored with the device.
        SaveSearchedDevice(subNetID, deviceID, deviceType, 0, 0, true, remark, isOnLine);
    }
    QTreeWidget* List() const { return main->lsvDeviceOnLine; }
    // Sub-items 0..count-1 of a row of the on-line list.
    QStringList Row(int row, int count = 4) const
    {
        QStringList texts;
        for (int i = 0; i < count; ++i)
            texts << SubItem(List()->topLevelItem(row), i);
        return texts;
    }
    QStringList DeviceIDs() const
    {
        QStringList ids;
        for (int i = 0; i < List()->topLevelItemCount(); ++i)
            ids << SubItem(List()->topLevelItem(i), 1);
        return ids;
    }
    void Select(std::initializer_list<int> rows)
    {
        // Earlier selections are dropped, so just the given rows count. Each row has to exist, as
        // topLevelItem gives null outside the list.
        List()->clearSelection();
        for (int row : rows)
            List()->topLevelItem(row)->setSelected(true);
    }
    void LogInAs(bool isAdmin, bool canModify)
    {
        CurUserName = QStringLiteral("tester");
        CurUserIsAdmin = isAdmin;
        CurUserIsCanModify = canModify;
        IsLogIn = true;
    }

    std::unique_ptr<TfrmMainZanVelmora> main;
};
