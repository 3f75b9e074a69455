/*
 * Runs a sheet with small panel pictures, each with a send and a clear button, and the lists that
 * choose the panel's menu pages. Double-clicking a picture loads a bitmap and notes its path in
 * the host's state, and the send button later passes that path on. The menu lists are filled by
 * FillMenuPageLists, set from PanelPageFlags after a read and turned back into codes on saving.
 * List positions and panel codes differ on one type, so both directions go through MenuPageCode
 * and MenuPageItem.
 */
#include "devices/panel/pages/unitPanelPictureSheet.h"

#include "ui/deviceviews/zanPictureFiles.h"
#include "devices/panel/dialogs/zanPictureDialogKit.h"
#include "foundation/program/zanFileBounds.h"
#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProgramDir.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanQuietly.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr int PictureWidth = 80;
constexpr int PictureHeight = 32;
constexpr quint16 PanelWithoutAudioPage = 605;
// Position of the audio entry in the lists of FillMenuPageLists; moving that entry means changing
// this number too.
constexpr int AudioItem = 5;
// Sent for a slot with nothing selected. It lies far beyond the eight entries, so it also reads
// back as an empty selection.
constexpr quint8 NoPage = 255;

} // namespace

// Returns true only when a new picture is shown. After a cancel, an unreadable file or a wrong
// size the label keeps what it had.
bool LoadPanelPicture(QLabel* image, int width, int height, const QString& caption)
{
    const QString path = ChoosePictureFile(image->window(), QStringLiteral("BMP Files (*.bmp)"));
    if (path.isEmpty())
        return false;
    // Set before the checks, so a refused file is remembered here too. Callers may use the path
    // only when the result is true.
    LastPicFilePath = path;
    LastPicFileName = QFileInfo(path).fileName();
    // Read once: what is checked is what is shown.
    QString refusal;
    const QImage chosen = ReadPictureFile(path, FileBound::PanelBitmap, nullptr, &refusal);
    // The one-colour copy serves for the checks alone; the label shows the picture as it was read.
    // A failed read gives a null image, which stays null here.
    const QImage picture = chosen.convertToFormat(QImage::Format_Mono);
    if (picture.isNull()) {
        if (!refusal.isEmpty())
            ShowMessageBox(refusal, caption);
        return false;
    }
    // The height may be smaller than the limit but the width must match exactly: with 80 by 32, a
    // picture of 80 by 20 passes and one of 79 by 32 does not.
    if (picture.height() > height) {
        ShowMessageBox(WithFirstPercent(GetLanguageText("frmDownloadPicToPanel", "04509"), height), caption);
        return false;
    }
    if (picture.width() != width) {
        ShowMessageBox(WithFirstPercent(GetLanguageText("frmDownloadPicToPanel", "04510"), width), caption);
        return false;
    }
    image->resize(width, height);
    image->setPixmap(QPixmap::fromImage(chosen));
    return true;
}

void ShowDefaultPanelPicture(QLabel* image)
{
    image->clear();
    image->setPixmap(ReadPixmapFile(ShippedFilePath(QStringLiteral("Panel/AirConnBmp.bmp"))));
}

quint8 MenuPageCode(int itemIndex, quint16 deviceType)
{
    if (itemIndex < 0)
        return NoPage;
    // On type 605 the entries from audio on move up by one: index 4 stays 4, 5 becomes 6 and 7
    // becomes 8. Other types use the index itself.
    return quint8(deviceType == PanelWithoutAudioPage && itemIndex >= AudioItem ? itemIndex + 1 : itemIndex);
}

int MenuPageItem(quint8 code, quint16 deviceType)
{
    // Undoes MenuPageCode: on type 605 code 6 gives item 5 and 8 gives 7. The empty code 255
    // becomes 254 there, still beyond the list and so still shown as nothing.
    return deviceType == PanelWithoutAudioPage && code > AudioItem ? code - 1 : code;
}

TPanelPictureSheet::TPanelPictureSheet(IPanelEditorHost& host, QWidget* sheet) : QObject(sheet), host_(host)
{
    // Object names count from 1 while the arrays count from 0, hence k - 1 throughout.
    for (int k = 1; k <= PictureCount; ++k) {
        const QByteArray n = QByteArray::number(k);
        QLabel* image = NewControl<QLabel>(QByteArray("imBmpConn" + n).constData(), sheet);
        image->setCursor(Qt::PointingHandCursor);
        // QLabel has no double-click signal, so the clicks are caught in eventFilter.
        image->installEventFilter(this);
        ShowDefaultPanelPicture(image);
        imBmpConn[std::size_t(k - 1)] = image;
        QPushButton* send = NewControl<QPushButton>(QByteArray("btnSendConnBmp" + n).constData(), sheet);
        QPushButton* clear = NewControl<QPushButton>(QByteArray("btnClearConnBmp" + n).constData(), sheet);
        btnSendConnBmp[std::size_t(k - 1)] = send;
        btnClearConnBmp[std::size_t(k - 1)] = clear;
        connect(send, &QPushButton::clicked, this, [this, k] { btnSendConnBmpClick(k); });
        connect(clear, &QPushButton::clicked, this, [this, k] { btnClearConnBmpClick(k); });
        // Only the first slots have a list; the remaining pictures belong to the two labels
        // created below.
        if (k <= MenuSlots)
            cboMulu[std::size_t(k - 1)] = NewControl<QComboBox>(QByteArray("cboMulu" + n).constData(), sheet);
    }
    lbReturnMain = NewControl<QLabel>("lbReturnMain", sheet);
    lbUnlock = NewControl<QLabel>("lbUnlock", sheet);
    btnSaveForMulu = NewControl<QPushButton>("btnSaveForMulu", sheet);
    connect(btnSaveForMulu, &QPushButton::clicked, this, [this] { btnSaveForMuluClick(); });
}

void TPanelPictureSheet::PlaceImages()
{
    // Measured from the other controls, so they must have their final places before this runs. The
    // 100 pixels are the picture's 80 plus a gap of 20.
    const int left = btnSendConnBmp[0]->x() - 100;
    for (int k = 1; k <= PictureCount; ++k) {
        // Pictures with a list line up with it, the sixth with lbReturnMain and the last with
        // lbUnlock.
        const QWidget* row = k <= MenuSlots ? static_cast<QWidget*>(cboMulu[std::size_t(k - 1)])
                                            : (k == 6 ? lbReturnMain : lbUnlock);
        imBmpConn[std::size_t(k - 1)]->setGeometry(left, row->y() - 4, PictureWidth, PictureHeight);
    }
}

bool TPanelPictureSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick)
        for (int k = 1; k <= PictureCount; ++k)
            if (watched == imBmpConn[std::size_t(k - 1)]) {
                // The event counts as handled afterwards; everything else goes on to the base
                // class.
                imBmpConnDblClick(k);
                return true;
            }
    return QObject::eventFilter(watched, event);
}

void TPanelPictureSheet::FillMenuPageLists()
{
    // Every type lists all eight pages: type 605 shifts the codes instead (MenuPageCode).
    const QStringList pages = LanguageType == 0
                                  ? QStringList{QStringLiteral("按键页一"), QStringLiteral("按键页二"),
                                                QStringLiteral("按键页三"), QStringLiteral("按键页四"),
                                                QStringLiteral("空调"), QStringLiteral("音乐"),
                                                QStringLiteral("温度"), QStringLiteral("时钟")}
                                  : QStringList{QStringLiteral("Key  One"), QStringLiteral("Key Two"),
                                                QStringLiteral("Key Three"), QStringLiteral("Key Four"),
                                                QStringLiteral("AC"), QStringLiteral("AUDIO"),
                                                QStringLiteral("TEMP"), QStringLiteral("CLOCK")};
    for (QComboBox* list : cboMulu) {
        // Emptying and refilling changes the current index several times; the blocker keeps those
        // steps from reaching connected code.
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(pages);
        // The first entry added becomes the current one, so the selection is removed to avoid
        // showing a page the panel never reported.
        list->setCurrentIndex(-1);
    }
}

bool TPanelPictureSheet::ReadMenuPages()
{
    // Old codes are wiped first, so none from an earlier panel can pass for this one's. After a
    // failed read the flags stay 0 and the lists stay unchanged.
    for (int i = 1; i <= 6; ++i)
        PanelPageFlags[std::size_t(i)] = 0;
    if (!ReadLampDelayOfCondition(host_.State().PanelSubNetID, host_.State().PanelDeviceID, 1))
        return false;
    ShowMenuPages();
    return true;
}

void TPanelPictureSheet::ShowMenuPages()
{
    const quint16 type = host_.State().DeviceType;
    for (int i = 0; i < MenuSlots; ++i) {
        quint8& code = PanelPageFlags[std::size_t(i + 1)];
        // Replaces the code in the shared array by the list position, so this must run once per
        // read: on type 605 a second run would turn 7 into 6 and then 5.
        code = quint8(MenuPageItem(code, type));
        QComboBox* list = cboMulu[std::size_t(i)];
        list->setCurrentIndex(code < list->count() ? code : -1);
    }
}

void TPanelPictureSheet::btnSaveForMuluClick()
{
    Quietly([this] {
        if (!MayModifyDevices(host_.Caption()))
            return;
        const TWaitCursor hourglass;
        const TPanelHostBusy busy(host_);
        // The sheet may be destroyed while the request is waiting; the pointer then turns null and
        // the button is not touched.
        const QPointer<QPushButton> alive(btnSaveForMulu);
        btnSaveForMulu->setEnabled(false);
        const quint16 type = host_.State().DeviceType;
        QByteArray pages;
        for (int i = 0; i < MenuSlots; ++i) {
            const quint8 code = MenuPageCode(cboMulu[std::size_t(i)]->currentIndex(), type);
            // From here the array holds panel codes again, not the list positions that
            // ShowMenuPages left there.
            PanelPageFlags[std::size_t(i + 1)] = code;
            pages.append(char(code));
        }
        pages.append(2, '\0');   // the request takes a 7-byte buffer and sends its first five
        const bool saved =
            ModifyLampDelayOfConditionMulti(host_.State().PanelSubNetID, host_.State().PanelDeviceID, pages);
        if (!alive)
            return;
        btnSaveForMulu->setEnabled(true);
        if (saved)
            ShowMessageBox(GetLanguageText("frmAmmeter", "00030"), host_.Caption());
    });
}

void TPanelPictureSheet::imBmpConnDblClick(int k)
{
    // The path is stored only for an accepted picture. ConnPicFiles counts from 1, unlike the
    // label array.
    if (LoadPanelPicture(imBmpConn[std::size_t(k - 1)], PictureWidth, PictureHeight, host_.Caption()))
        host_.State().ConnPicFiles[std::size_t(k)] = LastPicFilePath;
}

void TPanelPictureSheet::btnClearConnBmpClick(int k)
{
    // Changes only the label; nothing is sent to the panel.
    Quietly([&] { ShowDefaultPanelPicture(imBmpConn[std::size_t(k - 1)]); });
}

void TPanelPictureSheet::btnSendConnBmpClick(int k)
{
    Quietly([&] {
        if (!MayModifyDevices(host_.Caption()))
            return;
        const TWaitCursor hourglass;
        const QPointer<QPushButton> send(btnSendConnBmp[std::size_t(k - 1)]);
        const QPointer<QPushButton> save(btnSaveForMulu);
        send->setEnabled(false);
        // The save button is locked too, so that the menu pages cannot be written while a picture
        // is on its way.
        btnSaveForMulu->setEnabled(false);
        // Copied, so the name stays valid for the whole transfer even if the state changes. It is
        // empty until a picture has been chosen for this slot, and then only a message appears;
        // otherwise the picture is sent under the number k - 1.
        const QString file = host_.State().ConnPicFiles[std::size_t(k)];
        if (file.isEmpty())
            ShowMessageBox(GetLanguageText("frmAirControlBmpFor75", "00015"), QString());
        else
            host_.SendPanelPicture(file, quint8(k - 1));
        // Each button is checked on its own, since the window may have closed during the transfer.
        for (const QPointer<QPushButton>& button : {send, save})
            if (button)
                button->setEnabled(true);
    });
}
