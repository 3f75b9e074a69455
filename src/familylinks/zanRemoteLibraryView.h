#pragma once
// What the learner asks of the open IR sender editor after the code library changed: its appliance list filled
// again and its code list following the appliance it shows, so that a new or changed code is offered at once.

#include "familylinks/zanRemoteDialogLinks.h"

class IRemoteLibraryView {
public:
    virtual ~IRemoteLibraryView() = default;
    virtual void FillRemoteDeviceCombo() = 0;
    virtual void cboDeviceForRemoteClick() = 0;
};
