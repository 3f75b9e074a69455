/*
 * Shows converter entries as rows and collects the installer's changes through editors laid over
 * the current row. Choosing a cell first stores the editors into the row they lay over, then moves
 * them to the new row. A stored difference changes the cell and marks its row, and the page that
 * saves asks for the marked rows and turns each into a target. The marks and the editors' row are
 * the shared state, so both must be reset whenever other entries are shown.
 */
#include "devices/converter/pages/unitEIBNewEntryGrid.h"

#include "comm/frames/zanTargetBytes.h"
#include "devices/converter/pages/unitEIBNewFields.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanGridHelpers.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// LightCol to ParamCol must stay consecutive and in this order: ShowEntry fills them in a loop
// that takes payload byte col + 1. EntryColumns counts column 0 as well.
enum TEntryColumn : int {
    EntryNoCol = 1,
    ValidCol = 2,
    ZoneCol = 3,
    LightCol = 4,
    SubNetCol = 5,
    DeviceCol = 6,
    ParamCol = 7,
    EntryColumns = 9,
};

constexpr int FixedColWidth = 10;

// The cast makes byte FF read 255 and not -1. A payload too short for the index leaves the cell
// empty, and RowEntry later refuses such a row.
QString EntryCellNumber(const QByteArray& payload, int index)
{
    return index < payload.size() ? QString::number(quint8(payload[index])) : QString();
}

} // namespace

TEIBNewEntryGrid::TEIBNewEntryGrid(QWidget* parent) : TZanStringGrid(parent)
{
    setObjectName(QStringLiteral("strData"));
    SetColCount(EntryColumns);
    SetRowCount(2);
    // Cells are not edited in place; changes go through the overlaid editors, so that StoreEditor
    // can mark the row.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    cboValid = NewControl<QComboBox>("cboValid", viewport());
    editLightNo = NewControl<QLineEdit>("editLightNo", viewport());
    SubNetID = NewControl<QLineEdit>("SubNetID", viewport());
    DeviceID = NewControl<QLineEdit>("DeviceID", viewport());
    editParam1 = NewControl<QLineEdit>("editParam1", viewport());
    for (QLineEdit* edit : {editLightNo, SubNetID, DeviceID, editParam1})
        edit->setMaxLength(3);
    WatchEIBNewField(editLightNo, EIBNewLightRange);
    for (QLineEdit* edit : {SubNetID, DeviceID, editParam1})
        WatchEIBNewField(edit, EIBNewAddressRange);
    new TEditorExitFilter(editLightNo, [this] { StoreEditor(editLightNo, LightCol); });
    new TEditorExitFilter(SubNetID, [this] { StoreEditor(SubNetID, SubNetCol); });
    new TEditorExitFilter(DeviceID, [this] { StoreEditor(DeviceID, DeviceCol); });
    new TEditorExitFilter(editParam1, [this] { StoreEditor(editParam1, ParamCol); });
    // activated comes from a choice by the user only. The setCurrentIndex in strDataSelectCell
    // therefore does not run cboValidChange, which would overwrite the light number and mark a row
    // merely selected.
    connect(cboValid, &QComboBox::activated, this, [this] { cboValidChange(); });
    connect(this, &QTableWidget::currentCellChanged, this, [this] { strDataSelectCell(); });
    HideEditors();
}

void TEIBNewEntryGrid::SetTitles(bool curtain)
{
    const QStringList titles = {
        GetLanguageText("frmEIBNew", "00003"),
        GetLanguageText("frmEIBNew", "00004"),
        GetLanguageText("frmEIBNew", "00005"),
        GetLanguageText("frmEIBNew", curtain ? "00007" : "00006"),
        GetLanguageText("frmEIBNew", "00008"),
        GetLanguageText("frmEIBNew", "00009"),
        GetLanguageText("frmEIBNew", curtain ? "00011" : "00010"),
        GetLanguageText("frmEIBNew", "00012"),
    };
    // Titles start at column 1, hence col - 1; column 0 has none.
    for (int col = 1; col < EntryColumns; ++col)
        SetCells(col, 0, titles[col - 1]);
    // The columns share the grid's width; a caption wider than its part keeps its width.
    LayOutGridColumns(this, {0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125}, FixedColWidth);
    WidenColumnsToCaptions(this);
}

void TEIBNewEntryGrid::FillValidList()
{
    // Quietly: a window built without an open project keeps an empty list.
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select %1 as Remark from defValid order by ID").arg(LanguageNoteColumn()),
                      {}))
        return;
    cboValid->clear();
    while (query.next())
        cboValid->addItem(query.value(0).toString().trimmed());
}

QString TEIBNewEntryGrid::ValidText(int lightNo) const
{
    // With an empty list itemText returns an empty string, so the valid cell is blank while the
    // light number still holds.
    return cboValid->itemText(lightNo == EIBNewUnusedLight ? 0 : 1);
}

void TEIBNewEntryGrid::ClearEntries()
{
    // Hidden before the cells are cleared: StoreEditor ignores a hidden editor, so a cell change
    // raised by the clearing cannot write old text into the emptied rows.
    HideEditors();
    ClearGridCells(this);
    SetRowCount(2);
    // The marks name rows of what was shown; other entries shown in their place were not edited.
    marks_.clear();
    editorRow_ = 0;
}

void TEIBNewEntryGrid::ShowEntry(int row, const QByteArray& payload)
{
    SetCells(EntryNoCol, row, EntryCellNumber(payload, 3));
    SetCells(ZoneCol, row, EntryCellNumber(payload, 2));
    // Light, sub-net, device and parameter come from bytes 5 to 8: column 4 takes byte 5, column 7
    // takes byte 8.
    for (int col = LightCol; col <= ParamCol; ++col)
        SetCells(col, row, EntryCellNumber(payload, col + 1));
    SetCells(ValidCol, row, payload.size() > 5 ? ValidText(quint8(payload[5])) : QString());
}

void TEIBNewEntryGrid::SizeMarks()
{
    // One mark per data row, the title row left out: 5 grid rows give 4 marks. resize keeps the
    // marks already set and gives added rows a 0.
    marks_.resize(std::size_t(std::max(0, RowCount() - 1)), 0);
}

void TEIBNewEntryGrid::strDataSelectCell()
{
    SizeMarks();
    // Must come before editorRow_ changes below: the editors still hold the text of the row just
    // left, and a later call would store it into the new row.
    StoreEditors();
    const int row = Row();
    // The title row and the empty placeholder row have no entry number, so no editors are laid
    // over them.
    if (row < 1 || Cells(EntryNoCol, row).isEmpty())
        return;
    PlaceOverCell(cboValid, this, ValidCol, row);
    editorRow_ = row;
    const int valid = GetItemIndexIncbo(cboValid, Cells(ValidCol, row), true, 0);
    cboValid->setCurrentIndex(valid >= 0 ? valid : GetItemIndexIncbo(cboValid, Cells(ValidCol, row), false, 1));
    cboValid->show();
    const std::pair<QLineEdit*, int> editors[] = {
        {editLightNo, LightCol}, {SubNetID, SubNetCol}, {DeviceID, DeviceCol}, {editParam1, ParamCol}};
    for (const auto& [edit, col] : editors) {
        PlaceOverCell(edit, this, col, row);
        edit->setText(Cells(col, row));
        edit->show();
    }
}

void TEIBNewEntryGrid::StoreEditor(QLineEdit* edit, int col)
{
    if (edit->isHidden() || marks_.empty())
        return;
    // The row the editors lie over, not Row(): when the current cell has moved, Row() already
    // names the new one.
    const int row = editorRow_;
    if (row < 1 || row > int(marks_.size()))
        return;
    QString text = edit->text().trimmed();
    if (text.isEmpty())
        text = QStringLiteral("0");
    // An unchanged value leaves the row unmarked, so just passing through a row causes no write.
    if (text == Cells(col, row))
        return;
    SetCells(col, row, text);
    // Grid row 3 has its mark at index 2. For the light column the valid text follows the number:
    // 255 shows the first list text, another number the second.
    marks_[std::size_t(row - 1)] = 1;
    if (col == LightCol)
        SetCells(ValidCol, row, ValidText(text.toInt()));
}

void TEIBNewEntryGrid::StoreEditors()
{
    StoreEditor(editLightNo, LightCol);
    StoreEditor(SubNetID, SubNetCol);
    StoreEditor(DeviceID, DeviceCol);
    StoreEditor(editParam1, ParamCol);
}

void TEIBNewEntryGrid::HideEditors()
{
    for (QWidget* editor : std::initializer_list<QWidget*>{cboValid, editLightNo, SubNetID, DeviceID, editParam1})
        editor->hide();
}

void TEIBNewEntryGrid::cboValidChange()
{
    const int index = cboValid->currentIndex();
    if (index < 0)
        return;
    const QString light = index == 0 ? QString::number(EIBNewUnusedLight) : QStringLiteral("1");
    // With the light editor open the number goes through StoreEditor, which marks the row only if
    // the cell differs. Without it the current row is changed directly and marked in any case.
    if (!editLightNo->isHidden()) {
        editLightNo->setText(light);
        StoreEditor(editLightNo, LightCol);
    } else if (IsMarkable(Row())) {
        SetCells(LightCol, Row(), light);
        SetCells(ValidCol, Row(), ValidText(light.toInt()));
        marks_[std::size_t(Row() - 1)] = 1;
    }
}

bool TEIBNewEntryGrid::IsMarkable(int row) const
{
    return row >= 1 && row <= int(marks_.size()) && !Cells(EntryNoCol, row).isEmpty();
}

bool TEIBNewEntryGrid::IsMarked(int row) const
{
    return row >= 1 && row <= int(marks_.size()) && marks_[std::size_t(row - 1)] != 0;
}

std::optional<TListTarget> TEIBNewEntryGrid::RowEntry(int row) const
{
    // An empty cell or a text that is no number fails toInt and counts as out of range. The
    // narrowing to one byte comes only after the range check.
    auto number = [&](int col, TEIBNewRange range) -> std::optional<quint8> {
        bool ok = false;
        const int value = Cells(col, row).trimmed().toInt(&ok);
        if (!ok || value < range.Minimum || value > range.Maximum)
            return std::nullopt;
        return quint8(value);
    };
    const auto entryNo = number(EntryNoCol, EIBNewEntryRange);
    const auto zone = number(ZoneCol, EIBNewZoneRange);
    const auto light = number(LightCol, EIBNewLightRange);
    const auto subNet = number(SubNetCol, EIBNewAddressRange);
    const auto device = number(DeviceCol, EIBNewAddressRange);
    const auto param = number(ParamCol, EIBNewAddressRange);
    if (!entryNo || !zone || !light || !subNet || !device || !param)
        return std::nullopt;
    // The zone goes in twice, as list number and as object index. A row with entry 7, zone 2,
    // light 12, sub-net 1, device 30 and parameter 100 gives ListNo 2, Status 7, ObjectIndex 2 and
    // the target 12, 1, 30, 100.
    return TListTarget{.ListNo = *zone,
                       .Status = *entryNo,
                       .ObjectIndex = *zone,
                       .Target = {.Kind = *light, .SubNetID = *subNet, .DeviceID = *device, .First = *param}};
}
