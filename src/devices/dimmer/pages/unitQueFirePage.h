#pragma once
// The editor's fire-interface page ("tabFire"): the value each channel of the chosen module takes when its fire
// input acts, read from the module into strgrdFire (the reply's levels arrive as TFireInterfaceResult). Hotel
// modules keep one such table per key: for them the page shows the key list and reads the table of the key
// chosen. The levels are edited in the fire-interface dialog, which copies this page's grid.

#include "devices/dimmer/pages/unitQueEditorHost.h"
#include "devices/dimmer/pages/unitQueResults.h"

#include <QWidget>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class TZanStringGrid;

class TQueFirePage final : public QWidget, public IQueResultView {
public:
    TQueFirePage(IQueEditorHost& host, QTabWidget* pages);

    // The language's texts and the grid's layout (at each entry of the window).
    void SetCaptions();
    void Init();
    // The page entered: its device list filled once, the module of the page left chosen (its handler runs).
    void Enter(const QString& deviceText);
    QString DeviceText() const;

    void ShowResult(const TFireInterfaceResult& levels) override;

    void cboDeviceInFireClick();
    void cboKeyClick();
    void bitbtnEditFireLevelClick();
    void mnuRefreshInFireClick();

    QLabel* lblDeviceInFire;
    QComboBox* cboDeviceInFire;
    QGroupBox* grpKey;
    QLabel* lblKey;
    QComboBox* cboKey;
    QGroupBox* grpFire;
    TZanStringGrid* strgrdFire;
    QPushButton* bitbtnEditFireLevel;
    QPushButton* bitbtnCloseInFire;
    QMenu* pomnuFire;
    QAction* mnuRefreshInFire;

private:
    bool IsModuleChosen();

    IQueEditorHost& host_;
    TQueModule module_;
};
