#include "mainwindow/zanPageRefresh.h"

#include "foundation/text/zanLanguage.h"
#include "ui/forms/zanPageHolding.h"

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* RefreshHeldProperty = "zanRefreshHeld";
constexpr const char* RefreshesProperty = "zanRefreshesByItself";
constexpr const char* CaptionProperty = "zanCaptionUnpaused";   // the tab's or window's caption while paused
constexpr const char* EntryWatchedProperty = "zanPageEntryWatched";

// The pages of the window (the window itself, when it refreshes by itself) that refresh by themselves.
QList<QWidget*> RefreshingPages(QWidget* window)
{
    QList<QWidget*> pages = window->findChildren<QWidget*>();
    pages << window;
    pages.removeIf([](const QWidget* page) { return !IsRefreshingByItself(page); });
    return pages;
}

// The page's tab, or the window's caption for a window without pages, says that it is paused, or no more.
void ShowPaused(QWidget* page, bool paused)
{
    QTabWidget* tabs = PageControlOf(page);
    const int tab = tabs ? tabs->indexOf(page) : -1;
    const QString caption = tabs ? tabs->tabText(tab) : page->windowTitle();
    const QVariant unpaused = page->property(CaptionProperty);
    if (paused == unpaused.isValid())
        return;
    const QString shown = paused ? GetLanguageText("public", "06353").arg(caption) : unpaused.toString();
    page->setProperty(CaptionProperty, paused ? QVariant(caption) : QVariant());
    if (tabs) {
        tabs->setTabText(tab, shown);
        tabs->setTabToolTip(tab, paused ? GetLanguageText("public", "06354") : QString());
    } else {
        page->setWindowTitle(shown);
    }
}

// Entering a page of the window again lets its pages refresh again.
void ReleaseOnPageEntry(QWidget* window)
{
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (tabs->property(EntryWatchedProperty).toBool())
            continue;
        tabs->setProperty(EntryWatchedProperty, true);
        QObject::connect(tabs, &QTabWidget::currentChanged, window, [window] { ReleaseRefresh(window); });
    }
}

// The line a refreshing page shows while its device does not answer, kept on the page.
class TNoAnswerLine final : public QObject {
public:
    TNoAnswerLine(QWidget* page, QLabel* line) : QObject(page), Line(line)
    {
        setObjectName(QStringLiteral("zanNoAnswerLine"));
    }
    QPointer<QLabel> Line;
    bool Told = false;
};

TNoAnswerLine* NoAnswerLineOf(const QWidget* page)
{
    return page ? page->findChild<TNoAnswerLine*>(QStringLiteral("zanNoAnswerLine"), Qt::FindDirectChildrenOnly)
                : nullptr;
}

void ShowSilence(TNoAnswerLine& line, bool silent)
{
    line.Told = silent;
    if (line.Line)
        line.Line->setVisible(silent);
}

// Leaving the page ends what it said of its device: entered again, it reads as the installer's read.
void ForgetSilenceOnLeaving(QWidget* page, TNoAnswerLine* line)
{
    QTabWidget* tabs = PageControlOf(page);
    if (!tabs)
        return;
    QObject::connect(tabs, &QTabWidget::currentChanged, line, [page, line](int) {
        if (PageControlOf(page)->currentWidget() != page)
            ShowSilence(*line, false);
    });
}

} // namespace

bool IsRefreshHeld(const QWidget* window)
{
    return window && window->property(RefreshHeldProperty).toBool();
}

void HoldRefresh(QWidget* window)
{
    if (!window)
        return;
    window->setProperty(RefreshHeldProperty, true);
    ReleaseOnPageEntry(window);
    for (QWidget* page : RefreshingPages(window))
        ShowPaused(page, true);
}

void ReleaseRefresh(QWidget* window)
{
    if (!window || !IsRefreshHeld(window))
        return;
    window->setProperty(RefreshHeldProperty, QVariant());
    for (QWidget* page : RefreshingPages(window))
        ShowPaused(page, false);
}

void RefreshesByItself(QWidget* page, QLabel* noAnswer)
{
    page->setProperty(RefreshesProperty, true);
    auto* line = new TNoAnswerLine(page, noAnswer);
    noAnswer->hide();
    ForgetSilenceOnLeaving(page, line);
}

void NoteRefreshAnswered(QWidget* page, bool answered)
{
    if (TNoAnswerLine* line = NoAnswerLineOf(page))
        ShowSilence(*line, !answered);
}

bool IsSilenceTold(const QWidget* page)
{
    const TNoAnswerLine* line = NoAnswerLineOf(page);
    return line && line->Told;
}

bool IsRefreshingByItself(const QWidget* page)
{
    return page->property(RefreshesProperty).toBool();
}
