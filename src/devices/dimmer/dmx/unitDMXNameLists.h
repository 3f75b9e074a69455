#pragma once
// The DMX lamp library's list dialogs of lamp types, channel properties and materials (the details of a
// material have their own unit, unitAddNewMaterialDtl), and the registration of all five library dialogs.

#include "devices/dimmer/dmx/unitDMXNameList.h"

inline constexpr char AddNewDMXLampTypeFormName[] = "frmAddNewDMXLampType";
inline constexpr char AddNewDMXPropertyFormName[] = "frmAddNewDMXProperty";
inline constexpr char AddNewMaterialFormName[] = "frmAddNewMaterial";
inline constexpr char AddNewMaterialDtlFormName[] = "frmAddNewMaterialDtl";
inline constexpr char AddNewDMXLampSubTypeFormName[] = "frmAddNewDMXLampSubType";

// Lamp types (defDMXLampType); opened by the DMX scene editor.
class TfrmAddNewDMXLampType : public TfrmDMXNameList {
    Q_OBJECT
public:
    explicit TfrmAddNewDMXLampType(QWidget* owner = nullptr);
};

// Channel properties (defDMXProperty); opened by the sub-type dialog.
class TfrmAddNewDMXProperty : public TfrmDMXNameList {
    Q_OBJECT
public:
    explicit TfrmAddNewDMXProperty(QWidget* owner = nullptr);
};

// Materials (defMaterial); opened by the material dialogs.
class TfrmAddNewMaterial : public TfrmDMXNameList {
    Q_OBJECT
public:
    explicit TfrmAddNewMaterial(QWidget* owner = nullptr);
};

// The member of the material-detail list.
const TDMXNameListMember& MaterialDtlMember();

// Registers the lamp library's dialogs by window name: the five lists and the three material dialogs.
void RegisterDMXLampForms();
