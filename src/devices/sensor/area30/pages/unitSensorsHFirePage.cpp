/*
 * Lays out the fire page's controls, translates between them and the nine settings bytes, and runs
 * the requests that fetch and store them. Two model functions supply the commands, item counts and
 * names, so the page branches on model fields and not on which sensor it edits. A grid row number
 * is the item number throughout: it picks the remark, is sent as the item byte and decides whether
 * a contact condition applies. ShowFireSettings and FireSettingsPayload mirror each other and have
 * to change together, as do the constants they share. Requests run inside ChooseSensorsHDevice or
 * RunSensorsHAction, and a failed step ends the sequence.
 */
#include "devices/sensor/area30/pages/unitSensorsHFirePage.h"

#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/protocol/zanSensorBusValues.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>

namespace {

// Byte 8 is always this.
constexpr quint8 FireSettingsEnd = 18;
// Bounds shared by the correction while typing, the display of stored IDs and the check before
// writing. For a model without FixesModuleIDs the write check lowers the minimum to 0, while 254
// stays the maximum.
constexpr int ModuleIDMin = 1;
constexpr int ModuleIDMax = 254;
// The delay of the armed zone kind for rgbDelay items 0..2.
constexpr quint8 DelayBytes[] = {0x81, 0x82, 0x84};

// Item positions in cboMode. The mode decides which settings bytes carry data: byte 5 for the
// 24-hour zone, bytes 6 and 7 for the armed zone.
constexpr int ModeTwentyFourHours = 0;
constexpr int ModeOtherLevel = 1;

// The items are placed in rows of `columns` inside the group and take their texts from language keys, so the
// layout files name only the group.
TSensorsHRadioGroup NewRadioGroup(const char* name, int items, int columns, QWidget* parent)
{
    constexpr int ItemWidth = 200;
    constexpr int ItemHeight = 22;
    constexpr int RowStep = 28;
    TSensorsHRadioGroup group;
    group.Group = NewControl<QGroupBox>(name, parent);
    for (int i = 0; i < items; ++i) {
        auto* item = new QRadioButton(group.Group);
        // Items fill a row from left to right before the next row starts. With two columns item 1
        // lands at x 224, y 24; with one column item 4 lands at x 12, y 136.
        item->setGeometry(12 + (i % columns) * (ItemWidth + 12), 24 + (i / columns) * RowStep, ItemWidth, ItemHeight);
        group.Items.push_back(item);
    }
    return group;
}

// Stops at the shorter of the two lists, so surplus texts are dropped and surplus buttons keep
// their text.
void SetRadioTexts(TSensorsHRadioGroup& group, const QStringList& texts)
{
    for (std::size_t i = 0; i < group.Items.size() && i < std::size_t(texts.size()); ++i)
        group.Items[i]->setText(texts[qsizetype(i)]);
}

// Every item other than 1 gets the second contact's name, so callers must name items above 2 some
// other way.
QString DryContactName(int item)
{
    return item == 1 ? GetLanguageText("frmDevice305", "00024") : GetLanguageText("frmDevice305", "00025");
}

QStringList FireGridTitles()
{
    return {GetLanguageText("frmsensorH", "00026"), GetLanguageText("frmsensorH", "00027"),
            GetLanguageText("frmsensorH", "00028")};
}

// Surrounding blanks are accepted, but empty text, "1a", "0" and "255" all fail.
bool IsModuleID(const QString& text)
{
    bool ok = false;
    const int id = text.trimmed().toInt(&ok);
    return ok && id >= ModuleIDMin && id <= ModuleIDMax;
}

} // namespace

// Both items are contacts, so the condition group shows for each row. The designated initializers
// must stay in the order in which the struct declares its fields.
TSensorsHFireModel MultiFunctionSensorFireModel()
{
    return {.ReadRemark = 0x1624,
            .WriteRemark = 0x1626,
            .ReadSettings = 0x1628,
            .WriteSettings = 0x162A,
            .Items = 2,
            .ContactItems = 2,
            .WritesEmptyRemark = false,
            .FixesModuleIDs = false,
            .ItemName = DryContactName,
            .Titles = FireGridTitles};
}

TSensorsHFireModel UltrasonicSensorFireModel(std::function<QString(int item)> sensorName)
{
    // The lambda holds its own copy of sensorName, so the model may outlive this call. Whatever
    // sensorName itself refers to must live as long as the page that keeps the model.
    return {.ReadRemark = 0x1666,
            .WriteRemark = 0x1668,
            .ReadSettings = 0x166A,
            .WriteSettings = 0x166C,
            .Items = 4,
            .ContactItems = 2,
            .WritesEmptyRemark = true,
            .FixesModuleIDs = true,
            .ItemName = [sensorName](int item) { return item <= 2 ? DryContactName(item) : sensorName(item); },
            .Titles = FireGridTitles};
}

int TSensorsHRadioGroup::ItemIndex() const
{
    // Gives the first ticked button, or -1 when none is ticked or the group is empty; callers must
    // handle -1 before using the result as a shift or an index.
    for (std::size_t i = 0; i < Items.size(); ++i)
        if (Items[i]->isChecked())
            return int(i);
    return -1;
}

// An index without a button, such as -1, leaves the whole group unticked. When the choice moves
// from item 2 to item 0, item 0 is ticked first and item 2 is unticked once the loop reaches it.
void TSensorsHRadioGroup::SetItemIndex(int index)
{
    for (std::size_t i = 0; i < Items.size(); ++i) {
        // Exclusive buttons refuse to be all unticked one by one.
        Items[i]->setAutoExclusive(false);
        Items[i]->setChecked(int(i) == index);
        Items[i]->setAutoExclusive(true);
    }
}

TSensorsHFirePage::TSensorsHFirePage(ISensorsHEditorHost& host, QTabWidget* pages, TSensorsHFireModel model)
    : host_(host), model_(std::move(model)), remarks_(std::size_t(std::max(model_.Items, 0)))
{
    // The parameter has been moved into model_ by now, so everything from here on reads model_.
    // That remarks_ can be sized from model_.Items depends on model_ being declared before it in
    // the class.
    AddSensorsHPage(pages, this, "tabsecu");
    grpDevInsecu = NewControl<QGroupBox>("grpDevInsecu", this);
    cbodevInsecu = NewControl<QComboBox>("cbodevInsecu", grpDevInsecu);

    grpdetailInsecu = NewControl<QGroupBox>("grpdetailInsecu", this);
    strgdetailInsecu = NewControl<TZanStringGrid>("strgdetailInsecu", grpdetailInsecu);
    // Row 0 holds the titles and column 0 is only a narrow margin, so item n sits in row n and
    // needs no conversion.
    strgdetailInsecu->SetColCount(ColRemark + 1);
    strgdetailInsecu->SetRowCount(model_.Items + 1);
    strgdetailInsecu->SetColWidths(0, 12);
    strgdetailInsecu->SetColWidths(ColNumber, 50);
    strgdetailInsecu->SetColWidths(ColName, 130);
    strgdetailInsecu->SetColWidths(ColRemark, 170);
    strgdetailInsecu->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgdetailInsecu->setSelectionMode(QAbstractItemView::SingleSelection);
    strgdetailInsecu->SetEditing(false);

    grpSchRemark = NewControl<QGroupBox>("grpSchRemarkInsecu", this);
    editRemarkOfSecurityModule = NewControl<QLineEdit>("editRemarkOfSecurityModule", grpSchRemark);
    editRemarkOfSecurityModule->setMaxLength(RemarkBusBytes);

    grpDetailset = NewControl<QGroupBox>("grpDetailset", this);
    chbSecurityModule = NewControl<QCheckBox>("chbSecurityModule", grpDetailset);
    rbcondition = NewRadioGroup("rbcondition", 2, 2, grpDetailset);
    lblSubIDSM = NewControl<QLabel>("lblSubIDSM", grpDetailset);
    editSubIDSM = NewControl<QLineEdit>("editSubIDSM", grpDetailset);
    lblDevIDSM = NewControl<QLabel>("lblDevIDSM", grpDetailset);
    editDevIDSM = NewControl<QLineEdit>("editDevIDSM", grpDetailset);
    for (QLineEdit* id : {editSubIDSM, editDevIDSM})
        id->setMaxLength(3);
    lblAreaNo = NewControl<QLabel>("lblAreaNo", grpDetailset);
    CboAreaNo = NewControl<QComboBox>("CboAreaNo", grpDetailset);
    for (int area = 1; area <= SecurityModuleAreas; ++area)
        CboAreaNo->addItem(QString::number(area));
    lblMode = NewControl<QLabel>("lblMode", grpDetailset);
    cboMode = NewControl<QComboBox>("cboMode", grpDetailset);
    // The two items are created without text because SetCaptions uses setItemText, which only
    // changes items that already exist.
    cboMode->addItems({QString(), QString()});
    rgp24securityMode = NewRadioGroup("rgp24securityMode", ZoneTypes, 1, grpDetailset);
    grpOtherSet = NewControl<QGroupBox>("grpOtherSet", grpDetailset);
    vacation = NewControl<QCheckBox>("vacation", grpOtherSet);
    away = NewControl<QCheckBox>("away", grpOtherSet);
    Night = NewControl<QCheckBox>("Night", grpOtherSet);
    NightwithGuest = NewControl<QCheckBox>("NightwithGuest", grpOtherSet);
    day = NewControl<QCheckBox>("day", grpOtherSet);
    Delay = NewControl<QCheckBox>("Delay", grpOtherSet);
    rgbDelay = NewRadioGroup("rgbDelay", 3, 1, grpOtherSet);
    Button6 = NewControl<QPushButton>("Button6", grpDetailset);
    bitbtnCloseInsecu = NewCloseButton(host_.Window(), this, "bitbtnCloseInsecu");

    // The handlers are called by hand so that visibility and enabling match the starting values.
    // The settings group stays hidden until ReadItem has an item to show.
    cboMode->setCurrentIndex(ModeTwentyFourHours);
    cboModeChange();
    DelayClick();
    chbSecurityModuleClick();
    grpDetailset->setVisible(false);

    // The signals clicked, activated and textEdited come from user actions, not from setChecked,
    // setCurrentIndex or setText. Code that fills the controls therefore triggers none of these
    // handlers and has to call the ones it needs itself.
    connect(cbodevInsecu, &QComboBox::activated, this, [this] { cbodevInsecuClick(); });
    connect(strgdetailInsecu, &QTableWidget::cellClicked, this, [this] { strgdetailInsecuClick(); });
    connect(chbSecurityModule, &QCheckBox::clicked, this, [this] { chbSecurityModuleClick(); });
    if (model_.FixesModuleIDs)
        for (QLineEdit* id : {editSubIDSM, editDevIDSM})
            connect(id, &QLineEdit::textEdited, this, [this, id] { FixModuleID(id); });
    connect(cboMode, &QComboBox::activated, this, [this] { cboModeChange(); });
    connect(Delay, &QCheckBox::clicked, this, [this] { DelayClick(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
}

std::array<QCheckBox*, TSensorsHFirePage::ArmModes> TSensorsHFirePage::ArmModeBoxes() const
{
    // Reading and writing both walk this order, so moving an entry changes the meaning of byte 6
    // on the bus. Night is third, hence bit 2 with the value 4.
    return {vacation, away, Night, NightwithGuest, day};
}

void TSensorsHFirePage::SetCaptions()
{
    const QStringList titles = model_.Titles();
    // The first title belongs to column 1, and a model that supplies fewer than three titles
    // leaves the remaining columns untouched.
    for (int col = ColNumber; col <= ColRemark && col - ColNumber < titles.size(); ++col)
        strgdetailInsecu->SetCells(col, 0, titles[col - ColNumber]);
    cboMode->setItemText(ModeTwentyFourHours, GetLanguageText("frmsensorH", "00012"));
    cboMode->setItemText(ModeOtherLevel, GetLanguageText("frmsensorH", "00013"));
    SetRadioTexts(rbcondition, {GetLanguageText("frmsensorH", "00014"), GetLanguageText("frmsensorH", "00015")});
    SetRadioTexts(rgp24securityMode,
                  {GetLanguageText("frmsensorH", "00016"), GetLanguageText("frmsensorH", "00017"),
                   GetLanguageText("frmsensorH", "00018"), GetLanguageText("frmsensorH", "00019"),
                   GetLanguageText("frmsensorH", "00020")});
    SetRadioTexts(rgbDelay, {GetLanguageText("frmsensorH", "00021"), GetLanguageText("frmsensorH", "00022"),
                             GetLanguageText("frmsensorH", "00023")});
}

void TSensorsHFirePage::ClearPage()
{
    chbSecurityModule->setChecked(false);
    // Needed because setChecked does not emit clicked; without it the module controls would stay
    // enabled under an unticked box.
    chbSecurityModuleClick();
    editRemarkOfSecurityModule->clear();
    editSubIDSM->clear();
    editDevIDSM->clear();
    // No area chosen is index -1, which FireSettingsPayload turns into area byte 0.
    CboAreaNo->setCurrentIndex(-1);
    // Both loops start at 1, so the title row survives the clearing.
    for (int row = 1; row < strgdetailInsecu->RowCount(); ++row)
        for (int col = 1; col < strgdetailInsecu->ColCount(); ++col)
            strgdetailInsecu->SetCells(col, row, QString());
}

void TSensorsHFirePage::ApplyRights()
{
    Button6->setEnabled(CanModify());
}

// ---- The controls' logic ----------------------------------------------------------------------------------------

void TSensorsHFirePage::chbSecurityModuleClick()
{
    // Disabled controls keep their values and FireSettingsPayload still sends them. For a contact
    // item it is byte 1 that tells the sensor the function is off. The remark edit is not in the
    // list, so a remark can be changed either way.
    const bool on = chbSecurityModule->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{rbcondition.Group, editSubIDSM, editDevIDSM, CboAreaNo,
                                                             cboMode, grpOtherSet, rgp24securityMode.Group})
        control->setEnabled(on);
}

void TSensorsHFirePage::cboModeChange()
{
    // The two groups exclude each other, and with no mode chosen both are hidden.
    const bool twentyFourHours = cboMode->currentIndex() == ModeTwentyFourHours;
    rgp24securityMode.Group->setVisible(twentyFourHours);
    grpOtherSet->setVisible(cboMode->currentIndex() == ModeOtherLevel);
}

void TSensorsHFirePage::DelayClick()
{
    // The delay choices lie inside grpOtherSet, so they are seen only in the armed mode and with
    // the box ticked.
    rgbDelay.Group->setVisible(Delay->isChecked());
}

void TSensorsHFirePage::FixModuleID(QLineEdit* edit)
{
    if (IsModuleID(edit->text()))
        return;
    // Typing a third digit to make "255" leaves a selected "1", and so does emptying the edit; the
    // selection lets the next key replace it. Since setText does not emit textEdited, the
    // correction does not call itself again.
    edit->setText(QStringLiteral("1"));
    edit->selectAll();
}

// ---- What the device answered ----------------------------------------------------------------------------------

void TSensorsHFirePage::ShowItemRemark(int item, const QString& remark)
{
    // Item numbers start at 1 and the vector at 0; a number outside the model's items is ignored
    // so that it can't index past the end.
    if (item >= 1 && item <= model_.Items)
        remarks_[std::size_t(item - 1)] = remark;
}

void TSensorsHFirePage::ShowFireSettings(const TSensorFireSettings& settings)
{
    // Byte 1 is 0 for off, while 1 and 2 are the two conditions, shown as radio items 0 and 1. A
    // value above 2 is treated as off.
    const int function = settings[1] > 2 ? 0 : settings[1];
    chbSecurityModule->setChecked(function != 0);
    if (function != 0)
        rbcondition.SetItemIndex(function - 1);
    chbSecurityModuleClick();
    // With FixesModuleIDs a stored 0 or 255 shows as 1; without it the byte shows as it is.
    const auto moduleID = [this](quint8 id) {
        return model_.FixesModuleIDs && !IsModuleID(QString::number(id)) ? 1 : int(id);
    };
    editSubIDSM->setText(QString::number(moduleID(settings[2])));
    editDevIDSM->setText(QString::number(moduleID(settings[3])));
    // The area byte counts from 1 and the list from 0, so area 3 selects index 2. A value outside
    // the list selects the first area.
    CboAreaNo->setCurrentIndex(settings[4] >= 1 && settings[4] <= SecurityModuleAreas ? settings[4] - 1 : 0);
    // Byte 6 alone decides the mode: any arm bit set means an armed zone, and zero means a 24-hour
    // zone, for which byte 7 is not looked at.
    if (settings[6] != 0) {
        cboMode->setCurrentIndex(ModeOtherLevel);
        cboModeChange();
        const auto boxes = ArmModeBoxes();
        // A byte 6 of 0x05 has bits 0 and 2 set and so ticks vacation and Night.
        for (std::size_t bit = 0; bit < boxes.size(); ++bit)
            boxes[bit]->setChecked((settings[6] >> bit) & 1);
        // Only the exact codes in DelayBytes count as a delay: 0x82 is found at position 1 and
        // picks the second choice, while another value unticks the box.
        const auto* delay = std::find(std::begin(DelayBytes), std::end(DelayBytes), settings[7]);
        Delay->setChecked(delay != std::end(DelayBytes));
        if (Delay->isChecked())
            rgbDelay.SetItemIndex(int(delay - std::begin(DelayBytes)));
        DelayClick();
    } else {
        cboMode->setCurrentIndex(ModeTwentyFourHours);
        cboModeChange();
        for (int item = 0; item < ZoneTypes; ++item)
            if (settings[5] == (1 << item))
                rgp24securityMode.SetItemIndex(item);
    }
}

TSensorFireSettings TSensorsHFirePage::FireSettingsPayload() const
{
    // The array starts as zeros, so the bytes of the mode not chosen go out as 0. ShowFireSettings
    // relies on that, because a non-zero byte 6 would make a 24-hour zone read back as an armed
    // one.
    TSensorFireSettings settings{};
    settings[0] = quint8(SelectedItem());
    // The sensor items have no condition: the device is sent 2 for them whether or not the function is on.
    if (settings[0] > model_.ContactItems)
        settings[1] = 2;
    else if (chbSecurityModule->isChecked())
        settings[1] = rbcondition.ItemIndex() == 1 ? 2 : 1;
    // An empty edit gives 0. Button6Click has checked the range before building the payload, so
    // the narrowing to a byte loses nothing there.
    settings[2] = quint8(StrToIntDef(editSubIDSM->text().trimmed(), 0));
    settings[3] = quint8(StrToIntDef(editDevIDSM->text().trimmed(), 0));
    settings[4] = quint8(CboAreaNo->currentIndex() + 1);
    settings[8] = FireSettingsEnd;
    if (cboMode->currentIndex() == ModeTwentyFourHours) {
        // The zone type is sent as one bit: item 3 becomes 8, and no choice becomes 0.
        const int zone = rgp24securityMode.ItemIndex();
        settings[5] = zone >= 0 ? quint8(1 << zone) : 0;
    } else if (cboMode->currentIndex() == ModeOtherLevel) {
        const auto boxes = ArmModeBoxes();
        for (std::size_t bit = 0; bit < boxes.size(); ++bit)
            if (boxes[bit]->isChecked())
                settings[6] |= quint8(1 << bit);
        // Byte 7 stays 0 unless the box is ticked and a delay is chosen; the test against -1 also
        // keeps the index inside DelayBytes.
        const int delay = rgbDelay.ItemIndex();
        if (Delay->isChecked() && delay >= 0)
            settings[7] = DelayBytes[delay];
    }
    return settings;
}

// ---- Reads and writes -------------------------------------------------------------------------------------------

int TSensorsHFirePage::SelectedItem() const
{
    // Returns 0 for "no item", which covers both the title row and a grid without a current row.
    const int row = strgdetailInsecu->Row();
    return row >= 1 && row < strgdetailInsecu->RowCount() ? row : 0;
}

void TSensorsHFirePage::cbodevInsecuClick()
{
    ChooseSensorsHDevice(host_, cbodevInsecu, [this] {
        // One read per item, each capturing its own item number. The grid is filled only after all
        // of them succeeded, from the remarks that ShowItemRemark stored.
        std::vector<std::function<bool()>> reads;
        for (int item = 1; item <= model_.Items; ++item)
            reads.push_back([this, item] {
                return SensorsHRequest(host_, model_.ReadRemark, QByteArray(1, char(item)), grpSchRemark->title());
            });
        if (!RunSensorsHSteps(reads, 0))
            return;
        strgdetailInsecu->SetRowCount(model_.Items + 1);
        for (int item = 1; item <= model_.Items; ++item) {
            strgdetailInsecu->SetCells(ColNumber, item, QString::number(item));
            strgdetailInsecu->SetCells(ColName, item, model_.ItemName(item));
            strgdetailInsecu->SetCells(ColRemark, item, remarks_[std::size_t(item - 1)]);
        }
        // ReadItem refuses row 0, so the first item is selected when the user has not picked one.
        if (SelectedItem() == 0)
            strgdetailInsecu->SetRow(1);
        ReadItem(SelectedItem());
    });
}

bool TSensorsHFirePage::ReadItem(int row)
{
    if (row < 1 || row >= strgdetailInsecu->RowCount())
        return false;
    // The group and the remark appear before the settings are requested, so they show even if the
    // request fails. On the ultrasonic sensor rows 3 and 4 hide the condition group.
    grpDetailset->setVisible(true);
    rbcondition.Group->setVisible(row <= model_.ContactItems);
    editRemarkOfSecurityModule->setText(strgdetailInsecu->Cells(ColRemark, row));
    if (!SensorsHRequest(host_, model_.ReadSettings, QByteArray(1, char(row)), grpDetailset->title()))
        return false;
    // FireSettings is one shared buffer that does not say which item it belongs to, so it must be
    // shown right after its own request.
    ShowFireSettings(FireSettings);
    return true;
}

void TSensorsHFirePage::strgdetailInsecuClick()
{
    const int row = SelectedItem();
    if (row == 0 || host_.DevText().isEmpty() || cbodevInsecu->currentText().trimmed().isEmpty())
        return;
    // The row is captured by value, so the request is for the row that was clicked.
    RunSensorsHAction(host_, strgdetailInsecu, [this, row] { ReadItem(row); });
}

void TSensorsHFirePage::Button6Click()
{
    const int item = SelectedItem();
    if (!CanModify() || item == 0 || host_.DevText().isEmpty() || cbodevInsecu->currentText().trimmed().isEmpty())
        return;
    // The module's address must be one a device can have before anything is sent.
    const int lowestID = model_.FixesModuleIDs ? ModuleIDMin : 0;
    // Both IDs must pass when the function is ticked. When it is not, an empty edit is accepted
    // and sent as 0, but a typed ID is still checked. An ID of 0 passes for the multi-function
    // sensor only.
    for (const QLineEdit* id : {editSubIDSM, editDevIDSM}) {
        const QString text = id->text().trimmed();
        if ((chbSecurityModule->isChecked() || !text.isEmpty()) &&
            !IsNumericInRange(text, true, lowestID, ModuleIDMax, true))
            return;
    }
    RunSensorsHAction(host_, Button6, [this, item] {
        const QString remark = editRemarkOfSecurityModule->text();
        std::vector<std::function<bool()>> steps;
        if (!remark.isEmpty() || model_.WritesEmptyRemark)
            steps.push_back([this, item, remark] {
                // An empty remark stays zero bytes, which the sensor reads as none.
                std::array<quint8, 1 + RemarkBusBytes> payload{};
                // The item number comes first and the remark follows from byte 1 with a fixed
                // length; unused bytes stay zero.
                payload[0] = quint8(item);
                if (!remark.isEmpty())
                    DecomposeRemark(remark, payload, 1, RemarkBusBytes);
                if (!SensorsHRequest(host_, model_.WriteRemark,
                                     QByteArray(reinterpret_cast<const char*>(payload.data()), int(payload.size())),
                                     grpSchRemark->title()))
                    return false;
                // The grid changes only once the write succeeded. ReadItem takes the remark from
                // this cell later, so it must match what the sensor was sent.
                strgdetailInsecu->SetCells(ColRemark, item, remark);
                return true;
            });
        // The settings are taken from the controls before the first request goes out, so nothing
        // changed during the waits gets into this write.
        const TSensorFireSettings settings = FireSettingsPayload();
        steps.push_back([this, settings] {
            return SensorsHRequest(host_, model_.WriteSettings,
                                   QByteArray(reinterpret_cast<const char*>(settings.data()), int(settings.size())),
                                   grpDetailset->title());
        });
        // With an empty remark on the multi-function sensor the settings write is the only step.
        RunSensorsHSteps(steps, SensorsHWritePauseMs);
    });
}
