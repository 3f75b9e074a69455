#pragma once
// A read the user started for a window (a dialog that reads the device as it opens) is named after that window for
// the read's life: a time-out that says only that the device did not answer ("Time out! The device did not
// answer.", " Time out!") then names the read instead ("Serial port settings: reading from the device timed out!").
// A time-out text that names what timed out is shown as it is.
//
//     {
//         const TNamedRead read(dialog->windowTitle());
//         entry.ReceiveValueFrmSrcForm(...);   // its reads' time-outs are the dialog's
//     }

#include <QString>

class TNamedRead {
public:
    explicit TNamedRead(const QString& name);
    ~TNamedRead();
    TNamedRead(const TNamedRead&) = delete;
    TNamedRead& operator=(const TNamedRead&) = delete;

private:
    QString outer_;   // the read this one runs inside, named again when this one ends
};

// The message a request's time-out shows, given the one its own text makes.
QString TimeoutMessage(const QString& message);
