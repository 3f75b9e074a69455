#include "mainwindow/zanEditorEdits.h"

#include "comm/requests/zanReplyWait.h"
#include "comm/requests/zanUserJob.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanDeviceEditors.h"
#include "ui/controls/zanChoiceKind.h"
#include "ui/forms/zanPageHolding.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>

#include <algorithm>

namespace {

// The value a control shows before the installer's edit of it, kept on the control while the edit lasts.
constexpr const char* ValueBeforeProperty = "zanEditValueBefore";
constexpr const char* WatchedProperty = "zanEditWatched";

// The controls of one editor the installer edited, in the order of his first edit of each.
class TEditedControls final : public QObject {
public:
    explicit TEditedControls(QWidget* editor) : QObject(editor) { setObjectName(QStringLiteral("zanEditedControls")); }
    QList<QPointer<QWidget>> Controls;
};

TEditedControls* EditsOf(const QWidget* editor, bool make)
{
    auto* edits = editor->findChild<TEditedControls*>(QStringLiteral("zanEditedControls"), Qt::FindDirectChildrenOnly);
    if (!edits && make)
        edits = new TEditedControls(const_cast<QWidget*>(editor));
    return edits;
}

// A grid's or other scroll area's own scroll bar moves the view, not a value.
bool IsViewScrollBar(const QWidget* widget)
{
    for (const QWidget* above = widget->parentWidget(); above; above = above->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(above))
            return qobject_cast<const QAbstractSlider*>(widget) != nullptr
                   && widget->parentWidget()->objectName().startsWith(QLatin1String("qt_scrollarea"));
    return false;
}

// The options that choose one of them with the option: those beside it in the widget holding it, in their order (a
// page that keeps them apart itself, not by Qt's exclusive options, means them as one choice all the same).
QList<QRadioButton*> OptionsBeside(const QRadioButton* option)
{
    if (!option->parentWidget())
        return {const_cast<QRadioButton*>(option)};
    return option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

// The control an input event on the widget works: the widget or the nearest one holding it (a list's pop-up, a
// spin box's box), crossing into the window that owns a pop-up. The options of one group are one control, kept as
// the first of them: a click on another one and back again leaves it as it was.
QWidget* ControlOf(QWidget* widget)
{
    for (QWidget* control = widget; control; control = control->parentWidget()) {
        if (auto* option = qobject_cast<QRadioButton*>(control))
            return OptionsBeside(option).value(0, option);
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)
            || qobject_cast<QAbstractButton*>(control) || qobject_cast<QAbstractSpinBox*>(control))
            return control;
        if (qobject_cast<QAbstractSlider*>(control))
            return IsViewScrollBar(control) ? nullptr : control;
    }
    return nullptr;
}

// A list or a group of options marked as choosing no setting: its choice is no edit.
bool IsChoiceOfNoSetting(QWidget* control)
{
    if (auto* option = qobject_cast<QRadioButton*>(control)) {
        const QList<QRadioButton*> options = OptionsBeside(option);
        return std::any_of(options.begin(), options.end(),
                           [](const QWidget* beside) { return ChoosesNoSetting(beside); });
    }
    return ChoosesNoSetting(control);
}

QVariant ValueOf(const QWidget* control)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return QVariantList{list->currentIndex(), list->currentText()};
    if (const auto* option = qobject_cast<const QRadioButton*>(control)) {
        const QList<QRadioButton*> options = OptionsBeside(option);
        const auto chosen = std::find_if(options.begin(), options.end(),
                                         [](const QRadioButton* beside) { return beside->isChecked(); });
        return int(chosen == options.end() ? -1 : chosen - options.begin());
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->isChecked();
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(control))
        return slider->value();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(control))
        return spin->text();
    return {};
}

QWidget* EditorOf(const QWidget* control)
{
    QWidget* window = control ? control->window() : nullptr;
    return window && IsDeviceEditorForm(window->objectName()) ? window : nullptr;
}

// The control still shows something else than before the installer's edit.
bool IsStillEdited(const QWidget* control, const QWidget* editor)
{
    return control && control->window() == editor && ValueOf(control) != control->property(ValueBeforeProperty);
}

QList<QWidget*> StillEdited(const QWidget* editor)
{
    QList<QWidget*> edited;
    if (const TEditedControls* edits = EditsOf(editor, false))
        for (const QPointer<QWidget>& control : edits->Controls)
            if (IsStillEdited(control, editor))
                edited << control;
    return edited;
}

// The installer is changing the control (a spin box's step or a slider's move about to be made): it counts while it
// shows something else than before.
void MarkEdited(QWidget* control)
{
    QWidget* editor = EditorOf(control);
    if (!editor)
        return;
    TEditedControls* edits = EditsOf(editor, true);
    if (!edits->Controls.contains(control))
        edits->Controls << control;
}

// The installer changed the control: an edit while it shows something else than before; one he put back is over, so
// that what the window later shows in it (another channel's value) is no edit of his.
void NoteChanged(QWidget* control)
{
    QWidget* editor = EditorOf(control);
    if (!editor)
        return;
    if (IsStillEdited(control, editor)) {
        MarkEdited(control);
        return;
    }
    if (TEditedControls* edits = EditsOf(editor, false); edits && edits->Controls.removeAll(control) > 0)
        control->setProperty(ValueBeforeProperty, QVariant());
}

// What the page holding `where` (the whole editor for none) shows was written or read again: its edits are over.
void EditsHandedOver(QWidget* editor, const QWidget* page)
{
    TEditedControls* edits = EditsOf(editor, false);
    if (!edits)
        return;
    edits->Controls.removeIf([&](const QPointer<QWidget>& control) {
        if (control && page && !page->isAncestorOf(control))
            return false;
        if (control)
            control->setProperty(ValueBeforeProperty, QVariant());
        return true;
    });
}

// The pages that hold the edits, as their tabs name them (the editor's caption for edits on no page).
QString PagesNamed(const QList<QWidget*>& edited, const QWidget* editor)
{
    QStringList pages;
    for (const QWidget* control : edited) {
        const QString page = PageCaption(PageHolding(control));
        const QString named = page.isEmpty() ? editor->windowTitle() : page;
        if (!pages.contains(named))
            pages << named;
    }
    QString named = pages.value(0);
    for (qsizetype page = 1; page < pages.size(); ++page)
        named = GetLanguageText("public", "06351").arg(named, pages[page]);
    return named;
}

} // namespace

TEditorEditsWatch::TEditorEditsWatch(QObject* owner) : QObject(owner)
{
    QApplication::instance()->installEventFilter(this);
}

TEditorEditsWatch::~TEditorEditsWatch()
{
    QApplication::instance()->removeEventFilter(this);
}

bool TEditorEditsWatch::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::Close: {
        if (!widget->isWindow() || !IsDeviceEditorForm(widget->objectName()) || IsAppClosing || IsRequestPending())
            return false;
        const QList<QWidget*> edited = StillEdited(widget);
        if (edited.isEmpty())
            return false;
        closeAsked_ = true;
        const QString question = GetLanguageText("public", "06350").arg(PagesNamed(edited, widget));
        if (AskYesNo(widget, question, widget->windowTitle())) {
            EditsHandedOver(widget, nullptr);   // dropped: closed, or opened again later, the editor holds none
            return false;
        }
        event->ignore();
        ShowPagesHolding(edited.front());
        edited.front()->setFocus();
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Wheel:
        break;
    default:
        return false;
    }
    QWidget* control = ControlOf(widget);
    // Typing in a list's box looks an item up: the choice it leads to is what counts.
    if (auto* box = qobject_cast<QLineEdit*>(control); box && qobject_cast<QComboBox*>(box->parentWidget()))
        control = box->parentWidget();
    if (!control || !EditorOf(control))
        return false;
    lastInput_ = control;
    jobsBeforeInput_ = UserJobsBegun();
    // What the control shows as the installer begins to work it, unless an edit of his already lasts.
    if (!EditsOf(EditorOf(control), true)->Controls.contains(control))
        control->setProperty(ValueBeforeProperty, ValueOf(control));
    // A spin box's arrows, keys and wheel step it: whether that changed it is told by what it shows.
    if (qobject_cast<QAbstractSpinBox*>(control))
        MarkEdited(control);
    if (control->property(WatchedProperty).toBool())
        return false;
    control->setProperty(WatchedProperty, true);
    // Connected now, after the window's own handlers: a choice or press is judged once the window has acted on it.
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        connect(box, &QLineEdit::textEdited, this, [box] { NoteChanged(box); });
        // A box whose Enter or leaving began a read (a range to show) or a write that went through has had its value
        // taken.
        connect(box, &QLineEdit::editingFinished, this, [this, box] {
            if (QWidget* editor = EditorOf(box); editor && InputWentThrough())
                EditsHandedOver(editor, PageHolding(box));
        });
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        connect(list, &QComboBox::activated, this, [this, list] { Chosen(list); });
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
        connect(slider, &QAbstractSlider::actionTriggered, this, [slider] { MarkEdited(slider); });
    } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
        for (QRadioButton* beside : OptionsBeside(option))
            connect(beside, &QAbstractButton::clicked, this, [this, option] { Chosen(option); });
    } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
        connect(check, &QAbstractButton::clicked, this, [this, check] { Chosen(check); });
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        connect(button, &QAbstractButton::pressed, this, [this] { closeAsked_ = false; });
        connect(button, &QAbstractButton::clicked, this, [this, button] { Pressed(button); });
    }
    return false;
}

void TEditorEditsWatch::Chosen(QWidget* control)
{
    if (lastInput_ != control)
        return;   // the window chose it itself
    QWidget* editor = EditorOf(control);
    if (!editor)
        return;
    // A choice that began a read (a device, a zone) shows what was read, one that wrote at once has saved.
    if (InputWentThrough()) {
        EditsHandedOver(editor, PageHolding(control));
        return;
    }
    if (!IsChoiceOfNoSetting(control))
        NoteChanged(control);
}

void TEditorEditsWatch::Pressed(QAbstractButton* button)
{
    QWidget* editor = EditorOf(button);
    if (!editor || lastInput_ != button || closeAsked_)
        return;   // a way out: the close step has asked
    // A Save that was stopped, timed out or refused has written nothing: what it was to write is still unsaved.
    if (HasUserJobFailedSince(jobsBeforeInput_))
        return;
    // A press that wrote or read the device, or a Save that went out because it saved, ends its page's edits.
    if (InputWentThrough() || !button->isEnabled())
        EditsHandedOver(editor, PageHolding(button));
}

bool TEditorEditsWatch::InputWentThrough() const
{
    return UserJobsBegun() > jobsBeforeInput_ && !HasUserJobFailedSince(jobsBeforeInput_);
}

bool HoldsUnsavedEdits(const QWidget* editor)
{
    return !StillEdited(editor).isEmpty();
}
