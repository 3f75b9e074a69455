#include "zanFamilies.h"

#include "zanBusSwitchAnswer.h"
#include "zanMainWindowForms.h"

void RegisterAllFamilies()
{
    RegisterMainWindowForms();
    RegisterBusSwitchAnswer();
}
