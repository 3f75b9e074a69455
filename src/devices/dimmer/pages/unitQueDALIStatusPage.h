#pragma once
// The editor's DALI status page ("TabSheet2"): each address in use of the chosen DALI module with the six status
// values the module reports (ballast and lamp faults marked with the fault image).

#include "devices/dimmer/pages/unitQueEditorHost.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;

class TQueDALIStatusPage final : public QWidget {
public:
    TQueDALIStatusPage(IQueEditorHost& host, QTabWidget* pages);

    void Init();
    // The window's entry: the modules of its area listed, none chosen.
    void ListModules();
    // The page entered: the module of the page left chosen (its handler runs).
    void Enter(const QString& deviceText);
    QString DeviceText() const;

    void cboDevInNewDLChange();

    QLabel* lblDevInNewDL;
    QComboBox* cboDevInNewDL;
    QTreeWidget* lvNew;
    QPushButton* bitbtnCloseInDALIStatus;

private:
    IQueEditorHost& host_;
};
