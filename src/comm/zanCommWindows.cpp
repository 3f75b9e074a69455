#include "zanCommWindows.h"

TCommWindows& CommWindows()
{
    static TCommWindows windows;
    return windows;
}
