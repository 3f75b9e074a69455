/*
 * Measures built windows and reads their layout files, and returns each finding as one line of
 * text, so an empty list means nothing was found. One check compares the .ini files of both
 * languages with the window's controls, another measures the live controls for containment,
 * clipped captions and overlap, and a third holds the window against a screen size. The measuring
 * checks read current geometry, so the caller shows the window and lets pending events run first,
 * as the gallery does. Nothing here changes the window, and the only shared state is the constant
 * folder list.
 */
#include "tools/gallery/lib/zanLayoutCheck.h"

#include "ui/grids/zanColumnWidths.h"
#include "ui/controls/zanControlKind.h"
#include "foundation/text/zanConvert.h"
#include "ui/forms/zanForm.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/program/zanProgramDir.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QTableView>
#include <QTreeView>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <map>

namespace {

// Both the existence test and the file check go through this list, so a folder added here is at
// once demanded of every window that has layout files.
const char* const languageFolders[] = {"Chn", "Eng"};

// The text names window, control and kind but neither page nor language. AddProblems in the
// gallery drops equal texts, so a finding met again on another page is listed once.
QString Describe(const QWidget* control)
{
    return control->window()->objectName() + "." + control->objectName() + " ("
           + ControlKindName(ControlKind(control)) + ")";
}

QString RectText(const QRect& r)
{
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The text as drawn: a single '&' marks the mnemonic and takes no room.
QString DrawnText(const QString& caption)
{
    QString text = caption;
    // Doubled ampersands are parked as character 1 so that removing the single ones cannot take
    // them: "Save && &Exit" loses the mark before the E and comes out as "Save & Exit".
    text.replace(QLatin1String("&&"), QChar(0x1));
    text.remove('&');
    text.replace(QChar(0x1), QChar('&'));
    return text;
}

// Where a control may lie: its parent's area; a tab page is as large as the page control's page area even
// while another page is shown.
QRect ParentArea(const QWidget* parent)
{
    // QTabWidget keeps its pages in an inner QStackedWidget, so a page is recognised by its parent
    // being a stack, and the page control is that stack's parent.
    if (auto* stack = qobject_cast<const QStackedWidget*>(parent->parentWidget())) {
        // A tab widget lays out its pages only while it is shown: one on a page not shown (pages within a page)
        // still has its first size, so its pages get the room below its tab bar.
        auto* tabs = qobject_cast<const QTabWidget*>(stack->parentWidget());
        // isVisible is also false when an ancestor is hidden, which is the case meant here. A page
        // control of 300x200 with a tab bar 24 high gives its pages 300x176.
        if (tabs && !tabs->isVisible())
            return QRect(0, 0, tabs->width(), tabs->height() - tabs->tabBar()->sizeHint().height());
        return QRect(QPoint(0, 0), stack->size());
    }
    return parent->rect();
}

bool TextFits(const QFontMetrics& metrics, const QString& text, const QRect& area, bool wrap)
{
    if (wrap) {
        // The text is wrapped at the area's width, with a height large enough not to limit it, so
        // only the resulting height is left to compare.
        const QRect needed = metrics.boundingRect(QRect(0, 0, area.width(), 100000), Qt::TextWordWrap, text);
        return needed.height() <= area.height();
    }
    // With no flags set, line breaks in the text count: the width is that of the widest line and
    // the height that of all lines together.
    const QSize needed = metrics.size(0, text);
    return needed.width() <= area.width() && needed.height() <= area.height();
}

// The room a control's style gives its caption.
std::optional<QRect> CaptionArea(const QWidget* control, const QString& text)
{
    const QStyle* style = control->style();
    switch (ControlKind(control)) {
    case TControlKind::Label: {
        auto* label = static_cast<const QLabel*>(control);
        const int margin = label->margin();
        return label->contentsRect().adjusted(margin, margin, -margin, -margin);
    }
    case TControlKind::CheckBox:
    case TControlKind::RadioButton:
    case TControlKind::Button: {
        QStyleOptionButton option;
        // The style works from the control's size, state and font. For check boxes and radio
        // buttons the rectangle it returns leaves out the indicator, so the caption has less room
        // than the control is wide.
        option.initFrom(control);
        option.text = text;
        const TControlKind kind = ControlKind(control);
        const QStyle::SubElement element = kind == TControlKind::CheckBox      ? QStyle::SE_CheckBoxContents
                                           : kind == TControlKind::RadioButton ? QStyle::SE_RadioButtonContents
                                                                               : QStyle::SE_PushButtonContents;
        return style->subElementRect(element, &option, control);
    }
    case TControlKind::SpeedButton:
        // Three pixels are kept free on each side, so a 25x25 button leaves 19x19 for its caption.
        return control->rect().adjusted(3, 3, -3, -3);
    default:
        // No value means that captions of this kind are not measured; CaptionProblem then reports
        // nothing.
        return std::nullopt;
    }
}

// Returns an empty string when there is nothing to report. Group boxes are settled first because
// their caption sits in the frame and CaptionArea has no case for them.
QString CaptionProblem(const QWidget* control)
{
    const QString text = DrawnText(ControlCaption(control));
    if (text.isEmpty())
        return QString();
    const QFontMetrics metrics(control->font());
    if (auto* box = qobject_cast<const QGroupBox*>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = text;
        option.lineWidth = 1;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        // QRect::right() is the last column inside the rectangle: in a box 100 wide, a label at 8
        // with width 92 ends at 99 and passes, one of 93 ends at 100 and fails. The second test
        // catches a style that shortens the label to make it fit.
        if (label.right() < box->width() && label.width() >= metrics.horizontalAdvance(text))
            return QString();
        return Describe(control) + ": caption \"" + text + "\" is wider than the group box";
    }
    // Rich text is left out because its tags would be measured as if they were drawn.
    if (auto* label = qobject_cast<const QLabel*>(control); label && Qt::mightBeRichText(label->text()))
        return QString();
    const std::optional<QRect> area = CaptionArea(control, text);
    if (!area)
        return QString();
    const auto* label = qobject_cast<const QLabel*>(control);
    if (TextFits(metrics, text, *area, label && label->wordWrap()))
        return QString();
    return Describe(control) + ": caption \"" + text + "\" is clipped (needs "
           + QString::number(metrics.horizontalAdvance(text)) + "x" + QString::number(metrics.height())
           + ", has " + QString::number(area->width()) + "x" + QString::number(area->height()) + ")";
}

// A column narrower than its caption cuts it: every shown column of a list's or grid's top header is as wide
// as its caption, and a grid's row header as wide as its widest caption.
QStringList HeaderProblems(const QWidget* control)
{
    QStringList problems;
    QList<const QHeaderView*> headers;
    if (auto* tree = qobject_cast<const QTreeView*>(control); tree && !tree->isHeaderHidden())
        headers << tree->header();
    if (auto* table = qobject_cast<const QTableView*>(control)) {
        // isVisibleTo asks whether the header would show if the table did, so tables on a page not
        // in front are checked too.
        if (table->horizontalHeader()->isVisibleTo(table))
            headers << table->horizontalHeader();
        if (table->verticalHeader()->isVisibleTo(table))
            headers << table->verticalHeader();
    }
    for (const QHeaderView* header : headers) {
        const QAbstractItemModel* model = header->model();
        if (!model)
            continue;
        const bool across = header->orientation() == Qt::Horizontal;
        for (int section = 0; section < header->count(); ++section) {
            // Columns each have their own width, while all row captions share the width of the row
            // header.
            const int room = across ? header->sectionSize(section) : header->width();
            if (header->isSectionHidden(section) || room == 0)
                continue;
            const QString text = model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const int needed = HeaderCaptionWidth(header, section);
            if (needed > room)
                problems << Describe(control) + ": " + (across ? "column" : "row") + " caption \"" + text
                                + "\" is cut (needs " + QString::number(needed) + ", has " + QString::number(room)
                                + ")";
        }
    }
    return problems;
}

// A menu bar the user can work: shown along its window's top edge across the whole window, and every menu's title
// whole inside the bar (a bar too small, or too narrow for its menus, leaves titles cut or out of reach).
QStringList MenuBarProblems(QWidget* window)
{
    QStringList problems;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        // findChildren also descends into child windows, whose bars have to be judged against
        // their own window.
        if (bar->window() != window)
            continue;
        const QString name = window->objectName() + "." + bar->objectName() + " (menu bar)";
        if (!bar->isVisibleTo(window)) {
            problems << name + ": is not shown";
            continue;
        }
        const QRect place(bar->mapTo(window, QPoint(0, 0)), bar->size());
        if (place.topLeft() != QPoint(0, 0) || place.width() != window->width())
            problems << name + ": " + RectText(place) + " does not span the top of the window ("
                            + RectText(window->rect()) + ")";
        // Menus that do not fit are moved behind the bar's extension button, out of sight.
        QRect extension;
        // This is the object name Qt itself gives the button. If it is absent or hidden, the
        // rectangle stays null, and a null rectangle intersects nothing.
        for (const QWidget* child : bar->findChildren<QWidget*>(QStringLiteral("qt_menubar_ext_button")))
            if (child->isVisibleTo(bar))
                extension = child->geometry();
        for (QAction* action : bar->actions()) {
            if (!action->isVisible())
                continue;
            const QRect item = bar->actionGeometry(action);
            if (item.isEmpty() || !bar->rect().contains(item) || item.intersects(extension))
                problems << name + ": menu \"" + DrawnText(action->text()) + "\" at " + RectText(item)
                                + " does not lie inside the bar (" + RectText(bar->rect()) + ")";
        }
    }
    return problems;
}

} // namespace

// One language's file is enough. CheckLayoutFiles then reports the other as missing, whereas a
// window with neither file is not held to the layout checks by the gallery.
bool HasLayoutFiles(const QString& formName)
{
    for (const char* folder : languageFolders)
        if (QFile::exists(ShippedFilePath(QString("%1/%2.ini").arg(folder, formName))))
            return true;
    return false;
}

// Checks the files of both languages whichever is active. The window's object name serves as both
// the file name and the section holding the window's own size.
QStringList CheckLayoutFiles(QWidget* window)
{
    QStringList problems;
    const QString form = window->objectName();
    for (const char* folder : languageFolders) {
        const QString file = QString("%1/%2.ini").arg(folder, form);
        if (!QFile::exists(ShippedFilePath(file))) {
            problems << file + ": missing";
            continue;
        }
        const TProfileIni ini(ShippedFilePath(file));
        for (const char* key : {"Width", "Height"})
            if (!TextToFloat(ini.ReadString(form, key)))
                problems << file + ": [" + form + "] " + key + " is not a number";
        for (QWidget* control : FormControls(window)) {
            const TControlKind kind = ControlKind(control);
            const QString section = control->objectName();
            if (!IsLaidOutFromFile(kind))
                continue;
            // Going on to the next control here keeps a missing section to one message instead of
            // adding one for each key in it.
            if (!ini.SectionExists(section)) {
                problems << file + ": no entry for " + Describe(control);
                continue;
            }
            for (const char* key : {"Left", "Top", "Width", "Height"})
                if (!TextToFloat(ini.ReadString(section, key)))
                    problems << file + ": [" + section + "] " + key + " is not a number";
            // Only the presence of the key is asked for; the caption's text is not compared with
            // anything.
            if (HasLayoutCaption(kind) && !ini.ValueExists(section, "Caption"))
                problems << file + ": [" + section + "] has no Caption";
        }
    }
    return problems;
}

QStringList CheckFormLayout(QWidget* window)
{
    QStringList problems;
    // Geometry is relative to the parent, so rectangles can only be compared among controls of the
    // same parent.
    std::map<QWidget*, QList<QWidget*>> siblings;
    for (QWidget* control : FormControls(window)) {
        QWidget* parent = control->parentWidget();
        const QRect area = ParentArea(parent);
        // Touching the edge is allowed: in an area 200 wide, a control at 150 may be 50 wide but
        // not 51.
        if (!area.contains(control->geometry()))
            problems << Describe(control) + ": " + RectText(control->geometry()) + " does not lie inside "
                            + (parent == window ? QString("the window") : parent->objectName()) + " ("
                            + RectText(area) + ")";
        if (const QString caption = CaptionProblem(control); !caption.isEmpty())
            problems << caption;
        problems << HeaderProblems(control);
        siblings[parent] << control;
    }
    // Starting the inner loop after i takes each pair once. Neighbours that merely touch do not
    // intersect: a control at 0 with width 50 ends at column 49, and the next may start at 50.
    for (const auto& [parent, controls] : siblings)
        for (qsizetype i = 0; i < controls.size(); ++i)
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                if (controls[i]->geometry().intersects(controls[j]->geometry())
                    && !IsOverlapIntended(window, controls[i], controls[j]))
                    problems << Describe(controls[i]) + " and " + Describe(controls[j]) + " overlap";
    problems << MenuBarProblems(window);
    return problems;
}

namespace {

// A control inside the viewport of a scroll area (a scroll box, a grid, a list) is brought into sight by scrolling.
bool IsReachedByScrolling(const QWidget* control, const QWidget* window)
{
    // Comparing with the viewport matters because headers and scroll bars are also children of a
    // scroll area but do not scroll with its contents. The walk stops at the window.
    for (const QWidget* up = control->parentWidget(); up && up != window; up = up->parentWidget())
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(up->parentWidget()); area && area->viewport() == up)
            return true;
    return false;
}

} // namespace

QStringList CheckFitsScreen(QWidget* window, const QSize& screen)
{
    QStringList problems;
    // RenderForm sizes a maximised window to the screen height less this same allowance, so adding
    // it back gives exactly the screen height, which passes.
    const QSize needed(window->width(), window->height() + WindowTitleBarAllowance);
    if (needed.width() > screen.width() || needed.height() > screen.height())
        problems << QString("%1: %2x%3 with its title bar does not fit a %4x%5 screen")
                        .arg(window->objectName())
                        .arg(needed.width())
                        .arg(needed.height())
                        .arg(screen.width())
                        .arg(screen.height());
    const QRect inside = window->rect();
    for (QWidget* control : FormControls(window)) {
        // Controls on a page not in front are passed over here; the gallery calls this again with
        // each further page of the outer page controls brought to the front.
        if (!control->isVisibleTo(window) || IsReachedByScrolling(control, window))
            continue;
        // Mapping to the window finds controls that lie within their parent while the parent
        // itself reaches past the window's edge.
        const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
        if (!inside.contains(place))
            problems << Describe(control) + ": " + RectText(place) + " lies outside the window ("
                            + RectText(inside) + "), out of reach";
    }
    return problems;
}
