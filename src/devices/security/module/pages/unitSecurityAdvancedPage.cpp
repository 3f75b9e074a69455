/*
 * Shows and saves one area's settings for the ninth and tenth lines of defence, and reads the
 * command targets of the chosen line into a grid. The two lines share their code: a TDefenceLine
 * holds the controls of one line, and a start offset picks its five bytes in SecurityAdvancedInfo.
 * Entering the page or choosing an area runs ReadAdvancedSetting, which fills the controls from
 * those bytes and then goes on to ReadCommands for the grid. Edits stay in the controls until
 * btnSaveAdvancedClick has checked them all, puts them into the shared bytes and sends them to the
 * module.
 */
#include "devices/security/module/pages/unitSecurityAdvancedPage.h"

#include "devices/security/module/pages/unitSecurityPageKit.h"
#include "devices/security/module/pages/unitSecurityTargetGrid.h"
#include "devices/security/protocol/zanSecurityModuleRequests.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanChoiceKind.h"
#include "ui/controls/zanSettingControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr quint8 AdvancedCommands = 3;   // the target list of the lines of defence
constexpr int DefenceTargetsMax = 10;
constexpr int MinutesMax = 30;
constexpr int PanicSecondsMax = 120;
// Start of each line's five bytes, both in SecurityAdvancedInfo and in the block that is saved.
// ShowLine and btnSaveAdvancedClick both count from here, so a change of layout has to be made in
// both.
constexpr int NineAt = 0;   // A0..A4: enabled, minutes, modes, panic, panic seconds
constexpr int TenAt = 5;    // A5..A9

// BuildLine takes these by position: 0 the enable box, 1 the minutes, 2 to 5 the mode boxes from
// bit 0 up, 6 the panic box, 7 the panic seconds. Swapping two mode names would swap the bits they
// stand for.
const char* const NineNames[8] = {"chbnineDefence", "editnineTime1", "vacation", "Night",
                                  "Away",           "Day",           "chbNinePanic", "editnineTime2"};
const char* const TenNames[8] = {"chbTenDefence", "editTenTime1", "vacation1",  "night1",
                                 "away1",         "Day1",         "chbTenPanic", "editTenTime2"};

} // namespace

TSecurityAdvancedPage::TSecurityAdvancedPage(ISecurityModuleHost& host, QTabWidget* pages)
    : TSecurityPage(host, pages, "TabSheet7", TSecurityPageKind::Advanced)
{
    grpDeviceInadvanced = NewControl<QGroupBox>("grpDeviceInadvanced", this);
    NewControl<QLabel>("lblDeviceInadvanced", grpDeviceInadvanced);
    cboDeviceInadvanced = NewControl<QComboBox>("cboDeviceInadvanced", grpDeviceInadvanced);
    cboDeviceInadvanced->setEnabled(false);   // set by the page change only
    grpAreaadvanced = NewControl<QGroupBox>("grpAreaadvanced", this);
    NewControl<QLabel>("lblAreaNoadvanced", grpAreaadvanced);
    cboAreaNoadvanced = NewSecurityAreaCombo("cboAreaNoadvanced", grpAreaadvanced, false);
    btnSaveAdvanced = NewControl<QPushButton>("btnSaveAdvanced", grpAreaadvanced);
    grpNineDefence = NewControl<QGroupBox>("grpNineDefence", this);
    Nine = BuildLine(grpNineDefence, NineNames);
    grpTenDefence = NewControl<QGroupBox>("grpTenDefence", this);
    Ten = BuildLine(grpTenDefence, TenNames);
    grpAdvancedCommands = NewControl<QGroupBox>("grpAdvancedCommands", this);
    MarkChoosesNoSetting(grpAdvancedCommands);
    rbtnNineDefence = NewControl<QRadioButton>("rbtnNineDefence", grpAdvancedCommands);
    rbtnTenDefence = NewControl<QRadioButton>("rbtnTenDefence", grpAdvancedCommands);
    NewControl<QLabel>("lblAdvancedFrom", grpAdvancedCommands);
    editAdvancedFrom = NewControl<QLineEdit>("editAdvancedFrom", grpAdvancedCommands);
    // With 1 here and 10 below, the first read covers the whole list of a line.
    editAdvancedFrom->setText(QStringLiteral("1"));
    NewControl<QLabel>("lblAdvancedTo", grpAdvancedCommands);
    editAdvancedTo = NewControl<QLineEdit>("editAdvancedTo", grpAdvancedCommands);
    ReadsLeaveAlone({editAdvancedFrom, editAdvancedTo});   // the range the page reads
    editAdvancedTo->setText(QStringLiteral("10"));
    strGridAdvanced = NewControl<TZanStringGrid>("strGridAdvanced", grpAdvancedCommands);
    host_.RegisterTargetGrid(TTargetCallerGrid::SecurityList3, strGridAdvanced);

    connect(cboAreaNoadvanced, &QComboBox::activated, this, [this] { ReadAdvancedSetting(); });
    // clicked comes from the user and not from setChecked, so code that ticks the box itself has
    // to call the handler afterwards, as ReadAdvancedSetting does.
    connect(Nine.Enabled, &QCheckBox::clicked, this, [this] { chbnineDefenceClick(); });
    connect(Ten.Enabled, &QCheckBox::clicked, this, [this] { chbTenDefenceClick(); });
    connect(btnSaveAdvanced, &QPushButton::clicked, this, [this] { btnSaveAdvancedClick(); });
    connect(rbtnNineDefence, &QRadioButton::clicked, this, [this] { ReadCommands(false); });
    connect(rbtnTenDefence, &QRadioButton::clicked, this, [this] { ReadCommands(true); });
    connect(strGridAdvanced, &QTableWidget::cellDoubleClicked, this, [this] { strGridAdvancedDblClick(); });
    // textEdited reports typing and not setText, so these checks run while the user types.
    for (QLineEdit* edit : {editAdvancedFrom, editAdvancedTo})
        connect(edit, &QLineEdit::textEdited, this,
                [edit] { CheckedSecurityNumber(edit, 1, DefenceTargetsMax, QStringLiteral("1")); });
    for (const TDefenceLine* line : {&Nine, &Ten}) {
        // The pointers are copied out so that the handlers hold the edits themselves and not the
        // loop variable, which is gone by the time they run.
        QLineEdit* minutes = line->Minutes;
        QLineEdit* seconds = line->PanicSeconds;
        connect(minutes, &QLineEdit::textEdited, this,
                [minutes] { CheckedSecurityNumber(minutes, 0, MinutesMax, QStringLiteral("0")); });
        connect(seconds, &QLineEdit::textEdited, this,
                [seconds] { QuietlyCheckedSecurityNumber(seconds, 0, PanicSecondsMax, QStringLiteral("0")); });
    }
}

// Creates the controls of one line inside its group box, which must exist already, and returns
// them in a TDefenceLine. The signals are connected later by the constructor, once both lines are
// stored in their members.
TSecurityAdvancedPage::TDefenceLine TSecurityAdvancedPage::BuildLine(QGroupBox* box, const char* const names[8])
{
    TDefenceLine line;
    line.Enabled = NewControl<QCheckBox>(names[0], box);
    NewControl<QLabel>(QByteArray(names[1]) + "Label", box);
    line.Minutes = NewControl<QLineEdit>(names[1], box);
    // The array index is the bit number, which ShowLine and btnSaveAdvancedClick rely on: Modes[2]
    // stands for bit value 4.
    for (int bit = 0; bit < 4; ++bit)
        line.Modes[bit] = NewControl<QCheckBox>(names[2 + bit], box);
    line.Panic = NewControl<QCheckBox>(names[6], box);
    NewControl<QLabel>(QByteArray(names[7]) + "Label", box);
    line.PanicSeconds = NewControl<QLineEdit>(names[7], box);
    for (QLineEdit* edit : {line.Minutes, line.PanicSeconds}) {
        AcceptDigitsOnly(edit);
        // Three digits hold any byte value the module can report, up to 255, but also numbers
        // above the limits, so the range still has to be checked.
        edit->setMaxLength(3);
        edit->setText(QStringLiteral("0"));
    }
    return line;
}

void TSecurityAdvancedPage::SetCaptions()
{
    SetTabCaption(GetLanguageText("frmsecurityModule", "00189"));
    InitSecurityTargetGrid(strGridAdvanced);
}

void TSecurityAdvancedPage::SetControlsEnabled(bool enabled)
{
    cboAreaNoadvanced->setEnabled(enabled);
    // Saving needs the user's right to modify as well; choosing an area and reading do not.
    btnSaveAdvanced->setEnabled(enabled && CanModify());
    // The edits of a line follow its own enable box and not the argument.
    EnableLine(Nine);
    EnableLine(Ten);
}

// Setting the combo box from code does not emit activated, so the read is started here.
void TSecurityAdvancedPage::Enter(const QString& areaText)
{
    ChooseSecurityAreaText(cboAreaNoadvanced, areaText);
    ReadAdvancedSetting();
}

void TSecurityAdvancedPage::EnableLine(const TDefenceLine& line)
{
    const bool on = line.Enabled->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{line.Minutes, line.Panic, line.PanicSeconds})
        control->setEnabled(on);
    for (QCheckBox* mode : line.Modes)
        mode->setEnabled(on);
}

void TSecurityAdvancedPage::chbnineDefenceClick()
{
    EnableLine(Nine);
}

void TSecurityAdvancedPage::chbTenDefenceClick()
{
    EnableLine(Ten);
}

// Fills one line's controls from its five bytes, counted from first. A mode byte of 5 (1 + 4)
// ticks the first and third mode boxes. The texts are set without a range check, since setText
// does not emit textEdited: a minutes byte of 200 is shown as 200 and is refused against the
// maximum of 30 when the user saves.
void TSecurityAdvancedPage::ShowLine(const TDefenceLine& line, int first)
{
    line.Enabled->setChecked(SecurityAdvancedInfo[first] == SecurityFlagOn);
    line.Minutes->setText(QString::number(SecurityAdvancedInfo[first + 1]));
    for (int bit = 0; bit < 4; ++bit)
        line.Modes[bit]->setChecked(SecurityAdvancedInfo[first + 2] & (1 << bit));
    line.Panic->setChecked(SecurityAdvancedInfo[first + 3] == SecurityFlagOn);
    line.PanicSeconds->setText(QString::number(SecurityAdvancedInfo[first + 4]));
}

// Reads both lines of the chosen area, then the targets of the chosen line. Without a module or an
// area it leaves everything as it is.
void TSecurityAdvancedPage::ReadAdvancedSetting()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInadvanced);
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoadvanced);
    if (!module || !area)
        return;
    {
        const TWaitCursor hourglass;
        const TSecurityHostBusy busy(host_);
        // The bytes are cleared and shown before the read, so the values of the area shown before
        // do not stay on the page. If the read fails, the zeros remain.
        std::fill(SecurityAdvancedInfo.begin(), SecurityAdvancedInfo.begin() + 10, 0);
        ShowLine(Nine, NineAt);
        ShowLine(Ten, TenAt);
        if (ReadSecurityByCmd1b(module->SubNetID, module->DeviceID, *area, 1)) {
            ShowLine(Nine, NineAt);
            ShowLine(Ten, TenAt);
        }
    }
    // The inner block has ended, so its wait cursor and busy guard are released before
    // ReadCommands takes its own. The two calls are needed because ShowLine's setChecked does not
    // emit clicked.
    chbnineDefenceClick();
    chbTenDefenceClick();
    // On the first read neither button may be chosen yet. setChecked does not emit clicked, so
    // this starts no read of its own and the targets are read once, below.
    if (!rbtnNineDefence->isChecked() && !rbtnTenDefence->isChecked())
        rbtnNineDefence->setChecked(true);
    ReadCommands(rbtnTenDefence->isChecked());
}

// Collects both lines into a local block first. A bad number in either one ends the save with
// SecurityAdvancedInfo unchanged and nothing sent.
void TSecurityAdvancedPage::btnSaveAdvancedClick()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInadvanced);
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoadvanced);
    if (!CanModify() || !module || !area)
        return;
    TBytes<10> data{};
    for (auto [line, first] : {std::pair{&Nine, NineAt}, std::pair{&Ten, TenAt}}) {
        const std::optional<int> minutes = CheckedSecurityNumber(line->Minutes, 0, MinutesMax, QStringLiteral("0"));
        // The seconds are checked only if the minutes passed, so a value in seconds means that
        // minutes holds one too and both can be dereferenced below.
        const std::optional<int> seconds =
            minutes ? CheckedSecurityNumber(line->PanicSeconds, 0, PanicSecondsMax, QStringLiteral("0")) : std::nullopt;
        if (!seconds)
            return;
        // Example for the tenth line: 5 minutes, second and third mode boxes ticked, 60 panic
        // seconds give data[6] = 5, data[7] = 2 + 4 = 6 and data[9] = 60, with the two flags in
        // data[5] and data[8].
        quint8 modes = 0;
        for (int bit = 0; bit < 4; ++bit)
            if (line->Modes[bit]->isChecked())
                modes |= quint8(1 << bit);
        data[first] = SecurityFlagOf(line->Enabled->isChecked());
        data[first + 1] = quint8(*minutes);
        data[first + 2] = modes;
        data[first + 3] = SecurityFlagOf(line->Panic->isChecked());
        data[first + 4] = quint8(*seconds);
    }
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QPushButton> off(btnSaveAdvanced);
    // The shared bytes take the new values before the request goes out.
    std::copy(data.begin(), data.end(), SecurityAdvancedInfo.begin());
    ModifySecurity0122(module->SubNetID, module->DeviceID, *area, data);
}

void TSecurityAdvancedPage::ReadCommands(bool tenthLine)
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInadvanced);
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoadvanced);
    // Reading stops here only if both ends of the range are empty; with one filled in, the checks
    // below decide.
    if (!module || !area || (editAdvancedFrom->text().isEmpty() && editAdvancedTo->text().isEmpty()))
        return;
    const std::optional<int> from = CheckedSecurityNumber(editAdvancedFrom, 1, DefenceTargetsMax, QStringLiteral("1"));
    const std::optional<int> to =
        from ? CheckedSecurityNumber(editAdvancedTo, 1, DefenceTargetsMax, QStringLiteral("1")) : std::nullopt;
    if (!from || !to)
        return;
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QRadioButton> off(tenthLine ? rbtnTenDefence : rbtnNineDefence);
    // The line's number within list 3: 0 for the ninth, 1 for the tenth. strGridAdvancedDblClick
    // must use the same numbers.
    const quint8 mode = tenthLine ? 1 : 0;
    ReadSecurityTargetGrid(
        strGridAdvanced, *from, *to,
        [&](quint8 index) {
            // Reads one target by its index. The callback refers to locals of this method, so it
            // must not be kept beyond the call.
            return Read12SensorObjectShortWait(module->SubNetID, module->DeviceID, *area, AdvancedCommands, mode,
                                               index);
        },
        !tenthLine, host_.Caption());
}

void TSecurityAdvancedPage::strGridAdvancedDblClick()
{
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoadvanced);
    if (!area)
        return;
    // List, area and mode match those of ReadCommands, so the editor opens on the list that the
    // grid shows. The row is held at 0 or above because -1 would turn into 65535 as a quint16.
    host_.OpenTargetEditorFor({.DeviceText = cboDeviceInadvanced->currentText(),
                               .ListNo = AdvancedCommands,
                               .Area = *area,
                               .Mode = quint8(rbtnTenDefence->isChecked() ? 1 : 0),
                               .RowToSelect = quint16(qMax(0, strGridAdvanced->Row()))});
}
