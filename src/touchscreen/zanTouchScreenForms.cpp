/*
 * Gathers the registration of the touch-screen designer's windows and of its backup into one call,
 * so that start-up code needs no header of a single window. Its last step only assigns the
 * CreateDesignerData hook: FinishStagedFiles runs when that hook is called, not during
 * registration, and a handler assigned to it before is replaced.
 */
#include "touchscreen/zanTouchScreenForms.h"

#include "touchscreen/backup/zanTouchScreenBackup.h"
#include "touchscreen/design/unitEditAllLamp.h"
#include "touchscreen/design/unitEditImage.h"
#include "touchscreen/design/zanRoomDialogForms.h"
#include "touchscreen/files/zanStagedFiles.h"
#include "touchscreen/icons/unitSetTSIcon.h"
#include "touchscreen/link/unitPCToTouchScreen.h"
#include "touchscreen/link/unitTSDownloadPC.h"
#include "touchscreen/link/unitTSIP.h"
#include "touchscreen/scenes/unitEditImageQue.h"
#include "touchscreen/standalone/Umain.h"
#include "touchscreen/timer/unitEditTouchScreen.h"
#include "touchscreen/timer/zanTimerRemarkDialogs.h"
#include "mainwindow/zanMainWindowHooks.h"
#include "ui/forms/zanFormRegistry.h"

void RegisterTouchScreenForms()
{
    RegisterEditImageWindow();
    RegisterEditAllLampWindow();
    RegisterTSIPWindow();
    RegisterSceneWindows();
    RegisterRoomDialogs();
    RegisterIconLibraryWindows();
    RegisterTSDownloadWindow();
    RegisterTouchScreenTimerWindow();
    // Separate from the timer window's own registration, as the two remark dialogs have form names
    // of their own.
    RegisterTimerRemarkDialogs();
    RegisterPCToTouchScreenWindow();
    RegisterStandaloneDesignerWindows();
    RegisterTouchScreenBackup();
    // A download that a crash stopped after its rows were committed gets its files before anything reads them.
    MainWindowHooks().CreateDesignerData = [] { FinishStagedFiles(); };
}
