#pragma once
// The lighting and curtain entry grid of the newer EIB converter window ("strData"), shared by both pages and laid
// on the one shown, with its row editors: the valid list (column 2), the light number (4), the target's sub-net
// (5) and device (6) and the parameter (7). Columns: 1 entry number, 2 valid text (Invalid when the light
// number is 255), 3 zone, 4 light number, 5 sub-net, 6 device, 7 parameter; 8 stays empty.
//
// An editor that is left stores a value differing from its cell and marks the row (an empty text counts as 0);
// the marks stay while the rows are shown, so a save that failed sends them again; entries read into the grid
// (another range, zone or page) start unmarked, so that no entry the installer did not edit is written.

#include "ui/grids/zanStringGrid.h"

#include <QByteArray>
#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
struct TListTarget;

class TEIBNewEntryGrid final : public TZanStringGrid {
public:
    explicit TEIBNewEntryGrid(QWidget* parent);

    QComboBox* cboValid = nullptr;
    QLineEdit* editLightNo = nullptr;
    QLineEdit* SubNetID = nullptr;
    QLineEdit* DeviceID = nullptr;
    QLineEdit* editParam1 = nullptr;

    // The titles; columns 4 and 7 name a light and its parameter, or a curtain and its action. The columns share
    // the grid's width.
    void SetTitles(bool curtain);
    // The valid list's texts (defValid, in the language shown).
    void FillValidList();
    // Every data cell empty, one empty data row, editors hidden, no row marked.
    void ClearEntries();
    // The entry of an answer's payload ([F8, kind, zone, entry, zone, light, sub-net, device, parameter]) in the row.
    void ShowEntry(int row, const QByteArray& payload);

    // A cell chosen: the marks sized to the rows, shown editors stored, the editors laid over a data row.
    void strDataSelectCell();
    // Leave steps of the shown editors; then hidden.
    void StoreEditors();
    void HideEditors();
    // The valid list changed: index 0 makes the light number 255, index 1 makes it 1.
    void cboValidChange();

    bool IsMarked(int row) const;
    // A marked row's write of that page kind: [kind, zone, entry, zone, light, sub-net, device, parameter];
    // nothing when a cell of it is no number in its range.
    std::optional<TListTarget> RowEntry(int row) const;

private:
    void StoreEditor(QLineEdit* edit, int col);
    bool IsMarkable(int row) const;
    void SizeMarks();
    QString ValidText(int lightNo) const;

    std::vector<quint8> marks_;   // one per data row: changed by an editor, to be written
    int editorRow_ = 0;           // the row the editors lie over
};
