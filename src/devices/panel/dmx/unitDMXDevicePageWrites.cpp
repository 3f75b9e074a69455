// The DMX input editor's device page writes of its own: the remark rule, the address's picture and the DMX start
// address with the eight thresholds. Each asks the modify right first; the shared page writes the rest.

#include "devices/panel/dmx/unitDMXDevicePage.h"

#include "devices/panel/pages/unitPanelDevicePageKit.h"
#include "devices/panel/protocol/zanPanelDMXStore.h"
#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/deviceviews/zanDeviceAddressPic.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

// ---- Remark ---------------------------------------------------------------------------------------------------

void TDMXDevicePage::editDeviceRemarkChange()
{
    // A remark that passes the RemarkChars (20) rule can be saved once a module is chosen and the
    // user may modify. One that fails is replaced by its fitted text, and the save button is
    // disabled last, so it ends off even if setText runs this handler again.
    if (IsValidString(editDeviceRemark->text().trimmed(), RemarkChars, false)) {
        EnableRemarkSave(CanModify() && !cboDeviceInDevice->currentText().trimmed().isEmpty());
        return;
    }
    editDeviceRemark->setText(FitRemark(editDeviceRemark->text(), RemarkChars));
    editDeviceRemark->setCursorPosition(editDeviceRemark->text().size());
    bitbtnModifyDeviceRemark->setEnabled(false);
}

// ---- Moved ----------------------------------------------------------------------------------------------------

void TDMXDevicePage::DeviceMoved(TDeviceAddress, TDeviceAddress to, const QString& model)
{
    ShowMovedInList(to, model);
    TDMXEditorState& state = host_.State();
    // The state is shared with the channel page, so it must take the new address as well. Left on
    // the old one, target reads through DMXSubNetID and DMXDeviceID would go to an address the
    // module has left.
    state.DMXSubNetID = to.SubNetID;
    state.DMXDeviceID = to.DeviceID;
}

// ---- The address's picture ----------------------------------------------------------------------------------------

void TDMXDevicePage::bitbtnUpLoadPicClick()
{
    bool stored = false;
    try {
        if (!MayWrite() || !IsDeviceChosen())
            return;
        const std::optional<TDeviceAddress> module = WrittenAddress();
        if (!module)
            return;
        stored = UpLoadAddressPic(host_.Window(), module->SubNetID, module->DeviceID);
        ShowPic();
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("bitbtnUpLoadPicClick"));
    }
    // Reached after an upload attempt or a caught exception; the early returns above skip it and
    // leave the button as it was. `stored` is still false when the upload itself threw, and an
    // empty title keeps the button off even after a stored picture.
    bitbtnDeletePic->setEnabled(stored && CanModify() && !lblPicTitle->text().isEmpty());
}

void TDMXDevicePage::bitbtnDeletePicClick()
{
    try {
        if (!MayWrite() || !IsDeviceChosen())
            return;
        // Asked only after the right and the selection have been checked, so the user does not
        // confirm a deletion those checks would refuse.
        if (!AskYesNo(host_.Window(), GetLanguageText("frmDMX", "00010"), host_.Caption()))
            return;
        const std::optional<TDeviceAddress> module = WrittenAddress();
        if (module && DeleteAddressPic(module->SubNetID, module->DeviceID)) {
            ShowPic();
            bitbtnDeletePic->setEnabled(false);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("bitbtnDeletePicClick"));
    }
}

// ---- The DMX start address and the thresholds ------------------------------------------------------------------

bool TDMXDevicePage::ShowChannelStartAddr(const QString& dIndex)
{
    // The value is shown only if IsHadUpdatedChannelStartAddr marks it as known. A row without the
    // mark, a missing row and a failed statement all answer false and leave the field untouched.
    // QLineEdit::setText also clears the modified flag, so a value shown here does not count as
    // the user's edit.
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select DMXChannelStartAddr from tmpDevice where DIndex=? and "
                                            "IsHadUpdatedChannelStartAddr=1"),
                      {dIndex.toInt()})
        || !query.next())
        return false;
    editStartAddr->setText(query.value(0).toString());
    return true;
}

void TDMXDevicePage::editStartAddrChange()
{
    // An empty field is let through so that the user can clear it before typing another number,
    // but it cannot be saved. Other text outside FirstDMXStartAddr to LastDMXStartAddr becomes 1.
    const QString text = editStartAddr->text();
    if (!text.isEmpty() && !IsNumericOrNA(text, true, FirstDMXStartAddr, LastDMXStartAddr, true))
        editStartAddr->setText(QStringLiteral("1"));   // no edit of the user's: the save waits for the next one
    // A start address typed is saved as the page's other values are.
    EnableSaveOfEdit(bitbtnModifyChannelStartAddr, editStartAddr,
                     CanModify() && !editStartAddr->text().isEmpty()
                         && !cboDeviceInDevice->currentText().trimmed().isEmpty());
}

QByteArray TDMXDevicePage::KnownThresholds(quint8 subNetID, quint8 deviceID, const QString& dIndex)
{
    // Run before and, if needed, after a read. It gives all eight thresholds or none: with seven
    // marked channels `known` ends at 7 and the result is empty. KeyIndex counts from 1 and the
    // bytes from 0, so channel 3 fills values[2]. The count means completeness only while tmpKey
    // holds one such row per channel.
    const auto stored = [&dIndex] {
        QByteArray values(DMXInputChannelCount, '\0');
        int known = 0;
        TCachedQuery query;
        if (RunStatement(query, QStringLiteral("select KeyIndex, TarryValue from tmpKey where DIndex=? and "
                                               "RemodeAddrIndex=0 and IsHadUpdatedTarryValue=1 order by KeyIndex"),
                         {dIndex.toInt()}))
            while (query.next()) {
                const int channel = query.value(0).toInt();
                if (channel >= 1 && channel <= DMXInputChannelCount) {
                    values[channel - 1] = char(query.value(1).toInt());
                    ++known;
                }
            }
        return known == DMXInputChannelCount ? values : QByteArray();
    };
    // The working rows are tried first, so a module whose thresholds are all known costs no extra
    // read. The result may still be empty after the read, and the caller must check for that.
    QByteArray values = stored();
    // A threshold the program does not know would be written as 0: the module's own are read first.
    if (values.isEmpty() && ReadDMXStartAddr(subNetID, deviceID, 0))
        values = stored();
    return values;
}

// The start address and the thresholds travel in one message, so saving an address also rewrites
// every threshold. Hence the order: check the typed value and the way of data, find the tmpDevice
// row, gather the thresholds, send, and store the new address only after the send has succeeded.
void TDMXDevicePage::bitbtnModifyChannelStartAddrClick()
{
    try {
        if (!MayWrite() || !IsDeviceChosen())
            return;
        const QString text = editStartAddr->text().trimmed();
        if (!IsNumeric(text, true, FirstDMXStartAddr, LastDMXStartAddr, true))
            return;
        if (host_.State().DMXWayOfData != TWayOfData::Device)
            return;
        const std::optional<TDeviceAddress> module = WrittenAddress();
        if (!module)
            return;
        QString dIndex;
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(module->SubNetID), QString::number(module->DeviceID),
                                           QString(), dIndex);
        // Without a tmpDevice row there is nowhere to look up the thresholds or to record the
        // result, so nothing is sent.
        if (dIndex.isEmpty())
            return;
        const TWaitCursor hourglass;
        const TDMXHostBusy busy(host_);
        // The start address the thresholds' read may have stored is not the one typed.
        const int start = text.toInt();
        const QByteArray thresholds = KnownThresholds(module->SubNetID, module->DeviceID, dIndex);
        const bool typed = editStartAddr->isModified();
        // setText clears the field's modified flag, so the flag is taken before this call and put
        // back after it.
        editStartAddr->setText(QString::number(start));
        editStartAddr->setModified(typed);   // still the user's edit until the module took it
        // KnownThresholds answers all or nothing, so this stops the write when even the read left
        // a channel unknown.
        if (thresholds.size() != DMXInputChannelCount)
            return;
        QByteArray payload;
        // High byte first, then the low byte, then the thresholds in channel order: start address
        // 300 (0x012C) gives 0x01, 0x2C and eight more bytes, ten in all.
        payload.append(char(start >> 8));
        payload.append(char(start & 0xFF));
        payload.append(thresholds);
        if (!ModifyDMXStartAddr(module->SubNetID, module->DeviceID, payload))
            return;
        // The module already has the new address here. If this update fails, neither the edited
        // mark nor the button is cleared.
        if (ExecSQL(QStringLiteral("update tmpDevice set DMXChannelStartAddr=?, IsHadUpdatedChannelStartAddr=1 "
                                   "where DIndex=?"),
                    {start, dIndex.toInt()})) {
            editStartAddr->setModified(false);
            bitbtnModifyChannelStartAddr->setEnabled(false);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("bitbtnModifyChannelStartAddrClick"));
    }
}
