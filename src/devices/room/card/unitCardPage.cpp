/*
 * Reads one card through the card reader and shows its fields, which cannot be edited.
 * btnReadClick asks the host for the device page's address and makes two requests; the second
 * one's answer goes from the shared receive buffer through DecodeCardAnswer to ShowCard. A choice
 * in this page's own device list starts no card read but is handed to the device page, which stays
 * the one source of the address.
 */
#include "devices/room/card/unitCardPage.h"

#include "comm/frames/zanFrame.h"
#include "devices/room/card/zanCardAnswer.h"
#include "devices/room/card/zanCardRequests.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

namespace {

// The lists' texts, by list index: card type - 1, card kind.
QStringList CardTypeTexts()
{
    // The order matters, because ShowCard selects by index: card type 1 is the first text.
    return {GetLanguageText("frmCard", "00020"), GetLanguageText("frmCard", "00021")};
}

QStringList CardKindTexts()
{
    // Kinds count from 0, so the seven texts stand for kinds 0 to 6 without an offset.
    return {GetLanguageText("frmCard", "00010"), GetLanguageText("frmCard", "00011"),
            GetLanguageText("frmCard", "00012"), GetLanguageText("frmCard", "00013"),
            GetLanguageText("frmCard", "00014"), GetLanguageText("frmCard", "00015"),
            GetLanguageText("frmCard", "00016")};
}

// RecBuf holds the card answer from its length byte on.
TFrameView CardAnswerFrame()
{
    // The length byte is received data, so it is limited to the buffer's size and the view cannot
    // reach past RecBuf; a length of 0 gives an empty view.
    const int length = std::clamp<int>(RecBuf[0], 0, int(RecBuf.size()));
    return TFrameView(RecBuf.data(), length);
}

} // namespace

TCardPage::TCardPage(ICardHost& host, QTabWidget* pages) : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("tabCard"));
    pages->addTab(this, QString());
    grpSelDeviceConfig = NewControl<QGroupBox>("grpSelDeviceConfig", this);
    cboDeviceconfig = NewControl<QComboBox>("cboDeviceconfig", grpSelDeviceConfig);
    grpStartAddress = NewControl<QGroupBox>("grpStartAddress", this);
    lblICStart = NewControl<QLabel>("lblICStart", grpStartAddress);
    editICStart = NewControl<QLineEdit>("editICStart", grpStartAddress);
    lblRFStart = NewControl<QLabel>("lblRFStart", grpStartAddress);
    editRFStart = NewControl<QLineEdit>("editRFStart", grpStartAddress);
    grpCard = NewControl<QGroupBox>("grpCard", this);
    lbCardReadType = NewControl<QLabel>("lbCardReadType", grpCard);
    lblRoomNo = NewControl<QLabel>("lblRoomNo", grpCard);
    editRoomNo = NewControl<QLineEdit>("editRoomNo", grpCard);
    lblCardType = NewControl<QLabel>("lblCardType", grpCard);
    cboCardType = NewControl<QComboBox>("cboCardType", grpCard);
    lblCardKind = NewControl<QLabel>("lblCardKind", grpCard);
    cboCardKind = NewControl<QComboBox>("cboCardKind", grpCard);
    lblCardNum = NewControl<QLabel>("lblCardNum", grpCard);
    editCardNum = NewControl<QLineEdit>("editCardNum", grpCard);
    btnRead = NewControl<QPushButton>("btnRead", grpCard);
    bitbtnCloseInCard = NewControl<QPushButton>("bitbtnCloseInCard", this);
    LoadButtonGlyph(bitbtnCloseInCard, QStringLiteral("Close.bmp"));

    // The fields show the same constant that btnReadClick sends, and they are disabled below, so
    // the shown start cannot drift from the one asked for.
    for (QLineEdit* start : {editICStart, editRFStart})
        start->setText(QString::number(CardStartAddress));
    // The element type is spelled out because the pointers are of different classes, from which a
    // plain braced list could not deduce one.
    for (QWidget* shown : std::initializer_list<QWidget*>{editICStart, editRFStart, editRoomNo, cboCardType,
                                                          cboCardKind, editCardNum})
        shown->setEnabled(false);
    connect(cboDeviceconfig, qOverload<int>(&QComboBox::activated), this, [this] { cboDeviceconfigClick(); });
    connect(btnRead, &QPushButton::clicked, this, [this] { btnReadClick(); });
    connect(bitbtnCloseInCard, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
}

void TCardPage::SetCaptions()
{
    // clear() loses the selection, so both indices are saved first and set again after refilling.
    // Adding items to an empty combo box selects the first one, so without this a page that has
    // read no card would show a type and a kind; the saved -1 puts it back to none.
    const int type = cboCardType->currentIndex();
    const int kind = cboCardKind->currentIndex();
    cboCardType->clear();
    cboCardType->addItems(CardTypeTexts());
    cboCardType->setCurrentIndex(type);
    cboCardKind->clear();
    cboCardKind->addItems(CardKindTexts());
    cboCardKind->setCurrentIndex(kind);
}

void TCardPage::Enter(const QString& deviceText)
{
    // Only selects the entry: setCurrentIndex does not emit activated, so cboDeviceconfigClick
    // does not run and the device is not chosen a second time.
    cboDeviceconfig->setCurrentIndex(GetItemIndexIncboCtrl(cboDeviceconfig, deviceText, true, 0));
}

void TCardPage::cboDeviceconfigClick()
{
    // The card is read from the device page's device: a choice here becomes that device, so the page never
    // names one device and reads another.
    const QString text = cboDeviceconfig->currentText().trimmed();
    // Picking the device that is already current does nothing, which saves reading it again.
    if (!text.isEmpty() && text != host_.CurrentDevice())
        host_.ChooseOnDevicePage(text);
}

void TCardPage::btnReadClick()
{
    const TWaitCursor hourglass;
    btnRead->setEnabled(false);
    try {
        // Asked for at each press and not remembered, so the read goes to the device the device
        // page shows now.
        const std::optional<TDeviceAddress> device = host_.DevicePageAddress();
        if (!device) {
            ShowMessageBox(GetLanguageText("frmPanel", "00296"), host_.Caption());
        } else {
            // Held over both requests and the display, message boxes included, and released by its
            // destructor when a read throws.
            const TCardBusy busy(host_);
            if (ReadCard20DB(device->SubNetID, device->DeviceID, host_.Caption())) {
                const QString readerType = CardReaderTypeText(CardReaderReplyByte);
                // A reader type without a text leaves the label as it was and does not stop the
                // card from being read.
                if (!readerType.isEmpty())
                    lbCardReadType->setText(readerType);
                const quint8 start = CardStartAddress;
                // RecBuf is shared, so the answer is decoded right after the read that filled it,
                // before another reply can take its place.
                if (ReadCard20D7(device->SubNetID, device->DeviceID, start, start, host_.Caption()))
                    ShowCard(DecodeCardAnswer(CardAnswerFrame()));
            }
        }
    } catch (const std::exception&) {
        // A read that failed has said so; the fields keep what they showed.
    }
    // Reached after a missing address, a failed read and a caught exception too, so the button
    // does not stay off.
    btnRead->setEnabled(true);
}

void TCardPage::ShowCard(const TCardAnswer& answer)
{
    // Only a Card answer gets past the switch. The other kinds return early and leave the previous
    // card's fields standing, TooShort without a message.
    switch (answer.Kind) {
    case TCardAnswerKind::NoCard:
        ShowMessageBox(GetLanguageText("frmCard", "00030"), host_.Caption());
        return;
    case TCardAnswerKind::CardError:
        ShowMessageBox(GetLanguageText("frmCard", "00031"), host_.Caption());
        return;
    case TCardAnswerKind::TooShort:
        return;
    case TCardAnswerKind::Card:
        break;
    }
    editRoomNo->setText(CardIDText(answer.ID));
    // A type or kind the lists do not have shows none rather than another one's text.
    const int type = answer.CardType - 1;
    // Types count from 1 and list indices from 0: type 1 selects index 0, while type 0 becomes -1
    // and clears the selection.
    cboCardType->setCurrentIndex(type >= 0 && type < CardTypeCount ? type : -1);
    // The kind is used as the index unchanged, so kind 3 selects the fourth text.
    cboCardKind->setCurrentIndex(answer.CardKind < CardKindCount ? answer.CardKind : -1);
    editCardNum->setText(answer.CardNumber);
}
