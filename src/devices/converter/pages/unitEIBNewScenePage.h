#pragma once
// The scene page of the newer EIB converter window ("tabsheetScene"): the targets of one scene of a zone, a range
// of entries read into "strVacation" (1 entry number, 2 zone, 3 scene, 4 sub-net, 5 device, 6 kind, 7 and 8 the
// parameters, 9 the run time) and edited in the control-target editor, which writes them back entry by entry.

#include "devices/converter/pages/unitEIBHost.h"
#include "devices/converter/pages/zanKeptGridRows.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TZanStringGrid;

class TEIBNewScenePage final : public QWidget {
public:
    TEIBNewScenePage(IEIBEditorHost& host, QTabWidget* pages);

    QGroupBox* grpSelScene = nullptr;
    QComboBox* cboScene = nullptr;
    QLabel* lblSceneZone = nullptr;
    QLineEdit* editSceneZone = nullptr;
    QLabel* lblSceneNo = nullptr;
    QLineEdit* editSceneNo = nullptr;
    QLabel* lblSceneFrom = nullptr;
    QLineEdit* editSceneFrom = nullptr;
    QLabel* lblSceneTo = nullptr;
    QLineEdit* editSceneTo = nullptr;
    QPushButton* btnSceneRead = nullptr;
    TZanStringGrid* strVacation = nullptr;
    QPushButton* btnCloseScene = nullptr;

    void SetCaptions();
    // The page shown: the window's device chosen, the grid emptied and the range read.
    void Enter(const QString& deviceText);
    // The grid emptied (another page was shown); the next read starts afresh.
    void ClearTargets();
    void btnSceneReadClick();
    // The control-target editor opened on the scene's targets (the row chosen first).
    void strVacationDblClick();

private:
    IEIBEditorHost& host_;
    TKeptGridRows rows_;   // the targets shown and the converter, zone and scene they were read from
};

// The cells 4 to 9 of a scene target (sub-net, device, kind text, parameter texts, run time) from an answer's
// payload [F8, 2, zone, scene, entry, kind, sub-net, device, parameter 1, parameter 2, run time (2)].
QStringList EIBNewSceneTargetCells(const QByteArray& payload);
