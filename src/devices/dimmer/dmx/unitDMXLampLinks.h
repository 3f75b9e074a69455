#pragma once
// How the DMX lamp library's sub-type dialog reaches the DMX scene editor that opened it, and the values the
// dialog keeps for the program's run.

#include "devices/dimmer/dialogs/unitQueDialogLinks.h"   // EditDMXChnsLevelFormName

#include <QString>
#include <QtGlobal>

// The DMX scene levels editor ("frmEditDMXChnsLevel"), once built, implements this: its lamp list is emptied
// and filled again for its current scene row after the library changed.
class IDMXLampListLink {
public:
    virtual ~IDMXLampListLink() = default;
    virtual void RebuildLampList() = 0;
};

// The DMX scene levels editor implements this too: the material chooser, having written a lamp's levels into the
// editor's copy of a scene, marks that scene as changed there.
class IDMXSceneMarkLink {
public:
    virtual ~IDMXSceneMarkLink() = default;
    virtual void MarkQueModified(quint16 scene) = 0;
};

// The DMX scene levels editor implements this too: a restore window closing after the library may have changed
// asks it to show the scene of its current grid row again.
class IDMXSceneRowLink {
public:
    virtual ~IDMXSceneRowLink() = default;
    virtual void ShowQueOfRow() = 0;
};

// The sub-type dialog's values kept from one opening to the next.
struct TDMXLampSubTypeState {
    int CurLampType = 0;          // the lamp type chosen last; 0 before any choice
    QString CurDIndex;            // the device of the scene editor (working-table key), handed over by the opener
    QString CurZoneNo;            // the zone the scene editor shows, handed over by the opener
    bool IsLibraryChanged = false; // start addresses or sub-types were deleted or added in this run
};

TDMXLampSubTypeState& DMXLampSubTypeState();
