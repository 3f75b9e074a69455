// The touch-screen timer window (see unitEditTouchScreen.h): its pages in their places, the page change, the
// closing and the counts asked when items are added.

#include "touchscreen/timer/unitEditTouchScreen.h"

#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "touchscreen/timer/unitEditTouchScreenPages.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"

#include <QInputDialog>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>
#include <array>

namespace {

// The tab captions of the six pages by their role (section frmEditTouchScreen).
QString TimerPageCaption(TTouchScreenTimerPage role)
{
    switch (role) {
    case TTouchScreenTimerPage::Groups: return GetLanguageText("frmEditTouchScreen", "05471");
    case TTouchScreenTimerPage::Modes: return GetLanguageText("frmEditTouchScreen", "05489");
    case TTouchScreenTimerPage::WorkingDay: return GetLanguageText("frmEditTouchScreen", "05502");
    case TTouchScreenTimerPage::RestDays: return GetLanguageText("frmEditTouchScreen", "05505");
    case TTouchScreenTimerPage::Holidays: return GetLanguageText("frmEditTouchScreen", "05511");
    case TTouchScreenTimerPage::Position: return GetLanguageText("frmEditTouchScreen", "05517");
    }
    return {};
}

// Cancel and an accepted empty line must stay apart: Cancel gives nothing, an empty line comes
// back as an empty text.
std::optional<QString> AskCountInBox(QWidget* owner, const QString& caption, const QString& prompt,
                                     const QString& initial)
{
    bool ok = false;
    const QString text = QInputDialog::getText(owner, caption, prompt, QLineEdit::Normal, initial, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

} // namespace

// The tab control must exist before the pages, since AddPage inserts into it. The page-change
// handler is connected last, so that building the window neither asks nor enters a page.
TfrmEditTouchScreen::TfrmEditTouchScreen(QWidget* owner)
    : TZanFormOf<QDialog>(owner, TouchScreenTimerFormName)
{
    InputCountText = [this](const QString& caption, const QString& prompt, const QString& initial) {
        return AskCountInBox(this, caption, prompt, initial);
    };
    pageTimer = NewControl<QTabWidget>("pageTimer", this);
    AddTouchScreenTimerPages(*this, pageTimer);
    CreateForm();
    LoadFormIcon(this, QStringLiteral("TS.ico"));
    for (ITouchScreenTimerPage* page : pages_)
        page->HideCellEditors();
    {
        const QSignalBlocker quiet(pageTimer);
        pageTimer->setCurrentIndex(0);
    }
    // Set by hand, as no page change has been handled yet; -1 stands for a window without tabs and
    // keeps showEvent from indexing pages_.
    currentIndex_ = pageTimer->count() > 0 ? 0 : -1;
    ConnectPageChange();
}

void TfrmEditTouchScreen::showEvent(QShowEvent* event)
{
    // The lists come from the project when the window is first shown: building it reads nothing.
    if (!loaded_) {
        // Set before loading, so that a further show event does not load again. The lists are
        // filled before the first page is entered, and Enter is called here because the tab shown
        // at the start went through no page change.
        loaded_ = true;
        ShowNormalListTS();
        ShowGroupListTS();
        if (currentIndex_ >= 0)
            pages_[currentIndex_]->Enter();
    }
    QDialog::showEvent(event);
}

TfrmEditTouchScreen::~TfrmEditTouchScreen()
{
    // The pages are widgets of the page control: Qt frees them with it.
}

// Keeps pages_ and the tabs in the same rising role order, so that one index serves both. With
// Groups (0) and Position (5) present, Modes (1) stops at Position, takes index 1 and moves
// Position to 2.
void TfrmEditTouchScreen::AddPage(ITouchScreenTimerPage* page)
{
    const auto place = std::find_if(pages_.begin(), pages_.end(), [page](const ITouchScreenTimerPage* other) {
        return int(other->Role()) > int(page->Role());
    });
    // Taken before the insert, which may invalidate the iterator.
    const int index = int(place - pages_.begin());
    pages_.insert(place, page);
    // The first tab inserted becomes current, which would otherwise be signalled as a page change.
    const QSignalBlocker quiet(pageTimer);
    pageTimer->insertTab(index, page->Widget(), TimerPageCaption(page->Role()));
}

ITouchScreenTimerPage* TfrmEditTouchScreen::Page(TTouchScreenTimerPage role) const
{
    for (ITouchScreenTimerPage* page : pages_)
        if (page->Role() == role)
            return page;
    return nullptr;
}

// The change signal is handled inside setCurrentWidget, so a refusal has already put the old tab
// back when the shown widget is compared. A page that is shown already gives true without a
// question.
bool TfrmEditTouchScreen::ShowPage(TTouchScreenTimerPage role)
{
    ITouchScreenTimerPage* page = Page(role);
    if (!page)
        return false;
    pageTimer->setCurrentWidget(page->Widget());
    return pageTimer->currentWidget() == page->Widget();
}

void TfrmEditTouchScreen::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditTouchScreen", "05470"));
    for (int i = 0; i < int(pages_.size()); ++i) {
        pageTimer->setTabText(i, TimerPageCaption(pages_[i]->Role()));
        pages_[i]->SetCaptions();
    }
}

void TfrmEditTouchScreen::ConnectPageChange()
{
    // QTabWidget reports a change after it happened, so the page left is asked late and a refusal
    // has to be undone. Going from tab 1 to 3 when page 1 refuses sets the tab back to 1;
    // changingPage_ swallows that second signal, currentIndex_ stays 1 and neither page is
    // entered.
    connect(pageTimer, &QTabWidget::currentChanged, this, [this](int index) {
        if (changingPage_)
            return;
        if (currentIndex_ >= 0 && currentIndex_ != index && !pageTimerChanging(currentIndex_)) {
            // The page left refused: it stays shown, with what was typed on it.
            changingPage_ = true;
            pageTimer->setCurrentIndex(currentIndex_);
            changingPage_ = false;
            return;
        }
        // Moved on before the page loads, so that a page change started from Enter would ask the
        // page now shown.
        currentIndex_ = index;
        pageTimerChange(index);
    });
}

bool TfrmEditTouchScreen::pageTimerChanging(int fromIndex)
{
    if (fromIndex < 0 || fromIndex >= int(pages_.size()))
        return true;
    return pages_[fromIndex]->MayLeave();
}

void TfrmEditTouchScreen::pageTimerChange(int index)
{
    if (index >= 0 && index < int(pages_.size()))
        pages_[index]->Enter();
}

void TfrmEditTouchScreen::done(int result)
{
    if (!closing_) {
        // Set before the questions, so that a second close request arriving while one is open does
        // not ask again. The answers are not looked at: the dialog closes in either case.
        closing_ = true;
        for (TTouchScreenTimerPage role : TouchScreenTimerCloseOrder)
            if (ITouchScreenTimerPage* page = Page(role))
                page->AskSaveOnClose();
    }
    QDialog::done(result);
}

void TfrmEditTouchScreen::ShowNormalListTS()
{
    for (ITouchScreenTimerPage* page : pages_)
        page->ShowNormalList();
}

void TfrmEditTouchScreen::ShowGroupListTS()
{
    for (ITouchScreenTimerPage* page : pages_)
        page->ShowGroupList();
}

void TfrmEditTouchScreen::ReloadDayPagesTS()
{
    for (ITouchScreenTimerPage* page : pages_)
        page->ModeDeleted();
}

std::optional<int> TfrmEditTouchScreen::AskTimerCount(const QString& caption, const QString& prompt, int room)
{
    const std::optional<QString> text = InputCountText(caption, prompt, QStringLiteral("1"));
    if (!text)
        return std::nullopt;
    // Blanks around the number do not matter: " 3 " is taken as 3 when `room` is at least 3.
    const QString answer = text->trimmed();
    // The number check lets "N/A" through; it is no count.
    if (!IsNumericOrNA(answer, true, 1, room, true) || answer == QLatin1String("N/A"))
        return std::nullopt;
    return StrToIntDef(answer, 0);
}

TTargetGridRows TfrmEditTouchScreen::TargetGridRows(TTargetCallerGrid grid) const
{
    // The cast of a missing page is null just like that of a page without the member grid, so both
    // end in empty rows here and in no action in the two methods below.
    auto* members = dynamic_cast<const ITargetCallerLink*>(Page(TTouchScreenTimerPage::Groups));
    return members ? members->TargetGridRows(grid) : TTargetGridRows{};
}

void TfrmEditTouchScreen::TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows,
                                             const QList<int>& columns)
{
    if (auto* members = dynamic_cast<ITargetCallerLink*>(Page(TTouchScreenTimerPage::Groups)))
        members->TakeTargetGridRows(grid, rows, columns);
}

void TfrmEditTouchScreen::RefreshTargets(TTargetCallerGrid grid)
{
    if (auto* members = dynamic_cast<ITargetCallerLink*>(Page(TTouchScreenTimerPage::Groups)))
        members->RefreshTargets(grid);
}

void RegisterTouchScreenTimerWindow()
{
    RegisterFormOf<TfrmEditTouchScreen>(TouchScreenTimerFormName);
}
