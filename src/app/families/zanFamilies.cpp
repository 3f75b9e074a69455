#include "zanFamilies.h"

#include "zanBusSwitchAnswer.h"
#include "zanDimmerFamily.h"
#include "zanMainWindowForms.h"

void RegisterAllFamilies()
{
    RegisterMainWindowForms();
    RegisterBusSwitchAnswer();
    RegisterDimmerFamily();
}
