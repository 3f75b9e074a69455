#pragma once
// Project files as earlier releases left them: made from those releases' own schema files (kept unchanged in
// tests/fixtures) the way they made a project at the first start, then given what a user stores.

#include <QString>

enum class TEarlierLayout {
    BeforeSteps,         // the release just before steps were recorded, with the DMX lamp library's tables
    BeforeDmxLampTables, // the release before it: the same schema files without 160-dmx-lamps.sql
};

// The account the user added to such a project, and its password.
inline constexpr char EarlierLayoutUser[] = "installer";
inline constexpr char EarlierLayoutPassword[] = "kept pw";

// Writes the project file of that layout to `path` (its folder is made; the file must not exist yet): every
// schema file in name order in one transaction on a WAL database, as that release did, then the user's rows:
// a device with a Chinese remark, an account with a hashed password and, where the layout has the tables, a DMX
// lamp type, a sub-type, a channel property and its use. The file is made once per test program and copied.
bool MakeEarlierLayoutProject(const QString& path, TEarlierLayout layout);
