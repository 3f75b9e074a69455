#pragma once
// A drop-down list that floats over the value cell of the chosen row of a string grid (a child of its
// viewport): placed over a row with the item matching the cell chosen, it writes its text into the cell when it
// is left (or committed by the dialog before a save or another row) and tells the dialog when the text chosen
// differs from the cell. The dialog decides which rows take it.

#include <QObject>
#include <functional>

class QComboBox;
class TZanStringGrid;

class TCellCombo final : public QObject {
public:
    // `changed` runs when the list's text differs from the cell (chosen, or written on leaving).
    TCellCombo(QComboBox* combo, TZanStringGrid* grid, int col, std::function<void()> changed);

    // Lays the list over the row's cell and selects the item the cell names (first "-" field); a choice still on
    // the list for another row is written into that row first.
    void PlaceOver(int row);
    // Writes a text that differs from the cell into it; true when the cell changed. `tell`: the dialog hears of
    // the change (not when it commits on its way to saving).
    bool Commit(bool tell = true);
    void Hide();
    int Row() const { return row_; }
    bool IsShown() const;

private:
    QComboBox* combo_;
    TZanStringGrid* grid_;
    int col_;
    int row_ = 0;
    std::function<void()> changed_;
};
