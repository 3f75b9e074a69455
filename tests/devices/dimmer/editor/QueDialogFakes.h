/*
 * Lets a test see how the editor opens its dialogs. The registration object puts a factory under
 * the dialog's name, and each window made by that factory writes into the one log the test owns. A
 * call to an entry overload ends in Record, which notes the arguments and the editor's state, and
 * a call to exec notes the name and, on request, plays the part of a save. Since the log is held
 * by reference throughout, it has to outlive both the registration and the windows.
 */
#pragma once
// A stand-in for the family's dialogs that the editor's pages open, registered under a dialog's name for one
// test: it records the entry's arguments (joined by "|") and what the window showed when
// it was called, returns at once from its modal show, and hands back as the real dialog would when it saved.

#include "devices/dimmer/pages/unitQueControl.h"
#include "devices/dimmer/dialogs/unitQueDialogEntries.h"
#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "foundation/state/zanHandBackState.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanGauge.h"

#include <QDialog>
#include <QLabel>
#include <QStringList>

// Calls and Shown grow with each event, while GaugeWasVisible and StatusText hold only the latest
// call made under a TfrmQueControl. Saves goes the other way: the test sets it before the dialog
// is shown, and exec reads it.
struct TFakeQueDialogLog {
    QStringList Calls;           // "form: arguments"
    QStringList Shown;           // forms shown modally
    bool GaugeWasVisible = false;
    QString StatusText;
    bool Saves = false;          // sets IsHadSaved / IsSeriesChanged as a dialog that saved
};

// One class takes on all these entry interfaces, so the same fake serves under any of the dialogs'
// names and a cast to the interface a page wants succeeds. The entries share one method name and
// differ only in their parameter lists, so a changed signature in an interface stops the build at
// its override here.
class TRecordingQueDialog final : public QDialog,
                             public IEditZoneEntry,
                             public IEditZoneRemarkEntry,
                             public IEditChnsRemarkEntry,
                             public IEditChnsLoadTypeEntry,
                             public IEditChnsLimitEntry,
                             public IEditChnsSettingEntry,
                             public IEditQueRemarkEntry,
                             public IEditQueBrightEntry,
                             public ISetPowerOnResumeQueEntry,
                             public IEditSeriesModeAndTotalstepsEntry,
                             public IEditSeriesRemarkEntry,
                             public IEditStepEntry,
                             public IEditFireInterfaceEntry,
                             public IEdit96ChannelGroupRemarkEntry,
                             public IEditGroupLevelEntry,
                             public IEditChnsDistributeTableEntry {
public:
    // The owner becomes the Qt parent, and exec and Record find the editor again through
    // parentWidget(). With a null owner they still log, but skip the editor's part.
    TRecordingQueDialog(QWidget* owner, const QString& name, TFakeQueDialogLog& log) : QDialog(owner), log_(log)
    {
        setObjectName(name);
    }
    // No event loop runs, so the test needs nobody to close the window. The result is Accepted
    // whether or not Saves is set; only the flags below tell a save from a plain close.
    int exec() override
    {
        log_.Shown << objectName();
        if (log_.Saves) {
            IsHadSaved = true;
            // The host interface is reached by a cross-cast from the parent widget; a parent that
            // does not implement it gives null and is left alone.
            if (auto* editor = dynamic_cast<IQueEditorDialogHost*>(parentWidget()))
                editor->SetSeriesChanged(true);
        }
        return Accepted;
    }

    // This and the following overloads pass their parameters on in declared order, so the position
    // of a text between the bars is the position of the argument in the signature.
    bool ReceiveValueFrmSrcForm(quint8 a, const QString& b, quint8 c, quint8 d, quint16 e, quint8 f, quint16 g,
                                const QString& h) override
    {
        return Record(a, b, c, d, e, f, g, h);
    }
    bool ReceiveValueFrmSrcForm(quint8 a, quint8 b, const QString& c, quint8 d, quint8 e, const QString& f,
                                const QString& g) override
    {
        return Record(a, b, c, d, e, f, g);
    }
    bool ReceiveValueFrmSrcForm(quint8 a, quint8 b, const QString& c, quint8 d, quint8 e, const QString& f,
                                const QString& g, int h, const QString& i, quint8 j, quint8 k) override
    {
        return Record(a, b, c, d, e, f, g, h, i, j, k);
    }
    bool ReceiveValueFrmSrcForm(quint8 a, const QString& b, quint8 c, quint8 d, int e, quint8 f, const QString& g,
                                quint16 h, const QString& i) override
    {
        return Record(a, b, c, d, e, f, g, h, i);
    }
    bool ReceiveValueFrmSrcForm(quint8 a, quint8 b, const QString& c, const QString& d, quint8 e, quint8 f, quint16 g,
                                int h, quint8 i, const QString& j, quint8 k) override
    {
        return Record(a, b, c, d, e, f, g, h, i, j, k);
    }
    bool ReceiveValueFrmSrcForm(quint8 a, quint8 b, const QString& c, const QString& d, quint8 e, quint8 f, int g,
                                const QString& h) override
    {
        return Record(a, b, c, d, e, f, g, h);
    }
    bool ReceiveValueFrmSrcForm(quint8 a, quint8 b, quint8 c, quint8 d, const QString& e, const QString& f, quint16 g,
                                quint16 h, int i, quint16 j, const QString& k) override
    {
        return Record(a, b, c, d, e, f, g, h, i, j, k);
    }
    bool ReceiveValueFrmSrcForm(quint8 a, quint8 b, const QString& c, quint8 d, quint8 e, const QString& f, quint16 g,
                                quint16 h, quint16 i, const QString& j) override
    {
        return Record(a, b, c, d, e, f, g, h, i, j);
    }
    bool ReceiveValueFrmSrcForm(const QString& a, quint8 b, quint8 c, int d, quint8 e, quint16 f, quint16 g) override
    {
        return Record(a, b, c, d, e, f, g);
    }
    bool ReceiveValueFrmSrcForm(quint8 a, quint8 b, const QString& c, quint8 d, quint8 e, const QString& f,
                                const QString& g, const QString& h, int i, const QString& j) override
    {
        return Record(a, b, c, d, e, f, g, h, i, j);
    }
    bool ReceiveValueFrmSrcForm(quint8 a, quint8 b, int c, const QString& d, quint8 e, quint8 f, const QString& g,
                                const QString& h, const QString& i) override
    {
        return Record(a, b, c, d, e, f, g, h, i);
    }
    bool ReceiveValueFrmSrcForm(quint8 a, quint8 b, quint8 c, quint8 d, const QString& e, const QString& f,
                                const QString& g, const QString& h, const QString& i, int j, int k, int l, bool m,
                                const QString& n) override
    {
        return Record(a, b, c, d, e, f, g, h, i, j, k, l, m, n);
    }
    bool ReceiveValueFrmSrcForm(quint8 a, const QString& b, quint8 c, quint8 d, quint8 e, quint16 f, quint8 g) override
    {
        return Record(a, b, c, d, e, f, g);
    }
    bool ReceiveValueFrmSrcForm(quint8 a, quint8 b, const QString& c, quint8 d, quint8 e, int f,
                                const QString& g) override
    {
        return Record(a, b, c, d, e, f, g);
    }
    bool ReceiveValueFrmSrcForm(quint8 a, quint8 b, quint8 c, quint8 d, const QString& e, int f, int g,
                                const QString& h, quint16 i, bool j) override
    {
        return Record(a, b, c, d, e, f, g, h, i, j);
    }
    bool ReceiveValueFrmSrcForm(quint8 a, quint8 b, const QString& c, const QString& d, quint8 e, quint8 f, quint16 g,
                                quint16 h, const QString& i) override
    {
        return Record(a, b, c, d, e, f, g, h, i);
    }

private:
    // For a string argument this plain function wins over the template below, which would
    // otherwise match equally well.
    static QString Text(const QString& text) { return text; }
    template <typename TNumber>
    static QString Text(TNumber number)
    {
        // The cast gives every number type the same path to decimal text: a quint8 of 65 is logged
        // as 65 and not as a letter, and a bool as 1 or 0.
        return QString::number(qint64(number));
    }
    template <typename... TArguments>
    bool Record(const TArguments&... arguments)
    {
        // The braces expand the pack from left to right. The arguments 1, "2-Stairs" and 0 are
        // logged as 1|2-Stairs|0, and an empty string still keeps its place, as in 1||0.
        const QStringList texts{Text(arguments)...};
        log_.Calls << objectName() + ": " + texts.join('|');
        // The gauge and status text are read during the call because the editor can change them
        // once it returns. Asking isVisibleTo(editor) gives an answer even when the editor itself
        // was not shown. Under another kind of parent the earlier values stay in the log.
        if (auto* editor = qobject_cast<TfrmQueControl*>(parentWidget())) {
            log_.GaugeWasVisible = editor->gauge->isVisibleTo(editor);
            log_.StatusText = editor->stabarPanel0->text();
        }
        // Every entry reports success, so a caller's path for a refused entry cannot be tested
        // with this fake.
        return true;
    }
    TFakeQueDialogLog& log_;
};

// Registers the fake under the dialog's name; the family's stand-in comes back when the test ends.
class TFakeQueDialogRegistration {
public:
    TFakeQueDialogRegistration(const char* formName, TFakeQueDialogLog& log) : name_(QString::fromLatin1(formName))
    {
        // The factory keeps this pointer and reads name_ at each call, so the registration must
        // stay at its address while it is in force. The new window belongs to its owner, or to the
        // caller when the owner is null.
        RegisterFormFactory(name_, [this, &log](QWidget* owner) -> QWidget* {
            return new TRecordingQueDialog(owner, name_, log);
        });
    }
    // Removing the factory here matters because it would otherwise go on pointing at a destroyed
    // registration.
    ~TFakeQueDialogRegistration() { UnregisterFormFactory(name_); }

private:
    QString name_;
};
