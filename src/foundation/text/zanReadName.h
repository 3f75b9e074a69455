#pragma once
// What the user waits for is named while it runs, so that a time-out saying only that the device did not answer
// ("Time out! The device did not answer.", " Time out!", "Time out! The settings were not transferred.", "The
// device did not confirm the write!") can say what timed out. Names nest; the innermost is used:
//   - a read: an editor's opening read or a page's ("Reading 1-80 Relay 6ch (Zones) timed out! The device did not
//     answer.");
//   - the work a button began, which may write ("1-80 Relay 6ch (Device, Save) timed out! The device did not answer.");
//   - a dialog that reads the device as it opens, named after the dialog ("Serial port settings: reading from the
//     device timed out!").
// A time-out text that names what timed out is shown as it is.
//
//     {
//         const TNamedRead read(dialog->windowTitle(), TWaitKind::DialogRead);
//         entry.ReceiveValueFrmSrcForm(...);   // its reads' time-outs are the dialog's
//     }

#include <QString>

enum class TWaitKind { Read, ButtonWork, DialogRead };

// Names what the user waits for while it lives.
class TNamedRead {
public:
    TNamedRead(const QString& name, TWaitKind kind);
    ~TNamedRead();
    TNamedRead(const TNamedRead&) = delete;
    TNamedRead& operator=(const TNamedRead&) = delete;

private:
    quint64 id_;
};

// The innermost name; empty when none.
QString NamedRead();

// The words the generic request adds to its own text on a time-out, in the language shown (" Time out!").
QString BareTimeOutWords();

// The generic request's time-out: what runs named, as TimeoutTextNamingTheRead names it, when a name is under way
// (the caller's text is a caption of what the name already says); else the caller's text with the words of the
// language shown after it (public/06352: "Targets Time out!", "目标超时！").
QString GenericTimeoutText(const QString& text);

// A request's time-out text as it is shown: the bare words that the device did not answer or did not confirm a
// write (public/99915 and 99903, frmMainZanVelmora/00959, frmRemoteSender/03849 and 03850, or the generic request's
// " Time out!" after an empty text) name what runs. A request whose own words would name another one (a text the
// design gives several requests) gives these instead.
QString TimeoutTextNamingTheRead(const QString& text);
