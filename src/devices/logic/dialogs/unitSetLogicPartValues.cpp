// The block editor's controls to and from the codec's values of an input.

#include "devices/logic/dialogs/unitSetLogicPart.h"

#include "devices/logic/dialogs/zanLogicPartLookups.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "ui/controls/zanComboHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// An id without a note clears the selection, so the list does not go on showing the choice of
// another block.
void SelectNote(QComboBox* combo, const QString& note)
{
    combo->setCurrentIndex(note.isEmpty() ? -1 : GetItemIndexIncbo(combo, note, true, 0));
}

void SetNumber(QLineEdit* edit, int value) { edit->setText(QString::number(value)); }

// The position in the list is the mode number, so the order of the buttons is part of the data:
// with mode 1 the second button is checked. Calls to CheckedRadio must name the buttons in the
// same order.
void CheckRadio(std::initializer_list<QRadioButton*> radios, int mode)
{
    int index = 0;
    for (QRadioButton* radio : radios)
        radio->setChecked(index++ == mode);
}

int CheckedRadio(std::initializer_list<QRadioButton*> radios)
{
    int index = 0;
    for (QRadioButton* radio : radios) {
        if (radio->isChecked())
            return index;
        ++index;
    }
    // No button checked gives -1, which ReadValues hands on as the mode.
    return -1;
}

// A typed number of a field the save writes: present, a whole number, inside its range. Otherwise the field's
// message, the focus goes there and false.
bool ReadNumber(QLineEdit* edit, int min, int max, int& out)
{
    const QString text = edit->text().trimmed();
    bool number = false;
    const int value = text.toInt(&number);
    // Empty text or text such as abc stops here, so the range test sees whole numbers only. The
    // result is written only when both tests pass; on failure the caller's value stays as it was.
    if (!number) {
        ShowMessageBox(GetLanguageText("public", "99904"));
    } else if (IsNumericOrNA(text, true, min, max, true)) {
        out = value;
        return true;
    }
    // A field on a hidden panel or in a hidden row is left alone, as the user could not see where
    // the focus went.
    if (edit->isVisible()) {
        edit->setFocus();
        edit->selectAll();
    }
    return false;
}

// The limits must match those of CheckYearOnLeave, or a year accepted on leaving the field would
// be refused here.
bool ReadYear(QLineEdit* edit, int& out)
{
    bool number = false;
    const int year = edit->text().trimmed().toInt(&number);
    if (number && year >= 2000 && year <= 2255) {
        out = year;
        return true;
    }
    ShowMessageBox(GetLanguageText("frmSetLogicPart", "00053"));
    if (edit->isVisible())
        edit->setFocus();
    return false;
}

} // namespace

// Puts the decoded values into the controls of the kind. In the kinds with modes the radio buttons
// and lists are set first and the matching Show method runs last, since it reads them to decide
// what is visible.
void TfrmSetLogicPart::ShowValues(const TLogicKind& kind, const TLogicInputValues& v)
{
    using namespace LogicKindA;
    const quint8 code = kind.Code;
    const bool deviceKind = code >= SwitchStatus && code <= CurtainStatus;
    // Each case here ends the method except the panel control, which breaks out to the code it
    // shares with family A.
    if (kind.FamilyB && !deviceKind) {
        switch (code) {
        case LogicKindB::Year:
            // The order gives the mode numbers: 1 is a year, 2 a date, 3 a period of years and 4 a
            // period of dates. ReadValues names the buttons in the same order and tests for 1 and
            // 3.
            CheckRadio({rbtnYearInvalid, rbtnYearPoint, rbtnYearDatePoint, rbtnYearPeriod, rbtnYearDatePeriod}, v.Mode);
            SetNumber(editYear1, v.Year1);
            SetNumber(editYear2, v.Year2);
            SetNumber(editYear3, v.Year3);
            // A stored date that is no date leaves its picker as it was.
            for (const auto& [picker, date] : {std::pair(YearPeriod1, v.Date1), std::pair(YearPeriod2, v.Date2),
                                               std::pair(YearPeriod3, v.Date3)})
                if (date.isValid())
                    picker->setDate(date);
            ShowYearFields();
            return;
        case LogicKindB::Date: {
            CheckRadio({rbobtnInvalid, rbobtnDatePoint, rbtnDatePeriod, rbtnperMonth}, v.Mode);
            QSpinBox* months[] = {speditMonth1, speditMonth2, speditMonth3};
            QSpinBox* days[] = {speditDay1, speditDay2, speditDay3};
            for (int i = 0; i < 3; ++i) {
                // setValue clamps to the limits of the spin box, so a stored month or day outside
                // them appears as the nearest limit.
                months[i]->setValue(v.Months[std::size_t(i)]);
                days[i]->setValue(v.Days[std::size_t(i)]);
            }
            ShowDateFields();
            return;
        }
        case LogicKindB::Weekday:
            CheckRadio({rbtnWeekInvalid, rbtnWeekPoint, rbtnWeekPeriod}, v.Mode);
            // A stored number past the end of the list clears the selection: in a list of 7
            // entries, 9 gives -1. ReadValues then turns that -1 into 0.
            editweek1->setCurrentIndex(v.Weeks[0] < editweek1->count() ? v.Weeks[0] : -1);
            editweek2->setCurrentIndex(v.Weeks[1] < editweek2->count() ? v.Weeks[1] : -1);
            editweek3->setCurrentIndex(v.Weeks[2] < editweek3->count() ? v.Weeks[2] : -1);
            ShowWeekFields();
            return;
        case LogicKindB::Time:
            CheckRadio({rbtnTimeInvalid, rbtnTimePoint, rbtnTimePeriod}, v.Mode);
            cboTimeType->setCurrentIndex(v.TimeType < cboTimeType->count() ? v.TimeType : -1);
            // Only the point uses this list; in the other modes it keeps its choice.
            if (v.Mode == 1)
                cboThreeType->setCurrentIndex(v.ThreeType < cboThreeType->count() ? v.ThreeType : -1);
            cboTimeType1->setCurrentIndex(v.TimeType1 < cboTimeType1->count() ? v.TimeType1 : -1);
            TimeH1->setValue(v.TimeH1);
            TimeS1->setValue(v.TimeS1);
            TimeH2->setValue(v.TimeH2);
            TimeS2->setValue(v.TimeS2);
            // This also replaces a cleared selection: in the period mode a type list at -1 goes to
            // its first entry, the clock.
            ShowTimeFields();
            return;
        case LogicKindB::PanelControl:
            break;   // shown as family A's panel control
        case LogicKindB::Security:
            SetNumber(editSecuritySubIDvalue, v.SubNetID);
            SetNumber(editSecurityDevIDValue, v.DeviceID);
            SetNumber(editsecurityAreaValue, v.Number);
            cboSecuritymode->setCurrentIndex(v.Value < cboSecuritymode->count() ? v.Value : -1);
            return;
        default:
            return;
        }
    }
    // Each family has its own constant for the panel control, so the code has to be compared
    // together with the family.
    const bool panel = (kind.FamilyB && code == LogicKindB::PanelControl) || (!kind.FamilyB && code == PanelControl);
    if (panel) {
        SetNumber(editPanelSubNetIDValue, v.SubNetID);
        SetNumber(editPanelDeviceIDValue, v.DeviceID);
        cboPanelControl->setCurrentIndex(v.ControlType < cboPanelControl->count() ? v.ControlType : -1);
        // This must come before the parameter is selected: it clears and refills cboParam1 for the
        // new type, which would lose a selection made earlier.
        cboPanelControlClick();
        chbPanelState->setChecked(v.PanelOn);
        // The two boxes are opposites; ReadValues looks at the first one alone.
        chbPanelState1->setChecked(!v.PanelOn);
        cboParam1->setCurrentIndex(v.ParamItem < cboParam1->count() ? v.ParamItem : -1);
        return;
    }
    switch (code) {
    case BeforeTimePoint:
        // The enum value serves as the list position, so the entries must stand in the order of
        // TLogicTimePoint. ReadValues goes the other way through the text and the table.
        cboTimePoint->setCurrentIndex(int(v.TimePoint));
        spHoutTimeNew->setValue(v.Hour);
        spineditMinuteTimePoint->setValue(v.Minute);
        ShowBeforePointFields();
        return;
    case AtTimePoint:
        cboTimeTypeInAtTimePoint->setCurrentIndex(int(v.TimePoint));
        rdobtnBefore->setChecked(!v.After);
        rdobtnAfter->setChecked(v.After);
        // Only the set of fields that belongs to the choice is filled; the other two keep what
        // they had. ShowAtPointFields then shows the filled one.
        if (v.TimePoint == TLogicTimePoint::Clock) {
            spineditHour1AtTimePoint->setValue(v.Hour);
            spineditMinute3AtTimePoint->setValue(v.Minute);
        } else if (v.After) {
            spineditHour2AtTimePoint->setValue(v.Hour);
            spineditMinute2AtTimePoint->setValue(v.Minute);
        } else {
            spHourRise->setValue(v.Hour);
            spineditMinute1AtTimePoint->setValue(v.Minute);
        }
        ShowAtPointFields();
        return;
    case AfterTimePoint:
        cboTimeTypeInAfterTimePoint->setCurrentIndex(int(v.TimePoint));
        spinedit2OfAfterTimepoint->setValue(v.Hour);
        spMinute->setValue(v.Minute);
        ShowAfterPointFields();
        return;
    case TimePeriod:
        // An end whose code is none of the five keeps what its list and fields show.
        if (v.FromSun >= 0) {
            cboFrmTime->setCurrentIndex(v.FromSun);
            spineditFrmHourInSeq->setValue(v.FromHour);
            spineditFrmMinuteInSeq->setValue(v.FromMinute);
        }
        if (v.ToSun >= 0) {
            cboToTime->setCurrentIndex(v.ToSun);
            spineditToHourInSeq->setValue(v.ToHour);
            spineditToMinuteInSeq->setValue(v.ToMinute);
        }
        return;
    case Remote:
        SetNumber(editRemoteSubNetIDValue, v.SubNetID);
        SetNumber(editRemoteDeviceIDValue, v.DeviceID);
        SetNumber(editRemoteNoValue, v.Number);
        SetNumber(editIRValue, v.Value);
        // Extra is an id and not a list position, so it is turned into its note and the note is
        // searched in the list.
        SelectNote(cboReSentCount, LogicPartNoteOf("tmpSentCount", v.Extra));
        return;
    case Register:
        SetNumber(editRegSubNetIDValue, v.SubNetID);
        SetNumber(editRegDeviceIDValue, v.DeviceID);
        SetNumber(editRegNoValue, v.Number);
        SetNumber(editValue, v.Value);
        return;
    case IRGroup:
        SetNumber(editIRSubNetIDValue, v.SubNetID);
        SetNumber(editIRDeviceIDValue, v.DeviceID);
        SetNumber(editGroupNoValue, v.Number);
        SetNumber(editIRGroupValue, v.Value);
        SetNumber(editIRGroupPos, v.Extra);
        return;
    default:
        break;
    }
    if (!deviceKind)
        return;
    SetNumber(editSubNetID, v.SubNetID);
    SetNumber(editDeviceID, v.DeviceID);
    SetNumber(editNO, v.Number);
    // The same value goes into the number field and, below, into a list. ShowKindControls decides
    // which of them the user sees, so the hidden one does no harm.
    SetNumber(editStatus, v.Value);
    SetNumber(edtHigh, v.Extra);
    // Curtains have their own table of states, so the same stored value can have another text
    // there.
    if (code == CurtainStatus)
        SelectNote(cboCurtainStatus, LogicPartNoteOf("defCurtainStatus", v.Value));
    else
        SelectNote(cboStatus, LogicPartNoteOf("defLogicStatus", v.Value));
}

// Collects the controls of the kind into v. False means that a field failed and the user has been
// told; v may then be partly written and must not be used. The checks are chained, so the first
// bad field stops the rest and only one message appears.
bool TfrmSetLogicPart::ReadValues(const TLogicKind& kind, TLogicInputValues& v)
{
    using namespace LogicKindA;
    const quint8 code = kind.Code;
    const bool deviceKind = code >= SwitchStatus && code <= CurtainStatus;
    // The limit matches the one CheckEnteredValue applies: number 120 passes for the 1105-1107 and
    // is refused for other devices.
    const int maxNumber = IsLogicFamilyBModel(deviceType_) ? 255 : 99;
    // v is captured by reference, so a call writes the subnet and device straight into the result.
    // The device field is not looked at when the subnet fails.
    const auto address = [&v](QLineEdit* subNet, QLineEdit* device) {
        return ReadNumber(subNet, 0, 254, v.SubNetID) && ReadNumber(device, 0, 254, v.DeviceID);
    };
    if (kind.FamilyB && !deviceKind) {
        switch (code) {
        case LogicKindB::Year:
            v.Mode = CheckedRadio({rbtnYearInvalid, rbtnYearPoint, rbtnYearDatePoint, rbtnYearPeriod,
                                   rbtnYearDatePeriod});
            // The dates are read in every mode, as a picker always holds one. The years are
            // checked only in the modes that show them, so a bad year in a hidden field does not
            // block the others.
            v.Date1 = YearPeriod1->date();
            v.Date2 = YearPeriod2->date();
            v.Date3 = YearPeriod3->date();
            if (v.Mode == 1)
                return ReadYear(editYear1, v.Year1);
            if (v.Mode == 3)
                return ReadYear(editYear2, v.Year2) && ReadYear(editYear3, v.Year3);
            return true;
        case LogicKindB::Date:
            v.Mode = CheckedRadio({rbobtnInvalid, rbobtnDatePoint, rbtnDatePeriod, rbtnperMonth});
            // Spin boxes keep to their own limits, so no further check is made here.
            v.Months = {speditMonth1->value(), speditMonth2->value(), speditMonth3->value()};
            v.Days = {speditDay1->value(), speditDay2->value(), speditDay3->value()};
            return true;
        case LogicKindB::Weekday:
            v.Mode = CheckedRadio({rbtnWeekInvalid, rbtnWeekPoint, rbtnWeekPeriod});
            // A list without a selection gives -1, which becomes 0, the first entry.
            v.Weeks = {std::max(0, editweek1->currentIndex()), std::max(0, editweek2->currentIndex()),
                       std::max(0, editweek3->currentIndex())};
            return true;
        case LogicKindB::Time:
            v.Mode = CheckedRadio({rbtnTimeInvalid, rbtnTimePoint, rbtnTimePeriod});
            v.TimeType = std::max(0, cboTimeType->currentIndex());
            v.ThreeType = std::max(0, cboThreeType->currentIndex());
            v.TimeType1 = std::max(0, cboTimeType1->currentIndex());
            v.TimeH1 = TimeH1->value();
            v.TimeS1 = TimeS1->value();
            v.TimeH2 = TimeH2->value();
            v.TimeS2 = TimeS2->value();
            return true;
        case LogicKindB::PanelControl:
            // Family B's type is the id found for the shown text, while family A's case below
            // takes the list position.
            v.ControlType = LogicPartIdOf("tmpAirControlTypeForPanelControl", cboPanelControl->currentText());
            v.PanelOn = chbPanelState->isChecked();
            // This is -1 when the parameter list has no selection, for example after a type that
            // leaves it empty.
            v.ParamItem = cboParam1->currentIndex();
            return address(editPanelSubNetIDValue, editPanelDeviceIDValue);
        case LogicKindB::Security:
            v.Value = std::max(0, cboSecuritymode->currentIndex());
            // The area takes 1 to 8, as in CheckEnteredValue.
            return address(editSecuritySubIDvalue, editSecurityDevIDValue)
                   && ReadNumber(editsecurityAreaValue, 1, 8, v.Number);
        default:
            return true;
        }
    }
    switch (code) {
    case BeforeTimePoint:
        v.TimePoint = LogicTimePointOfId(LogicPartIdOf("defLogicTimeTypeNew", cboTimePoint->currentText()));
        v.Hour = spHoutTimeNew->value();
        v.Minute = spineditMinuteTimePoint->value();
        return true;
    case AtTimePoint:
        // This list belongs to defLogicTimeType, while those of the before and after points belong
        // to defLogicTimeTypeNew. Each lookup must name the same table as the matching Show
        // method, or the field set read would not be the one on screen.
        v.TimePoint = LogicTimePointOfId(LogicPartIdOf("defLogicTimeType", cboTimeTypeInAtTimePoint->currentText()));
        v.After = rdobtnAfter->isChecked();
        if (v.TimePoint == TLogicTimePoint::Clock) {
            v.Hour = spineditHour1AtTimePoint->value();
            v.Minute = spineditMinute3AtTimePoint->value();
        } else if (v.After) {
            v.Hour = spineditHour2AtTimePoint->value();
            v.Minute = spineditMinute2AtTimePoint->value();
        } else {
            v.Hour = spHourRise->value();
            v.Minute = spineditMinute1AtTimePoint->value();
        }
        return true;
    case AfterTimePoint:
        v.TimePoint =
            LogicTimePointOfId(LogicPartIdOf("defLogicTimeTypeNew", cboTimeTypeInAfterTimePoint->currentText()));
        v.Hour = spinedit2OfAfterTimepoint->value();
        v.Minute = spMinute->value();
        return true;
    case TimePeriod: {
        // An end the list does not show is none of the five: its time byte becomes 0.
        const auto end = [](QComboBox* list) {
            return list->currentIndex() < 0 ? 5 : int(LogicPartIdOf("defLogicSunNew", list->currentText()));
        };
        v.FromSun = end(cboFrmTime);
        v.FromHour = spineditFrmHourInSeq->value();
        v.FromMinute = spineditFrmMinuteInSeq->value();
        v.ToSun = end(cboToTime);
        v.ToHour = spineditToHourInSeq->value();
        v.ToMinute = spineditToMinuteInSeq->value();
        return true;
    }
    case Remote:
        // The repeat count is read without a check, before the numbers that can fail.
        v.Extra = LogicPartIdOf("tmpSentCount", cboReSentCount->currentText());
        return address(editRemoteSubNetIDValue, editRemoteDeviceIDValue)
               && ReadNumber(editRemoteNoValue, 1, maxNumber, v.Number) && ReadNumber(editIRValue, 1, 255, v.Value);
    case PanelControl:
        // With nothing chosen, type 0 is read.
        v.ControlType = std::max(0, cboPanelControl->currentIndex());
        v.PanelOn = chbPanelState->isChecked();
        v.ParamItem = cboParam1->currentIndex();
        return address(editPanelSubNetIDValue, editPanelDeviceIDValue);
    case Register:
        return address(editRegSubNetIDValue, editRegDeviceIDValue)
               && ReadNumber(editRegNoValue, 1, maxNumber, v.Number) && ReadNumber(editValue, 0, 255, v.Value);
    case IRGroup:
        // The three numbers of an IR group may be 0, unlike those of a switch, channel or
        // register, which start at 1.
        return address(editIRSubNetIDValue, editIRDeviceIDValue) && ReadNumber(editGroupNoValue, 0, 255, v.Number)
               && ReadNumber(editIRGroupValue, 0, 255, v.Value) && ReadNumber(editIRGroupPos, 0, 255, v.Extra);
    default:
        break;
    }
    // A kind with no fields to read here, such as a link, succeeds and leaves v as the caller
    // passed it.
    if (!deviceKind)
        return true;
    // Subnet and device are read even for the universal switch of the 1105-1107, where their
    // fields are hidden, so they must still hold valid numbers. ShowValues puts the block's own
    // there.
    if (!address(editSubNetID, editDeviceID) || !ReadNumber(editNO, 1, maxNumber, v.Number))
        return false;
    if (code == CurtainStatus) {
        v.Value = LogicPartIdOf("defCurtainStatus", cboCurtainStatus->currentText());
        return true;
    }
    // These kinds choose from a list, so the id of the shown text is the value and editStatus is
    // not looked at.
    if (code == SwitchStatus || code == DeviceSwitch || code == ChannelStatus) {
        v.Value = LogicPartIdOf("defLogicStatus", cboStatus->currentText());
        return true;
    }
    // A range allows 255 and the single limits 99: 150 passes as the low end of a range but is
    // refused for above or below.
    if (!ReadNumber(editStatus, 0, code == ValueRange ? 255 : 99, v.Value))
        return false;
    // The high value is read for a range alone; for above and below Extra stays untouched.
    return code != ValueRange || ReadNumber(edtHigh, 0, 255, v.Extra);
}
