#pragma once
// A list of radio stations (number, frequency, name: the panels' and the audio players' station grids) edited in
// two boxes laid over the chosen row, children of the grid's viewport so that they move with it. The boxes take
// their row's texts when a row is chosen and hand what they hold back to their row when they are left (each
// through the page's own exit, which checks its text first); a row whose cell changes is marked, so that only
// edited rows are written. The marks are empty until the page first reads the stations.

#include <QObject>
#include <functional>
#include <vector>

class QLineEdit;
class TZanStringGrid;

class TStationListBoxes final : public QObject {
public:
    enum { NumberCol = 1, FrequencyCol = 2, NameCol = 3 };
    static constexpr int NameChars = 20;

    // Prepares the grid (read-only, single rows, `stations` rows under the titles) and the boxes (a frequency takes
    // digits and points, a name 20 characters), hidden. The exits run when a box is left and before the boxes move
    // to another row.
    TStationListBoxes(TZanStringGrid* grid, int stations, QLineEdit* frequency, QLineEdit* name,
                      std::function<void()> frequencyExit, std::function<void()> nameExit);

    // The row the boxes lie over (grid number); -1 while they are hidden.
    int Row() const { return row_; }
    bool IsEditing() const;
    // What the boxes hold goes to the row they lie over, then they lie over `row` with its texts.
    void Show(int row);
    void Hide();
    void Place();
    // Both exits, while the boxes lie over a row.
    void RunExits();

    // The box's text into its column of the current row, marking the row, when it differs from the cell. False
    // when nothing changed (no row, no marks yet, the same text).
    bool Take(int col, const QString& text);

    // Keeps a mark for `stations` rows: the marks kept so far stay (those rows are still to be written).
    void KeepMarks(int stations) { marks_.resize(std::size_t(stations), 0); }
    const std::vector<quint8>& Marks() const { return marks_; }
    bool IsMarked(int row) const;
    void Unmark(int row);

private:
    TZanStringGrid* grid_;
    QLineEdit* frequency_;
    QLineEdit* name_;
    std::function<void()> frequencyExit_;
    std::function<void()> nameExit_;
    std::vector<quint8> marks_;
    int row_ = -1;
};
