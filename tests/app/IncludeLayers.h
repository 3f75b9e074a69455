#pragma once
// The layers the includes must respect, read from the sources themselves: every quoted include of a file under
// src/, tests/ and tools/ names its folder, points to the file's own layer or a lower one, and never from one
// device family into another. Order: foundation (the core) < ui and comm (side by side; in src/ neither
// includes the other) < mainwindow < familylinks (what families offer one another) < device families, backup, touchscreen < app. The core and comm include no
// Qt GUI or widget header. Tests and tools take the layer of what they test or serve (tests/<layer> as
// src/<layer>; tests/devices/<family>/<program>/ as that family, its endtoend/ program as app; tests/support,
// tools/busim and the gallery's layout checks as comm and ui; tests/busim as mainwindow; tests/app,
// tests/startup, tests/endtoend, the gallery and the fuzz target as app); tests/support may be included by every
// test. A family's face to the others is its links/ folder: any family may include another family's
// devices/<other>/links/*.h and nothing else of it; a links/ header includes only shared layers and is the only
// kind of file there, so that no family needs another at link time.
// Besides the includes: a family with subfolders keeps its files in them (only zan<Family>Family at its top),
// no file of the core, ui, comm or the main window is named after a family, nor is a value their headers declare
// (a state list's or an extern one), and every folder of tests/devices is a family holding one folder per test
// program.

#include <QString>
#include <QStringList>

// One include that breaks a rule: "file: include: reason", the file relative to the root.
QStringList FindLayerViolations(const QString& sourceRoot);
