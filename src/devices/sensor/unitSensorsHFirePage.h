#pragma once
// The fire-function page ("tabsecu", page 3) of the multi-function sensor editor: links each of the sensor's two
// dry contacts to a security module of the bus (whether the contact reports, under which contact condition, to
// which module and area, and as a 24-hour zone of an alarm type or as a zone armed in chosen arm modes with an
// optional delay).
//
// Choosing a device reads both contacts' remarks (0x1624) into the contact grid and then the settings of the
// selected contact (0x1628, nine bytes the reply unit keeps in FireSettings). The OK button writes the remark
// (0x1626, when one is typed), pauses, then the nine settings bytes (0x162A); a failed remark write sends no
// settings. Writing needs the modify right and module IDs 0..254.

#include "devices/sensor/unitSensorsHEditorHost.h"
#include "devices/sensor/zanSensorHState.h"

#include <QWidget>
#include <array>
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

class TSensorsHFirePage final : public QWidget, public ISensorsHPage {
public:
    static constexpr int ZoneTypes = 5;   // items of rgp24securityMode
    static constexpr int ArmModes = 5;    // vacation, away, night, night with guest, day

    TSensorsHFirePage(ISensorsHEditorHost& host, QTabWidget* pages);

    QComboBox* DeviceList() const override { return cbodevInsecu; }
    // The function unticked, remark and module IDs emptied, no area chosen, the grid's cells emptied.
    void ClearPage() override;
    void DeviceChosen() override { cbodevInsecuClick(); }
    void ApplyRights();
    // The grid's titles, the lists' and radio groups' items in the active language.
    void SetCaptions();

    // A dry contact's remark as the device answered it (contact 1 or 2).
    void ShowItemRemark(int contact, const QString& remark);
    // The controls as the nine settings bytes say.
    void ShowFireSettings(const TSensorFireSettings& settings);
    // The nine settings bytes as the controls stand, for the selected contact.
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

    // The arm-mode boxes in bit order (bit 0 first).
    std::array<QCheckBox*, ArmModes> ArmModeBoxes() const;

private:
    // Reads and shows the settings of the contact in grid row `row`; false when the device did not answer.
    bool ReadContact(int row);
    int SelectedContact() const;

    ISensorsHEditorHost& host_;
    std::array<QString, 2> remarks_;   // contacts 1 and 2 as last answered
};
