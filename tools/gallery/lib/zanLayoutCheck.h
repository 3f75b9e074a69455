#pragma once
// Checks that keep laid-out windows honest. Each returns a list of problems, one line each; an empty list means
// the window passes.

#include <QString>
#include <QStringList>

class QSize;
class QWidget;

// True when the form has a layout file in either language folder of the shipped files.
bool HasLayoutFiles(const QString& formName);
// Both layout files exist and give the window's size and, for every control of a laid-out kind, its Left,
// Top, Width and Height as numbers and, for captioned kinds, a Caption entry.
QStringList CheckLayoutFiles(QWidget* window);
// The window as it stands (lay it out and show it first): every control lies inside its parent, no caption
// is clipped by its control, every shown column of a list or grid is as wide as its caption, no two sibling
// controls overlap unless the window declared it, and every menu bar is shown along the top of the window across
// its width with each of its menus' titles whole inside the bar.
QStringList CheckFormLayout(QWidget* window);
// The room a window's title bar and frame take on the screen besides the window's own area.
constexpr int WindowTitleBarAllowance = 32;

// The window as it opens on a screen of that size (laid out for it and shown): the window with its title bar fits
// the screen, and every shown control lies inside the window, where a user can reach it (one inside a scroll area
// is reached by scrolling, so only the scroll area has to lie inside).
QStringList CheckFitsScreen(QWidget* window, const QSize& screen);
