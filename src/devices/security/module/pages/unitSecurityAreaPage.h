#pragma once
// The area settings page of the basic security module editor ("TabSheet1"): one area's 37-byte record
// (SecurityAreaInfo: enable, buzzer, enter and exit buzzers, sirens, fire siren, delays) and its remark, read
// (0x014C, then 0x0106) when the area is chosen and written (0x0108, then 0x014E) by Save.
//
// Every edit stores its value into its record byte on each change, after putting its default back when the text
// is out of its range, so the record never takes a value its byte cannot hold.

#include "devices/security/module/pages/unitSecurityPage.h"

#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

class TSecurityAreaPage final : public TSecurityPage {
public:
    TSecurityAreaPage(ISecurityModuleHost& host, QTabWidget* pages);

    QComboBox* DeviceCombo() const override { return cboDeviceInBasic; }
    void SetCaptions() override;
    void SetControlsEnabled(bool enabled) override;
    void Enter(const QString& areaText) override;

    void cboAreaNoClick();
    void Button1Click();
    void Button2Click();
    void N2Click();
    void chbEnableClick();

    QGroupBox* grpDeviceInBasic;
    QLabel* lblDeviceInBasic;
    QComboBox* cboDeviceInBasic;
    QGroupBox* grpArea;
    QLabel* lblAreaNo;
    QComboBox* cboAreaNo;
    QLabel* lblAreaRemark;
    QLineEdit* editAreaRemark;
    QCheckBox* chbEnable;
    QGroupBox* grpOutputs;
    QGroupBox* grpDelays;
    QCheckBox* ChbSirenDelay;
    QCheckBox* chbExitRestart;
    QLineEdit* editSirenDelay;
    QLineEdit* editEntryDelay;
    QLineEdit* editExitDelay;
    QLineEdit* editResetAlam;
    QSlider* TBuzzerLevel;
    QSlider* TInSirenLevel;
    QSlider* TOutSirenLevel;
    QPushButton* Button1;
    QPushButton* Button2;
    QAction* N2;

    // The 22 address edits of record bytes 3 to 30, by their names (editBuzzerID ... editFireSeries).
    QLineEdit* AddressEdit(const char* name) const;

private:
    struct TEditByte {
        QLineEdit* Edit;
        int Byte;
    };
    void BuildOutputs();
    void BuildDelays();
    void ConnectControls();
    void StoreAddress(QLineEdit* edit, int byte);
    void StoreDelay(QLineEdit* edit, int byte, int maximum, const QString& reset);
    void LeaveDelay(QLineEdit* edit);
    void ShowRecord();
    void ResetControls();
    std::optional<quint8> CheckedArea();

    std::vector<TEditByte> addressEdits_;
    std::vector<QWidget*> settings_;   // what chbEnable switches with it
};
