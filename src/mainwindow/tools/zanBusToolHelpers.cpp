/*
 * These helpers check typed bus addresses, fill and refresh the sub-net combo, and list a device
 * by the remark it sends back. The device listing works on the shared receive buffer RecBuf, so
 * its steps must follow the read directly.
 */
#include "mainwindow/tools/zanBusToolHelpers.h"

#include "mainwindow/unitMainZanVelmora.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "ui/controls/zanComboFill.h"
#include "foundation/database/zanDBAccess.h"
#include "ui/forms/zanFormRegistry.h"
#include "comm/frames/zanFrame.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "comm/requests/zanRemarkRequests.h"
#include "mainwindow/zanReplyDisplay.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <memory>

bool IsAddressText(const QString& text, int minimum, int maximum, bool show)
{
    return IsNumericInRange(text.trimmed(), true, minimum, maximum, show);
}

quint8 AddressByte(const QString& text)
{
    // Text that is no number gives 0, and the cast keeps only the low eight bits (256 would give
    // 0), so the range has to be checked beforehand.
    return quint8(StrToIntDef(text.trimmed(), 0));
}

bool CheckTypedAddress(QLineEdit* edit, int minimum, int maximum, const QString& replacement, const QString& message)
{
    const QString text = edit->text();
    // The number check shows its own message only when the caller gave none, so the user sees one
    // box and not two.
    if (text.isEmpty() || IsAddressText(text, minimum, maximum, message.isEmpty()))
        return true;
    if (!message.isEmpty())
        ShowMessageBox(message, edit->window()->windowTitle());
    // A null replacement leaves the wrong text in place, selected for retyping.
    if (!replacement.isNull())
        edit->setText(replacement);
    edit->setFocus();
    edit->selectAll();
    return false;
}

void FillSubNetCombo(QComboBox* combo)
{
    combo->clear();
    if (!PublicConnection.isOpen())
        return;
    cboAddItem(combo, QStringLiteral("select SubNetID from defSubNetID order by SubNetID"), QStringLiteral("SubNetID"),
               QString(), QString(), false);
    // An empty list gives index -1, which means no selection.
    combo->setCurrentIndex(combo->count() - 1);
}

void EditSubNetsAndRefill(QComboBox* combo, QWidget* owner)
{
    const QString name = QStringLiteral("frmSubNetTable");
    const std::unique_ptr<QWidget> window(CreateRegisteredForm(name, owner));
    if (auto* dialog = qobject_cast<QDialog*>(window.get())) {
        // The unique_ptr owns the window; if closing deleted it as well, it would be destroyed
        // twice.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->exec();
    } else {
        ShowFormNotAvailable(name);
    }
    FillSubNetCombo(combo);
}

bool AddDeviceByRemark(quint8 subNetID, quint8 deviceID, bool alsoSearchWindow)
{
    constexpr quint16 ListedByHandContext = 8;
    if (!ReadDeviceRemark(subNetID, deviceID, ListedByHandContext, false))
        return false;
    // The reply is still in RecBuf here; it is stored before the lists are refreshed, and the
    // device type below is taken from the same frame.
    ShowDeviceRemark(RecBuf, ListedByHandContext);
    if (TfrmMainZanVelmora* main = MainWindow()) {
        if (alsoSearchWindow) {
            MarkSearchedDevice(subNetID, deviceID, TFrameView(RecBuf.data(), int(RecBuf.size())).SourceDeviceType());
            main->RefreshOnLineDeviceList(true, true, subNetID, deviceID);
        }
        main->RefreshOnLineDeviceList(false, true, subNetID, deviceID);
    }
    return true;
}

TfrmMainZanVelmora* MainWindow()
{
    // The result is null when the form found is not of this class, so callers test it before use.
    return dynamic_cast<TfrmMainZanVelmora*>(FindForm(MainFormName));
}

bool MayModifyDevices(const QString& caption)
{
    if (CanModify())
        return true;
    ShowMessageBox(GetLanguageText("frmMainZanVelmora", "00920"), caption);
    return false;
}
