/*
 * Fits the shared device-information page to the card reader. Choosing an entry clears the fields,
 * shows the entry, tells the host about the device and then reads remark and MAC, all under the
 * host's busy guard. The base class gets the same kind of guard through HoldBusy, and DeviceMoved
 * passes a changed address on to the host.
 */
#include "devices/room/card/unitCardDevicePage.h"

#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The remark and MAC replies of the card reader window's reads (the reply display routes them here).
constexpr quint16 CardDeviceContext = 1812;

const TDeviceInfoShape CardDeviceShape =
    MenuRefreshDeviceShape(CardDeviceContext, "N1", ReadMarkRemark | ReadMarkMAC | ReadMarkLevel);

} // namespace

TCardDevicePage::TCardDevicePage(ICardHost& host, QTabWidget* pages)
    : TRoomDevicePage(pages, CardDeviceShape, host), host_(host)
{
    BuildPage();
    AddRefreshShortcut();
    KeepMACShownOnly();
}

void TCardDevicePage::SetCaptions()
{
    pomnuitemRefleshDevice->setText(GetLanguageText("public", "99830"));
}

void TCardDevicePage::cboDeviceInDeviceClick()
{
    const TWaitCursor hourglass;
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty())
        return;
    const TCardBusy busy(host_);
    try {
        ClearDeviceFields();
        if (const std::optional<TShownDevice> device = ShowEntryDevice(text)) {
            // The host takes the device before the reads, so a failed remark or MAC read still
            // leaves this entry as the one the pages share.
            host_.TakeDevice(text);
            host_.SetCaption(GetDescribeFrmDeviceType(device->Type));
            // A failed read has said why; what was read before it stays shown.
            if (ShowRemarkAndMAC(device->Address, device->DIndex))
                ShowModelPicture(device->Model);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmCard.cboDeviceInDeviceClick)"));
    }
    // Placed after the catch, so it also runs when a read failed or threw.
    KeepMACShownOnly();
}

TDeviceInfoPage::TBusyHold TCardDevicePage::HoldBusy(QWidget*)
{
    // The shared pointer lets the caller decide how long the window stays busy: LeaveBusy runs
    // when the last copy is gone.
    return std::make_shared<TCardBusy>(host_);
}

std::optional<TDeviceAddress> TCardDevicePage::WrittenAddress() const
{
    // The list text is checked first, so an address is given out only while the list names an
    // entry.
    if (cboDeviceInDevice->currentText().trimmed().isEmpty())
        return std::nullopt;
    return ShownAddress();
}

void TCardDevicePage::DeviceMoved(TDeviceAddress, TDeviceAddress to, const QString& model)
{
    // The text returned for the moved entry becomes the shared device, so the host does not go on
    // naming the old address.
    host_.TakeDevice(ShowMovedInList(to, model));
}
