#pragma once
// Editors laid over a string grid's cell and the buttons of dialogs that edit such grids: the pieces every
// grid dialog shares (the DMX lamp library's lists, the dialog frame and the dialogs derived from it).

#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

class QPushButton;
class QWidget;
class TZanStringGrid;

// Runs the action when the watched editor loses the focus to another control of its window (its exit). The
// focus going to another window (a message box, a drop-down list) is no exit.
//
// An editor laid over a grid's cell is left by Tab and Shift+Tab like any other control: no grid takes Tab to
// move its current cell (zanGridTabKeys). Otherwise Tab would carry the editor, with what was typed into it, to
// another cell, and hiding a focused editor (which hands the focus on as Tab does) would move the current row by
// itself. A dialog's editors take what was typed into their own row when they are left (this exit), before the
// current row changes, before a save and when the dialog closes.
class TEditorExitFilter final : public QObject {
public:
    TEditorExitFilter(QWidget* editor, std::function<void()> exit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> exit_;
};

// Places the editor (a child of the grid's viewport) over the cell (grid numbers), `down` pixels lower than the
// cell's top, as high as the row and `narrower` pixels narrower than the column.
void PlaceOverCell(QWidget* editor, const TZanStringGrid* grid, int col, int row, int down = 0, int narrower = 0);

// Gives the grid's fixed column a narrow width (or `fixedColWidth`, for a grid whose fixed column names its rows)
// and each further column its part of the width that is left (less the vertical scroll bar when the rows do not
// fit); rounding never makes the columns wider than the grid.
void LayOutGridColumns(TZanStringGrid* grid, std::initializer_list<double> parts);
// The width the grid's columns after its fixed one can share without the grid scrolling sideways: its inner width
// less the fixed column and, when the rows do not fit its height, the vertical scroll bar.
int GridColumnsRoom(const TZanStringGrid* grid);
void LayOutGridColumns(TZanStringGrid* grid, const std::vector<double>& parts, int fixedColWidth = 16);

// A button that only a click presses: Enter in an edit box of the dialog leaves it alone.
QPushButton* NewDialogButton(const char* name, QWidget* parent);
