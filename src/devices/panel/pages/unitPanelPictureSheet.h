#pragma once
// The panel-picture sheet of the basic-settings page ("tabPanelPic", types 87, 604, 605): the five menu slots'
// pages and seven small monochrome pictures (one per slot, return-to-main and unlock) uploaded to the panel.
// Also the picture chooser the thermostat page's icons share.

#include "devices/panel/pages/unitPanelEditorHost.h"

#include <QObject>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

// Lets the user choose a BMP file of exactly `width` pixels and at most `height` pixels (refused with
// frmDownloadPicToPanel/04510 or 04509, captioned `caption`) and shows it in the image. True when a file was
// chosen, accepted and shown; LastPicFilePath/LastPicFileName name the chosen file in every case.
bool LoadPanelPicture(QLabel* image, int width, int height, const QString& caption);
// The default picture ("Panel/AirConnBmp.bmp" of the shipped files) in the image.
void ShowDefaultPanelPicture(QLabel* image);

// The menu page code the panel keeps for a list index, and back: type 605 has no page 5 (its codes 6, 7, 8 stand
// for the items 5, 6, 7). An empty choice is 255.
quint8 MenuPageCode(int itemIndex, quint16 deviceType);
int MenuPageItem(quint8 code, quint16 deviceType);

class TPanelPictureSheet final : public QObject {
public:
    static constexpr int PictureCount = 7;
    static constexpr int MenuSlots = 5;

    TPanelPictureSheet(IPanelEditorHost& host, QWidget* sheet);

    // Each picture 4 pixels above its row's list or label, 100 pixels left of its send button (the layout file
    // places the rows; the pictures follow them).
    void PlaceImages();
    // The menu page lists in the window's language.
    void FillMenuPageLists();
    // The menu pages as the panel's reply left them in the page flags.
    void ShowMenuPages();
    // Reads the menu pages (mode 1) and shows them; false when the read failed.
    bool ReadMenuPages();

    void imBmpConnDblClick(int k);
    void btnSendConnBmpClick(int k);
    void btnClearConnBmpClick(int k);
    void btnSaveForMuluClick();

    std::array<QLabel*, PictureCount> imBmpConn{};
    std::array<QPushButton*, PictureCount> btnSendConnBmp{};
    std::array<QPushButton*, PictureCount> btnClearConnBmp{};
    std::array<QComboBox*, MenuSlots> cboMulu{};
    QLabel* lbReturnMain;
    QLabel* lbUnlock;
    QPushButton* btnSaveForMulu;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IPanelEditorHost& host_;
};
