#pragma once
// The lighting page ("tabsheetLighting") and the curtain page ("tabsheetCurtain") of the newer EIB converter
// window: the converter, a zone and a range of entries, read into the entry grid the page shows and written back
// row by row (the rows the editors marked). The curtain page also reads the zone's curtain mode before its entries
// and writes the mode chosen before the marked rows; without a mode chosen it writes nothing and says so.

#include "devices/converter/pages/unitEIBHost.h"
#include "devices/converter/pages/zanKeptGridRows.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TEIBNewEntryGrid;

class TEIBNewEntryPage final : public QWidget {
public:
    // `pageKind` 0 lighting, 1 curtain (the entries' page kind on the bus).
    TEIBNewEntryPage(IEIBEditorHost& host, QTabWidget* pages, quint8 pageKind);

    QGroupBox* grpSelDevice = nullptr;
    QComboBox* cboDevice = nullptr;      // cboLighting, cboCurtain
    QLabel* lblZone = nullptr;
    QLineEdit* editZone = nullptr;
    QLabel* lblFrom = nullptr;
    QLineEdit* editFrom = nullptr;
    QLabel* lblTo = nullptr;
    QLineEdit* editTo = nullptr;
    QPushButton* btnRead = nullptr;      // btnLightRead, btnCurtainRead
    QPushButton* btnSave = nullptr;      // btnLightSave, btnCurtain
    QGroupBox* grpCurtainMode = nullptr; // the curtain page only
    QRadioButton* rbtnCurtain = nullptr;
    QRadioButton* rbtnScene = nullptr;
    QPushButton* btnClose = nullptr;

    bool IsCurtainPage() const;
    // The page shown: the shared grid laid here with this page's titles, the window's device chosen, the grid
    // emptied and the range read.
    void Enter(TEIBNewEntryGrid* grid, const QString& deviceText);
    void ReadClick();
    void SaveClick();

private:
    struct TPageRange {
        quint8 SubNetID;
        quint8 DeviceID;
        int Zone;
        int From;
        int To;
    };
    // The converter, zone and range of the page; nothing (the message said why where there is one) otherwise.
    std::optional<TPageRange> PageRange();

    IEIBEditorHost& host_;
    quint8 pageKind_;
    TEIBNewEntryGrid* grid_ = nullptr;
    TKeptGridRows rows_;   // the entries shown and the converter and zone they were read from
};
