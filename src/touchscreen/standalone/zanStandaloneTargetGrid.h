#pragma once
// The target grid of a stand-alone designer scene with what goes with it: the count box that adds targets and the
// three column-fill boxes (Same, Ascend, Descend in Column). The scene dialog and the special-scene page host it
// and add their own Save and Delete buttons.

#include <QWidget>
#include <optional>

class QCheckBox;
class QLineEdit;
class TStandaloneCellDelegate;
class TZanStringGrid;
struct TSceneInfo;
struct TStandaloneCellEditor;

class TStandaloneTargetGrid final : public QWidget {
    Q_OBJECT
public:
    explicit TStandaloneTargetGrid(QWidget* parent = nullptr);

    // Shows the targets, one row each (the grid keeps one empty row when there are none).
    void ShowTargets(const QList<TSceneInfo>& targets);
    void Clear();
    // The number of targets the grid holds.
    int TargetCount() const;
    // Adds `count` new targets after the last one, never beyond the most a scene holds.
    void AddTargets(int count);
    // The count box's text as a count from 1 to 100; otherwise, after a message, the box shows "1" selected and
    // focused, and nothing is given.
    std::optional<int> TypedCount();
    // Every target of the grid; nothing, after a message naming the row, when a row does not read.
    std::optional<QList<TSceneInfo>> Targets();
    // The index (column 1) of the current data row; nothing when no target row is current.
    std::optional<int> CurrentIndex() const;
    void RemoveCurrentRow();
    // Whether the remark column takes typing (it does unless switched off); the index never does. Columns 3 and
    // later of a target row do: the control type from a list, Param2 from the on/off or curtain-state names
    // when the type has them.
    void SetRemarkEditable(bool editable) { remarkEditable_ = editable; }

    TZanStringGrid* strgrd;
    TStandaloneCellDelegate* editors;
    QLineEdit* edtObjNum;
    QCheckBox* chbsame1; // Same in Column
    QCheckBox* chbsame2; // Ascend in Column
    QCheckBox* chbsame3; // Descend in Column

private:
    QList<QStringList> Rows() const;
    void ShowRows(const QList<QStringList>& rows);
    void FillBoxTicked(QCheckBox* box, int kind);
    TStandaloneCellEditor EditorOf(int col, int row) const;

    bool remarkEditable_ = true;
};
