#pragma once
// A dialog (or a page) that reads the device as it opens cannot show what a read that failed did not bring. A
// setting not read shows no value (a list no item, a box or spin box nothing, radio buttons none chosen, a check box
// or check item neither ticked nor clear, a slider no place) until the installer sets it, by a choice, a typed
// value, a click or a move of its slider, or a later read brings it; a Save that would send it first asks for it by
// the caption that names it (a label's, a group box's, a button's or a page's) and sends nothing.
//
//     unread_.NotRead(grpSetTime, {cboStatus});      // at the entry, before the read
//     if (ReadSensorShortTimeStatus(...)) {
//         unread_.Read({cboStatus});                  // the device's value is shown from here on
//         ...
//     }
//     if (unread_.AskFor({cboStatus}))                // in the save, before anything is sent
//         return false;
//
// All the controls one NotRead names are one setting: the installer setting any of them sets it (the fan speeds a
// panel offers, ticked or not, are one choice). A setting a read brought holds what it brought, whatever it shows (a
// remark left blank, a value a list does not hold), as one the installer set does (a remark he emptied himself).

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

class QAbstractSlider;
class QWidget;

class TUnreadSettings final : public QObject {
public:
    // `dialog`: the dialog or page whose controls these are (messages go under its window's caption).
    explicit TUnreadSettings(QWidget* dialog);

    // The setting `caption` names was not read: its controls show no value until it is set.
    void NotRead(const QWidget* caption, const QList<QWidget*>& controls);
    // The read brought the setting: what the dialog shows in these controls from now on is the device's.
    void Read(const QList<QWidget*>& controls);
    // A read of the window begins (`read` numbers it): the setting shows no value until the read puts one into it, so
    // that what it showed before (a default, what another window or an earlier read left) is never taken for the
    // device's. What it showed with a value last is kept for GiveBack.
    void BlankForRead(const QWidget* caption, const QList<QWidget*>& controls, int read);
    // The read went through without bringing these settings (it reads others of the part, or none of them): each
    // shows again what it showed with a value last, as if the read had not touched it, the same as after a read that
    // went through at once.
    void GiveBack(int read);
    // The read is over: what it blanked is no longer its own.
    void ForgetRead(int read);
    // Whether something put a value into the control since it was marked not read, though it may show what it
    // showed (a box given its empty text again, a slider given its place again, a box of times alone given its
    // lowest time, which the code marks, NoteFilledByRead).
    bool IsFilledSinceBlank(const QWidget* control) const;
    // What was put into the control was no read's: a box left without text shows the next value put in again.
    void KeepFootprintOf(QWidget* control);
    // Whether the control holds a value, one the device gave or the installer set: brought by a read that went
    // through, whatever it shows, or set; marked not read, while it shows one: a list a selection, a box or spin box
    // text, a check box ticked or clear, a radio button of its setting chosen; a slider once moved or given another
    // place.
    bool HasValue(const QWidget* control) const;
    // Whether the control was marked not read and shows no value yet.
    bool IsMarkedNotRead(const QWidget* control) const;
    // Whether it was marked not read and neither a read nor the installer gave it a value since, whatever it shows (a
    // value the window's code put into it is none of the device's).
    bool IsUnread(const QWidget* control) const;
    // Whether a Save of these controls must stop: one of them that the installer can see (once its page is shown)
    // shows no value. Names it (the first) in a message, shows its page and focuses it. A control hidden from him
    // never stops a Save: the dialog decides what goes for it.
    bool AskFor(const QList<QWidget*>& controls) const;
    // The same for the first of these the installer can see, whatever it shows.
    bool AskForFirst(const QList<QWidget*>& controls) const;

    // Whether the slider, marked not read, still has the place it kept then (drawn without its handle).
    static bool IsWithoutPlace(const QAbstractSlider* slider);

private:
    struct TSetting {
        QPointer<const QWidget> Caption;
        int Number = 0;      // the NotRead that named it: the controls of one setting
        bool Unread = false;
        bool Typed = false;  // a box the installer typed into: emptied so, it is his value, no text
        bool Held = false;   // hidden or shut while without a value: it holds what it held, none once settable
        QVariant Before;                // what it showed before it had no value
        int BlankedBy = 0;              // the read that blanked it as it began (BlankForRead), while it runs
        QVariant AtRead;                // what it showed with a value last then
    };

    void Watch(QWidget* control);
    // The window hid, showed, shut or opened a control without a value.
    void HoldWhileNotSettable(QWidget* control);
    // Paints a slider without a place as its groove alone.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The installer set the control: its whole setting is the installer's now.
    void SetByInstaller(const QWidget* control);

    QWidget* dialog_;
    QHash<const QWidget*, TSetting> settings_;
    int lastNumber_ = 0;
};

// Asks for a setting a failed read did not bring, by its caption (without its accelerator mark and colon), under the
// caption of `window`'s window: public/99967, "... could not be read from the device: set it first. Nothing was sent."
// For what a dialog shows without TUnreadSettings (a grid's cells, by their column's title).
void AskToSetFirst(const QString& caption, const QWidget* window);
