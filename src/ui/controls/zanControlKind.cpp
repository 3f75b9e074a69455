/*
 * Sorts Qt widgets into layout kinds and walks a window to gather the controls that layout may
 * place, scale or caption. ControlKind tests a widget's class from special to general, and the
 * kind then indexes a constant rule table that answers the yes/no questions about it. FormControls
 * starts a recursion in which CollectControls goes over the children and VisitControl judges one
 * widget, adds it and decides whether to go deeper. Reading and writing captions goes by widget
 * class and does not use the table.
 */
#include "ui/controls/zanControlKind.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <iterator>

namespace {

// The two caption flags are kept apart because they can differ: a speed button has Caption false
// but CaptionByForm true.
struct TKindRule {
    TControlKind Kind;
    const char* Name;
    bool LaidOut;        // placed from the layout file by LoadFormLanguage
    bool Caption;        // ... and captioned from it
    bool ScaledByForm;   // scaled by LoadFormLanguageByForm
    bool CaptionByForm;  // ... and captioned from the layout file when the caption there is not empty
};

// One row per kind, in the order of the enumeration.
constexpr TKindRule kindRules[] = {
    {TControlKind::None, "none", false, false, false, false},
    {TControlKind::GroupBox, "group box", true, true, true, true},
    {TControlKind::Label, "label", true, true, true, true},
    {TControlKind::Image, "image", false, false, true, false},
    {TControlKind::EditBox, "edit box", true, false, true, false},
    {TControlKind::Button, "button", true, true, true, true},
    {TControlKind::SpeedButton, "speed button", true, false, true, true},
    {TControlKind::CheckBox, "check box", true, true, true, true},
    {TControlKind::RadioButton, "radio button", true, true, true, true},
    {TControlKind::DateTimePicker, "date/time picker", true, false, true, false},
    {TControlKind::SpinEdit, "spin edit", true, false, true, false},
    {TControlKind::ComboBox, "combo box", true, false, true, false},
    {TControlKind::PageControl, "page control", true, false, true, false},
    {TControlKind::ScrollBar, "scroll bar", true, false, true, false},
    {TControlKind::TrackBar, "track bar", true, false, true, false},
    {TControlKind::ProgressBar, "progress bar", false, false, true, false},
    {TControlKind::StringGrid, "string grid", true, false, true, false},
    {TControlKind::DatabaseGrid, "database grid", true, false, false, false},
    {TControlKind::TreeView, "tree view", true, false, true, false},
    {TControlKind::ListBox, "list box", true, false, true, false},
    {TControlKind::Memo, "memo", true, false, true, false},
    {TControlKind::ScrollBox, "scroll box", true, false, false, false},
    {TControlKind::Splitter, "splitter", false, false, true, false},
    {TControlKind::ToolBar, "tool bar", false, false, true, false},
    {TControlKind::Panel, "panel", true, false, true, false},
    {TControlKind::MenuBar, "menu bar", false, false, false, false},
};

// Proves at compile time that row i holds kind i, so a row moved or left out stops the build
// instead of giving a kind its neighbour's rules. MenuBar must stay the last enumerator, since the
// size check counts by it.
constexpr bool RulesFollowTheEnumeration()
{
    for (int i = 0; i < int(std::size(kindRules)); ++i)
        if (int(kindRules[i].Kind) != i)
            return false;
    return std::size(kindRules) == std::size_t(TControlKind::MenuBar) + 1;
}
static_assert(RulesFollowTheEnumeration());

const TKindRule& Rule(TControlKind kind)
{
    // The index is not range-checked; it relies on the static_assert above and on the kind being
    // one of the enumerators.
    return kindRules[int(kind)];
}

// A widget placed by a Qt layout (a main window's bars and central widget, a status bar's gauge) belongs to
// that layout, not to the layout file.
bool IsManagedByLayout(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (!parent)
        return false;
    // A main window arranges its direct children itself, so they count as managed without a search
    // in the layout.
    if (qobject_cast<const QMainWindow*>(parent))
        return true;
    // A parent can have a layout and still hold children placed by hand; indexOf gives -1 for
    // those, and they stay controls.
    return parent->layout() && parent->layout()->indexOf(const_cast<QWidget*>(widget)) >= 0;
}

bool IsUserControl(const QWidget* widget)
{
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && !IsManagedByLayout(widget);
}

// Compound controls keep their parts to themselves.
bool HoldsControls(const QWidget* widget, TControlKind kind)
{
    switch (kind) {
    // None covers plain containers, whose children are searched, but also tab bars, status bars
    // and item views of other classes, whose children are their own parts.
    case TControlKind::None:
        return !qobject_cast<const QTabBar*>(widget) && !qobject_cast<const QStatusBar*>(widget)
               && !qobject_cast<const QAbstractItemView*>(widget);
    case TControlKind::GroupBox:
    case TControlKind::Panel:
    case TControlKind::Splitter:
        return true;
    default:
        return false;
    }
}

// Declared ahead because it and VisitControl call each other.
void CollectControls(QWidget* container, QList<QWidget*>& controls);

// Adds the widget before going into it, which puts parents ahead of their children. A widget that
// is not added itself, such as an unnamed frame, is still searched.
void VisitControl(QWidget* widget, QList<QWidget*>& controls)
{
    // A dialog or popup menu can be a child object of this window and still be a window of its
    // own; its controls belong to it and stay out of the list.
    if (widget->isWindow())
        return;
    const TControlKind kind = ControlKind(widget);
    if (kind != TControlKind::None && IsUserControl(widget))
        controls << widget;
    // The pages lie inside an inner stacked widget. Asking for them by index visits them in tab
    // order and passes by the tab bar and the other inner parts.
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            VisitControl(tabs->widget(i), controls);
    } else if (auto* scroll = qobject_cast<QScrollArea*>(widget)) {
        // Going straight to the content widget leaves out the viewport and the area's own scroll
        // bars. An area without content adds nothing more.
        if (scroll->widget())
            VisitControl(scroll->widget(), controls);
    } else if (HoldsControls(widget, kind)) {
        CollectControls(widget, controls);
    }
}

void CollectControls(QWidget* container, QList<QWidget*>& controls)
{
    // The children also include plain objects such as layouts and timers, which the cast drops.
    for (QObject* child : container->children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            VisitControl(widget, controls);
}

} // namespace

// The order of the tests is part of the result, because several of these classes derive from one
// another. Labels, tables, trees, text edits, scroll areas and splitters are all QFrames, so the
// QFrame test would turn them into panels if it came earlier.
TControlKind ControlKind(const QWidget* w)
{
    if (!w)
        return TControlKind::None;
    if (qobject_cast<const QGroupBox*>(w))
        return TControlKind::GroupBox;
    // The kind of a label follows its present content: giving it a pixmap turns it from Label into
    // Image.
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->pixmap().isNull() ? TControlKind::Label : TControlKind::Image;
    if (qobject_cast<const QCheckBox*>(w))
        return TControlKind::CheckBox;
    if (qobject_cast<const QRadioButton*>(w))
        return TControlKind::RadioButton;
    if (qobject_cast<const QToolButton*>(w))
        return TControlKind::SpeedButton;
    // Check boxes, radio buttons and tool buttons are QAbstractButtons too, so this test has to
    // follow theirs.
    if (qobject_cast<const QAbstractButton*>(w))
        return TControlKind::Button;
    if (qobject_cast<const QLineEdit*>(w))
        return TControlKind::EditBox;
    // QDateTimeEdit derives from QAbstractSpinBox and must be asked before it, or a date would
    // count as a spin edit.
    if (qobject_cast<const QDateTimeEdit*>(w))
        return TControlKind::DateTimePicker;
    if (qobject_cast<const QAbstractSpinBox*>(w))
        return TControlKind::SpinEdit;
    if (qobject_cast<const QComboBox*>(w))
        return TControlKind::ComboBox;
    if (qobject_cast<const QTabWidget*>(w))
        return TControlKind::PageControl;
    // Scroll bars are QAbstractSliders, so they are picked out before the test for track bars.
    if (qobject_cast<const QScrollBar*>(w))
        return TControlKind::ScrollBar;
    if (qobject_cast<const QAbstractSlider*>(w))
        return TControlKind::TrackBar;
    if (qobject_cast<const QProgressBar*>(w))
        return TControlKind::ProgressBar;
    // QTableWidget is itself a QTableView; swapping these two tests would make every string grid a
    // database grid.
    if (qobject_cast<const QTableWidget*>(w))
        return TControlKind::StringGrid;
    if (qobject_cast<const QTableView*>(w))
        return TControlKind::DatabaseGrid;
    if (qobject_cast<const QTreeView*>(w))
        return TControlKind::TreeView;
    if (qobject_cast<const QListView*>(w))
        return TControlKind::ListBox;
    if (qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
        return TControlKind::Memo;
    if (qobject_cast<const QScrollArea*>(w))
        return TControlKind::ScrollBox;
    if (qobject_cast<const QSplitter*>(w))
        return TControlKind::Splitter;
    if (qobject_cast<const QToolBar*>(w))
        return TControlKind::ToolBar;
    if (qobject_cast<const QMenuBar*>(w))
        return TControlKind::MenuBar;
    // An item view not matched so far, such as a header view, is a frame as well. Without this
    // line it would end as a Panel and be placed from the layout file.
    if (qobject_cast<const QAbstractItemView*>(w))
        return TControlKind::None;
    if (qobject_cast<const QFrame*>(w))
        return TControlKind::Panel;
    return TControlKind::None;
}

const char* ControlKindName(TControlKind kind)
{
    return Rule(kind).Name;
}

bool IsLaidOutFromFile(TControlKind kind)
{
    return Rule(kind).LaidOut;
}

bool HasLayoutCaption(TControlKind kind)
{
    return Rule(kind).Caption;
}

// Differs from IsLaidOutFromFile in both directions: images, progress bars, splitters and tool
// bars are scaled but not placed from the file, while database grids and scroll boxes are placed
// but not scaled.
bool IsScaledByForm(TControlKind kind)
{
    return Rule(kind).ScaledByForm;
}

bool HasCaptionByForm(TControlKind kind)
{
    return Rule(kind).CaptionByForm;
}

// The window itself is not in the list, and a null window gives an empty one.
QList<QWidget*> FormControls(QWidget* window)
{
    QList<QWidget*> controls;
    if (window)
        CollectControls(window, controls);
    return controls;
}

// Other classes and a null control give an empty text.
QString ControlCaption(const QWidget* control)
{
    if (auto* box = qobject_cast<const QGroupBox*>(control))
        return box->title();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    return QString();
}

// Handles the same classes as ControlCaption, so a caption read there can be written back here;
// keep the two in step. Other controls are left alone. Text set on a label that shows a picture
// replaces the picture, and ControlKind then reports Label.
void SetControlCaption(QWidget* control, const QString& caption)
{
    if (auto* box = qobject_cast<QGroupBox*>(control))
        box->setTitle(caption);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(caption);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(caption);
}
