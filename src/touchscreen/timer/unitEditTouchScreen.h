#pragma once
// TfrmEditTouchScreen ("frmEditTouchScreen"): the touch-screen timer window, opened modally by the room designer
// and by the upload window. It edits the timer setup in the project database and sends nothing. A thin host over
// one class a page of pageTimer (unitEditTouchScreenHost.h): it shows only the pages that exist, in their places,
// runs the page change (the page left may refuse it, the page entered loads itself), asks the pages with unsaved
// edits in the close order whenever the window closes (its Close buttons, Esc, the frame), hands the lists that
// several pages show to every page, and gives the control-target editor the member grid of the groups page.

#include "mainwindow/zanTargetCallerGrids.h"
#include "touchscreen/timer/unitEditTouchScreenHost.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

class QTabWidget;

class TfrmEditTouchScreen final : public TZanFormOf<QDialog>,
                                  public ITouchScreenTimerHost,
                                  public ITargetCallerLink {
    Q_OBJECT
public:
    explicit TfrmEditTouchScreen(QWidget* owner = nullptr);
    ~TfrmEditTouchScreen() override;

    // A page joins the window at the place of its role; the window owns it from then on.
    void AddPage(ITouchScreenTimerPage* page);
    // The page of a role, nothing while it is not built.
    ITouchScreenTimerPage* Page(TTouchScreenTimerPage role) const;
    // Shows the page of a role through the page change (the page left may refuse): true when it is shown.
    bool ShowPage(TTouchScreenTimerPage role);
    // The page of a role as its class.
    template <typename TPage>
    TPage* PageAs(TTouchScreenTimerPage role) const
    {
        return dynamic_cast<TPage*>(Page(role));
    }

    // ITouchScreenTimerHost
    QWidget* Window() override { return this; }
    QString Caption() const override { return windowTitle(); }
    void ShowNormalListTS() override;
    void ShowGroupListTS() override;
    void ReloadDayPagesTS() override;
    bool IsModeRemarkSaved() const override { return isModeRemarkSaved_; }
    void SetModeRemarkSaved(bool saved) override { isModeRemarkSaved_ = saved; }
    std::optional<int> AskTimerCount(const QString& caption, const QString& prompt, int room) override;

    // ITargetCallerLink: the member grid (TTargetCallerGrid::GroupMembers) is the groups page's.
    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override;
    void TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns) override;
    void RefreshTargets(TTargetCallerGrid grid) override;

    // The one-line input box of the counts: the typed text, nothing when cancelled. Tests answer it instead.
    std::function<std::optional<QString>(const QString& caption, const QString& prompt, const QString& initial)>
        InputCountText;

    // The page control's OnChanging (false refuses leaving the page at that index) and OnChange.
    bool pageTimerChanging(int fromIndex);
    void pageTimerChange(int index);

    QTabWidget* pageTimer;

protected:
    void SetFormCaptions() override;
    void showEvent(QShowEvent* event) override;
    // Every way the window closes ends here: the pages' save questions in the close order, once, then it closes.
    void done(int result) override;

private:
    void ConnectPageChange();

    std::vector<ITouchScreenTimerPage*> pages_;   // by the order of their tabs
    int currentIndex_ = -1;                       // the tab shown, for the page change
    bool changingPage_ = false;                   // a refused change puts the tab back without asking again
    bool closing_ = false;
    bool loaded_ = false;                         // the lists were filled when the window was first shown
    bool isModeRemarkSaved_ = false;
};

// The form factory of "frmEditTouchScreen".
void RegisterTouchScreenTimerWindow();
