#include "zanFamilies.h"

#include "zanMainWindowForms.h"

void RegisterAllFamilies()
{
    RegisterMainWindowForms();
}
