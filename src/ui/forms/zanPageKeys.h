#pragma once
// Keyboard and wheel page changes of every page control: Ctrl+Tab and Ctrl+Shift+Tab step to the next or the
// previous page whose tab is shown and enabled, as a click can reach, and do nothing while the tab bar is disabled
// (a page's wait runs). The keys reach the page control around the focus even where the control with the focus
// would take them for itself (a list box searching for a tab); with the focus beside the pages or on no control at
// all (a page's wait disabled the control that had it), they reach the window's own page control. The page control
// changes its page as a click does, so the page's entry runs the same way. The tab bar's own Left and Right (the
// focus on the tab bar) and its wheel step to the neighbouring tab a click reaches, over hidden and disabled tabs,
// and stop at either end; the tab bar keeps the focus it had, also over a page that reads its device on entry. A page
// the device does not have keeps its tab hidden and is never shown by the keyboard or the wheel.

class QTabWidget;

// Installs the keys for every page control of the application (once; the application must exist).
void InstallPageKeys();

// The page that Ctrl+Tab (step 1) or Ctrl+Shift+Tab (step -1) shows from the current one; -1 for none.
int NextReachablePage(const QTabWidget& pages, int step);
