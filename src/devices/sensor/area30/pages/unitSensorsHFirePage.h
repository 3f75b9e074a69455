#pragma once
// The fire-function page ("tabsecu") of both area-30 sensor editors: links each of the sensor's alarm items to a
// security module of the bus (whether the item reports, under which contact condition, to which module and area,
// and as a 24-hour zone of an alarm type or as a zone armed in chosen arm modes with an optional delay). The
// multi-function sensor has two items (its dry contacts), the ultrasonic sensor four (two dry contacts, the IR
// sensor and the ultrasonic sensor); the model says which and how the sensor wants them written.
//
// Choosing a device reads every item's remark into the item grid and then the settings of the selected item
// (nine bytes the reply unit keeps in FireSettings). The OK button writes the remark, pauses, then the nine
// settings bytes; a failed remark write sends no settings. Writing needs the modify right and valid module IDs.

#include "devices/sensor/area30/pages/unitSensorsHEditorHost.h"
#include "devices/sensor/area30/protocol/zanSensorHState.h"

#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TZanStringGrid;

// A group of radio buttons addressed by item index, as the designs use it (-1: none chosen).
struct TSensorsHRadioGroup {
    QGroupBox* Group = nullptr;
    std::vector<QRadioButton*> Items;
    int ItemIndex() const;
    void SetItemIndex(int index);
};

// What differs between the sensors' fire pages.
struct TSensorsHFireModel {
    quint16 ReadRemark = 0;
    quint16 WriteRemark = 0;
    quint16 ReadSettings = 0;
    quint16 WriteSettings = 0;
    int Items = 0;          // grid rows, items 1..Items
    // Items 1..ContactItems are contacts with a condition; the others always send byte 1 = 2 and show no
    // condition group.
    int ContactItems = 0;
    // An empty remark is written too (as zero bytes) instead of leaving the stored one.
    bool WritesEmptyRemark = false;
    // The module ID edits take only 1..254: other typed text becomes "1", a stored value outside shows as 1.
    bool FixesModuleIDs = false;
    std::function<QString(int item)> ItemName;
    std::function<QStringList()> Titles;   // the grid's columns 1..3
};

// The multi-function sensor: dry contacts 1 and 2 (0x1624..0x162A).
TSensorsHFireModel MultiFunctionSensorFireModel();
// The ultrasonic sensor: dry contacts 1 and 2, the IR sensor and the ultrasonic sensor (0x1666..0x166C);
// `sensorName` names items 3 and 4 as the window's other pages do.
TSensorsHFireModel UltrasonicSensorFireModel(std::function<QString(int item)> sensorName);

class TSensorsHFirePage final : public QWidget, public ISensorsHPage {
public:
    static constexpr int ZoneTypes = 5;   // items of rgp24securityMode
    static constexpr int ArmModes = 5;    // vacation, away, night, night with guest, day

    TSensorsHFirePage(ISensorsHEditorHost& host, QTabWidget* pages, TSensorsHFireModel model);

    QComboBox* DeviceList() const override { return cbodevInsecu; }
    // The function unticked, remark and module IDs emptied, no area chosen, the grid's cells emptied.
    void ClearPage() override;
    void DeviceChosen() override { cbodevInsecuClick(); }
    void ApplyRights();
    // The grid's titles, the lists' and radio groups' items in the active language.
    void SetCaptions();

    // An item's remark as the device answered it (1..Items).
    void ShowItemRemark(int item, const QString& remark);
    // The controls as the nine settings bytes say.
    void ShowFireSettings(const TSensorFireSettings& settings);
    // The nine settings bytes as the controls stand, for the selected item.
    TSensorFireSettings FireSettingsPayload() const;

    void cbodevInsecuClick();
    void strgdetailInsecuClick();
    void chbSecurityModuleClick();
    void cboModeChange();
    void DelayClick();
    void Button6Click();

    QGroupBox* grpDevInsecu;
    QComboBox* cbodevInsecu;
    QGroupBox* grpdetailInsecu;
    TZanStringGrid* strgdetailInsecu;
    QGroupBox* grpSchRemark;
    QLineEdit* editRemarkOfSecurityModule;
    QGroupBox* grpDetailset;
    QCheckBox* chbSecurityModule;
    TSensorsHRadioGroup rbcondition;
    QLabel* lblSubIDSM;
    QLineEdit* editSubIDSM;
    QLabel* lblDevIDSM;
    QLineEdit* editDevIDSM;
    QLabel* lblAreaNo;
    QComboBox* CboAreaNo;
    QLabel* lblMode;
    QComboBox* cboMode;
    TSensorsHRadioGroup rgp24securityMode;
    QGroupBox* grpOtherSet;
    QCheckBox* vacation;
    QCheckBox* away;
    QCheckBox* Night;
    QCheckBox* NightwithGuest;
    QCheckBox* day;
    QCheckBox* Delay;
    TSensorsHRadioGroup rgbDelay;
    QPushButton* Button6;
    QPushButton* bitbtnCloseInsecu;

    // The arm-mode boxes in bit order (bit 0 first).
    std::array<QCheckBox*, ArmModes> ArmModeBoxes() const;

private:
    static constexpr int ColNumber = 1;
    static constexpr int ColName = 2;
    static constexpr int ColRemark = 3;

    // Reads and shows the settings of the item in grid row `row`; false when the device did not answer.
    bool ReadItem(int row);
    int SelectedItem() const;
    // A module ID as typed: anything but 1..254 becomes "1", selected.
    void FixModuleID(QLineEdit* edit);

    ISensorsHEditorHost& host_;
    TSensorsHFireModel model_;
    std::vector<QString> remarks_;   // items 1..Items as last answered
};
