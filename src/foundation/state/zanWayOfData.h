#pragma once
// Where a family's windows take their data from. The editor windows keep their own flag as designed
// (WayOfGetData: 1 the device, 0 the project database), while the dialogs they open take the opposite coding
// in their first argument (0 the device, 1 the database). Both codings meet only here.

#include <QtGlobal>

enum class TWayOfData : quint8 {
    Database,   // the project tables (tbl...), nothing is sent on the bus
    Device,     // the working tables (tmp...) and the module for what they lack
};

// The editor's flag: 1 is the device way, 0 the database way.
constexpr TWayOfData WayOfEditorFlag(quint8 flag)
{
    return flag == 0 ? TWayOfData::Database : TWayOfData::Device;
}
constexpr quint8 EditorFlagOf(TWayOfData way)
{
    return way == TWayOfData::Device ? 1 : 0;
}

// The first argument of the family's dialogs: 0 is the device way, 1 the database way.
constexpr quint8 DialogWayOf(TWayOfData way)
{
    return way == TWayOfData::Device ? 0 : 1;
}
constexpr TWayOfData WayOfDialogFlag(quint8 flag)
{
    return flag == 0 ? TWayOfData::Device : TWayOfData::Database;
}
