// The two boxes of the key objects whose targets the key-function grid shows (panels with 99 key targets and the
// adjustable panels): Enter moves on and loads, typing and leaving check the number by the panel's type and the
// key's mode, and the close/open choice of a mode-10 key locks or frees them.

#include "devices/panel/pages/unitPanelKeyPage.h"

#include "devices/panel/protocol/zanPanelTypeGroups.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanLanguage.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// A two-sided key keeps 49 close-side targets with its open-side ones after them, so a box may go
// only to 49 there, against 99 for a key with a single list of targets.
constexpr int LastOneSided = 99;
constexpr int LastTwoSided = 49;
constexpr quint8 CloseOpenLockMode = 10;

// Mode 13 falls between the two-sided modes but is not one of them, so it gets the limit of 99.
// The check on leaving a box is narrower and covers modes 9 to 11 only.
bool IsTwoSidedMode(quint8 mode)
{
    return (mode >= 9 && mode <= 12) || mode == 14;
}

bool InRange(const QString& text, int last)
{
    return IsNumericOrNA(text.trimmed(), true, 1, last, false);
}

} // namespace

void TPanelKeyPage::editFrmObjectChange(QLineEdit* box)
{
    // An empty box passes, so the user can delete the old number before typing the new one.
    const QString text = box->text().trimmed();
    if (text.isEmpty())
        return;
    const TPanelWindowState& state = host_.State();
    const quint8 mode = state.CurKeyModeID;
    bool refused = false;
    if (IsObjectRangeType(state.DeviceType) || state.PanelHasAdjust) {
        if (IsTwoSidedMode(mode)) {
            // With the close side chosen, 50 is refused at once. With the open side chosen, 60
            // still passes while typing, and editFrmObjectExit catches it for the types and modes
            // it covers.
            if (rbClose->isChecked() && !InRange(text, LastTwoSided)) {
                Warn(GetLanguageText("frmSensorTouchPoint", "03340"), QString::number(LastTwoSided));
                refused = true;
            } else if (!rbClose->isChecked() && !InRange(text, LastOneSided)) {
                IsNumeric(text, true, 1, LastTwoSided, true);
                refused = true;
            }
        } else if (!InRange(text, LastOneSided)) {
            Warn(GetLanguageText("frmSensorTouchPoint", "03341"), QString::number(LastOneSided));
            refused = true;
        }
    } else if (!InRange(text, LastOneSided)) {
        Warn(GetLanguageText("frmSensorTouchPoint", "03340"), QString::number(LastOneSided));
        refused = true;
    }
    if (refused)
        box->setText(QStringLiteral("1"));
}

void TPanelKeyPage::editFrmObjectExit(QLineEdit* box)
{
    const TPanelWindowState& state = host_.State();
    const quint8 mode = state.CurKeyModeID;
    if (!(IsObjectRangeExitType(state.DeviceType) || state.PanelHasAdjust) || mode < 9 || mode > 11)
        return;
    const QString text = box->text().trimmed();
    if (InRange(text, LastTwoSided))
        return;
    if (rbClose->isChecked())
        Warn(GetLanguageText("frmSensorTouchPoint", "03340"), QString::number(LastTwoSided));
    else
        IsNumeric(text, true, 1, LastTwoSided, true);
    // The box gets the focus back with the "1" selected, so the next digit typed replaces it.
    box->setText(QStringLiteral("1"));
    box->setFocus();
    box->selectAll();
}

void TPanelKeyPage::SetCloseOpenRange(bool enable)
{
    const TPanelWindowState& state = host_.State();
    if (IsOpenCloseRangeType(state.DeviceType) && ShownKeyModeID() == CloseOpenLockMode) {
        for (QLineEdit* box : {editFrmObject, editToObject}) {
            if (!enable)
                box->setText(QStringLiteral("1"));
            box->setEnabled(enable);
        }
    }
    // setText does not run the typing check, so the boxes are checked here again: a 60 typed on
    // the open side becomes 1 before bitbtnEnterClick uses the range.
    for (QLineEdit* box : {editFrmObject, editToObject})
        if (!InRange(box->text(), LastTwoSided))
            box->setText(QStringLiteral("1"));
    bitbtnEnterClick();
}

void TPanelKeyPage::rbCloseClick()
{
    SetCloseOpenRange(false);
}

void TPanelKeyPage::rbOpenClick()
{
    SetCloseOpenRange(true);
}

bool TPanelKeyPage::HandleObjectBoxEvent(QObject* watched, QEvent* event)
{
    // The cast gives null for the grids, which share this event filter, and null matches neither
    // box.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box != editFrmObject && box != editToObject)
        return false;
    if (event->type() == QEvent::FocusOut) {
        // The event is passed on afterwards, because the line edit needs its own focus handling
        // too.
        editFrmObjectExit(box);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (box == editFrmObject) {
        editToObject->setFocus();
        editToObject->selectAll();
    } else {
        bitbtnEnterClick();
    }
    return true;
}

void TPanelKeyPage::ConnectObjectRange()
{
    for (QLineEdit* box : {editFrmObject, editToObject}) {
        // textEdited reports only what the user types, so the "1" put in by setText does not start
        // the check again.
        connect(box, &QLineEdit::textEdited, this, [this, box] { editFrmObjectChange(box); });
        box->installEventFilter(this);
    }
    // clicked is not sent when code calls setChecked, so only the user's own choice locks the
    // boxes and reads the range.
    connect(rbClose, &QRadioButton::clicked, this, [this] { rbCloseClick(); });
    connect(rbOpen, &QRadioButton::clicked, this, [this] { rbOpenClick(); });
}
