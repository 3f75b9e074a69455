/*
 * Empties a grid by cutting its rows off and adding them again.
 */
#include "devices/dimmer/unitQueWindowLink.h"

void ResetGridRows(IQueWindowLink& window, const QString& grid, int rows)
{
    window.SetGridRowCount(grid, 1);
    window.SetGridRowCount(grid, rows);
}
