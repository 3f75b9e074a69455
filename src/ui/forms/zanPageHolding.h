#pragma once
// The pages of page controls that hold a control: a control lies on a page when a page of a page control (a
// QTabWidget's page) holds it, however deep.

class QString;
class QTabWidget;
class QWidget;

// The page control whose page the widget is; nullptr when it is none.
QTabWidget* PageControlOf(const QWidget* page);
// The nearest page holding the widget; nullptr when it lies on none.
QWidget* PageHolding(const QWidget* widget);
// The outermost page holding the widget (the page of the window's own page control); its window when it lies on none.
QWidget* OutermostPageHolding(const QWidget* widget);
// The page controls holding the widget show the pages that hold it, the nearest first.
void ShowPagesHolding(QWidget* widget);
// The caption of the page's tab (without its accelerator mark); empty for a widget that is no page.
QString PageCaption(const QWidget* page);
