/*
 * Lets the editor's pages open a dialog by name and call its entry although the dialog itself does
 * not exist yet. One class implements the entry interfaces of all these dialogs, and each entry
 * ignores its arguments and returns the result of NotAvailable(). RegisterQueDialogStandIns ties
 * the class to the names in StandInNames and has to run before one of them is opened.
 */
#include "devices/dimmer/unitQueDialogStandIn.h"


namespace {

// Only these names are handed to the registration. An interface the class implements does not
// bring its dialog's name into the list.
const char* const StandInNames[] = {
    AddNewSeriesFormName, FreeRoomSeriesFormName, ResumeSeriesFormName, DeleteSeriesFormName,
};

} // namespace

TfrmQueDialogStandIn::TfrmQueDialogStandIn(QWidget* owner, const QString& formName)
    : TDialogStandIn(owner, formName)
{
}

// The parameters stay unnamed because none is read; their types alone tell the overloads apart, so
// they must match the interface exactly.
bool TfrmQueDialogStandIn::ReceiveValueFrmSrcForm(quint8, const QString&, quint8, quint8, quint16, quint8, quint16,
                                                  const QString&)
{
    return NotAvailable();
}

// One body overrides the function of both interfaces that declare this parameter list.
bool TfrmQueDialogStandIn::ReceiveValueFrmSrcForm(quint8, quint8, const QString&, quint8, quint8, const QString&,
                                                  const QString&)
{
    return NotAvailable();
}

bool TfrmQueDialogStandIn::ReceiveValueFrmSrcForm(quint8, quint8, const QString&, quint8, quint8, const QString&,
                                                  const QString&, int, const QString&, quint8, quint8)
{
    return NotAvailable();
}

bool TfrmQueDialogStandIn::ReceiveValueFrmSrcForm(quint8, quint8, quint8, quint8, const QString&, const QString&,
                                                  quint16, quint16, int, quint16, const QString&)
{
    return NotAvailable();
}

bool TfrmQueDialogStandIn::ReceiveValueFrmSrcForm(quint8, quint8, const QString&, quint8, quint8, const QString&,
                                                  quint16, quint16, quint16, const QString&)
{
    return NotAvailable();
}

bool TfrmQueDialogStandIn::ReceiveValueFrmSrcForm(const QString&, quint8, quint8, int, quint8, quint16, quint16)
{
    return NotAvailable();
}

bool TfrmQueDialogStandIn::ReceiveValueFrmSrcForm(quint8, quint8, const QString&, quint8, quint8, const QString&,
                                                  const QString&, const QString&, int, const QString&)
{
    return NotAvailable();
}

bool TfrmQueDialogStandIn::ReceiveValueFrmSrcForm(quint8, quint8, int, const QString&, quint8, quint8, const QString&,
                                                  const QString&, const QString&)
{
    return NotAvailable();
}

bool TfrmQueDialogStandIn::ReceiveValueFrmSrcForm(quint8, quint8, quint8, quint8, const QString&, const QString&,
                                                  const QString&, const QString&, const QString&, int, int, int, bool,
                                                  const QString&)
{
    return NotAvailable();
}

void RegisterQueDialogStandIns()
{
    // The factory receives the form name along with the owner, so one lambda can serve every name
    // in the list.
    RegisterDialogStandIns(StandInNames, [](QWidget* owner, const QString& formName) -> QWidget* {
        return new TfrmQueDialogStandIn(owner, formName);
    });
}
