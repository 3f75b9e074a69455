#pragma once
// The refresh item of a converter window's page: on the grid's popup menu and as Ctrl+R anywhere on the page.

class QAction;
class QWidget;

// Named "pomnuitemRefresh"; the page connects what it runs. Its text follows the language (public/99830).
QAction* NewRefreshAction(QWidget* page, QWidget* grid);
