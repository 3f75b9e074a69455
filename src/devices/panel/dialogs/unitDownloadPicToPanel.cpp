/*
 * Lets the installer pick a BMP for each key slot of a panel page and sends the pictures packet by
 * packet. Slots are numbered 1 to 8 across both tabs, and one four-place layout, derived from the
 * page's assembled mode, gives the heights for both. ReceiveValueFrmSrcForm sets the address,
 * page, device type and layout that placing and sending depend on, so it comes before any sending.
 * Mouse and keyboard actions on the pictures arrive through the event filter; both send paths end
 * in UploadKeyPicture. While sending_ is set, the dialog refuses new sends, picture changes and
 * closing.
 */
#include "devices/panel/dialogs/unitDownloadPicToPanel.h"

#include "comm/requests/zanReplyWait.h"
#include "devices/panel/dialogs/zanPictureDialogKit.h"
#include "devices/panel/protocol/zanPanelPicture.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/forms/zanBusyClose.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr quint8 OnStatePageOffset = 4;
constexpr quint16 PacketDeviceType = 0; // every paged panel takes its key pictures on 0xE118

// Where a tab's slots sit (layout units, before scaling): slot k's top, the picture column and the outline.
constexpr int SlotTop = 8;
constexpr int SlotPitch = 36;      // 32 rows and a gap for the separator
constexpr int ImageLeft80 = 24;
constexpr int ImageLeft64 = 32;

} // namespace

TfrmDownloadPicToPanel::TfrmDownloadPicToPanel(QWidget* owner) : TZanFormOf<QDialog>(owner, DownloadPicToPanelFormName)
{
    setAttribute(Qt::WA_DeleteOnClose);
    grpDeviceInfo = NewControl<QGroupBox>("grpDeviceInfo", this);
    lblModel = NewControl<QLabel>("lblModel", grpDeviceInfo);
    lblModelValue = NewControl<QLabel>("lblModelValue", grpDeviceInfo);
    lblSubNetID = NewControl<QLabel>("lblSubNetID", grpDeviceInfo);
    lblSubNetIDValue = NewControl<QLabel>("lblSubNetIDValue", grpDeviceInfo);
    lblDeviceID = NewControl<QLabel>("lblDeviceID", grpDeviceInfo);
    lblDeviceIDValue = NewControl<QLabel>("lblDeviceIDValue", grpDeviceInfo);
    lblDeviceRemark = NewControl<QLabel>("lblDeviceRemark", grpDeviceInfo);
    lblDeviceRemarkValue = NewControl<QLabel>("lblDeviceRemarkValue", grpDeviceInfo);
    lblCurPage = NewControl<QLabel>("lblCurPage", grpDeviceInfo);
    lblCurPageValue = NewControl<QLabel>("lblCurPageValue", grpDeviceInfo);
    lblCurAssembled = NewControl<QLabel>("lblCurAssembled", grpDeviceInfo);
    lblCurAssembledValue = NewControl<QLabel>("lblCurAssembledValue", grpDeviceInfo);

    pageDownload = NewControl<QTabWidget>("pageDownload", this);
    // Slot = tab * 4 + k with k from 1 to 4, and the arrays are indexed from 0: the second picture
    // of the second tab is slot 6, kept at index 5. The rest of the dialog counts on this
    // numbering.
    for (int tab = 0; tab < 2; ++tab) {
        QWidget* sheet = NewControl<QWidget>(tab == 0 ? "TabSheet1" : "TabSheet2", pageDownload);
        pageDownload->addTab(sheet, QString());
        TabSheets[std::size_t(tab)] = sheet;
        QFrame* outline = new QFrame(sheet);
        outline->setObjectName(tab == 0 ? QStringLiteral("Shape1") : QStringLiteral("Shape2"));
        outline->setFrameShape(QFrame::Box);
        Shapes[std::size_t(tab)] = outline;
        for (int k = 1; k <= 4; ++k) {
            const int slot = tab * 4 + k;
            QLabel* image = new QLabel(outline);
            image->setObjectName(NumberedName("img", slot));
            image->setFocusPolicy(Qt::StrongFocus);   // Enter chooses, Delete clears, as a double click and N1
            image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // A QLabel has no click signal, so choosing, clearing and the menu are handled in
            // eventFilter.
            image->installEventFilter(this);
            Images[std::size_t(slot - 1)] = image;
            DownloadButtons[std::size_t(slot - 1)] = new QPushButton(sheet);
            DownloadButtons[std::size_t(slot - 1)]->setObjectName(NumberedName("bitbtnDownload", slot));
            Tooltips[std::size_t(slot - 1)] = new QLabel(sheet);
            Tooltips[std::size_t(slot - 1)]->setObjectName(NumberedName("lblTooltip", slot));
            if (k < 4) {
                QFrame* line = new QFrame(outline);
                line->setObjectName(NumberedName("sha", tab * 4 + k));
                line->setFrameShape(QFrame::HLine);
                // Three lines per tab, numbered by the slot above them: tab 1 with k = 1 is sha5
                // at index 3. There is no sha4, because nothing lies below slot 4.
                Separators[std::size_t(tab * 3 + k - 1)] = line;
            }
        }
    }
    bitbtnDownloadNormal = NewControl<QPushButton>("bitbtnDownloadNormal", TabSheets[0]);
    btnClearAllInNormal = NewControl<QPushButton>("btnClearAllInNormal", TabSheets[0]);
    btnDowloadOpenStatus = NewControl<QPushButton>("btnDowloadOpenStatus", TabSheets[1]);
    btnClearAllInOpen = NewControl<QPushButton>("btnClearAllInOpen", TabSheets[1]);
    probarDownload = NewControl<QProgressBar>("probarDownload", this);
    probarDownload->setRange(0, 100);
    probarDownload->setTextVisible(false);
    lblProgressValue = NewControl<QLabel>("lblProgressValue", this);
    bitbtnClose = NewCloseButton(this);
    pomnu = new QMenu(this);
    QAction* N1 = pomnu->addAction(QString());
    N1->setObjectName(QStringLiteral("N1"));

    // Push buttons in a QDialog are auto-default, so Enter could press one of them. Here Enter
    // belongs to the focused picture.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    LoadFormIcon(this, QStringLiteral("Panel1.ico"));
    CreateForm();
    for (int slot = 1; slot <= SlotCount; ++slot)
        ShowBlank(slot);
    ResetProgress();
    PlaceSlots();
    // A combined key's picture lies over the slots (and separators) of the keys it covers, which are hidden then.
    for (int tab = 0; tab < 2; ++tab)
        for (int k = 1; k <= 4; ++k)
            for (int below = k + 1; below <= 4; ++below) {
                // For the second tab with k = 2 and below = 4 this pairs slot 6 with slot 8, and
                // the next line pairs slot 6 with separator index 5 (sha7), the line directly
                // above slot 8.
                DeclareOverlap(Images[std::size_t(tab * 4 + k - 1)], Images[std::size_t(tab * 4 + below - 1)]);
                DeclareOverlap(Images[std::size_t(tab * 4 + k - 1)], Separators[std::size_t(tab * 3 + below - 2)]);
            }
    // The progress bar is not laid out from the layout file.
    probarDownload->setGeometry(Scaled(8, ScreenScaleX), Scaled(392, ScreenScaleY), Scaled(380, ScreenScaleX),
                                Scaled(20, ScreenScaleY));

    // The menu action carries no slot of its own; it clears the one eventFilter noted before the
    // menu opened.
    connect(N1, &QAction::triggered, this, [this] { ClearPicture(currentSlot_); });
    for (int slot = 1; slot <= SlotCount; ++slot)
        connect(DownloadButtons[std::size_t(slot - 1)], &QPushButton::clicked, this, [this, slot] { SendSlot(slot); });
    connect(bitbtnDownloadNormal, &QPushButton::clicked, this, [this] { SendTab(0); });
    connect(btnDowloadOpenStatus, &QPushButton::clicked, this, [this] { SendTab(1); });
    connect(btnClearAllInNormal, &QPushButton::clicked, this, [this] { ClearTab(0); });
    connect(btnClearAllInOpen, &QPushButton::clicked, this, [this] { ClearTab(1); });
    // The bar belongs to the last upload, so a finished bar does not carry over to the other tab.
    connect(pageDownload, &QTabWidget::currentChanged, this, [this] {
        if (probarDownload->value() != 0)
            ResetProgress();
    });
}

void TfrmDownloadPicToPanel::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmDownloadPicToPanel", "04500"));
    pageDownload->setTabText(0, GetLanguageText("frmDownloadPicToPanel", "04503"));
    pageDownload->setTabText(1, GetLanguageText("frmDownloadPicToPanel", "04504"));
    pomnu->actions().constFirst()->setText(GetLanguageText("frmDownloadPicToPanel", "04515"));
}

// Stores the panel's data first, because PlaceSlots and ShowBlank read the device type and the
// layout from the members. Changing the order would place and blank the slots for the previous
// type or mode.
bool TfrmDownloadPicToPanel::ReceiveValueFrmSrcForm(const QString& model, quint8 subNetID, quint16 deviceType,
                                                    quint8 assembledValue, quint8 assembledKeyNo, quint8 deviceID)
{
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    deviceType_ = deviceType;
    assembledMode_ = assembledValue;
    // Despite its name the parameter is the page, counted from 0: a value of 2 is shown as page 3
    // but sent as 2. The assembled mode is shown one higher in the same way.
    page_ = assembledKeyNo;
    lblModelValue->setText(model);
    lblSubNetIDValue->setText(QString::number(subNetID));
    lblDeviceIDValue->setText(QString::number(deviceID));
    lblDeviceRemarkValue->setText(GetDeviceRemark(false, subNetID, deviceID));
    lblCurPageValue->setText(QString::number(page_ + 1));
    lblCurAssembledValue->setText(QString::number(assembledMode_ + 1));
    layout_ = LayoutKeyPictures(assembledMode_);
    PlaceSlots();
    for (int slot = 1; slot <= SlotCount; ++slot)
        ShowBlank(slot);
    pageDownload->setCurrentIndex(0);
    return true;
}

// Both tabs alike: each shown slot at the top of its group, as tall as its picture; a separator only between
// two shown slots.
void TfrmDownloadPicToPanel::PlaceSlots()
{
    const int width = KeyPictureWidth(deviceType_);
    const int left = IsEightyColumnPanel(deviceType_) ? ImageLeft80 : ImageLeft64;
    const float sx = ScreenScaleX;
    const float sy = ScreenScaleY;
    for (int tab = 0; tab < 2; ++tab) {
        // Pictures and separators are children of the outline, while buttons and size hints are
        // children of the sheet. Only the latter therefore add the outline's y.
        const QPoint outlineAt = Shapes[std::size_t(tab)]->pos();
        for (int k = 1; k <= 4; ++k) {
            const int slot = tab * 4 + k;
            const TKeyPictureSlot& place = layout_.at(std::size_t(k - 1));
            // In unscaled units slot 1 runs from 8 to 40 at its full 32 rows, its separator from
            // 41 to 43, and slot 2 starts at 8 + 36 = 44. A taller, combined picture runs on over
            // the places below it.
            const int top = SlotTop + SlotPitch * (k - 1);
            QLabel* image = Images[std::size_t(slot - 1)];
            image->setGeometry(Scaled(left, sx), Scaled(top, sy), Scaled(width, sx),
                               Scaled(place.Height, sy));
            image->setVisible(place.Height > 0);
            QLabel* tip = Tooltips[std::size_t(slot - 1)];
            tip->setText(QStringLiteral("Size:W=%1,H<=%2").arg(width).arg(place.Height));
            tip->setVisible(place.Height > 0);
            tip->move(tip->x(), outlineAt.y() + Scaled(top + 8, sy));
            QPushButton* button = DownloadButtons[std::size_t(slot - 1)];
            button->setVisible(place.ButtonShown);
            button->move(button->x(), outlineAt.y() + Scaled(top + 2, sy));
            if (k < 4) {
                QFrame* line = Separators[std::size_t(tab * 3 + k - 1)];
                line->setGeometry(Scaled(4, sx), Scaled(top + 32 + 1, sy), Shapes[std::size_t(tab)]->width() -
                                  Scaled(8, sx), Scaled(2, sy));
                // Index k counted from 0 is the slot below the line. When slot 1 also covers slot
                // 2, slot 2 has height 0 and the line between them disappears, while the line
                // above slot 3 stays if slot 3 is shown.
                line->setVisible(layout_.at(std::size_t(k)).Height > 0);
            }
        }
    }
}

void TfrmDownloadPicToPanel::ShowBlank(int slot)
{
    ShowBlankPicture(Images[std::size_t(slot - 1)],
                     IsEightyColumnPanel(deviceType_) ? QStringLiteral("Blank5.bmp") : QStringLiteral("Blank4.bmp"));
}

// An empty answer leaves the earlier picture and path as they were. Only the path is kept: the
// file is read again when it is sent, so changes saved to it in between are sent too, and its size
// is checked only then.
void TfrmDownloadPicToPanel::ChoosePicture(int slot)
{
    const QString path = ChooseBmpFile(this);
    if (path.isEmpty())
        return;
    ShowPictureFile(Images[std::size_t(slot - 1)], path);
    paths_[std::size_t(slot - 1)] = path;
}

// Works on the dialog alone and sends nothing, so the panel keeps the picture it has. With an
// empty path the slot counts as not chosen.
void TfrmDownloadPicToPanel::ClearPicture(int slot)
{
    paths_[std::size_t(slot - 1)].clear();
    ShowBlank(slot);
}

void TfrmDownloadPicToPanel::ClearTab(int tab)
{
    if (!AskYesNo(this, GetLanguageText("frmDownloadPicToPanel", "04514"), windowTitle()))
        return;
    for (int k = 1; k <= 4; ++k)
        ClearPicture(tab * 4 + k);
}

void TfrmDownloadPicToPanel::ResetProgress()
{
    SetPictureProgress(probarDownload, lblProgressValue, 0);
}

void TfrmDownloadPicToPanel::AddProgress(int step)
{
    AddPictureProgress(probarDownload, lblProgressValue, step);
}

// The flag and the buttons change together, and each send has to end with false or the dialog
// could no longer be closed. The flag is needed besides the disabled buttons because the pictures
// still receive mouse and key events. The close button stays enabled; closeEvent decides what it
// does.
void TfrmDownloadPicToPanel::SetSending(bool sending)
{
    sending_ = sending;
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button != bitbtnClose)
            button->setEnabled(!sending);
}

// Reads the file, checks its size against the slot, and only then starts sending, so a bad picture
// changes nothing on the panel. Packets go one at a time, each waiting for its confirmation; the
// first failure ends the upload, with the earlier packets already delivered. The device type
// shapes the picture data, while the packets themselves are sent with PacketDeviceType.
bool TfrmDownloadPicToPanel::UploadKeyPicture(const QString& fileName, quint8 page, int pictureNo, int slotHeight,
                                              quint16 deviceType)
{
    if (fileName.isEmpty())
        return true;
    const QImage image = ReadPictureOrSay(fileName, windowTitle());
    if (image.isNull())
        return false;
    if (!PictureFitsOrSay(KeyPictureFit(image, slotHeight, deviceType), slotHeight, KeyPictureWidth(deviceType),
                          windowTitle()))
        return false;
    for (const QByteArray& packet : KeyPicturePackets(image, page, pictureNo, slotHeight, deviceType)) {
        if (!DownloadPanelPic(subNetID_, deviceID_, packet, PacketDeviceType))
            return false;
        // One step per confirmed packet, so the bar does not show a percentage. After success the
        // callers add 100, the bar's whole range.
        AddProgress(1);
        PauseOnWaitClock(PicturePauseMs);
    }
    return true;
}

// Slot 6 on page 1 becomes picture (6 - 1) % 4 + 1 = 2 with page byte 1 + 4 = 5; slot 2 is the
// same picture with page byte 1.
bool TfrmDownloadPicToPanel::SendOne(int slot)
{
    const int pictureNo = (slot - 1) % 4 + 1;
    const quint8 page = quint8(slot > 4 ? page_ + OnStatePageOffset : page_);
    return UploadKeyPicture(SlotPath(slot), page, pictureNo, SlotHeight(slot), deviceType_);
}

void TfrmDownloadPicToPanel::SendSlot(int slot)
{
    if (sending_)
        return;
    // Height 0 marks a slot covered by a combined key above it, which cannot take a picture even
    // if a path is still stored for it.
    if (SlotPath(slot).isEmpty() || SlotHeight(slot) == 0) {
        ShowMessageBox(GetLanguageText("frmDownloadPicToPanel", "04511"), windowTitle());
        return;
    }
    if (!MayModifyDevices(windowTitle()))
        return;
    ResetProgress();
    const TWaitCursor hourglass;
    SetSending(true);
    const bool sent = SendOne(slot);
    SetSending(false);
    // After a failure the bar stays where the upload stopped, and no success message is shown.
    if (sent) {
        AddProgress(100);
        ShowMessageBox(GetLanguageText("frmDownloadPicToPanel", "04513"), windowTitle());
    }
}

void TfrmDownloadPicToPanel::SendTab(int tab)
{
    if (sending_)
        return;
    // Checked beforehand because SendOne counts an empty slot as success: a tab without pictures
    // would otherwise report a finished download. SlotHeight(k) serves both tabs, since they share
    // one layout.
    bool any = false;
    for (int k = 1; k <= 4; ++k)
        any = any || (!SlotPath(tab * 4 + k).isEmpty() && SlotHeight(k) > 0);
    if (!any) {
        ShowMessageBox(GetLanguageText("frmDownloadPicToPanel", "04511"), windowTitle());
        return;
    }
    if (!MayModifyDevices(windowTitle()))
        return;
    const TWaitCursor hourglass;
    ResetProgress();
    SetSending(true);
    // Stays true over slots without a file and turns false at the first failed one, which also
    // ends the loop, so later slots are not tried.
    bool sent = true;
    // A slot covered by the picture above has no picture of its own.
    for (int k = 1; k <= 4 && sent; ++k)
        if (SlotHeight(k) > 0)
            sent = SendOne(tab * 4 + k);
    SetSending(false);
    if (sent) {
        AddProgress(100);
        ShowMessageBox(GetLanguageText("frmDownloadPicToPanel", "04512"), windowTitle());
    }
}

// Handles events of the eight pictures and passes those of other objects on. A press or a focus
// change only records the slot and lets the label have the event; a double click, the menu request
// and the keys acted on here are consumed.
bool TfrmDownloadPicToPanel::eventFilter(QObject* watched, QEvent* event)
{
    const auto found = std::find(Images.begin(), Images.end(), watched);
    if (found == Images.end())
        return TZanFormOf<QDialog>::eventFilter(watched, event);
    const int slot = int(found - Images.begin()) + 1;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
        currentSlot_ = slot;
        break;
    case QEvent::MouseButtonDblClick:
        currentSlot_ = slot;
        if (!sending_)
            ChoosePicture(slot);
        return true;
    case QEvent::ContextMenu:
        // Noted before the menu opens, so that N1 clears the picture the menu was asked for and
        // not the one used last.
        currentSlot_ = slot;
        if (!sending_)
            pomnu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // During an upload the keys change no path, since SendTab reads each slot's path only when
        // its turn comes.
        if (sending_)
            break;
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            ChoosePicture(slot);
            return true;
        }
        if (key == Qt::Key_Delete) {
            ClearPicture(slot);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return TZanFormOf<QDialog>::eventFilter(watched, event);
}

// The dialog is deleted on closing, so closing during an upload would free it under the handler
// that is still waiting. QDialog's own handler runs only for an accepted event; it calls reject(),
// which lets it through because nothing is being sent.
void TfrmDownloadPicToPanel::closeEvent(QCloseEvent* event)
{
    CloseUnlessBusy(this, event, sending_, windowTitle());
    if (event->isAccepted())
        QDialog::closeEvent(event);
}

// Escape comes here without a close event, so the upload has to be guarded a second time.
void TfrmDownloadPicToPanel::reject()
{
    if (!sending_)
        QDialog::reject();
}

void RegisterDownloadPicToPanelDialog()
{
    RegisterFormFactory(QString::fromLatin1(DownloadPicToPanelFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmDownloadPicToPanel(owner); });
}
