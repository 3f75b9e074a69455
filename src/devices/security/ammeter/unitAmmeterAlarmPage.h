#pragma once
// The voltage-monitoring meter's (899) alarm page ("tabExtraSet"): the three ranges as text, the present
// voltages, the six alarm conditions (a phase below or above its range) and the output targets of the chosen
// condition, read with 0xD814 and edited through the control-target editor, which writes them (0xD80A).

#include "devices/security/ammeter/unitAmmeterHost.h"
#include "familylinks/zanTargetEditorLinks.h"

#include <QWidget>
#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class TAmmeterVoltageArea;
class TZanStringGrid;

class TAmmeterAlarmPage final : public QWidget {
public:
    TAmmeterAlarmPage(IAmmeterHost& host, TAmmeterVoltageArea& ranges, QTabWidget* pages);

    void SetCaptions();
    void SetControlsEnabled(bool enabled);
    void cboDeviceInextraClick();
    void strgrdZoneInZoneSelectCell(int row);
    void bibtnEnterInExtraClick();
    void strgridOutPutsInfoDblClick();
    // The page's refresh: both grids emptied, then the meter read again as choosing it in the list does.
    void pomnuitemRefreshDeviceClick();
    void ShowVoltages(const std::array<QString, 3>& texts);
    // The output grid's rows for the control-target editor, and the rows it hands back after a save.
    TTargetGridRows TargetRows() const;
    void TakeTargetRows(const TTargetGridRows& rows, const QList<int>& columns);

    QComboBox* cboDeviceInextra;
    std::array<QLabel*, 3> lbAreaValue{};
    std::array<QLabel*, 3> lbCurVoltage{};
    TZanStringGrid* strgrdZoneInZone;
    QLabel* lbPhaseInextraValue;
    QLabel* lbStatusInExtraValue;
    QLineEdit* EditOutPutFrm;
    QLineEdit* EditOutPutTo;
    QPushButton* bibtnEnterInExtra;
    TZanStringGrid* strgridOutPutsInfo;
    QPushButton* bitbtnCloseInExtra;
    QMenu* pomnuDevice;
    QAction* pomnuitemRefreshDevice;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SizeColumns();
    std::optional<std::pair<quint8, quint8>> ChosenMeter() const;
    void FillConditions();

    IAmmeterHost& host_;
    TAmmeterVoltageArea& ranges_;
    std::array<QLabel*, 8> captions_{};
    int selectedCondition_ = 1;
};
