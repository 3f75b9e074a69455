#pragma once
// The modes page of the timer window (tabsht2): the day modes (added, deleted and renamed at once) and the time
// points of the chosen mode in a grid whose cells are edited through editors laid over the chosen row. Point
// edits stay in the grid (the page's modified mark) until Save writes every point in one transaction; choosing
// another mode drops them without a question. The apply-to-all boxes copy a time, type, group or status chosen
// to every point of the mode (a time only to the fixed-time points).

#include "touchscreen/timer/unitEditTouchScreenHost.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TZanStringGrid;

class TTimerModesPage final : public QWidget, public ITouchScreenTimerPage {
public:
    // The point grid's columns.
    enum Column { IDColumn = 1, RemarkColumn, TypeColumn, TimeColumn, GroupColumn, StatusColumn };

    explicit TTimerModesPage(ITouchScreenTimerHost& host);

    QLabel* lblCurNormal;
    QComboBox* cboCurNormal;
    QPushButton* bitbtnEditModeRemark;
    QPushButton* bitbtnAddNormal;
    QPushButton* bitbtnDeleteNormal;
    QCheckBox* chkSynTime;
    QCheckBox* chkSynType;
    QCheckBox* chkSynGroup;
    QCheckBox* chkSynStatus;
    TZanStringGrid* strgrdNormalDtlInfo;
    QLineEdit* editNormalDtlRemark;
    QComboBox* cboTimeType;
    QWidget* panTime;
    QLineEdit* editHour;
    QLabel* lblColon;
    QLineEdit* editMinute;
    QComboBox* cboGroupInNormal;
    QComboBox* cboStatus;
    QPushButton* bitbtnAddNormalDtl;
    QPushButton* bitbtnDeleteNormalDtl;
    QPushButton* bitbtnSaveNormalDtl;
    QPushButton* bitbtnCloseInNormal;

    // The chosen mode, nothing without one.
    std::optional<int> CurrentMode() const;
    void cboCurNormalClick();
    // ShowNormalDtlTS: the points of the mode, the editors hidden, the mark cleared.
    void ShowPoints(int normalID);
    void bitbtnAddNormalClick();
    void bitbtnDeleteNormalClick();
    void bitbtnEditModeRemarkClick();
    void bitbtnAddNormalDtlClick();
    void bitbtnDeleteNormalDtlClick();
    // True when the points were written or nothing was to write.
    bool bitbtnSaveNormalDtlClick();
    // AskSaveNormalDtlTS: after yes or no the points are shown from the database again, unless the save failed
    // (then the edits stay and the result is false).
    bool AskSave();

    // ITouchScreenTimerPage
    TTouchScreenTimerPage Role() const override { return TTouchScreenTimerPage::Modes; }
    QWidget* Widget() override { return this; }
    void SetCaptions() override;
    bool MayLeave() override { return AskSave(); }
    void AskSaveOnClose() override { (void)AskSave(); }
    bool IsModified() const override { return modified_; }
    void ShowNormalList() override;
    void ShowGroupList() override;
    void HideCellEditors() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void SelectRow(int row);
    void PlaceEditors(int row);
    // The leave actions of the editors: what they hold into the row they stand over.
    void CommitEditors();
    void RemarkLeft();
    void TimeTyped(QLineEdit* edit, int maximum, QLineEdit* other, int otherMaximum);
    void TimeLeft();
    void TypeChosen(int type);
    void ListChosen(QComboBox* list, QCheckBox* toAll, int col);
    // Writes the text into the cell when it differs, marking the page; true when it changed.
    bool WriteCell(int col, int row, const QString& text);
    QString EditedTimeText() const;
    void ClearPoints();
    void Changed();

    ITouchScreenTimerHost& host_;
    int editorRow_ = 0;
    bool modified_ = false;
};
