/*
 * Drives the target grid window from fixture rows, through the calls and signals that a user's
 * actions would cause. Open builds a fresh window, prepares it for one source and fills its cells;
 * Choose, Pick and the editors then act on it, and Cell, Shown and Messages read back the outcome.
 * Open, Choose, Cell and Shown share the one window held in grid, so Open has to come first.
 */
#pragma once
// The target grid opened on fixture rows (no device read), in English, with every right; and the user's moves.

#include "devices/logic/targets/unitEditMainObj.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/state/zanUserState.h"
#include "tests/support/TestEnvironment.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <memory>

class MainObjTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        LanguageType = 1;
        OpenLanguageFile(1);
        CurUserIsAdmin = true;
        CurUserIsCanModify = true;
        IsLogIn = true;
    }
    void TearDown() override
    {
        grid.reset();
        TZanTest::TearDown();
    }

    // The window for a source, with these rows (columns 2..8 each; column 1 is the target number).
    TfrmEditMainObj& Open(quint16 deviceType, const QList<QStringList>& rows, quint16 groupNo = 7)
    {
        grid = std::make_unique<TfrmEditMainObj>();
        grid->PrepareFor({.SubNetID = 1, .DeviceID = 92, .Model = "Logic", .DeviceType = deviceType,
                          .CallerByte = 2, .GroupNo = groupNo});
        TZanStringGrid* cells = grid->strGrdMianObjInfo;
        // Fixture data starts at row 1, so n rows need n + 1; c + 2 puts a row's first entry in
        // column 2 and its seventh in column 8.
        cells->SetRowCount(int(rows.size()) + 1);
        for (int r = 0; r < rows.size(); ++r) {
            cells->SetCells(1, r + 1, QString::number(r + 1));
            for (int c = 0; c < rows[r].size(); ++c)
                cells->SetCells(c + 2, r + 1, rows[r][c]);
        }
        grid->show();
        return *grid;
    }
    QString Cell(int col, int row) const { return grid->strGrdMianObjInfo->Cells(col, row); }
    void Choose(int row) { grid->strGrdMianObjInfoSelectCell(row); }
    static void Pick(QComboBox* combo, int index)
    {
        combo->setCurrentIndex(index);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is sent by
        // hand to reach the slots connected to it.
        emit combo->activated(index);
    }
    static void Pick(QComboBox* combo, const QString& text)
    {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        Pick(combo, index);
    }
    bool Shown(const QWidget* editor) const { return editor->isVisibleTo(grid.get()); }
    QStringList Messages() const { return TestMessages().Messages; }

    std::unique_ptr<TfrmEditMainObj> grid;
};
