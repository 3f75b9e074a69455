#include "touchscreen/zanTouchScreenForms.h"

void RegisterTouchScreenForms()
{
    // The designer's windows register here as they come; its project tables need no registration.
}
