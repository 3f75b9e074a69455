#pragma once
// What a page of the dimmer and relay editor may ask of the window that holds it: the module chosen on the page
// (which becomes the window's device and names it in the caption), the window's busy state while the page waits
// for the bus, the status-bar gauge and the texts of the window and of the page's tab. A page never reaches
// another page's controls; what pages share goes through the window.

#include <QPointer>
#include <QString>
#include <QWidget>

class QComboBox;

// A module chosen on a page: a device combo's item "SubNetID-DeviceID-Model" and the device type of that model;
// as the window's device (TakeDevice) also its channel maximum and its working-table row.
struct TQueModule {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    QString Model;
    quint16 DeviceType = 0;
    quint16 MaxValue = 0;
    QString DIndex;
};

class IQueEditorHost {
public:
    virtual ~IQueEditorHost() = default;

    // The module of the combo text becomes the window's device (its type names the window); the pages that keep
    // a module of their own take it from here.
    virtual TQueModule TakeModule(const QString& comboText) = 0;
    // The on-line module of the combo text becomes the window's current device, which the dialogs and the other
    // pages work on (its type, channel maximum and tmpDevice row looked up).
    virtual TQueModule TakeDevice(const QString& comboText) = 0;
    // The device area the window was opened for.
    virtual quint8 DeviceArea() const = 0;
    // The combo refilled with the listed devices of the window's area (on-line table), `extraClause` narrowing
    // them; no item chosen.
    virtual void FillModuleCombo(QComboBox* combo, const QString& extraClause) = 0;

    // The busy state, one for every page of the window: while it is held the window refuses to close, to change
    // page and to take a new entry. Nested holds keep the outermost state; the outermost hold's page (nullptr:
    // none) has its own controls disabled and enabled again by the window's rules of that page. Use TQueHostBusy.
    virtual void EnterBusy(QWidget* page) = 0;
    virtual void LeaveBusy(QWidget* page) = 0;
    // Whether the window is busy (a page waits for the bus).
    virtual bool IsBusy() const = 0;

    // The status-bar gauge and its cancel button.
    virtual void ShowProgress(bool show) = 0;
    virtual void SetProgress(quint16 done, quint16 total) = 0;
    // The gauge counting steps (AdvanceGauge) up to `maximum`; 100 is the percent gauge of SetProgress.
    virtual void SetGaugeMaximum(int maximum) = 0;
    // The status bar's text (what the page is doing).
    virtual void SetStatusText(const QString& text) = 0;

    // Whether the page's tab is shown (the module's area, type and flags decide).
    virtual bool IsPageShown(const QWidget* page) const = 0;
    // The window's caption (the title of its messages) and the caption of a page's tab.
    virtual QString Caption() const = 0;
    virtual void SetPageCaption(QWidget* page, const QString& caption) = 0;
    // Two controls of the page that lie over each other on purpose (only one shows at a time): the window's
    // layout check accepts them.
    virtual void DeclarePageOverlap(const QWidget* first, const QWidget* second) = 0;
    // The window itself (the owner of the page's dialogs).
    virtual QWidget* Window() = 0;
};

// The window busy for the guard's life: every wait of every page holds one, so a close or a page change during
// a wait is refused in one place. The window may be freed meanwhile only when the program ends; then nothing is
// restored.
class TQueHostBusy {
public:
    explicit TQueHostBusy(IQueEditorHost& host, QWidget* page = nullptr)
        : host_(host), window_(host.Window()), page_(page)
    {
        host_.EnterBusy(page_);
    }
    ~TQueHostBusy()
    {
        if (!window_.isNull())
            host_.LeaveBusy(page_);
    }
    TQueHostBusy(const TQueHostBusy&) = delete;
    TQueHostBusy& operator=(const TQueHostBusy&) = delete;

private:
    IQueEditorHost& host_;
    QPointer<QWidget> window_;
    QWidget* page_;
};
