#include "zanFamilies.h"

#include "zanBusSwitchAnswer.h"
#include "zanDimmerFamily.h"
#include "zanMainWindowForms.h"
#include "zanPanelTestReplies.h"
#include "zanPowerOnResumeStore.h"

void RegisterAllFamilies()
{
    RegisterMainWindowForms();
    RegisterBusSwitchAnswer();
    RegisterDimmerFamily();
    RegisterPanelTestReplies();
    RegisterPowerOnResumeStores();
}
