// Which controls the block editor shows for a kind and for the choices inside a kind's panel, and their captions.

#include "devices/logic/dialogs/unitSetLogicPart.h"

#include "devices/logic/dialogs/zanLogicPartLookups.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "ui/controls/zanComboFill.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanFormLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// The pointers are used without a null check, so the controls must exist before this is called.
void ShowAll(std::initializer_list<QWidget*> widgets, bool visible)
{
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

// A screen scale that is zero or negative counts as 1, so controls keep their design size instead
// of shrinking to nothing.
double Scale(float scale) { return scale > 0 ? scale : 1.0; }

// Places a control at a position of the 1024x768 design, scaled to the screen as its layout file is.
void Place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(ScaleLayoutValue(left, Scale(ScreenScaleX)), ScaleLayoutValue(top, Scale(ScreenScaleY)),
                        ScaleLayoutValue(width, Scale(ScreenScaleX)), ScaleLayoutValue(height, Scale(ScreenScaleY)));
}

} // namespace

// These are the panels ShowKindControls can choose from. A panel added there must be listed here
// as well, or HideConditionPanels leaves it on screen when the kind changes.
std::vector<QFrame*> TfrmSetLogicPart::ConditionPanels() const
{
    return {panTimeSeq,       panDeviceStatus, panBeforeTimePoint, panAtTimePoint, panAfterTimePoint,
            panChildTable,    panRemoteState,  panPanelState,      panRegisterState, panIRState,
            panDateType,      PanWeekType,     PanYearType,        panTimeType,      pansecuritySetting};
}

// ShowKindControls shows the panel of a kind but hides no other panel, so this has to run before
// it when the kind changes.
void TfrmSetLogicPart::HideConditionPanels()
{
    for (QFrame* panel : ConditionPanels())
        panel->hide();
    // These controls are hidden one by one because ShowBeforePointFields and ShowAfterPointFields
    // switch them separately from their panels. Left visible, the fields of an earlier sunrise or
    // sunset choice would still be there when the panel opens again.
    ShowAll({lbl3InBeforeTimePoint, spHoutTimeNew, lblPoint, spineditMinuteTimePoint, lbl4InBeforeTimePoint,
             lbl6OfAfterTimePoint, spinedit2OfAfterTimepoint, lbl7OfAfterTimePoint, spMinute, lblMinute},
            false);
    ShowAll({lblDelay, sEditDelayH, lblDelayH, sEditDelayM, lblDelayM, sEditDelayS, lblDelayS}, true);
    chbEnable->hide();
}

// Finds the one panel of the kind and opens it. The two families have separate code lists, apart
// from the device kinds, which use the LogicKindA codes in both. The panel's fields are filled by
// ShowValues, except for the linked value set here.
void TfrmSetLogicPart::ShowKindControls(const TLogicKind& kind, const LogicInput& input)
{
    QFrame* panel = nullptr;
    const quint8 code = kind.Code;
    // This relies on the codes from SwitchStatus to CurtainStatus standing together with no other
    // kind between them. ShowValues and ReadValues make the same test, so the three must change
    // together.
    const bool deviceKind = code >= LogicKindA::SwitchStatus && code <= LogicKindA::CurtainStatus;
    // A family B code inside the device range skips this switch, so a new LogicKindB code must lie
    // outside that range to reach a case here.
    if (kind.FamilyB && !deviceKind) {
        switch (code) {
        case LogicKindB::Link: panel = panChildTable; break;
        case LogicKindB::Year: panel = PanYearType; break;
        case LogicKindB::Date: panel = panDateType; break;
        case LogicKindB::Weekday: panel = PanWeekType; break;
        case LogicKindB::Time: panel = panTimeType; break;
        case LogicKindB::PanelControl: panel = panPanelState; break;
        case LogicKindB::Security: panel = pansecuritySetting; break;
        default: break;
        }
    } else {
        switch (code) {
        case LogicKindA::BeforeTimePoint: panel = panBeforeTimePoint; break;
        case LogicKindA::AtTimePoint: panel = panAtTimePoint; break;
        case LogicKindA::AfterTimePoint: panel = panAfterTimePoint; break;
        case LogicKindA::TimePeriod: panel = panTimeSeq; break;
        case LogicKindA::Link: panel = panChildTable; break;
        case LogicKindA::Remote: panel = panRemoteState; break;
        case LogicKindA::PanelControl: panel = panPanelState; break;
        case LogicKindA::Register: panel = panRegisterState; break;
        case LogicKindA::IRGroup: panel = panIRState; break;
        // A code that has no panel leaves the pointer null, and then nothing is shown.
        default:
            if (deviceKind)
                panel = panDeviceStatus;
            break;
        }
    }
    // ShowValues has no case for a link, so its number is taken straight from the stored Para2
    // here.
    if (panel == panChildTable)
        lblObjOutValue->setText(QString::number(input.Para2));
    if (panel == panDeviceStatus) {
        // A device kind takes its state from one of three controls: this list, the curtain list or
        // the number field. All three are set at each call, so one left from the kind before is
        // hidden again.
        const bool statusList = code == LogicKindA::SwitchStatus || code == LogicKindA::DeviceSwitch
                                || code == LogicKindA::ChannelStatus;
        cboStatus->setVisible(statusList);
        cboCurtainStatus->setVisible(code == LogicKindA::CurtainStatus);
        // Like the device range, this needs ValueRange, ValueAbove and ValueBelow to have
        // neighbouring codes, with ValueRange first and ValueBelow last.
        editStatus->setVisible(code >= LogicKindA::ValueRange && code <= LogicKindA::ValueBelow);
        // The 1105-1107 name their universal switches by the number alone and show the switch's remark.
        const bool uvSwitch = code == LogicKindA::SwitchStatus && IsLogicFamilyBModel(deviceType_);
        ShowAll({lblSubNetID, editSubNetID, lblDeviceID, editDeviceID}, !uvSwitch);
        ShowAll({lbUVRemark, editUVremark}, uvSwitch);
        // The remark of the switch shown before is dropped. clear does not emit textEdited, so
        // uvRemarkChanged_ is not set and nothing is written for it.
        if (uvSwitch)
            editUVremark->clear();
        SetStatusCaptions(code);
    }
    if (panel) {
        panel->show();
        // raise puts the panel in front of any sibling that lies over the same place.
        panel->raise();
    }
}

// Besides the layout, this decides a limit: CheckEnteredValue allows 255 in editStatus while
// edtHigh is shown and 99 while it is hidden. It therefore has to follow a change of the kind.
void TfrmSetLogicPart::PlaceStatusFields(quint8 codeA)
{
    const bool range = codeA == LogicKindA::ValueRange;
    // A range splits the room of the single field: 45 for the low value, 10 for the label and 45
    // for the high one make the same 100, from 144 to 244.
    if (range) {
        Place(editStatus, 144, 84, 45, 21);
        Place(Label2, 189, 84, 10, 21);
        Place(edtHigh, 199, 84, 45, 21);
    } else {
        Place(editStatus, 144, 84, 100, 21);
    }
    Label2->setVisible(range);
    edtHigh->setVisible(range);
}

// Takes a LogicKindA code for either family, which works because the device kinds share their
// codes. The texts are fetched at each call and so follow the current language.
void TfrmSetLogicPart::SetStatusCaptions(quint8 codeA)
{
    const bool familyB = IsLogicFamilyBModel(deviceType_);
    switch (codeA) {
    // This is the one kind whose captions depend on the family; the others use one pair for both.
    case LogicKindA::SwitchStatus:
        lblStatusNO->setText(familyB ? GetLanguageText("frmLogicDevice", "00191")
                                     : GetLanguageText("frmLogicDevice", "00048"));
        lblStatus->setText(familyB ? GetLanguageText("frmLogicDevice", "00049")
                                   : GetLanguageText("frmLogicDevice", "00042"));
        break;
    case LogicKindA::ValueRange:
        lblStatusNO->setText(GetLanguageText("frmLogicDevice", "00041"));
        lblStatus->setText(GetLanguageText("frmLogicDevice", "00044"));
        break;
    case LogicKindA::ValueAbove:
        lblStatusNO->setText(GetLanguageText("frmLogicDevice", "00045"));
        lblStatus->setText(GetLanguageText("frmLogicDevice", "00046"));
        break;
    // Above and below share the caption of the number and differ in that of the limit.
    case LogicKindA::ValueBelow:
        lblStatusNO->setText(GetLanguageText("frmLogicDevice", "00045"));
        lblStatus->setText(GetLanguageText("frmLogicDevice", "00047"));
        break;
    case LogicKindA::DeviceSwitch:
        lblStatusNO->setText(GetLanguageText("frmLogicDevice", "00048"));
        lblStatus->setText(GetLanguageText("frmLogicDevice", "00049"));
        break;
    case LogicKindA::ChannelStatus:
        lblStatusNO->setText(GetLanguageText("frmLogicDevice", "00050"));
        lblStatus->setText(GetLanguageText("frmLogicDevice", "00051"));
        break;
    case LogicKindA::CurtainStatus:
        lblStatusNO->setText(GetLanguageText("frmLogicDevice", "00052"));
        lblStatus->setText(GetLanguageText("frmLogicDevice", "00053"));
        break;
    // For another code the captions stay as they were.
    default:
        break;
    }
}

void TfrmSetLogicPart::ShowBeforePointFields()
{
    // The list holds texts, so the choice goes from text to id through the table and from id to
    // the point. The table must be the one whose notes fill this list; ReadValues uses the same
    // one.
    const TLogicTimePoint point = LogicTimePointOfId(LogicPartIdOf("defLogicTimeTypeNew", cboTimePoint->currentText()));
    // Whatever is not the clock counts as a sun point and gets the extra hour and minute fields.
    // Among those, sunrise has its own caption and the rest share the other.
    const bool sun = point != TLogicTimePoint::Clock;
    ShowAll({lbl3InBeforeTimePoint, spHoutTimeNew, lblPoint, spineditMinuteTimePoint, lbl4InBeforeTimePoint}, sun);
    lbl3InBeforeTimePoint->setText(point == TLogicTimePoint::Sunrise ? GetLanguageText("frmSetLogicPart", "00001")
                                                                     : GetLanguageText("frmSetLogicPart", "00002"));
}

// The panel has three sets of hour and minute fields: before a sun point, after it, and the plain
// clock time. ReadValues takes the set that belongs to the same choice, so the conditions here and
// there must agree.
void TfrmSetLogicPart::ShowAtPointFields()
{
    const TLogicTimePoint point =
        LogicTimePointOfId(LogicPartIdOf("defLogicTimeType", cboTimeTypeInAtTimePoint->currentText()));
    const bool sun = point != TLogicTimePoint::Clock;
    // With neither button checked, both sun sets would stay hidden and the user would have no
    // field to type in. This must come before the tests of rdobtnBefore below.
    if (sun && !rdobtnBefore->isChecked() && !rdobtnAfter->isChecked())
        rdobtnBefore->setChecked(true);
    ShowAll({rdobtnBefore, rdobtnAfter}, sun);
    ShowAll({lbl1InAtTimePoint, spHourRise, lblPointTwo, spineditMinute1AtTimePoint, lbl2InAtTimePoint},
            sun && rdobtnBefore->isChecked());
    ShowAll({lbl7InAtTimePoint, spineditHour2AtTimePoint, lblPointOne, spineditMinute2AtTimePoint, lbl8InAtTimePoint},
            sun && rdobtnAfter->isChecked());
    ShowAll({lbl9InAtTimePoint, spineditHour1AtTimePoint, lbl10InAtTimePoint, spineditMinute3AtTimePoint,
             lbl11InAtTimePoint},
            !sun);
    // Both captions are set whichever set is visible, so changing from before to after needs no
    // new text.
    const bool sunrise = point == TLogicTimePoint::Sunrise;
    lbl1InAtTimePoint->setText(sunrise ? GetLanguageText("frmSetLogicPart", "00001")
                                       : GetLanguageText("frmSetLogicPart", "00002"));
    lbl7InAtTimePoint->setText(sunrise ? GetLanguageText("frmSetLogicPart", "00005")
                                       : GetLanguageText("frmSetLogicPart", "00008"));
}

void TfrmSetLogicPart::ShowAfterPointFields()
{
    const TLogicTimePoint point =
        LogicTimePointOfId(LogicPartIdOf("defLogicTimeTypeNew", cboTimeTypeInAfterTimePoint->currentText()));
    const bool sun = point != TLogicTimePoint::Clock;
    ShowAll({lbl6OfAfterTimePoint, spinedit2OfAfterTimepoint, lbl7OfAfterTimePoint, spMinute, lblMinute}, sun);
    lbl6OfAfterTimePoint->setText(point == TLogicTimePoint::Sunrise ? GetLanguageText("frmSetLogicPart", "00005")
                                                                    : GetLanguageText("frmSetLogicPart", "00008"));
}

// Everything is hidden first and the checked mode then shows its own controls, so the invalid
// mode, which has no branch, ends with an empty panel. Hidden fields keep their values.
void TfrmSetLogicPart::ShowYearFields()
{
    ShowAll({lbYear1, editYear1, YearPeriod1, lbyearHint1, lbYear2, editYear2, YearPeriod2, lbYear3, editYear3,
             YearPeriod3, lbyearHint2},
            false);
    if (rbtnYearPoint->isChecked()) {
        lbYear1->setText(GetLanguageText("frmLogicDevice", "00134"));
        // The hint is shared: it stands at 60 beside the single year and moves to 80 for the first
        // year of a period. Each mode that shows it must place it, or it stays where the other
        // mode put it.
        Place(lbyearHint1, 298, 60, 70, 20);
        ShowAll({lbYear1, editYear1, lbyearHint1}, true);
    } else if (rbtnYearDatePoint->isChecked()) {
        lbYear1->setText(GetLanguageText("frmLogicDevice", "00135"));
        ShowAll({lbYear1, YearPeriod1}, true);
    } else if (rbtnYearPeriod->isChecked()) {
        lbYear2->setText(GetLanguageText("frmLogicDevice", "00138"));
        lbYear3->setText(GetLanguageText("frmLogicDevice", "00139"));
        Place(lbyearHint1, 298, 80, 70, 20);
        ShowAll({lbYear2, lbYear3, editYear2, editYear3, lbyearHint1, lbyearHint2}, true);
    } else if (rbtnYearDatePeriod->isChecked()) {
        // The captions of the two ends are shared with the period of years, so each of the two
        // modes sets them again.
        lbYear2->setText(GetLanguageText("frmLogicDevice", "00140"));
        lbYear3->setText(GetLanguageText("frmLogicDevice", "00141"));
        ShowAll({lbYear2, lbYear3, YearPeriod2, YearPeriod3}, true);
    }
}

// One date and the two ends of a period have separate fields, and the monthly mode borrows those
// of the period. With the invalid mode both flags are false and all of them are hidden.
void TfrmSetLogicPart::ShowDateFields()
{
    const bool point = rbobtnDatePoint->isChecked();
    const bool period = rbtnDatePeriod->isChecked() || rbtnperMonth->isChecked();
    ShowAll({lbDate1, speditMonth1, lbSymbol1, speditDay1}, point);
    ShowAll({lbDate2, speditMonth2, lbSymbol2, speditDay2, lbDate3, speditMonth3, lbSymbol3, speditDay3}, period);
    // Per month repeats the days every month: the months keep their values but cannot be changed.
    speditMonth2->setEnabled(!rbtnperMonth->isChecked());
    speditMonth3->setEnabled(!rbtnperMonth->isChecked());
}

// The point has its own list and the period two others, so changing the mode does not overwrite
// the days already chosen.
void TfrmSetLogicPart::ShowWeekFields()
{
    ShowAll({lbWeek1, editweek1}, rbtnWeekPoint->isChecked());
    ShowAll({lbWeek2, editweek2, lbWeek3, editweek3}, rbtnWeekPeriod->isChecked());
}

// The first row of controls serves both the point and the period, so each branch places it anew.
// It also fills in missing list choices, because the visibility of the hours depends on them.
void TfrmSetLogicPart::ShowTimeFields()
{
    ShowAll({lbTimeType, cboTimeType, cboThreeType, lbTime1, TimeH1, lblTimeColon1, TimeS1, lbTime2, cboTimeType1,
             TimeH2, lblTimeColon2, TimeS2},
            false);
    if (rbtnTimePoint->isChecked()) {
        lbTimeType->setText(GetLanguageText("frmLogicDevice", "00148"));
        Place(cboTimeType, 158, 58, 112, 22);
        Place(lbTime1, 150, 92, 120, 20);
        Place(TimeH1, 274, 90, 40, 22);
        Place(lblTimeColon1, 316, 92, 8, 20);
        Place(TimeS1, 326, 90, 40, 22);
        // No selection, index -1, is treated like the first entry, the clock.
        const bool clock = cboTimeType->currentIndex() <= 0;
        cboThreeType->setEnabled(!clock);
        // This must happen before the index is tested below. An empty choice becomes the first
        // entry, with which the hour and minute stay hidden unless the type is the clock.
        if (cboThreeType->currentIndex() < 0)
            cboThreeType->setCurrentIndex(0);
        const bool fields = clock || cboThreeType->currentIndex() > 0;
        // The caption repeats the choice: the type alone for the clock, otherwise the type
        // followed by the text of cboThreeType.
        lbTime1->setText(clock ? cboTimeType->currentText()
                               : cboTimeType->currentText() + " " + cboThreeType->currentText());
        ShowAll({lbTimeType, cboTimeType, cboThreeType}, true);
        ShowAll({lbTime1, TimeH1, lblTimeColon1, TimeS1}, fields);
    } else if (rbtnTimePeriod->isChecked()) {
        Place(cboTimeType, 78, 88, 70, 22);
        Place(lbTime1, 10, 90, 66, 20);
        Place(TimeH1, 152, 88, 40, 22);
        Place(lblTimeColon1, 194, 90, 8, 20);
        Place(TimeS1, 204, 88, 40, 22);
        // The tests below compare with 0, so a list left at -1 would hide the hours as if a prayer
        // time were chosen. Setting the first entry makes it the clock.
        for (QComboBox* type : {cboTimeType, cboTimeType1})
            if (type->currentIndex() < 0)
                type->setCurrentIndex(0);
        lbTime1->setText(GetLanguageText("frmLogicDevice", "00144"));
        lbTime2->setText(GetLanguageText("frmLogicDevice", "00145"));
        ShowAll({cboTimeType, cboTimeType1, lbTime1, lbTime2}, true);
        // A prayer time is its own point of the day; only the clock takes hours and minutes.
        ShowAll({TimeH1, lblTimeColon1, TimeS1}, cboTimeType->currentIndex() == 0);
        ShowAll({TimeH2, lblTimeColon2, TimeS2}, cboTimeType1->currentIndex() == 0);
    }
}

// Rebuilds the parameter controls for the chosen type: two check boxes, a filled list or nothing.
// ShowValues calls it too, and must do so before it selects an entry in cboParam1.
void TfrmSetLogicPart::cboPanelControlClick()
{
    MarkPinChanged();
    ShowAll({lblParam, chbPanelState, chbPanelState1, cboParam1}, false);
    const int type = cboPanelControl->currentIndex();
    if (type >= 1 && type <= 3) {
        ShowAll({lblParam, chbPanelState, chbPanelState1}, true);
        // These types do not use the list, so its old entries stay in place, hidden.
        return;
    }
    // The list is emptied before the type is tested, so a type without parameters does not keep
    // the entries of the one before.
    cboParam1->clear();
    if (IsLogicTemperatureType(type)) {
        cboParam1->addItems(LogicTemperatureItems());
    } else if ((type == 5 || type == 6) && PublicConnection.isOpen()) {
        TCachedQuery query;
        // The order by ID matters: the block's parameter is set and read as the position in this
        // list, so another order would give the same stored number another meaning. Type 5 takes
        // its entries from tmpAirControlMode2 and type 6 from tmpAirControlMode1.
        cboAddItemOnQuery(query, cboParam1,
                          QStringLiteral("select %1 as Remark from %2 order by ID")
                              .arg(LanguageNoteColumn(), type == 5 ? QStringLiteral("tmpAirControlMode2")
                                                                   : QStringLiteral("tmpAirControlMode1")),
                          QStringLiteral("Remark"), QString(), QString(), false);
    } else {
        // Other types, and 5 and 6 while the database is closed, end here with all four controls
        // hidden.
        return;
    }
    ShowAll({lblParam, cboParam1}, true);
}

// Adds or removes the link entry by its note in the current table. Calling it twice with the same
// value changes nothing the second time. With the database closed or no note found, the list stays
// as it is.
void TfrmSetLogicPart::SetLinkKindListed(bool listed)
{
    if (!PublicConnection.isOpen())
        return;
    TCachedQuery query;
    const QString note = GetNoteFrmID(query, QStringLiteral("defLogicType"), LogicKindA::Link);
    if (note.isEmpty())
        return;
    // The search comes first so that a second call does not add the entry twice. A new entry goes
    // to the end of the list, so its position says nothing about its code.
    const int item = GetItemIndexIncbo(cboType, note, true, 0);
    if (listed && item < 0)
        cboType->addItem(note);
    else if (!listed && item >= 0)
        cboType->removeItem(item);
}
