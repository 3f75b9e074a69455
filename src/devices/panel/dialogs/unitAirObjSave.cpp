/*
 * Turns a source's rows into editable text and marked rows back into panel objects, with the
 * grid's own cell text as the working copy. Selecting a row first commits the editors into the row
 * being left, then fills them from the new one, and a commit writes values back as formatted text
 * such as "12(title)". The save parses that text again, so the formatting and parsing helpers must
 * stay inverses of each other. curRow_ names the row the editors belong to, changed_ runs parallel
 * to the object rows, and reading_ silences row selection while the grid is refilled. The object
 * source has to be set before the values are received, because receiving loads the rows at once.
 */
#include "devices/panel/dialogs/unitAirObjSave.h"

#include "devices/panel/protocol/zanAirObjRows.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/text/zanQuestion.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanGauge.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QSqlQuery>
#include <algorithm>
#include <tuple>

namespace {

// Object types run from 1 to 8 and the type list's position is the type minus 1, so the list must
// stay in that order.
constexpr int AirTypes = 8;

// A parameter cell holds its value and then its title in parentheses.
QString CellValue(const QString& text)
{
    // The cut is made at the first parenthesis, so "12(Area)" gives "12" and a text without one
    // comes back whole. A value that held a parenthesis itself would lose its tail.
    const qsizetype open = text.indexOf(QLatin1Char('('));
    return (open < 0 ? text : text.left(open)).trimmed();
}

// A cell without a readable number, such as "N/A", gives -1, which the save's check of the target
// addresses then rejects.
int CellNumber(const QString& text)
{
    return TextToInt(CellValue(text)).value_or(-1);
}

QString Titled(const QString& value, const QString& title)
{
    // The two-argument arg fills both places in one pass, so a percent mark inside the value is
    // not taken for a place marker.
    return QStringLiteral("%1(%2)").arg(value, title);
}

// The run time of a column-7 cell ("m:s"; "N/A" is 0:0).
std::pair<int, int> RunTimeOf(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    // "5:30" gives 5 and 30, while "N/A" has no colon, splits into one part and gives 0 and 0. A
    // part that is not a number counts as 0.
    if (parts.size() != 2)
        return {0, 0};
    return {TextToInt(parts[0].trimmed()).value_or(0), TextToInt(parts[1].trimmed()).value_or(0)};
}

// Refills a list with a table's captions in the current language and keeps each ID as item data,
// so the save can turn a caption back into its code. If the statement fails the list stays empty.
void FillFromTable(QComboBox* combo, const QString& table)
{
    combo->clear();
    TCachedQuery query;
    const QString field = LanguageNoteColumn();
    // The table names are the code's own; nothing from outside reaches this text.
    if (RunStatement(query, QStringLiteral("select ID, %1 from %2 order by ID").arg(field, table), {}))
        while (query.next())
            combo->addItem(query.value(1).toString().trimmed(), query.value(0).toInt());
}

} // namespace

// Builds the controls, then wires them. The order of the connections matters for the number
// fields, whose range check has to run before their other handlers.
TfrmAirObjInfo::TfrmAirObjInfo(QWidget* owner) : TZanFormOf<QDialog>(owner, QString::fromLatin1(AirObjInfoFormName))
{
    setModal(true);
    lblAirType = NewControl<QLabel>("lblAirType", this);
    cboAirType = NewControl<QComboBox>("cboAirType", this);
    chCurSubNetID = NewControl<QCheckBox>("chCurSubNetID", this);
    chkCurDeviceID = NewControl<QCheckBox>("chkCurDeviceID", this);
    chkCurMode = NewControl<QCheckBox>("chkCurMode", this);
    strgrd = NewControl<TZanStringGrid>("strgrd", this);
    gaPro = NewControl<TGauge>("gaPro", this);
    btnSave = NewDialogButton("btnSave", this);
    btnExit = NewDialogButton("btnExit", this);
    // The editors are children of the grid's viewport, so their positions are in cell coordinates
    // and they are clipped at its edge.
    QWidget* cells = strgrd->viewport();
    editAirObjSubNetID = NewControl<QLineEdit>("editAirObjSubNetID", cells);
    editAirObjDeviceID = NewControl<QLineEdit>("editAirObjDeviceID", cells);
    cboAirTypeValue = NewControl<QComboBox>("cboAirTypeValue", cells);
    editParOne = NewControl<QLineEdit>("editParOne", cells);
    cboAirSwitchSate = NewControl<QComboBox>("cboAirSwitchSate", cells);
    editGRPS = NewControl<QLineEdit>("editGRPS", cells);
    panBright = NewControl<QWidget>("panBright", cells);
    scrbarBright = NewControl<QScrollBar>("scrbarBright", panBright);
    editBright = NewControl<QLineEdit>("editBright", panBright);
    cboSentCount = NewControl<QComboBox>("cboSentCount", cells);
    editGroupPos = NewControl<QLineEdit>("editGroupPos", cells);
    panRunTime = NewControl<QWidget>("panRunTime", cells);
    spineditMinute = NewControl<QSpinBox>("spineditMinute", panRunTime);
    spineditSecond = NewControl<QSpinBox>("spineditSecond", panRunTime);
    scrbarBright->setOrientation(Qt::Horizontal);
    scrbarBright->setRange(0, 100);
    // Minutes go up to 60 so that a full hour can be entered, and CheckRunTime then keeps the
    // seconds at 0.
    spineditMinute->setRange(0, 60);
    spineditSecond->setRange(0, 59);
    strgrd->SetFixedCols(1);
    strgrd->SetFixedRows(1);
    strgrd->SetColCount(8);
    strgrd->SetRowCount(2);
    gaPro->setVisible(false);
    CreateForm();
    // The gauge lies under the grid, as wide as half of it.
    gaPro->setGeometry(strgrd->x(), strgrd->geometry().bottom() + 10, strgrd->width() / 2, 20);
    // The editors lie over the grid's cells on purpose.
    for (QWidget* editor : {static_cast<QWidget*>(editGRPS), static_cast<QWidget*>(cboAirSwitchSate), panBright})
        DeclareOverlap(editor, editGRPS);
    HideEditors();

    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
    connect(cboAirType, &QComboBox::activated, this, [this] { cboAirTypeChange(); });
    // The signal reports the table's own row, and GridRow turns it into the grid row with the
    // caption row counted, which the rest of the class uses.
    connect(strgrd, &QTableWidget::currentCellChanged, this, [this](int row) {
        strgrdSelectCell(strgrd->GridRow(row));
    });
    // textEdited fires for typing but not for setText, so neither loading a row nor the reset
    // itself starts the check again.
    const auto checked = [this](QLineEdit* edit, int minimum, int maximum, const char* reset) {
        connect(edit, &QLineEdit::textEdited, this, [=, this] { CheckNumber(edit, minimum, maximum, reset); });
    };
    checked(editAirObjSubNetID, 0, 254, "0");
    checked(editAirObjDeviceID, 0, 254, "0");
    checked(editParOne, 1, 255, "1");
    checked(editGRPS, 0, 255, "0");
    checked(editGroupPos, 1, 250, "1");
    checked(editBright, 0, 100, "0");
    // Connected after the range check, and Qt runs slots in that order: a typed 300 has already
    // become 0 when the text is copied to the other rows.
    connect(editAirObjSubNetID, &QLineEdit::textEdited, this, [this] {
        SyncColumn(chCurSubNetID, 2, editAirObjSubNetID->text().trimmed());
    });
    connect(editAirObjDeviceID, &QLineEdit::textEdited, this, [this] {
        SyncColumn(chkCurDeviceID, 3, editAirObjDeviceID->text().trimmed());
    });
    // activated comes from the user's choice alone, so filling the editors from a row does not
    // pass through here. The new function decides which parameter editors lie over columns 5 to 7.
    connect(cboAirTypeValue, &QComboBox::activated, this, [this] {
        Quietly([this] {
            const quint8 function = CurFunction();
            ShowEditorsOf(function);
            PlaceEditors(curRow_);
            if (chkCurMode->isChecked())
                SyncColumn(chkCurMode, 4, cboAirTypeValue->currentText());
            else if (function == AirObjScene || function == AirObjSwitch)
                SetCell(7, QStringLiteral("N/A"));
        });
    });
    // The scroll bar follows typed text, and its handler below writes back with setText, which
    // emits no textEdited, so the two do not call each other in a circle.
    connect(editBright, &QLineEdit::textEdited, this, [this] {
        if (const auto level = TextToInt(editBright->text().trimmed()))
            scrbarBright->setValue(*level);
    });
    // The comparison leaves the field alone when it already shows the value, since setting the
    // same text again would move the cursor while the user types.
    connect(scrbarBright, &QScrollBar::valueChanged, this, [this](int value) {
        if (editBright->text().trimmed() != QString::number(value))
            editBright->setText(QString::number(value));
    });
    // Both parts of the run time are checked together, because either one can complete the
    // forbidden combination.
    connect(spineditMinute, &QSpinBox::valueChanged, this, [this] { CheckRunTime(); });
    connect(spineditSecond, &QSpinBox::valueChanged, this, [this] { CheckRunTime(); });
    // Leaving an editor commits it into its row.
    for (QWidget* editor : std::initializer_list<QWidget*>{editAirObjSubNetID, editAirObjDeviceID, cboAirTypeValue,
                                                           editParOne, cboAirSwitchSate, editGRPS, editBright,
                                                           scrbarBright, cboSentCount, editGroupPos, spineditMinute,
                                                           spineditSecond})
        editor->installEventFilter(new TEditorExitFilter(editor, [this] { CommitEditors(); }));
}

void TfrmAirObjInfo::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmAirObjInfo", "00000"));
    const QString headers[] = {GetLanguageText("frmNewAirSet", "00000"), GetLanguageText("frmNewAirSet", "00001"),
                               GetLanguageText("frmNewAirSet", "00002"), GetLanguageText("frmNewAirSet", "00003"),
                               GetLanguageText("frmSensorTouchPoint", "03316"),
                               GetLanguageText("frmSensorTouchPoint", "03317"),
                               GetLanguageText("frmSensorTouchPoint", "03319")};
    // Column 0 is the fixed label column and gets no caption, so column 1 takes headers[0].
    for (int col = 1; col <= 7; ++col)
        strgrd->SetCells(col, 0, headers[col - 1]);
}

// Takes over the source's loader, index and type for later use. Nothing is loaded until the values
// are received or the type is switched.
void TfrmAirObjInfo::SetObjectSource(TObjectSource source)
{
    source_ = std::move(source);
}

bool TfrmAirObjInfo::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, int row, quint16 deviceType,
                                            quint8 objType)
{
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    deviceType_ = deviceType;
    // The lists are filled before the rows are loaded, because selecting a row looks its cell
    // texts up in them.
    Quietly([&] {
        FillFromTable(cboAirType, QStringLiteral("tmpAirControlType"));
        FillFromTable(cboAirSwitchSate, QStringLiteral("defUniversalSwitchStatus"));
        FillFromTable(cboSentCount, QStringLiteral("tmpSentCount"));
        // Air page models offer scenes but neither the sent count nor the group function, and the
        // others offer those two but no scenes. functions_ also serves to translate a cell's
        // caption back into its code.
        functions_ = IsAirPageModel(deviceType) ? std::vector<quint8>{AirObjNone, AirObjScene, AirObjSwitch,
                                                                      AirObjChannel}
                                                : std::vector<quint8>{AirObjNone, AirObjSwitch, AirObjChannel,
                                                                      AirObjSentCount, AirObjGroup};
        cboAirTypeValue->clear();
        for (const quint8 function : functions_)
            cboAirTypeValue->addItem(GetKeyFunTypeNoteFrmKeyFunType(function), function);
        // A type outside 1 to 8, for example 0 or 9, opens the dialog on type 1.
        curType_ = objType >= 1 && objType <= AirTypes ? objType : 1;
        // Setting the index in code does not emit activated, so cboAirTypeChange does not run and
        // the rows are loaded explicitly below.
        cboAirType->setCurrentIndex(curType_ - 1);
        curTypeText_ = cboAirType->currentText();
        LoadObjects(curType_);
        // A row number outside the loaded rows is ignored, and the caption row 0 is never selected
        // from here.
        if (row >= 1 && row < strgrd->RowCount())
            strgrd->SetRow(row);
    });
    return true;
}

// Replaces the grid's rows with those of one type and forgets all marks. Callers must have dealt
// with pending changes before.
void TfrmAirObjInfo::LoadObjects(quint8 type)
{
    // Refilling can move the current cell, and the flag keeps strgrdSelectCell from loading
    // editors out of half-filled rows.
    reading_ = true;
    HideEditors();
    // With no current row and the editors hidden, a later commit cannot put values of the old type
    // into the new rows.
    curRow_ = 0;
    if (source_.LoadObjects)
        source_.LoadObjects(type, strgrd, gaPro);
    LayOutGrid();
    // Sized after the load, which decides the number of rows: a grid of 5 rows has 4 objects and
    // so 4 marks.
    changed_.assign(std::size_t(std::max(0, strgrd->RowCount() - 1)), false);
    reading_ = false;
}

void TfrmAirObjInfo::LayOutGrid()
{
    // The fixed column a tenth of the grid; the others share the rest as 6, 9, 9, 20, 15, 15, 15.
    std::vector<double> parts{6, 9, 9, 20, 15, 15, 15};
    for (double& part : parts)
        part /= 89.0;
    // The seven parts were divided by their sum, 89, so they add up to 1. The function column,
    // with 20, takes about 22 percent.
    LayOutGridColumns(strgrd, parts, strgrd->width() / 10);
}

// Hiding the two panels also hides the level and run time controls inside them, so their isVisible
// turns false as well.
void TfrmAirObjInfo::HideEditors()
{
    for (QWidget* editor : std::initializer_list<QWidget*>{editAirObjSubNetID, editAirObjDeviceID, cboAirTypeValue,
                                                           editParOne, cboAirSwitchSate, editGRPS, panBright,
                                                           cboSentCount, editGroupPos, panRunTime})
        editor->hide();
}

// Columns 6 and 7 each have three editors in the same place, and a function shows at most one in
// each. Scenes and switches have none in column 7, and AirObjNone has none in columns 5 to 7.
void TfrmAirObjInfo::ShowEditorsOf(quint8 function)
{
    editParOne->setVisible(function != AirObjNone);
    editGRPS->setVisible(function == AirObjScene || function == AirObjSentCount || function == AirObjGroup);
    cboAirSwitchSate->setVisible(function == AirObjSwitch);
    panBright->setVisible(function == AirObjChannel);
    panRunTime->setVisible(function == AirObjChannel);
    cboSentCount->setVisible(function == AirObjSentCount);
    editGroupPos->setVisible(function == AirObjGroup);
}

// Positions hidden editors too, so the function can change within a row without an editor
// appearing over an old one.
void TfrmAirObjInfo::PlaceEditors(int row)
{
    PlaceOverCell(editAirObjSubNetID, strgrd, 2, row);
    PlaceOverCell(editAirObjDeviceID, strgrd, 3, row);
    PlaceOverCell(cboAirTypeValue, strgrd, 4, row);
    PlaceOverCell(editParOne, strgrd, 5, row);
    for (QWidget* editor : {static_cast<QWidget*>(cboAirSwitchSate), static_cast<QWidget*>(editGRPS), panBright})
        PlaceOverCell(editor, strgrd, 6, row);
    for (QWidget* editor : {static_cast<QWidget*>(cboSentCount), static_cast<QWidget*>(editGroupPos), panRunTime})
        PlaceOverCell(editor, strgrd, 7, row);
    // The level field takes what the scroll bar leaves, so an odd width loses no pixel: 101 splits
    // into 50 and 51.
    const int half = panBright->width() / 2;
    scrbarBright->setGeometry(0, 0, half, panBright->height());
    editBright->setGeometry(half, 0, panBright->width() - half, panBright->height());
    spineditMinute->setGeometry(0, 0, panRunTime->width() / 2, panRunTime->height());
    spineditSecond->setGeometry(panRunTime->width() / 2, 0, panRunTime->width() - panRunTime->width() / 2,
                                panRunTime->height());
}

void TfrmAirObjInfo::strgrdSelectCell(int row)
{
    // A row with an empty sub-net cell holds no object and cannot be edited, and the editors then
    // stay with the previous row.
    if (reading_ || row < 1 || row >= strgrd->RowCount() || strgrd->Cells(2, row).isEmpty())
        return;
    Quietly([&] {
        // Must come before curRow_ moves, because SetCell writes to curRow_ and the old values
        // would otherwise land in the new row.
        CommitEditors();
        curRow_ = row;
        editAirObjSubNetID->setText(strgrd->Cells(2, row));
        editAirObjDeviceID->setText(strgrd->Cells(3, row));
        // The function list is set first, since CurFunction reads it to choose the editors below.
        // A caption missing from the list falls back to the first entry.
        cboAirTypeValue->setCurrentIndex(std::max(0, cboAirTypeValue->findText(strgrd->Cells(4, row))));
        const quint8 function = CurFunction();
        HideEditors();
        editAirObjSubNetID->show();
        editAirObjDeviceID->show();
        cboAirTypeValue->show();
        ShowEditorsOf(function);
        PlaceEditors(row);
        editParOne->setText(CellValue(strgrd->Cells(5, row)));
        // An empty column 6 is offered as 1, and a filled one loses its title.
        const QString col6 = strgrd->Cells(6, row).isEmpty() ? QStringLiteral("1") : CellValue(strgrd->Cells(6, row));
        const QString col7 = CellValue(strgrd->Cells(7, row));
        editGRPS->setText(col6);
        if (function == AirObjSwitch)
            cboAirSwitchSate->setCurrentIndex(std::max(0, cboAirSwitchSate->findText(col6)));
        if (function == AirObjChannel) {
            editBright->setText(col6);
            scrbarBright->setValue(TextToInt(col6).value_or(0));
            // The run time is read from the raw cell, as "m:s" carries no title.
            const auto [minutes, seconds] = RunTimeOf(strgrd->Cells(7, row));
            spineditMinute->setValue(minutes);
            spineditSecond->setValue(seconds);
        }
        if (function == AirObjSentCount)
            cboSentCount->setCurrentIndex(std::max(0, cboSentCount->findText(col7)));
        if (function == AirObjGroup)
            editGroupPos->setText(col7);
    });
}

// Finds the function by its caption, because the cell keeps only text. A caption that none of the
// model's functions has gives AirObjNone.
quint8 TfrmAirObjInfo::FunctionOfText(const QString& text) const
{
    for (const quint8 function : functions_)
        if (GetKeyFunTypeNoteFrmKeyFunType(function) == text)
            return function;
    return AirObjNone;
}

quint8 TfrmAirObjInfo::CurFunction() const
{
    // Without a current entry the item data is invalid and the result is 0.
    return quint8(cboAirTypeValue->currentData().toUInt());
}

// Marks the row only when the text differs, so walking through rows without editing leaves them
// unmarked.
void TfrmAirObjInfo::SetCell(int col, const QString& text)
{
    if (curRow_ < 1 || curRow_ >= strgrd->RowCount() || strgrd->Cells(col, curRow_) == text)
        return;
    strgrd->SetCells(col, curRow_, text);
    changed_[std::size_t(curRow_ - 1)] = true;
}

void TfrmAirObjInfo::CommitEditors()
{
    // Hidden editors hold nothing to commit. This makes repeated calls harmless, for instance on
    // closing after a save has hidden them.
    if (curRow_ < 1 || !editAirObjSubNetID->isVisible())
        return;
    const quint8 function = CurFunction();
    SetCell(2, editAirObjSubNetID->text().trimmed());
    SetCell(3, editAirObjDeviceID->text().trimmed());
    SetCell(4, cboAirTypeValue->currentText());
    const QString one = editParOne->text().trimmed();
    // The titles depend on the function, so changing the function rewrites the parameter cells
    // even where the numbers stay. Scene 3 in area 1, for example, becomes "1(title)", "3(title)"
    // and "N/A".
    switch (function) {
    case AirObjScene:
        SetCell(5, Titled(one, GetLanguageText("public", "99840")));
        SetCell(6, Titled(editGRPS->text().trimmed(), GetLanguageText("public", "99841")));
        SetCell(7, QStringLiteral("N/A"));
        break;
    case AirObjSwitch:
        SetCell(5, Titled(one, GetLanguageText("public", "99843")));
        SetCell(6, Titled(cboAirSwitchSate->currentText(), GetLanguageText("public", "99844")));
        SetCell(7, QStringLiteral("N/A"));
        break;
    case AirObjChannel:
        SetCell(5, Titled(one, GetLanguageText("public", "99912")));
        SetCell(6, Titled(editBright->text().trimmed(), GetLanguageText("frmQueControl", "00647")));
        // No title is added here, since RunTimeOf expects two plain numbers around one colon, as
        // in "1:30".
        SetCell(7, QStringLiteral("%1:%2").arg(spineditMinute->value()).arg(spineditSecond->value()));
        break;
    case AirObjSentCount:
        SetCell(5, Titled(one, GetLanguageText("frmPanel", "03350")));
        SetCell(6, Titled(editGRPS->text().trimmed(), GetLanguageText("frmPanel", "03351")));
        SetCell(7, Titled(cboSentCount->currentText(), GetLanguageText("frmPanel", "03352")));
        break;
    case AirObjGroup:
        SetCell(5, Titled(one, GetLanguageText("frmPanel", "03350")));
        SetCell(6, Titled(editGRPS->text().trimmed(), GetLanguageText("frmPanel", "03351")));
        SetCell(7, Titled(editGroupPos->text().trimmed(), GetLanguageText("frmPanel", "03360")));
        break;
    // A row without a function gets fixed neutral values, whatever the hidden editors still hold.
    default:
        SetCell(5, QStringLiteral("0"));
        SetCell(6, QStringLiteral("0"));
        SetCell(7, QStringLiteral("N/A"));
        break;
    }
}

void TfrmAirObjInfo::SyncColumn(QCheckBox* check, int col, const QString& text)
{
    if (!check->isChecked() || text.isEmpty())
        return;
    // Column 4 carries a function caption and is exempt from the number check, while addresses
    // must lie within 0 to 254.
    if (col != 4 && !IsNumeric(text, true, 0, 254, false))
        return;
    // Rows without an object are skipped. The others are marked even where the text was the same
    // already, so all of them are sent with the next save.
    for (int row = 1; row < strgrd->RowCount(); ++row) {
        if (strgrd->Cells(2, row).isEmpty())
            continue;
        strgrd->SetCells(col, row, text);
        changed_[std::size_t(row - 1)] = true;
    }
}

void TfrmAirObjInfo::CheckNumber(QLineEdit* edit, int minimum, int maximum, const QString& reset)
{
    const QString text = edit->text().trimmed();
    // Empty text passes, so the user can clear a field before typing a new number, and fields that
    // are not on screen are not checked.
    if (!edit->isVisible() || text.isEmpty() || IsNumeric(text, true, minimum, maximum, false))
        return;
    // The same check again with its last argument true, this time for the message.
    IsNumeric(text, true, minimum, maximum, true);
    edit->setText(reset);
}

void TfrmAirObjInfo::CheckRunTime()
{
    if (spineditMinute->value() == 60 && spineditSecond->value() != 0) {
        ShowMessageBox(GetLanguageText("frmEditQueBright", "01812").replace(
                           GetLanguageText("frmEditQueBright", "01812").indexOf(QLatin1Char('%')), 1,
                           QStringLiteral("60")),
                       windowTitle());
        // Setting the seconds calls this method once more, which then finds 0 and ends. So 60:30
        // becomes 60:00.
        spineditSecond->setValue(0);
    }
}

bool TfrmAirObjInfo::AnyChanged() const
{
    return std::find(changed_.begin(), changed_.end(), true) != changed_.end();
}

bool TfrmAirObjInfo::IsRowChanged(int row) const
{
    // Grid row 1 uses index 0. The caption row and rows beyond the marks count as unchanged.
    return row >= 1 && std::size_t(row) <= changed_.size() && changed_[std::size_t(row - 1)];
}

// Works in two passes: every marked row is parsed and checked first, and only then is the whole
// batch handed to the writer.
void TfrmAirObjInfo::btnSaveClick()
{
    const TWaitCursor hourglass;
    // Blocks a second click while the requests run. The returns below leave only the inner
    // function, so the button is enabled again on each path.
    btnSave->setEnabled(false);
    Quietly([this] {
        // The level and run time too: a value typed there and then saved straight away is what gets written.
        CommitEditors();
        // With the editors hidden, a later commit has no effect until a row is selected again.
        HideEditors();
        if (!AnyChanged()) {
            ShowMessageBox(GetLanguageText("frmSetMainSubTable", "00019"));
            return;
        }
        if (!MayModifyDevices(windowTitle()))
            return;
        std::vector<TAirObjRow> rows;
        std::vector<int> gridRows;
        for (int r = 1; r < strgrd->RowCount(); ++r) {
            if (!IsRowChanged(r))
                continue;
            const quint8 function = FunctionOfText(strgrd->Cells(4, r));
            TAirObjInput input;
            input.Parm1 = CellNumber(strgrd->Cells(5, r));
            input.Parm2 = CellNumber(strgrd->Cells(6, r));
            // The cell shows the state's caption, not a number, so the code comes from the list's
            // item data.
            if (function == AirObjSwitch)
                input.Parm2 = cboAirSwitchSate->itemData(cboAirSwitchSate->findText(CellValue(strgrd->Cells(6, r))))
                                  .toInt();
            if (function == AirObjSentCount)
                input.Parm3 = cboSentCount->itemData(cboSentCount->findText(CellValue(strgrd->Cells(7, r)))).toInt();
            if (function == AirObjGroup)
                input.Parm3 = CellNumber(strgrd->Cells(7, r));
            // The channel function passes its run time as minutes and seconds, apart from the
            // numbered parameters.
            if (function == AirObjChannel)
                std::tie(input.Minutes, input.Seconds) = RunTimeOf(strgrd->Cells(7, r));
            const int sub = CellNumber(strgrd->Cells(2, r));
            const int dev = CellNumber(strgrd->Cells(3, r));
            const auto parms = AirObjParms(function, input);
            const auto order = AirObjOrderID(curType_, strgrd->Cells(0, r), r, deviceType_, source_.TemType);
            if (!parms || !order || sub < 0 || sub > 254 || dev < 0 || dev > 254) {
                // Nothing is sent for a row the panel could not take as shown.
                ShowMessageBox(GetLanguageText("public", "99905") + QStringLiteral(" (%1)").arg(strgrd->Cells(0, r)),
                               windowTitle());
                // One unusable row ends the save with all marks kept, so the user can correct it
                // and save everything again.
                return;
            }
            TAirObjRow row;
            row.Object = {curType_, quint8(*order), function, quint8(sub), quint8(dev), *parms};
            row.Changed = true;
            rows.push_back(row);
            // Remembers the grid row of each collected object, because unmarked rows are left out
            // and the positions differ.
            gridRows.push_back(r);
        }
        bool anyWritten = false;
        const bool all = SaveChangedAirObjs(subNetID_, deviceID_, source_.DIndex, rows, anyWritten);
        // Copies the outcome back: rows still flagged as changed stay marked for the next save.
        for (std::size_t i = 0; i < rows.size(); ++i)
            changed_[std::size_t(gridRows[i] - 1)] = rows[i].Changed;
        // Set even when just some rows were written, as the caller may need to know that the panel
        // has changed.
        if (anyWritten)
            hadSaved_ = true;
        if (all)
            ShowMessageBox(GetLanguageText("frmViewLoadPst", "00017"));
    });
    btnSave->setEnabled(true);
}

TfrmAirObjInfo::TPending TfrmAirObjInfo::AskAboutChanges()
{
    if (!AnyChanged())
        return TPending::Go;
    // The combo box may already show the type being switched to, so the question names the
    // remembered one.
    const QString text = GetLanguageText("frmAirObjInfo", "00014") + QStringLiteral("(")
                         + GetLanguageText("frmNewAirSet", "00054") + curTypeText_ + QStringLiteral(")");
    switch (AskYesNoCancel(this, text, QString())) {
    case TAnswer::Cancel:
        return TPending::Stop;
    case TAnswer::Yes:
        btnSaveClick();
        return TPending::Go;
    default:
        return TPending::Go;
    }
}

void TfrmAirObjInfo::cboAirTypeChange()
{
    Quietly([this] {
        // The edit in progress is committed first, otherwise it would not count as a pending
        // change.
        CommitEditors();
        reading_ = true;
        if (AskAboutChanges() == TPending::Stop) {
            // On Cancel the list goes back to the type whose rows are still in the grid.
            cboAirType->setCurrentIndex(std::max(0, cboAirType->findText(curTypeText_)));
            reading_ = false;
            return;
        }
        // Changed only after the question, because a save started there builds its objects with
        // the old curType_.
        curType_ = quint8(cboAirType->currentIndex() + 1);
        curTypeText_ = cboAirType->currentText();
        LoadObjects(curType_);
    });
    reading_ = false;
}

// Accepting, rejecting and closing all pass through here. Returning without the base call keeps
// the dialog open.
void TfrmAirObjInfo::done(int result)
{
    CommitEditors();
    if (!cboAirType->currentText().isEmpty() && AskAboutChanges() == TPending::Stop)
        return;
    // The marks are dropped once leaving is decided, so a repeated call does not ask again.
    changed_.assign(changed_.size(), false);
    QDialog::done(result);
}

void RegisterAirObjInfoDialog()
{
    RegisterFormFactory(QString::fromLatin1(AirObjInfoFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmAirObjInfo(owner); });
}
