#pragma once
// The layers the includes must respect, read from the sources themselves: every include of a project path under
// src/, tests/ and tools/ (quoted, or angled: src/ is on the include path either way) names its folder, points to
// the file's own layer or a lower one, and never from one device family into another. Order: foundation (the
// core) < ui and comm (side by side; in src/ neither includes the other) < mainwindow < familylinks (what families
// offer one another) < backup (the families register their kinds' backups with it) < device families and the
// touch-screen designer < app. The core and comm include no Qt GUI or widget header. Tests and tools take the layer
// of what they test or serve (tests/<layer> as src/<layer>; tests/devices/<family>/<program>/ as that family, its
// endtoend/ program as app that still includes no other family: a test of several families lives in tests/endtoend;
// tests/touchscreen as the designer; tests/support, tools/busim and the gallery's layout checks as comm and ui;
// tests/busim as mainwindow; tools/schema as the core; tests/app, tests/startup, tests/endtoend, the gallery, the
// fuzz targets, the benchmark and the picture tool as app); tests/support may be included by every test. A file in
// a folder none of these name is refused, not skipped, and so is an include through "." or "..". Families meet
// only in familylinks: a family includes no file of another family, so that none needs another at link time. The
// designer (src/touchscreen) keeps the rules of a family: no include crosses between it and a family either way.
// Besides the includes: a family (and the designer) has no links/ folder; with subfolders it keeps its files in
// them (only its registration, zan<Family>Family or zanTouchScreenForms, at its top); its folders are role folders
// (protocol, pages, dialogs, backup; the designer's also link, files and pictures) or its kinds, whose own folders
// are role folders (a kind with role folders keeps its files in them); no file of the core, ui, comm, the main
// window or the backup is named after a family or the designer (by its folder or the names its devices go by; those
// of familylinks are the families' faces and may be), nor is a value their headers declare (a state list's or an
// extern one), nor, in comm and the backup, an enumerator (a kind told apart by hand: a family registers its own
// codes, reply entries and backup handlers instead); and every folder of tests/devices is a family holding one
// folder per test program, named protocol, bus, editor, endtoend or backup; tests/touchscreen holds its test
// programs under those names too. The core, ui and comm keep every file in their role folders; the main window has
// no folder but its role folders, its own files at its top (SplitLayers in IncludeLayers.cpp, as
// docs/ARCHITECTURE.md lists them). The CMake files of src/ link only what their folder may include: no library of
// a higher layer, of the other side of ui and comm or of another family, and in the core and comm no Qt GUI library.

#include <QString>
#include <QStringList>

// One include that breaks a rule: "file: include: reason", the file relative to the root.
QStringList FindLayerViolations(const QString& sourceRoot);
