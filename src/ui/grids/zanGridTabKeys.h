#pragma once
// Tab and Shift+Tab leave every grid of the program for the next or the previous control, as they leave any other
// control: Qt's table views keep Tab for their cells and go round them for ever, so a page's buttons after a grid
// are never reached by the keyboard. The arrow keys move between the cells; an editor open in a cell still hands
// Tab on to the next cell (its delegate does, whatever the grid's own Tab does).

// Installs the rule for every table view of the application, those built later included (once; the application
// must exist).
void InstallGridTabKeys();
