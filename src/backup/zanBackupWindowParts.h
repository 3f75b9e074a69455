#pragma once
// What the backup and restore windows share: the device kinds they offer, the device chosen in their lists, and
// the progress panel (a bar laid beside its percentage) with the Close button under it.

#include <QList>
#include <QString>
#include <QtGlobal>
#include <initializer_list>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QProgressBar;
class QTabWidget;
class QWidget;

// The device areas both windows offer (shown in the order of the area numbers).
inline const QList<int> BackupRestoreAreas = {1, 2, 6, 7, 8, 13, 15, 16, 17, 22, 24, 25, 33, 51};

// Fills each combo with the offered kinds in the language of the run (the area as item data); none is chosen.
void FillBackupAreaCombos(std::initializer_list<QComboBox*> combos);

// Fills the combo with every device kind but 10 (the kinds of the download windows) in the language of the run,
// the area as item data; none is chosen.
void FillDownloadAreaCombo(QComboBox* combo);

// Fills the device list with the working devices of the kind chosen in `area` with their remarks; none is chosen.
void FillDevicesOfArea(const QComboBox* area, QComboBox* devices);

// The device chosen in a window's two lists, split from its item "<sub-net>-<device>-<model>(<remark>)".
struct TChosenDevice {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint16 DeviceType = 0; // of the working device with that model
    quint8 DeviceArea = 0;
    quint16 Capacity = 0;   // MaxValue of the type: channels of a module, keys of a panel
    QString Model;
};

// The device type of a device list's item, as TakeChosenDevice works it out.
quint16 DeviceTypeOfItem(const QString& item);
// Takes out of the device list every device of another type (the choice goes with a device taken out).
void KeepDevicesOfType(QComboBox* devices, quint16 deviceType);

// False after frmDBToNet/03111 (no kind chosen) or 03112 (no device chosen), shown with `caption`.
bool TakeChosenDevice(const QComboBox* area, const QComboBox* device, const QString& caption, TChosenDevice& chosen);

// The layout file places the panel and the percentage; the bar fills the panel up to the percentage.
void PlaceProgressBeside(QProgressBar* bar, const QLabel* value);

// The backup and restore windows' bottom: the panel "Panel1" with the bar "probarLoadData" (0 to 100, no text of
// its own) and its percentage "lblProgressValue", and the Close button "bitbtnClose", which closes as Esc does.
struct TProgressPanel {
    QFrame* Panel = nullptr;
    QProgressBar* Bar = nullptr;
    QLabel* Value = nullptr;
    QPushButton* Close = nullptr;
};
TProgressPanel NewProgressPanel(QWidget* window);
// The bar empty with "0%", or full with "100%" (a run that ended well).
void ShowProgressEmpty(const TProgressPanel& progress);
void ShowProgressFull(const TProgressPanel& progress);
// The bar moved on by `step` (at most to its end), the percentage with it.
void StepProgress(const TProgressPanel& progress, int step);

// The download windows' bar: as wide as the status line the layout file places, just below it.
void PlaceProgressUnder(QProgressBar* bar, const QLabel* status);

// A new page of the page control, named `name`; its caption comes with the window's texts.
QWidget* NewTabPage(QTabWidget* pages, const char* name);

// The window's Close button (its caption from the layout file) closes the window as its frame's close does: a window
// whose run is going refuses there. Esc closes it through the form base, once no open list or editor took the key.
void CloseOnButton(QWidget* window, QPushButton* closeButton);
