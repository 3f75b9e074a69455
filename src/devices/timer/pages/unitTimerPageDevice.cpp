/*
 * Takes a device item apart into address and model, makes it the window's current device, and
 * loads that device's channel remarks and enables. A page is entered through EnterTimerPageDevice,
 * whose choice in the list leads to the page's own handler. The working-table index that
 * TakeNewerTimerDevice hands out is the key for the two channel functions: one fills the table,
 * the other lists from it.
 */
#include "devices/timer/pages/unitTimerPageDevice.h"

#include "devices/timer/protocol/unitRecUDPconstDeviceAreaTimer.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerReadThrough.h"
#include "devices/timer/protocol/zanTimerTableStore.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"

#include <QComboBox>
#include <QSqlQuery>

// Cuts at the first two dashes and keeps the rest whole: "1-23-AB-4" gives 1, 23 and "AB-4".
// "1-300-AB" gives nothing because 300 does not fit a byte, and so does a text without a second
// number.
std::optional<TTimerDeviceItem> ParseTimerDeviceItem(const QString& text)
{
    bool subNetOk = false;
    bool deviceOk = false;
    const uint subNet = text.section(QLatin1Char('-'), 0, 0).toUInt(&subNetOk);
    const uint device = text.section(QLatin1Char('-'), 1, 1).toUInt(&deviceOk);
    if (!subNetOk || !deviceOk || subNet > 255 || device > 255)
        return std::nullopt;
    return TTimerDeviceItem{quint8(subNet), quint8(device), text.section(QLatin1Char('-'), 2)};
}

std::optional<TTimerDeviceItem> TakeNewerTimerDevice(ITimerEditorHost& host, const QString& text, QString& dIndex)
{
    TTimerWindowState& state = host.State();
    // Set before the parse, so after a malformed item the window holds the new text beside the
    // previous model and type, and dIndex is left as it was.
    state.CurDeviceText = text;
    const std::optional<TTimerDeviceItem> item = ParseTimerDeviceItem(text);
    if (!item)
        return std::nullopt;
    state.CurModel = item->Model;
    state.CurDeviceType = GetDeviceTypeFrmModel(state.CurModel, item->SubNetID, item->DeviceID, true);
    // Takes no argument, so the model and type must be in the state before this call.
    host.ShowPagesByDeviceType();
    host.SetCaption(GetDescribeFrmDeviceType(state.CurDeviceType));
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(item->SubNetID), QString::number(item->DeviceID),
                                       state.CurModel, dIndex);
    return item;
}

void EnterTimerPageDevice(ITimerEditorHost& host, QComboBox* list, TTimerDeviceList kind, const QString& deviceText)
{
    if (list->count() == 0)
        host.FillDeviceList(list, kind);
    // A device already shown is not chosen again, which spares a second run of its handler.
    if (deviceText.isEmpty() || list->currentText().trimmed() == deviceText)
        return;
    const int index = GetItemIndexIncboCtrl(list, deviceText, true, 0);
    if (index < 0)
        return;
    list->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it is
    // emitted by hand to run the page's handler.
    emit list->activated(index);
}

bool ReadTimerChannelRemarksAndEnables(const QString& dIndex, quint8 subNetID, quint8 deviceID, int channels)
{
    if (dIndex.isEmpty())
        return false;
    const TTimerTableStore store(dIndex);
    // Stops at the first missing answer: if the enable of channel 2 fails, channel 3 is not asked
    // for anything. The counter is an int because a byte would wrap before reaching a count of
    // 256.
    for (int c = 0; c < channels; ++c) {
        const auto channel = quint8(c);
        if (!ReadThrough([&] { return store.IsChannelRemarkRead(channel); },
                         [&] { return ReadChannelRemark(subNetID, deviceID, channel, TimerChannelRemarkContext); }))
            return false;
        if (!ReadThrough([&] { return store.IsChannelEnableRead(channel); },
                         [&] { return ReadChannelEnable(subNetID, deviceID, channel, 0); }))
            return false;
    }
    return true;
}

// Channels whose remark is unread are left out, so a position in the result is not a channel
// number: with only channels 0 and 2 read, the second entry is channel 2 and its item starts with
// "3-".
std::vector<TTimerChannelRemark> ReadTimerChannelRemarks(const QString& dIndex)
{
    std::vector<TTimerChannelRemark> channels;
    QSqlQuery rows(PublicConnection);
    if (!RunStatement(rows,
                      QStringLiteral("select ChannelIndex, Remark from tmpChannel where DIndex=? and "
                                     "IshadUpdatedRemark=1 order by ChannelIndex"),
                      {DIndexParam(dIndex)}))
        return channels;
    while (rows.next())
        channels.push_back({rows.value(0).toInt(), rows.value(1).toString()});
    return channels;
}
