#pragma once
// TfrmCopyHoliday ("frmCopyHoliday"): copies on the logic controller either one weekday's entry of the chosen
// day type to other weekdays of it (page tabCopyHoliday), or a whole day type (dates, validity, remark and its
// seven weekday entries) to other day types (page tabCopyDay). Every write goes to the device first; the first
// that fails ends the copy, and what was written before it stays written and kept.

#include "devices/logic/pages/unitLogicDialogEntries.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class TGauge;

inline constexpr int CopyHolidaySlots = 40;

class TfrmCopyHoliday : public TZanFormOf<QDialog>, public ICopyHolidayEntry {
    Q_OBJECT
public:
    explicit TfrmCopyHoliday(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(quint8 weekIndex, quint8 holidayIndex, quint8 deviceID, quint8 subNetID,
                                quint16 deviceType) override;
    bool HolidayCopied() const override { return copied_; }
    bool HolidayListChanged() const override { return listChanged_; }

    // ---- One weekday's entry ----
    void cboDayTypeChange();
    void btnSelAllClick();
    bool btnSaveClick();
    // ---- A whole day type ----
    void cboDayTypeFor1102Click();
    void btnAddClick();
    void btnDelClick();
    bool btnStarClick();
    void PageChanging(int from);

    QTabWidget* pageCopy;
    QWidget* tabCopyHoliday;
    QLabel* lblCurHoliday;
    QLabel* lblCurHolidayValue;
    QLabel* lblValue;
    QLabel* lblShowRemark;
    QLabel* lblWeekDay;
    QComboBox* cboDayType;
    QGroupBox* gbPrase;
    std::array<QCheckBox*, 7> chkWeekDays{};
    QPushButton* btnSelAll;
    QPushButton* btnSave;
    QWidget* tabCopyDay;
    QLabel* lblSource;
    QComboBox* cboDayTypeFor1102;
    QListWidget* listDayOne;
    QListWidget* listDayTwo;
    QPushButton* btnAdd;
    QPushButton* btnDel;
    QPushButton* btnStar;
    TGauge* gaProcess;
    QPushButton* btnExit;

    const std::array<quint8, CopyHolidaySlots>& Available() const { return available_; }
    const std::array<quint8, CopyHolidaySlots>& Chosen() const { return chosen_; }

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void CreateDayPage();
    int HolidayCount() const;
    void FillDayLists();
    void SetCopyingControls(bool enabled);

    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    quint16 deviceType_ = 0;
    quint8 holiday_ = 0;
    quint8 selectAll_ = 1;
    std::array<quint8, CopyHolidaySlots> available_{};
    std::array<quint8, CopyHolidaySlots> chosen_{};
    int shownPage_ = 0;
    bool copied_ = false;
    bool listChanged_ = false;
    bool busy_ = false;
};

void RegisterCopyHolidayDialog();
