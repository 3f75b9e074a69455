#pragma once
// What the pages of the touch-screen timer window ("frmEditTouchScreen") use of their window, and what the window
// asks of each page. A page reaches the window only through ITouchScreenTimerHost, never another page's controls;
// the window drives every page through ITouchScreenTimerPage: entering (a page loads itself when it shows nothing
// yet), leaving (a page with unsaved edits asks to save and may refuse the change), closing (each page with
// edits asks once, in the window's close order) and the lists that several pages show (the day modes, the
// controlled groups) filled again after one page changed them.

#include <QString>
#include <optional>

class QWidget;

inline const QString TouchScreenTimerFormName = QStringLiteral("frmEditTouchScreen");

// The pages of pageTimer by their place (tabsht1 ... tabsht6).
enum class TTouchScreenTimerPage : int {
    Groups = 0,       // controlled groups and their members
    Modes = 1,        // day modes and their time points
    WorkingDay = 2,   // the mode of working days
    RestDays = 3,     // rest days of the week
    Holidays = 4,     // holidays
    Position = 5,     // latitude, longitude and time zone
};
inline constexpr int TouchScreenTimerPageCount = 6;

// The order in which the pages are asked to save when the window closes: points, rest days, working day,
// holidays, position (the groups page writes at once and has nothing to ask).
inline constexpr TTouchScreenTimerPage TouchScreenTimerCloseOrder[] = {
    TTouchScreenTimerPage::Modes,    TTouchScreenTimerPage::RestDays, TTouchScreenTimerPage::WorkingDay,
    TTouchScreenTimerPage::Holidays, TTouchScreenTimerPage::Position,
};

class ITouchScreenTimerHost {
public:
    virtual ~ITouchScreenTimerHost() = default;

    virtual QWidget* Window() = 0;
    // The window's title: the caption of every message and question of the pages.
    virtual QString Caption() const = 0;

    // ShowNormalListTS: every page that lists the day modes fills its lists again (each keeps or drops its
    // choice as its own rule says).
    virtual void ShowNormalListTS() = 0;
    // ShowGroupListTS: every page that lists the controlled groups fills its lists again, keeping its choice.
    virtual void ShowGroupListTS() = 0;
    // After a day mode was deleted: the working-day, rest-day and holiday pages load themselves again.
    virtual void ReloadDayPagesTS() = 0;

    // Set by the mode-remark dialog when it saved; the modes page clears it before opening the dialog.
    virtual bool IsModeRemarkSaved() const = 0;
    virtual void SetModeRemarkSaved(bool saved) = 0;

    // How many items to add, asked in a one-line input box (default "1") under `caption` with `prompt`. The
    // answer must lie from 1 to `room` (the items the limit still leaves); a number outside gets the number
    // check's range message. Nothing for a cancelled box, a refused answer or a text that is no number ("N/A").
    virtual std::optional<int> AskTimerCount(const QString& caption, const QString& prompt, int room) = 0;
};

// A page of the window as the window drives it. The defaults are those of a page that writes every change at once
// and lists nothing of the other pages.
class ITouchScreenTimerPage {
public:
    virtual ~ITouchScreenTimerPage() = default;

    virtual TTouchScreenTimerPage Role() const = 0;
    virtual QWidget* Widget() = 0;
    // The page's own texts (grid headers, list texts taken from the language file); the window sets the tab's.
    virtual void SetCaptions() {}

    // The page was entered (OnChange): it loads itself from the database when it shows nothing yet.
    virtual void Enter() {}
    // The page is being left (OnChanging): its checks and its save question run; false refuses the change. A page
    // whose question was answered No keeps or reloads its edits as its own rule says.
    virtual bool MayLeave() { return true; }
    // The window is closing: the page's save question, when it has unsaved edits. The window closes whatever the
    // answer.
    virtual void AskSaveOnClose() {}
    // Whether the page holds edits not saved yet (its modified mark).
    virtual bool IsModified() const { return false; }

    // The lists this page shows of the day modes or groups are filled again (ShowNormalListTS, ShowGroupListTS).
    virtual void ShowNormalList() {}
    virtual void ShowGroupList() {}
    // A day mode was deleted: a page that shows what follows a mode loads itself again.
    virtual void ModeDeleted() {}
    // The page's cell editors hidden (at creation and on a press on the page's free area).
    virtual void HideCellEditors() {}
};
