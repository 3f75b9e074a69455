#pragma once
// The backup and restore windows opened from the main window's menu, through the program's real UDP way against
// the simulator on loopback: a logged-in administrator, the main window and the backup windows registered, the
// simulated devices listed as a search lists them. A test registers its families and simulated kinds, adds its
// devices and starts the bus in its own SetUp.

#include "tests/support/SimLoopbackSupport.h"
#include "backup/zanBackupForms.h"
#include "comm/transport/zanCommunicateWay.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanUserState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanMainWindowForms.h"
#include "tools/busim/sim/zanSimUdpLink.h"
#include "ui/forms/zanFormRegistry.h"

#include <QAction>
#include <QTemporaryDir>
#include <memory>
#include <set>

class TBackupFromMenuTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        ScreenScaleX = ScreenScaleY = 1.0f;
        CurUserIsAdmin = true;
        CurUserIsCanModify = true;
        IsLogIn = true;
        RegisterMainWindowForms();
        RegisterBackupForms();
    }
    void TearDown() override
    {
        for (QWidget* window : OpenForms())
            if (window != main.get())
                delete window;
        main.reset();
        ClearDeviceEditors();
        ClearFamilyState();
        TestMessages().Clear();
        TSimLoopbackTest::TearDown();
    }
    // What a test's families keep beyond the device editors, emptied once the windows are gone.
    virtual void ClearFamilyState() {}

    // A simulated device at 1/id, listed in the project as a search lists it.
    void AddListedDevice(quint8 id, quint16 type)
    {
        bus.AddDevice(1, id, type);
        SaveSearchedDevice(1, id, type, 0, 0, false, QString(), true);
        listedTypes.insert(type);
    }
    // The simulator answering and the program speaking UDP on loopback from the PC address 127.0.0.1.
    void StartBus()
    {
        ASSERT_TRUE(simulator.Start());
        ASSERT_TRUE(SetCommunicateWay(false));
        ASSERT_EQ(PCIPAddr, QStringLiteral("127.0.0.1"));
        ASSERT_TRUE(folder.isValid());
    }

    // The main window in this language; the lists name a device's model in the language of its search, so the
    // listed types' models are named again in it.
    void ShowMainWindow(quint8 language)
    {
        OpenLanguageFile(language);
        LanguageType = language;
        for (const quint16 type : listedTypes)
            ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpDevice set Model=? where DeviceType=?"),
                                {GetModelFrmDeviceType(type), type}));
        main = std::make_unique<TfrmMainZanVelmora>();
    }
    // The window that a menu item of the main window opens.
    template <typename TWindow>
    TWindow* FromMenu(const char* item, const char* formName)
    {
        main->MenuItem(QLatin1String(item))->trigger();
        auto* window = qobject_cast<TWindow*>(FindForm(QLatin1String(formName)));
        EXPECT_TRUE(window && window->isVisible()) << item;
        return window;
    }

    TSimBus bus;
    TSimUdpLink simulator{bus, BusUDPPort};
    QTemporaryDir folder;
    std::unique_ptr<TfrmMainZanVelmora> main;

private:
    std::set<quint16> listedTypes;
};
