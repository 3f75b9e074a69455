#pragma once
// The timer window's tests choose list items and grid rows as the installer's clicks do.

#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

// Chooses the list's item of that text, as a click on it does (the list's activated signal).
inline void ChooseItem(QComboBox* list, const QString& text)
{
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// A click on the middle of the row's first data cell.
inline void ClickGridRow(TZanStringGrid* grid, int row)
{
    const QRect cell = grid->visualRect(grid->model()->index(grid->TableRow(row), 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}
