#pragma once
// The kinds of controls that window layout knows, mapped onto Qt's widget classes, and the controls of a window
// that layout and the layout checks work on.
//
// A window's controls are its named widgets (objectName set, not one of Qt's own "qt_..." parts) that no Qt
// layout manages, found through group boxes, frames, splitters, tab pages and scroll areas, never inside
// another window or inside a compound control (a spin box's editor, a tab bar's buttons, a table's headers).

#include <QList>
#include <QString>

class QWidget;

enum class TControlKind {
    None,           // not a layout control (plain containers, tab pages, popup menus, status bars, ...)
    GroupBox,       // QGroupBox
    Label,          // QLabel showing text
    Image,          // QLabel showing a picture
    EditBox,        // QLineEdit (also the masked edit)
    Button,         // QPushButton and other plain buttons
    SpeedButton,    // QToolButton
    CheckBox,       // QCheckBox
    RadioButton,    // QRadioButton
    DateTimePicker, // QDateTimeEdit
    SpinEdit,       // other QAbstractSpinBox
    ComboBox,       // QComboBox
    PageControl,    // QTabWidget
    ScrollBar,      // QScrollBar
    TrackBar,       // other QAbstractSlider
    ProgressBar,    // QProgressBar (the gauges)
    StringGrid,     // QTableWidget (TZanStringGrid)
    DatabaseGrid,   // other QTableView (bound to a query model)
    TreeView,       // QTreeView (also the report-style list views)
    ListBox,        // QListView (also the check list box)
    Memo,           // QTextEdit, QPlainTextEdit
    ScrollBox,      // QScrollArea
    Splitter,       // QSplitter
    ToolBar,        // QToolBar
    Panel,          // any other QFrame (panels, shapes, bevels)
    MenuBar,        // QMenuBar that keeps itself along its window's top edge (a main window's own bar is its layout's)
};

TControlKind ControlKind(const QWidget* widget);
const char* ControlKindName(TControlKind kind);

// Kinds that LoadFormLanguage places from the layout file, and those of them that also take their caption.
bool IsLaidOutFromFile(TControlKind kind);
bool HasLayoutCaption(TControlKind kind);
// Kinds that LoadFormLanguageByForm scales, and those of them that take a caption from the layout file.
bool IsScaledByForm(TControlKind kind);
bool HasCaptionByForm(TControlKind kind);

// The window's controls (see above) in creation order, parents before their children.
QList<QWidget*> FormControls(QWidget* window);

// The text a control shows as its caption: a group box's title, a label's or button's text, an edit's text.
QString ControlCaption(const QWidget* control);
void SetControlCaption(QWidget* control, const QString& caption);
