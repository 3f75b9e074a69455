#pragma once
// The shared base of every window of the program.
//
// A window class derives from TZanFormOf<QDialog> (or QMainWindow, QWidget):
//
//     TfrmExample::TfrmExample(QWidget* owner) : TZanFormOf<QDialog>(owner, "frmExample")
//     {
//         ... create the controls, each with its objectName as the layout file names it ...
//         CreateForm();          // InitForm, SetFormCaptions(), LoadFormLanguage("frmExample")
//         ... the window's own remaining steps ...
//     }
//
// The base gives the window its form name (objectName, the name of its layout files and of its language file
// section), the design's `Hint` and `Tag` (kept as the widget's dynamic properties "Hint" and "Tag", so the
// registry finds windows by them), lists the window among the open forms (zanFormRegistry) for its life, and keeps
// it above the window it was opened from, which has the focus again when it closes (zanWindowOpener).

#include <QKeyEvent>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <type_traits>

class QMainWindow;

class TZanForm {
public:
    TZanForm(QWidget* window, const QString& formName);
    virtual ~TZanForm();
    TZanForm(const TZanForm&) = delete;
    TZanForm& operator=(const TZanForm&) = delete;

    QWidget* FormWidget() const { return window_; }
    QString FormName() const;
    QString Hint() const;
    void SetHint(const QString& hint);
    int Tag() const;
    void SetTag(int tag);

    // Two sibling controls that lie over each other on purpose (two grids of a page on one rectangle, only one
    // of them visible at a time): the layout check accepts them.
    void DeclareOverlap(const QWidget* first, const QWidget* second);

    // After a language switch, for a window that stays open: the font of the language, the window's
    // SetFormCaptions() and its layout file of the language (captions included).
    void ApplyLanguage();

protected:
    // The creation steps every window shares, in their order: InitForm(window, LanguageType, fixedBorder), the
    // window's SetFormCaptions(), LoadFormLanguage(form name). Call once when the controls exist.
    void CreateForm(bool fixedBorder = true);
    // The captions that come from the language file rather than the layout file: the title, grid titles,
    // menus, hints.
    virtual void SetFormCaptions() {}

private:
    QPointer<QWidget> window_;
};

// Closes the overlay the window shows over part of itself that closes on Esc (zanOverlayEscape.h); whether there was
// one.
bool CloseShownOverlay(QWidget* window);

// The window class TWindow with the form base; the window is constructed before the base registers it.
// Esc closes one level: a panel shown over part of the window (a chooser) first, else the window (not the main
// window) as its close button does, through its close step (closeEvent), which the toolkit's own Esc of a dialog
// skips: a dialog's question about unsaved edits or the stop of its run are asked for whichever way it is left.
// Esc that a control of the window took for itself (an open cell editor, a drop-down list) never gets here.
template <typename TWindow>
class TZanFormOf : public TWindow, public TZanForm {
public:
    TZanFormOf(QWidget* owner, const QString& formName) : TWindow(owner), TZanForm(this, formName) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool escape = event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
        if (escape && CloseShownOverlay(this))
            return;
        if constexpr (!std::is_same_v<TWindow, QMainWindow>) {
            if (escape && this->isWindow()) {
                this->close();
                return;
            }
        }
        TWindow::keyPressEvent(event);
    }
};

// A new control of a window with its objectName, the name its layout file and its handlers use.
template <typename TControl>
TControl* NewControl(const char* name, QWidget* parent)
{
    auto* control = new TControl(parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

// Hint and Tag of any window (empty / 0 for a window without them).
QString FormHint(const QWidget* window);
int FormTag(const QWidget* window);
// Whether the window declared the two controls' overlap.
bool IsOverlapIntended(const QWidget* window, const QWidget* first, const QWidget* second);
