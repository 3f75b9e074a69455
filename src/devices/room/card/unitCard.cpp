/*
 * Hosts the two tabs of the card reader window and passes calls between them, so that neither page
 * has to know the other. The device chosen last is kept in currentDevice_, and a tab change hands
 * it to the shared room-editor helper together with both pages. The pages mark their reads through
 * EnterBusy and LeaveBusy, and closeEvent consults that count. RegisterCardEditor ties the window
 * to its form name and device area.
 */
#include "devices/room/card/unitCard.h"

#include "devices/room/card/unitCardDevicePage.h"
#include "devices/room/card/unitCardPage.h"
#include "devices/room/card/zanCardAnswer.h"
#include "devices/room/pages/zanRoomEditorEntry.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/forms/zanBusyClose.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormRegistry.h"

#include <QCloseEvent>
#include <QTabWidget>

TfrmCard::TfrmCard(QWidget* owner) : TZanFormOf<QWidget>(owner, CardFormName)
{
    // Closing frees the window, so a pointer to it must not be used after an accepted close.
    setAttribute(Qt::WA_DeleteOnClose);
    pageCurtain = NewControl<QTabWidget>("pageCurtain", this);
    // Both pages are made before the form is set up, because SetFormCaptions and FillDeviceLists
    // use their pointers without checking them.
    tabsheetDevice = new TCardDevicePage(*this, pageCurtain);
    tabCard = new TCardPage(*this, pageCurtain);
    CreateForm();
    SetFormIcon(this, CardReaderDeviceArea);
    FillDeviceLists();
    pageCurtain->setCurrentIndex(0);
    // Connected last, so that adding the tabs and choosing the first one do not count as page
    // changes.
    connect(pageCurtain, &QTabWidget::currentChanged, this, [this](int index) { pageChange(index); });
}

void TfrmCard::SetFormCaptions()
{
    // The card reader's own caption until a device's description replaces it.
    if (currentDevice_.isEmpty())
        setWindowTitle(GetLanguageText("frmCard", "00001"));
    // The tab is found by its page and not by a fixed number, so the captions stay right if the
    // order of the tabs changes.
    pageCurtain->setTabText(pageCurtain->indexOf(tabsheetDevice), GetLanguageText("frmSensorTouchPoint", "03318"));
    pageCurtain->setTabText(pageCurtain->indexOf(tabCard), GetLanguageText("frmCard", "00000"));
    tabsheetDevice->SetCaptions();
    tabCard->SetCaptions();
}

void TfrmCard::SetCaption(const QString& caption)
{
    setWindowTitle(caption.isEmpty() ? GetLanguageText("frmCard", "00001") : caption);
}

void TfrmCard::FillDeviceLists()
{
    // Both lists are filled from the same area in one call, so that an entry chosen on one page
    // can be found on the other.
    FillAreaDeviceLists({tabsheetDevice->cboDeviceInDevice, tabCard->cboDeviceconfig}, CardReaderDeviceArea);
}

void TfrmCard::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model)
{
    // The refill is passed as a callback for the helper to run, while IsBusy() is evaluated here
    // and tells it the state at the moment of opening.
    EnterRoomEditorDevice({.Caption = Caption(),
                           .Pages = pageCurtain,
                           .DevicePage = tabsheetDevice,
                           .FillDeviceLists = [this] { FillDeviceLists(); },
                           .ErrorTag = QStringLiteral("(TfrmCard.ReceiveValueFrmSrcForm)")},
                          IsBusy(), subNetID, deviceID, model);
}

std::optional<TDeviceAddress> TfrmCard::DevicePageAddress() const
{
    // The card page gets the address for its reads through here, so both pages work on one device.
    return tabsheetDevice->WrittenAddress();
}

void TfrmCard::ChooseOnDevicePage(const QString& deviceText)
{
    tabsheetDevice->Enter(deviceText);
}

void TfrmCard::pageChange(int index)
{
    EnterRoomEditorPage(pageCurtain, index, currentDevice_, tabsheetDevice, tabCard);
}

void TfrmCard::EnterBusy()
{
    busy_.Enter(pageCurtain);
}

void TfrmCard::LeaveBusy()
{
    busy_.Leave(pageCurtain);
}

void TfrmCard::closeEvent(QCloseEvent* event)
{
    CloseUnlessBusy(this, event, IsBusy(), Caption());
}

void TfrmCard::ShowDeviceRemark(const QString& remark)
{
    tabsheetDevice->ShowDeviceRemark(remark);
}

void TfrmCard::ShowDeviceMAC(const QString& mac)
{
    tabsheetDevice->ShowDeviceMAC(mac);
}

void RegisterCardEditor()
{
    RegisterFormFactory(CardFormName, [](QWidget* owner) -> QWidget* { return new TfrmCard(owner); });
    RegisterDeviceEditor({CardReaderDeviceArea},
                         {.FormName = CardFormName,
                          .Entry =
                              [](QWidget* window, const TDeviceToOpen& device) {
                                  // The cast gives null for a window of another class, and then
                                  // nothing is entered.
                                  if (auto* editor = dynamic_cast<TfrmCard*>(window))
                                      editor->ReceiveValueFrmSrcForm(device.SubNetID, device.DeviceID, device.Model);
                              },
                          .Prepare = [](const TDeviceToOpen& device) { return device.FromDevice; },
                          .ShowNormal = true,
                          .BringToFront = true});
}
