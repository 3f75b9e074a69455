#pragma once
// The controls of a window that show a setting of its device: what a read fills and a Save sends. A box that takes
// typing (not a list's or a spin box's own box), a spin box (date and time boxes too), a list, a check box, a radio
// button, a slider or level bar (not a view's scroll bar), a list of check items. A read leaves alone a list or option
// that chooses no setting (zanChoiceKind) and the controls its window marks as no read fills (ReadsLeaveAlone): a box
// that chooses what the page reads, an option of how the window works, a value the project keeps.

#include <QList>
#include <QtGlobal>

#include <initializer_list>

class QDateTimeEdit;
class QTime;
class QWidget;

bool IsSettingControl(const QWidget* widget);
// The setting control an input event on the widget works: the widget or the one holding it (a list's pop-up, a spin
// box's box); nullptr for none.
QWidget* SettingControlOf(QWidget* widget);
// The setting controls lying in `area` (not `area` itself), parents before their children.
QList<QWidget*> SettingControlsIn(const QWidget* area);
// What the control shows, as a number: equal for two states that show the same value.
size_t ShownValueKey(const QWidget* control);
// The widget whose caption names the control's setting: its own caption (a check box's, a radio button's), the label
// that names it (its buddy, else the nearest label beside it on its left, else above it), else its group box.
const QWidget* CaptionWidgetOf(const QWidget* control);

// No read of the window fills the control: a read that failed leaves it as it shows (as it does a list or option
// that chooses no setting).
void ReadsLeaveAlone(QWidget* control);
// So the boxes of a range, a zone or a number that choose what the page reads.
void ReadsLeaveAlone(std::initializer_list<QWidget*> controls);
bool IsLeftAloneByReads(const QWidget* control);
// A read's answer was put into the control, which may show what it showed without a value (a box of times alone, whose
// blank is its lowest time): the code that fills such a control says so, so that the read counts it brought.
void NoteFilledByRead(QWidget* control);
// A time a read brought shown in a box of times (setTime), so noted.
void ShowReadTime(QDateTimeEdit* box, const QTime& time);
bool WasFilledByRead(const QWidget* control);
void ForgetFilledByRead(QWidget* control);
