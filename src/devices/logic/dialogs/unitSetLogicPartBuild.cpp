// The block editor's controls, the lists filled when it is created, and the handlers that mark a change.

#include "devices/logic/dialogs/unitSetLogicPart.h"

#include "devices/logic/dialogs/zanLogicPartLookups.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanPublicVariant.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/controls/zanRemarkEdit.h"
#include "ui/grids/zanCellEditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// These small makers keep the builders to one line per control. The controls are created as
// children of the given parent, so a panel must exist before its contents, and hiding the panel
// hides them all. Creation order also matters: it is Qt's default Tab order.
QLabel* Label(const char* name, QWidget* parent) { return NewControl<QLabel>(name, parent); }
QLineEdit* Edit(const char* name, QWidget* parent) { return NewControl<QLineEdit>(name, parent); }
// The user can only pick an entry, not type one, so a choice can be read back by its index. An
// empty list has index -1.
QComboBox* List(const char* name, QWidget* parent)
{
    auto* combo = NewControl<QComboBox>(name, parent);
    combo->setEditable(false);
    return combo;
}
QRadioButton* Radio(const char* name, QWidget* parent) { return NewControl<QRadioButton>(name, parent); }
// The range is the only limit set here. Qt clamps instead of refusing: 60 written to a 0 to 59
// spin becomes 59 without any message, so a stored byte outside the range is not shown as it is.
QSpinBox* Spin(const char* name, QWidget* parent, int min, int max)
{
    auto* spin = NewControl<QSpinBox>(name, parent);
    spin->setRange(min, max);
    return spin;
}

} // namespace

// Creates the whole window by calling the three panel builders between the input group and the
// relation group. The control pointers of the class have no initial value, so this must run before
// FillCreationLists, ConnectChangeFlags or any method that shows or reads a control.
void TfrmSetLogicPart::BuildHeaderAndGroups()
{
    grpDeviceInfo = NewControl<QGroupBox>("grpDeviceInfo", this);
    lblLogicNO = Label("lblLogicNO", grpDeviceInfo);
    lblLogicNOValue = Label("lblLogicNOValue", grpDeviceInfo);
    lblTableNO = Label("lblTableNO", grpDeviceInfo);
    lblTableNOValue = Label("lblTableNOValue", grpDeviceInfo);
    lblHeadSubNetID = Label("lblHeadSubNetID", grpDeviceInfo);
    lblSubNetIDValue = Label("lblSubNetIDValue", grpDeviceInfo);
    lblHeadDeviceID = Label("lblHeadDeviceID", grpDeviceInfo);
    lblDeviceIDValue = Label("lblDeviceIDValue", grpDeviceInfo);
    lblModel = Label("lblModel", grpDeviceInfo);
    lblModelValue = Label("lblModelValue", grpDeviceInfo);

    grpModifyInput = NewControl<QGroupBox>("grpModifyInput", this);
    lblPartNO = Label("lblPartNO", grpModifyInput);
    cboPartNO = List("cboPartNO", grpModifyInput);
    // Index 0 shows input 1 and index 3 shows input 4, so the input number, which pinNo_ counts
    // from 1, is the index plus one.
    for (int pin = 1; pin <= 4; ++pin)
        cboPartNO->addItem(QString::number(pin));
    lblCurK = Label("lblCurK", grpModifyInput);
    lblCurKValue = Label("lblCurKValue", grpModifyInput);
    lblType = Label("lblType", grpModifyInput);
    cboType = List("cboType", grpModifyInput);
    lblCurOneSecond = Label("lblCurOneSecond", grpModifyInput);
    cboTime = List("cboTime", grpModifyInput);
    lblSignValueSecond = Label("lblSignValueSecond", grpModifyInput);
    chbEnable = NewControl<QCheckBox>("chbEnable", grpModifyInput);

    // The panels take grpModifyInput as their parent, so these calls must come after the group is
    // created. They must also come before ConditionPanels() below, which hands out the panel
    // pointers.
    BuildTimePanels();
    BuildDevicePanels();
    BuildFamilyBPanels();

    grpModifyRelation = NewControl<QGroupBox>("grpModifyRelation", this);
    lblRelation = Label("lblRelation", grpModifyRelation);
    cboRelation = List("cboRelation", grpModifyRelation);
    img = Label("img", grpModifyRelation);
    // The picture is stretched to the size of the label, without keeping its proportions, so the
    // layout and not the picture's own size decides how large it appears.
    img->setScaledContents(true);
    lblDelay = Label("lblDelay", grpModifyRelation);
    // With hours up to 17 the longest delay is 17 * 3600 + 59 * 60 + 59 = 64799 seconds, which
    // fits an unsigned 16-bit number. Allowing 18 hours would let the three spins reach 68399,
    // which does not.
    sEditDelayH = Spin("sEditDelayH", grpModifyRelation, 0, 17);
    lblDelayH = Label("lblDelayH", grpModifyRelation);
    sEditDelayM = Spin("sEditDelayM", grpModifyRelation, 0, 59);
    lblDelayM = Label("lblDelayM", grpModifyRelation);
    sEditDelayS = Spin("sEditDelayS", grpModifyRelation, 0, 59);
    lblDelayS = Label("lblDelayS", grpModifyRelation);
    bitbtnSave = NewDialogButton("bitbtnSave", this);
    bitbtnClose = NewCloseButton(this);

    // The inner loop starts at i + 1, so each pair is declared once and no panel is paired with
    // itself: fifteen panels give 14 + 13 + ... + 1 = 105 pairs. A new condition panel has to be
    // returned by ConditionPanels() to be covered here.
    const std::vector<QFrame*> panels = ConditionPanels();
    for (std::size_t i = 0; i < panels.size(); ++i)
        for (std::size_t j = i + 1; j < panels.size(); ++j)
            DeclareOverlap(panels[i], panels[j]);   // one panel at a time shows the chosen kind
}

// Builds the panels of kinds 1 to 4 and of the link. The lists are created empty: of those here,
// FillCreationLists fills only cboTimeTypeInAtTimePoint, so the others need their entries before
// an index is set in them.
void TfrmSetLogicPart::BuildTimePanels()
{
    panBeforeTimePoint = NewControl<QFrame>("panBeforeTimePoint", grpModifyInput);
    lblTimePoint = Label("lblTimePoint", panBeforeTimePoint);
    cboTimePoint = List("cboTimePoint", panBeforeTimePoint);
    lbl3InBeforeTimePoint = Label("lbl3InBeforeTimePoint", panBeforeTimePoint);
    // A sun offset's hours travel in the five low bits of the time byte.
    spHoutTimeNew = Spin("spHoutTimeNew", panBeforeTimePoint, 0, 25);
    lblPoint = Label("lblPoint", panBeforeTimePoint);
    spineditMinuteTimePoint = Spin("spineditMinuteTimePoint", panBeforeTimePoint, 0, 60);
    lbl4InBeforeTimePoint = Label("lbl4InBeforeTimePoint", panBeforeTimePoint);

    panAtTimePoint = NewControl<QFrame>("panAtTimePoint", grpModifyInput);
    lblTimeTypeAt = Label("lblTimeTypeAt", panAtTimePoint);
    cboTimeTypeInAtTimePoint = List("cboTimeTypeInAtTimePoint", panAtTimePoint);
    // Radio buttons with the same parent exclude each other in Qt. Each panel is a parent of its
    // own, so choosing a side here leaves the buttons of the other panels as they were. A button
    // placed directly in grpModifyInput would fall outside its group.
    rdobtnBefore = Radio("rdobtnBefore", panAtTimePoint);
    rdobtnAfter = Radio("rdobtnAfter", panAtTimePoint);
    lbl1InAtTimePoint = Label("lbl1InAtTimePoint", panAtTimePoint);
    spHourRise = Spin("spHourRise", panAtTimePoint, 0, 23);
    lblPointTwo = Label("lblPointTwo", panAtTimePoint);
    spineditMinute1AtTimePoint = Spin("spineditMinute1AtTimePoint", panAtTimePoint, 0, 59);
    lbl2InAtTimePoint = Label("lbl2InAtTimePoint", panAtTimePoint);
    lbl7InAtTimePoint = Label("lbl7InAtTimePoint", panAtTimePoint);
    // This hour box runs to 25, while the other two hour boxes of the panel stop at 23. A value
    // carried from here into one of those is clamped: 25 becomes 23.
    spineditHour2AtTimePoint = Spin("spineditHour2AtTimePoint", panAtTimePoint, 0, 25);
    lblPointOne = Label("lblPointOne", panAtTimePoint);
    spineditMinute2AtTimePoint = Spin("spineditMinute2AtTimePoint", panAtTimePoint, 0, 59);
    lbl8InAtTimePoint = Label("lbl8InAtTimePoint", panAtTimePoint);
    lbl9InAtTimePoint = Label("lbl9InAtTimePoint", panAtTimePoint);
    spineditHour1AtTimePoint = Spin("spineditHour1AtTimePoint", panAtTimePoint, 0, 23);
    lbl10InAtTimePoint = Label("lbl10InAtTimePoint", panAtTimePoint);
    spineditMinute3AtTimePoint = Spin("spineditMinute3AtTimePoint", panAtTimePoint, 0, 59);
    lbl11InAtTimePoint = Label("lbl11InAtTimePoint", panAtTimePoint);

    panAfterTimePoint = NewControl<QFrame>("panAfterTimePoint", grpModifyInput);
    lblTimeTypeAfter = Label("lblTimeTypeAfter", panAfterTimePoint);
    cboTimeTypeInAfterTimePoint = List("cboTimeTypeInAfterTimePoint", panAfterTimePoint);
    lbl6OfAfterTimePoint = Label("lbl6OfAfterTimePoint", panAfterTimePoint);
    spinedit2OfAfterTimepoint = Spin("spinedit2OfAfterTimepoint", panAfterTimePoint, 0, 25);
    lbl7OfAfterTimePoint = Label("lbl7OfAfterTimePoint", panAfterTimePoint);
    spMinute = Spin("spMinute", panAfterTimePoint, 0, 60);
    lblMinute = Label("lblMinute", panAfterTimePoint);

    panTimeSeq = NewControl<QFrame>("panTimeSeq", grpModifyInput);
    lblFrmTime = Label("lblFrmTime", panTimeSeq);
    cboFrmTime = List("cboFrmTime", panTimeSeq);
    spineditFrmHourInSeq = Spin("spineditFrmHourInSeq", panTimeSeq, 0, 23);
    lblFrmColon = Label("lblFrmColon", panTimeSeq);
    spineditFrmMinuteInSeq = Spin("spineditFrmMinuteInSeq", panTimeSeq, 0, 59);
    lblToTime = Label("lblToTime", panTimeSeq);
    cboToTime = List("cboToTime", panTimeSeq);
    spineditToHourInSeq = Spin("spineditToHourInSeq", panTimeSeq, 0, 23);
    lblToColon = Label("lblToColon", panTimeSeq);
    spineditToMinuteInSeq = Spin("spineditToMinuteInSeq", panTimeSeq, 0, 59);

    panChildTable = NewControl<QFrame>("panChildTable", grpModifyInput);
    lblObjOut = Label("lblObjOut", panChildTable);
    lblObjOutValue = Label("lblObjOutValue", panChildTable);
    chbConn = NewControl<QCheckBox>("chbConn", panChildTable);
}

// Builds the panels that address a device by typed numbers. Unlike the spins of the time panels,
// the text fields get no numeric limit here; the checks set up by ConnectValueChecks and the check
// of every field on saving do that work. A new numeric field therefore needs its check there too.
void TfrmSetLogicPart::BuildDevicePanels()
{
    panDeviceStatus = NewControl<QFrame>("panDeviceStatus", grpModifyInput);
    lblSubNetID = Label("lblSubNetID", panDeviceStatus);
    editSubNetID = Edit("editSubNetID", panDeviceStatus);
    lblDeviceID = Label("lblDeviceID", panDeviceStatus);
    editDeviceID = Edit("editDeviceID", panDeviceStatus);
    lblStatusNO = Label("lblStatusNO", panDeviceStatus);
    editNO = Edit("editNO", panDeviceStatus);
    lblStatus = Label("lblStatus", panDeviceStatus);
    editStatus = Edit("editStatus", panDeviceStatus);
    Label2 = Label("Label2", panDeviceStatus);
    edtHigh = Edit("edtHigh", panDeviceStatus);
    cboStatus = List("cboStatus", panDeviceStatus);
    cboCurtainStatus = List("cboCurtainStatus", panDeviceStatus);
    lbUVRemark = Label("lbUVRemark", panDeviceStatus);
    editUVremark = Edit("editUVremark", panDeviceStatus);
    // Counted in bytes, the limit is twenty one-byte characters or ten two-byte ones. After
    // nineteen one-byte characters a two-byte one no longer fits, though one byte is left.
    FitRemarkWhileTyping(editUVremark, 20);   // the device keeps 20 bytes: a two-byte character is never split
    // Two lists against three controls make six pairs. Label2 and edtHigh are not paired with each
    // other, here or below, because they stand side by side when a value range is shown.
    for (QWidget* list : {static_cast<QWidget*>(cboStatus), static_cast<QWidget*>(cboCurtainStatus)}) {
        DeclareOverlap(list, editStatus);   // the status is a list or a number, by kind
        DeclareOverlap(list, Label2);
        DeclareOverlap(list, edtHigh);
    }
    DeclareOverlap(cboStatus, cboCurtainStatus);
    // Only the value range shows the high value: the low one takes the whole width otherwise.
    DeclareOverlap(editStatus, Label2);
    DeclareOverlap(editStatus, edtHigh);

    panRemoteState = NewControl<QFrame>("panRemoteState", grpModifyInput);
    lblRemoteSubNetID = Label("lblRemoteSubNetID", panRemoteState);
    editRemoteSubNetIDValue = Edit("editRemoteSubNetIDValue", panRemoteState);
    lblRemoteDeviceID = Label("lblRemoteDeviceID", panRemoteState);
    editRemoteDeviceIDValue = Edit("editRemoteDeviceIDValue", panRemoteState);
    lblRemoteNo = Label("lblRemoteNo", panRemoteState);
    editRemoteNoValue = Edit("editRemoteNoValue", panRemoteState);
    lblIRValue = Label("lblIRValue", panRemoteState);
    editIRValue = Edit("editIRValue", panRemoteState);
    lblReSentCount = Label("lblReSentCount", panRemoteState);
    cboReSentCount = List("cboReSentCount", panRemoteState);

    panPanelState = NewControl<QFrame>("panPanelState", grpModifyInput);
    lblPanelSubNetID = Label("lblPanelSubNetID", panPanelState);
    editPanelSubNetIDValue = Edit("editPanelSubNetIDValue", panPanelState);
    lblPanelDeviceID = Label("lblPanelDeviceID", panPanelState);
    editPanelDeviceIDValue = Edit("editPanelDeviceIDValue", panPanelState);
    lblPanelControl = Label("lblPanelControl", panPanelState);
    cboPanelControl = List("cboPanelControl", panPanelState);
    lblParam = Label("lblParam", panPanelState);
    // Despite the chb prefix these two are radio buttons, so exactly one of them stays chosen once
    // the user has clicked either; they cannot be ticked independently.
    chbPanelState = Radio("chbPanelState", panPanelState);
    chbPanelState1 = Radio("chbPanelState1", panPanelState);
    // FillCreationLists does not fill this list or cboReSentCount. Setting an index in a list that
    // is still empty leaves it at -1, so the entries must come before the stored value is shown.
    cboParam1 = List("cboParam1", panPanelState);

    panRegisterState = NewControl<QFrame>("panRegisterState", grpModifyInput);
    lblRegSubNetID = Label("lblRegSubNetID", panRegisterState);
    editRegSubNetIDValue = Edit("editRegSubNetIDValue", panRegisterState);
    lblRegDeviceID = Label("lblRegDeviceID", panRegisterState);
    editRegDeviceIDValue = Edit("editRegDeviceIDValue", panRegisterState);
    lblRegNo = Label("lblRegNo", panRegisterState);
    editRegNoValue = Edit("editRegNoValue", panRegisterState);
    lblValue = Label("lblValue", panRegisterState);
    editValue = Edit("editValue", panRegisterState);

    panIRState = NewControl<QFrame>("panIRState", grpModifyInput);
    lblIRSubNetID = Label("lblIRSubNetID", panIRState);
    editIRSubNetIDValue = Edit("editIRSubNetIDValue", panIRState);
    lblIRDeviceID = Label("lblIRDeviceID", panIRState);
    editIRDeviceIDValue = Edit("editIRDeviceIDValue", panIRState);
    lblGroupNo = Label("lblGroupNo", panIRState);
    editGroupNoValue = Edit("editGroupNoValue", panIRState);
    lblIRGroup = Label("lblIRGroup", panIRState);
    editIRGroupValue = Edit("editIRGroupValue", panIRState);
    lblIRGroupPos = Label("lblIRGroupPos", panIRState);
    editIRGroupPos = Edit("editIRGroupPos", panIRState);

    // The header file lists this panel under family B, but it is built here because it has the
    // same subnet and device fields as the other panels of this method.
    pansecuritySetting = NewControl<QFrame>("pansecuritySetting", grpModifyInput);
    lblSecuritySubID = Label("lblSecuritySubID", pansecuritySetting);
    editSecuritySubIDvalue = Edit("editSecuritySubIDvalue", pansecuritySetting);
    lblSecurityDevID = Label("lblSecurityDevID", pansecuritySetting);
    editSecurityDevIDValue = Edit("editSecurityDevIDValue", pansecuritySetting);
    lblsecurityArea = Label("lblsecurityArea", pansecuritySetting);
    editsecurityAreaValue = Edit("editsecurityAreaValue", pansecuritySetting);
    lblSecuritymode = Label("lblSecuritymode", pansecuritySetting);
    cboSecuritymode = List("cboSecuritymode", pansecuritySetting);
}

// Builds the date, weekday, year and time panels. Each holds the fields of all its modes at once,
// with radio buttons to choose the mode; ShowDateFields, ShowWeekFields, ShowYearFields and
// ShowTimeFields then decide which fields are seen.
void TfrmSetLogicPart::BuildFamilyBPanels()
{
    panDateType = NewControl<QFrame>("panDateType", grpModifyInput);
    rbobtnInvalid = Radio("rbobtnInvalid", panDateType);
    rbobtnDatePoint = Radio("rbobtnDatePoint", panDateType);
    rbtnDatePeriod = Radio("rbtnDatePeriod", panDateType);
    rbtnperMonth = Radio("rbtnperMonth", panDateType);
    lbDate1 = Label("lbDate1", panDateType);
    // Month and day count from 1, so setting the range lifts a new spin from Qt's initial 0 to 1
    // and emits valueChanged. Nothing is marked as changed by this, because ConnectChangeFlags
    // connects the spins only after they are built.
    speditMonth1 = Spin("speditMonth1", panDateType, 1, 12);
    lbSymbol1 = Label("lbSymbol1", panDateType);
    speditDay1 = Spin("speditDay1", panDateType, 1, 31);
    lbDate2 = Label("lbDate2", panDateType);
    speditMonth2 = Spin("speditMonth2", panDateType, 1, 12);
    lbSymbol2 = Label("lbSymbol2", panDateType);
    speditDay2 = Spin("speditDay2", panDateType, 1, 31);
    lbDate3 = Label("lbDate3", panDateType);
    speditMonth3 = Spin("speditMonth3", panDateType, 1, 12);
    lbSymbol3 = Label("lbSymbol3", panDateType);
    speditDay3 = Spin("speditDay3", panDateType, 1, 31);

    PanWeekType = NewControl<QFrame>("PanWeekType", grpModifyInput);
    rbtnWeekInvalid = Radio("rbtnWeekInvalid", PanWeekType);
    rbtnWeekPoint = Radio("rbtnWeekPoint", PanWeekType);
    rbtnWeekPeriod = Radio("rbtnWeekPeriod", PanWeekType);
    lbWeek1 = Label("lbWeek1", PanWeekType);
    editweek1 = List("editweek1", PanWeekType);
    lbWeek2 = Label("lbWeek2", PanWeekType);
    editweek2 = List("editweek2", PanWeekType);
    lbWeek3 = Label("lbWeek3", PanWeekType);
    editweek3 = List("editweek3", PanWeekType);

    PanYearType = NewControl<QFrame>("PanYearType", grpModifyInput);
    rbtnYearInvalid = Radio("rbtnYearInvalid", PanYearType);
    rbtnYearPoint = Radio("rbtnYearPoint", PanYearType);
    rbtnYearDatePoint = Radio("rbtnYearDatePoint", PanYearType);
    rbtnYearPeriod = Radio("rbtnYearPeriod", PanYearType);
    rbtnYearDatePeriod = Radio("rbtnYearDatePeriod", PanYearType);
    lbYear1 = Label("lbYear1", PanYearType);
    editYear1 = Edit("editYear1", PanYearType);
    YearPeriod1 = NewControl<QDateEdit>("YearPeriod1", PanYearType);
    lbyearHint1 = Label("lbyearHint1", PanYearType);
    lbYear2 = Label("lbYear2", PanYearType);
    editYear2 = Edit("editYear2", PanYearType);
    YearPeriod2 = NewControl<QDateEdit>("YearPeriod2", PanYearType);
    lbYear3 = Label("lbYear3", PanYearType);
    editYear3 = Edit("editYear3", PanYearType);
    YearPeriod3 = NewControl<QDateEdit>("YearPeriod3", PanYearType);
    lbyearHint2 = Label("lbyearHint2", PanYearType);
    // The years of a date travel as year - 2000 in one byte.
    for (QDateEdit* date : {YearPeriod1, YearPeriod2, YearPeriod3}) {
        // The year needs all four digits: the range below covers more than two centuries, and a
        // two-digit 55 could mean 2055, 2155 or 2255.
        date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        // These limits are exactly what the byte can hold: 2000 travels as 0 and 2255 as 255. The
        // year 2256 would need 256, which in one byte wraps to 0 and would come back as 2000.
        date->setDateRange(QDate(2000, 1, 1), QDate(2255, 12, 31));
        date->setDate(QDate(2000, 1, 1));
    }
    // Each year field and its date picker share one place: the chosen mode shows one of them.
    DeclareOverlap(editYear1, YearPeriod1);
    DeclareOverlap(editYear2, YearPeriod2);
    DeclareOverlap(editYear3, YearPeriod3);
    // The first hint is paired with the pickers of both the first and the second year, the second
    // hint only with the third picker. No hint is paired with a typed year field, so the two may
    // be visible together and must not cover each other.
    DeclareOverlap(lbyearHint1, YearPeriod1);
    DeclareOverlap(lbyearHint1, YearPeriod2);
    DeclareOverlap(lbyearHint2, YearPeriod3);

    panTimeType = NewControl<QFrame>("panTimeType", grpModifyInput);
    rbtnTimeInvalid = Radio("rbtnTimeInvalid", panTimeType);
    rbtnTimePoint = Radio("rbtnTimePoint", panTimeType);
    rbtnTimePeriod = Radio("rbtnTimePeriod", panTimeType);
    lbTimeType = Label("lbTimeType", panTimeType);
    cboTimeType = List("cboTimeType", panTimeType);
    cboThreeType = List("cboThreeType", panTimeType);
    lbTime1 = Label("lbTime1", panTimeType);
    TimeH1 = Spin("TimeH1", panTimeType, 0, 23);
    lblTimeColon1 = Label("lblTimeColon1", panTimeType);
    TimeS1 = Spin("TimeS1", panTimeType, 0, 59);
    lbTime2 = Label("lbTime2", panTimeType);
    cboTimeType1 = List("cboTimeType1", panTimeType);
    TimeH2 = Spin("TimeH2", panTimeType, 0, 23);
    lblTimeColon2 = Label("lblTimeColon2", panTimeType);
    TimeS2 = Spin("TimeS2", panTimeType, 0, 59);
}

// Fills the lists that get their entries once, from database tables, language texts or counting.
// The controls must exist already. Lists left out here, such as cboType, cboTimePoint and
// cboParam1, have to be filled elsewhere before use.
void TfrmSetLogicPart::FillCreationLists()
{
    // The sort clause gives the entries a fixed order; without it SQL promises none, and an index
    // could mean another row the next time. The text starts with a space so that it stays apart
    // from whatever it is appended to.
    FillLogicPartList(cboRelation, QStringLiteral("defLogicRelation"), QStringLiteral(" order by ID"));
    FillLogicPartList(cboTimeTypeInAtTimePoint, QStringLiteral("defLogicTimeType"), QStringLiteral(" order by ID"));
    FillLogicPartList(cboStatus, QStringLiteral("defLogicStatus"), QStringLiteral(" order by ID"));
    FillLogicPartList(cboCurtainStatus, QStringLiteral("defCurtainStatus"), QStringLiteral(" order by ID"));
    for (QComboBox* week : {editweek1, editweek2, editweek3})
        FillLogicPartList(week, QStringLiteral("defWeek"), QStringLiteral(" order by ID"));
    // Only rows with an ID below 9 are offered, so a stored control type from 9 up has no entry of
    // its own in this list. The security modes below are cut in the same way, to IDs below 6.
    FillLogicPartList(cboPanelControl, QStringLiteral("tmpAirControlTypeForPanelControl"),
                      QStringLiteral(" where ID<9 order by ID"));
    FillLogicPartList(cboSecuritymode, QStringLiteral("defModeForSecurityModule"), QStringLiteral(" where ID<6"));

    // The nine time types of the 1105-1107 (the clock, sunrise, sunset and the five prayer times), and where the
    // condition lies against them.
    QStringList times;
    // The position in this list is the index in both cboTimeType and cboTimeType1. The clock must
    // stay first, because choosing a period in ConnectChangeFlags sets both lists to index 0 to
    // mean it. The texts come from another window's section of the language data.
    times << GetLanguageText("frmSetLogicFor1105", "00001") << GetLanguageText("frmSetLogicFor1105", "00002")
          << GetLanguageText("frmSetLogicFor1105", "00003") << GetLanguageText("frmSetLogicFor1105", "00004")
          << GetLanguageText("frmSetLogicFor1105", "00005") << GetLanguageText("frmSetLogicFor1105", "00006")
          << GetLanguageText("frmSetLogicFor1105", "00007") << GetLanguageText("frmSetLogicFor1105", "00008")
          << GetLanguageText("frmSetLogicFor1105", "00009");
    // Clearing first keeps a repeated call from appending the same nine entries again; the lists
    // below do likewise.
    cboTimeType->clear();
    cboTimeType->addItems(times);
    cboTimeType1->clear();
    cboTimeType1->addItems(times);
    cboThreeType->clear();
    // The first entry must remain the one for a condition exactly at its time, since a newly
    // chosen time point selects index 0 here.
    cboThreeType->addItems({GetLanguageText("frmSetLogicPart", "00050"), GetLanguageText("frmSetLogicPart", "00051"),
                            GetLanguageText("frmSetLogicPart", "00052")});

    // The text entry takes index 0, so each following index equals its number of seconds: index 30
    // reads 30, and the last is 250. Adding or removing an entry before the numbers would shift
    // them all.
    cboTime->clear();
    cboTime->addItem(GetLanguageText("frmSetLogicPart", "00039"));
    for (int second = 1; second <= 250; ++second)
        cboTime->addItem(QString::number(second));
}

// Connects the controls to the change flags and to the methods that rearrange the fields. It must
// run after the builders. The signals differ: activated and clicked come from the user, but
// valueChanged and dateChanged also fire when code sets a value. Filling spins or dates therefore
// has to happen while filling_ is above zero, or the input counts as changed. Text fields are not
// connected here.
void TfrmSetLogicPart::ConnectChangeFlags()
{
    // A choice the user makes marks the input changed; the window's own filling does not.
    const auto mark = [this] { MarkPinChanged(); };
    // The search goes through all nested children, so it finds the spins of every panel and also
    // the three delay spins: changing the block's delay marks the input too. A spin created after
    // this call would not be connected. Date pickers are not QSpinBox objects and are connected
    // separately below.
    for (QSpinBox* spin : findChildren<QSpinBox*>())
        connect(spin, &QSpinBox::valueChanged, this, mark);
    for (QDateEdit* date : {YearPeriod1, YearPeriod2, YearPeriod3})
        connect(date, &QDateEdit::dateChanged, this, mark);
    // A choice in these lists changes no other field, so marking is enough. Lists whose choice
    // decides which fields are visible have their own handlers further down.
    for (QComboBox* list : {cboStatus, cboCurtainStatus, cboReSentCount, cboParam1, editweek1, editweek2, editweek3})
        connect(list, &QComboBox::activated, this, mark);
    for (QRadioButton* radio : {chbPanelState, chbPanelState1})
        connect(radio, &QRadioButton::clicked, this, mark);
    connect(chbEnable, &QCheckBox::clicked, this, mark);
    // This raises actionTimeChanged_ alone and leaves pinChanged_ as it was, so code asking
    // whether anything was edited has to look at both flags.
    connect(cboTime, &QComboBox::activated, this, [this] {
        if (!filling_)
            actionTimeChanged_ = true;
    });
    // The security mode shares its flag with cboTime, so IsActionTimeChanged() tells that one of
    // the two was chosen but not which.
    connect(cboSecuritymode, &QComboBox::activated, this, [this] {
        if (!filling_)
            actionTimeChanged_ = true;
    });

    // These connections do not mark anything themselves. Whatever a choice must cause belongs in
    // the called method, so that calling it directly has the same effect as the user's action.
    connect(cboPartNO, &QComboBox::activated, this, [this] { cboPartNOClick(); });
    connect(cboType, &QComboBox::activated, this, [this] { cboTypeClick(); });
    connect(cboRelation, &QComboBox::activated, this, [this] { cboRelationChange(); });
    connect(chbConn, &QCheckBox::clicked, this, [this] { chbConnClick(); });
    connect(cboPanelControl, &QComboBox::activated, this, [this] { cboPanelControlClick(); });
    // The chosen entry decides which fields the panel needs, so they are arranged anew after each
    // choice. Setting the index from code does not emit activated; such code must call
    // ShowBeforePointFields itself. The same holds for the similar handlers below.
    connect(cboTimePoint, &QComboBox::activated, this, [this] {
        MarkPinChanged();
        ShowBeforePointFields();
    });
    connect(cboTimeTypeInAtTimePoint, &QComboBox::activated, this, [this] {
        MarkPinChanged();
        ShowAtPointFields();
    });
    // With clicked, only the button that was pressed reports, so the handler runs once per click;
    // toggled would also report the button that lost its mark. Clicking the side already chosen
    // still emits clicked and marks the input.
    for (QRadioButton* side : {rdobtnBefore, rdobtnAfter})
        connect(side, &QRadioButton::clicked, this, [this] {
            MarkPinChanged();
            ShowAtPointFields();
        });
    connect(cboTimeTypeInAfterTimePoint, &QComboBox::activated, this, [this] {
        MarkPinChanged();
        ShowAfterPointFields();
    });
    for (QComboBox* end : {cboFrmTime, cboToTime})
        connect(end, &QComboBox::activated, this, mark);
    // Checking one of these buttons from code emits no clicked, so a method that shows stored
    // values has to call ShowYearFields afterwards. The date, weekday and time buttons below
    // follow the same rule.
    for (QRadioButton* radio : {rbtnYearInvalid, rbtnYearPoint, rbtnYearDatePoint, rbtnYearPeriod, rbtnYearDatePeriod})
        connect(radio, &QRadioButton::clicked, this, [this] {
            MarkPinChanged();
            ShowYearFields();
        });
    for (QRadioButton* radio : {rbobtnInvalid, rbobtnDatePoint, rbtnDatePeriod, rbtnperMonth})
        connect(radio, &QRadioButton::clicked, this, [this] {
            MarkPinChanged();
            ShowDateFields();
        });
    for (QRadioButton* radio : {rbtnWeekInvalid, rbtnWeekPoint, rbtnWeekPeriod})
        connect(radio, &QRadioButton::clicked, this, [this] {
            MarkPinChanged();
            ShowWeekFields();
        });
    // The button is captured by value because one handler body serves all three and must know
    // which of them was pressed after the loop has ended.
    for (QRadioButton* radio : {rbtnTimeInvalid, rbtnTimePoint, rbtnTimePeriod})
        connect(radio, &QRadioButton::clicked, this, [this, radio] {
            MarkPinChanged();
            // A newly chosen point starts at its time; a newly chosen period runs from clock to clock.
            if (radio == rbtnTimePoint)
                cboThreeType->setCurrentIndex(0);
            // With sunrise and sunset left in the two lists, say, choosing a period puts both back
            // to index 0. Setting the index does not emit activated, so the list handler below
            // does not run in between. Pressing the period button again while it is chosen resets
            // the lists once more.
            if (radio == rbtnTimePeriod) {
                cboTimeType->setCurrentIndex(0);
                cboTimeType1->setCurrentIndex(0);
            }
            // This comes last so that the fields are arranged from the lists as they stand after
            // the reset.
            ShowTimeFields();
        });
    // Unlike the buttons above, a choice in these lists resets nothing: the other lists keep their
    // entries, and only the visible fields are worked out again.
    for (QComboBox* list : {cboTimeType, cboThreeType, cboTimeType1})
        connect(list, &QComboBox::activated, this, [this] {
            MarkPinChanged();
            ShowTimeFields();
        });
    // The result is dropped here, as the user learns of a field that is not valid from its
    // message. Code that calls bitbtnSaveClick directly should look at the result, because false
    // means that the block record was not written.
    connect(bitbtnSave, &QPushButton::clicked, this, [this] { bitbtnSaveClick(); });
}
