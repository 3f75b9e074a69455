/*
 * Edits a scene's targets as plain text in a string grid: row 0 holds the titles, column 0 is a
 * narrow margin, and the target in grid row 3 is entry 2 of the lists used here. Adding, removing
 * and filling take the same path: Rows() reads the cells, the list is changed, and ShowRows()
 * writes the grid again. The texts become TSceneInfo records only in Targets(), which checks the
 * rows through StandaloneTargetRules. While the user types, the delegate asks EditorOf() what a
 * cell accepts.
 */
#include "touchscreen/standalone/zanStandaloneTargetGrid.h"

#include "foundation/text/zanMessage.h"
#include "touchscreen/standalone/zanStandaloneCellDelegate.h"
#include "touchscreen/standalone/zanStandaloneCells.h"
#include "touchscreen/standalone/zanStandaloneLists.h"
#include "touchscreen/standalone/zanStandaloneRows.h"
#include "touchscreen/standalone/zanStandaloneStore.h"
#include "touchscreen/standalone/zanStandaloneTargetRules.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace
{

// The index cell alone decides. EditorOf() keeps it from being typed, so a row without an index is
// no target and Rows() drops whatever else it holds.
bool IsEmptyRow(const QStringList& row)
{
    return row.value(StandaloneTargetRules::IndexCol - 1).isEmpty();
}

} // namespace

TStandaloneTargetGrid::TStandaloneTargetGrid(QWidget* parent) : QWidget(parent)
{
    strgrd = new TZanStringGrid(this);
    strgrd->setObjectName(QStringLiteral("strgrd"));
    strgrd->SetColCount(StandaloneTargetRules::ColCount + 1);
    strgrd->SetRowCount(2);
    strgrd->SetColWidths(0, 12);
    for (int col = 1; col <= StandaloneTargetRules::ColCount; ++col)
        strgrd->SetCells(col, 0, StandaloneTargetRules::ColumnTitles()[col - 1]);
    strgrd->horizontalHeader()->setStretchLastSection(true);
    strgrd->SetEditing(true);
    editors = new TStandaloneCellDelegate(strgrd);
    editors->EditorOf = [this](int col, int row) { return EditorOf(col, row); };
    strgrd->setItemDelegate(editors);
    edtObjNum = new QLineEdit(this);
    edtObjNum->setObjectName(QStringLiteral("edtObjNum"));
    // Three characters still let letters or 999 through, so TypedCount() checks the text again.
    edtObjNum->setMaxLength(3);
    edtObjNum->setFixedWidth(60);
    chbsame1 = new QCheckBox(QStringLiteral("Same in Column"), this);
    chbsame1->setObjectName(QStringLiteral("chbsame1"));
    chbsame2 = new QCheckBox(QStringLiteral("Ascend in Column"), this);
    chbsame2->setObjectName(QStringLiteral("chbsame2"));
    chbsame3 = new QCheckBox(QStringLiteral("Descend in Column"), this);
    chbsame3->setObjectName(QStringLiteral("chbsame3"));

    auto* tools = new QHBoxLayout;
    tools->addWidget(new QLabel(QStringLiteral("Targets to add:"), this));
    tools->addWidget(edtObjNum);
    tools->addSpacing(16);
    tools->addWidget(chbsame1);
    tools->addWidget(chbsame2);
    tools->addWidget(chbsame3);
    tools->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(tools);
    layout->addWidget(strgrd, 1);

    // Only ticking a box fills; unticking it changes no cell.
    connect(chbsame1, &QCheckBox::toggled, this, [this](bool on) { if (on) FillBoxTicked(chbsame1, 0); });
    connect(chbsame2, &QCheckBox::toggled, this, [this](bool on) { if (on) FillBoxTicked(chbsame2, 1); });
    connect(chbsame3, &QCheckBox::toggled, this, [this](bool on) { if (on) FillBoxTicked(chbsame3, 2); });
}

// Skips rows without an index. RemoveCurrentRow() and FillBoxTicked() use the grid row minus 1 as
// a position in this list, which holds because ShowRows() leaves no gap between targets.
QList<QStringList> TStandaloneTargetGrid::Rows() const
{
    QList<QStringList> rows;
    for (int row = 1; row < strgrd->RowCount(); ++row) {
        QStringList cells;
        for (int col = 1; col <= StandaloneTargetRules::ColCount; ++col)
            cells << strgrd->Cells(col, row);
        if (!IsEmptyRow(cells))
            rows << cells;
    }
    return rows;
}

void TStandaloneTargetGrid::ShowRows(const QList<QStringList>& rows)
{
    const QSignalBlocker quiet(strgrd);
    strgrd->SetRowCount(2);
    // With an empty list the loop at the end writes nothing, so this blanking is what removes the
    // last target's texts from the row that stays.
    for (int col = 1; col <= StandaloneTargetRules::ColCount; ++col)
        strgrd->SetCells(col, 1, QString());
    // One row for the titles and at least one for data: 0 targets give 2 rows, 5 give 6.
    strgrd->SetRowCount(std::max(2, int(rows.size()) + 1));
    for (int row = 0; row < rows.size(); ++row)
        for (int col = 1; col <= StandaloneTargetRules::ColCount; ++col)
            strgrd->SetCells(col, row + 1, rows[row].value(col - 1));
}

void TStandaloneTargetGrid::ShowTargets(const QList<TSceneInfo>& targets)
{
    QList<QStringList> rows;
    for (const TSceneInfo& target : targets)
        rows << StandaloneCells::SceneTargetCells(target);
    ShowRows(rows);
}

void TStandaloneTargetGrid::Clear()
{
    ShowRows({});
}

int TStandaloneTargetGrid::TargetCount() const
{
    return int(Rows().size());
}

void TStandaloneTargetGrid::AddTargets(int count)
{
    QList<QStringList> rows = Rows();
    const int adding = StandaloneTargetRules::TargetsToAdd(int(rows.size()), count);
    for (int n = 0; n < adding; ++n) {
        // The used indexes are gathered anew on each pass, because the row just added has taken
        // one. Adding two to targets 1 and 3 gives index 2 with device 3, then index 4 with device
        // 4.
        QStringList used;
        for (const QStringList& row : rows)
            used << row.value(StandaloneTargetRules::IndexCol - 1);
        rows << StandaloneTargetRules::NewTargetCells(used, int(rows.size()) + 1);
    }
    ShowRows(rows);
}

std::optional<int> TStandaloneTargetGrid::TypedCount()
{
    bool ok = false;
    const int count = edtObjNum->text().trimmed().toInt(&ok);
    if (ok && count >= 1 && count <= StandaloneStore::MostTargets)
        return count;
    ShowMessageBox(QStringLiteral("The count of targets to add is a number from 1 to %1")
                       .arg(StandaloneStore::MostTargets));
    const QSignalBlocker quiet(edtObjNum);
    edtObjNum->setText(QStringLiteral("1"));
    edtObjNum->selectAll();
    edtObjNum->setFocus();
    return std::nullopt;
}

// All or nothing: the first row that fails ends the reading and the targets read so far are
// dropped. An empty grid gives an empty list, which is not the same as nothing.
std::optional<QList<TSceneInfo>> TStandaloneTargetGrid::Targets()
{
    QList<TSceneInfo> targets;
    for (const QStringList& row : Rows()) {
        QString fault;
        const std::optional<TSceneInfo> target = StandaloneTargetRules::TargetOfCells(row, &fault);
        if (!target) {
            ShowMessageBox(fault);
            return std::nullopt;
        }
        targets << *target;
    }
    return targets;
}

// The index is not the row number: once target 2 of 1, 2, 3 is removed, row 2 holds index 3.
std::optional<int> TStandaloneTargetGrid::CurrentIndex() const
{
    bool ok = false;
    const int index = strgrd->Cells(StandaloneTargetRules::IndexCol, strgrd->Row()).toInt(&ok);
    if (!ok || strgrd->Row() < 1)
        return std::nullopt;
    return index;
}

void TStandaloneTargetGrid::RemoveCurrentRow()
{
    const int current = strgrd->Row();
    QList<QStringList> rows = Rows();
    // Refuses the title row and also the empty row of a grid without targets, where row 1 is
    // beyond a list of size 0.
    if (current < 1 || current > rows.size())
        return;
    rows.removeAt(current - 1);
    ShowRows(rows);
}

void TStandaloneTargetGrid::FillBoxTicked(QCheckBox* box, int kind)
{
    for (QCheckBox* other : {chbsame1, chbsame2, chbsame3})
        if (other != box) {
            const QSignalBlocker quiet(other);
            other->setChecked(false);
        }
    const int col = strgrd->Col();
    // The margin, index and remark columns are not filled; copying an index would give several
    // targets the same one.
    if (col < StandaloneTargetRules::SubNetCol)
        return;
    QList<QStringList> rows = Rows();
    StandaloneTargetRules::FillColumn(rows, strgrd->Row() - 1, col, kind);
    // ShowRows() first shrinks the grid to one data row, which can move the current cell, so row
    // and column are taken before it and set again after.
    const int row = strgrd->Row();
    ShowRows(rows);
    strgrd->SetRow(row);
    strgrd->SetCol(col);
}

TStandaloneCellEditor TStandaloneTargetGrid::EditorOf(int col, int row) const
{
    if (col == StandaloneTargetRules::IndexCol || (col == StandaloneTargetRules::RemarkCol && !remarkEditable_) || strgrd->Cells(StandaloneTargetRules::IndexCol, row).isEmpty())
        return {};
    TStandaloneCellEditor editor{true, {}, col == StandaloneTargetRules::RemarkCol ? 20 : 8};
    if (col == StandaloneTargetRules::ControlCol) {
        editor.Texts = StandaloneTargetRules::TargetControlNames();
    } else if (col == StandaloneTargetRules::Param2Col) {
        // The grid holds only texts, so the type is recognised by its name. Param2 is not
        // rewritten here when the type changes; a text that no longer fits is left for
        // TargetOfCells() to refuse.
        const QString control = strgrd->Cells(StandaloneTargetRules::ControlCol, row);
        if (control == StandaloneLists::ControlTypeNames()[StandaloneLists::UVSwitch])
            editor.Texts = StandaloneLists::OnOffNames();
        else if (control == StandaloneLists::ControlTypeNames()[StandaloneLists::CurtainSwitch])
            editor.Texts = StandaloneLists::CurtainStateNames();
    }
    return editor;
}
