#pragma once
// The frame of the timer window's rest-day and holiday pages: a grid of numbered rows (number, the day, the mode
// it follows) edited through lists laid over the chosen row, Add and Delete written at once, the day and mode
// choices kept in the grid (the page's modified mark) until Save writes them in one transaction. Two rows with
// the same day refuse the save and the leaving of the page; after the save question, yes or no, the page shows
// the database again.

#include "touchscreen/timer/unitEditTouchScreenHost.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QPushButton;
class TCellCombo;
class TZanStringGrid;
struct TTimerDayRow;

class TTimerDayGridPage : public QWidget, public ITouchScreenTimerPage {
public:
    // The grid's columns.
    enum Column { NumberColumn = 1, DayColumn = 2, ModeColumn = 3 };

    TZanStringGrid* Grid;
    QComboBox* ModeList;   // over the mode column
    QPushButton* AddButton;
    QPushButton* DeleteButton;
    QPushButton* SaveButton;
    QPushButton* CloseButton;

    // ShowRestDayTS / ShowFeastDayTS: the rows of the database, the editors hidden, the mark cleared.
    void ShowRows();
    // CheckRestDayTS / CheckFeastDayTS: true when no two rows show the same day; else, with `show`, the message.
    bool CheckRows(bool show);
    void AddClick();
    void DeleteClick();
    // True when the rows were written or nothing was to write.
    bool SaveClick();
    // AskSaveRestDayTS / AskSaveFeastDayTS: after yes or no the page shows the database again, unless the save
    // was refused (two rows on one day, a failed write): then the edits stay and the result is false.
    bool AskSave();

    // ITouchScreenTimerPage
    QWidget* Widget() override { return this; }
    void Enter() override;
    bool MayLeave() override;
    void AskSaveOnClose() override { (void)AskSave(); }
    bool IsModified() const override { return modified_; }
    void ShowNormalList() override;
    void ModeDeleted() override { ShowRows(); }
    void HideCellEditors() override;

protected:
    // The texts of a page's messages and questions ("%" in AskDelete stands for the row's number).
    struct TDayPageKeys {
        QString (*NoRowChosen)();
        QString (*AskDelete)();
        QString (*AskSave)();
        QString (*SameDay)();
    };
    struct TDayPageNames {
        const char* Page;
        const char* Grid;
        const char* ModeList;
        const char* Add;
        const char* Delete;
        const char* Save;
        const char* Close;
    };
    TTimerDayGridPage(ITouchScreenTimerHost& host, const TDayPageNames& names, const TDayPageKeys& keys);
    // After the page's own day editor exists.
    void CreateDayPage();

    ITouchScreenTimerHost& Host() const { return host_; }
    // The text of the day column and the day it names (nothing for a text that names none).
    virtual QString DayText(const TTimerDayRow& row) const = 0;
    virtual bool TakeDay(const QString& text, TTimerDayRow& row) const = 0;
    // The page's table.
    virtual QList<TTimerDayRow> LoadRows() const = 0;
    virtual bool InsertRow() = 0;
    virtual bool DeleteRow(int id) = 0;
    virtual bool SaveRows(const QList<TTimerDayRow>& rows) = 0;
    // The day editor over a row (0 hides it), and its text into the row it stands over.
    virtual void PlaceDayEditor(int row) = 0;
    virtual void CommitDayEditor() = 0;
    // A press on the page's free area ends the editing of the row.
    void mousePressEvent(QMouseEvent* event) override;
    // A day or mode chosen differs from its cell, or was written into it: Save offered, the page modified.
    void EditorChanged();
    // The row the editors stand over; 0 while they are hidden.
    int EditorRow() const { return editorRow_; }

private:
    void SelectRow(int row);
    void CommitEditors();

    ITouchScreenTimerHost& host_;
    TDayPageKeys keys_;
    TCellCombo* modeEditor_ = nullptr;
    int editorRow_ = 0;
    bool modified_ = false;
};
