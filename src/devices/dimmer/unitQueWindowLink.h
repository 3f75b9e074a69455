#pragma once
// A window of the dimmer family as the reply decoders write into it: its controls by the names the design
// gives them (strgrdZoneInZone, lblCountZoneValueInQue, editFrmQue, cboZoneInSeries ...). The editor, its
// dialogs and the load monitors implement it; a name the window does not have is ignored (reads give an empty
// text), so a decoder never needs to know which page of a window is built.

#include <QString>
#include <QStringList>

class IQueWindowLink {
public:
    virtual ~IQueWindowLink() = default;
    // A cell of a string grid, numbered cells[col, row] (row 0 and column 0 are the titles). Writes outside the
    // grid are ignored.
    virtual void SetGridCell(const QString& grid, int col, int row, const QString& text) = 0;
    // The grid's row count, the title row included; rows it gains are empty.
    virtual void SetGridRowCount(const QString& grid, int rows) = 0;
    // The text of a label, edit or combo box.
    virtual QString ControlText(const QString& control) const = 0;
    virtual void SetControlText(const QString& control, const QString& text) = 0;
    // The items of a combo box, and one more at its end.
    virtual QStringList ComboItems(const QString& combo) const = 0;
    virtual void AddComboItem(const QString& combo, const QString& item) = 0;
};

// The grid's rows 1..rows - 1 emptied: its row count is first cut to the title row, then set.
void ResetGridRows(IQueWindowLink& window, const QString& grid, int rows);
