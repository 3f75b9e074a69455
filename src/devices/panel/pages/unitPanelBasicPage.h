#pragma once
// The basic-settings page of the panel editor ("tabBasicSetting"): the inner page control pageOption, whose
// sheets the panel's type shows. Built here: the shown pages (tabShowPage: a box per screen page of the panel,
// 5, 6 or 7 of them), the lamp delay and page jump (tabTime; the voice panels have a voice option instead of the
// page jump and their own frames) and the test values X, Y of the voice panel 83 (tabTest). The doorbell,
// panel-picture and hotel-card sheets hold what the window's rules reach.
//
// Entering the page reads what the panel's sheets show (one busy hold; a failed read ends it). Every write asks
// CanModify first and keeps the window busy while it waits.

#include "devices/panel/pages/unitPanelPage.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class TGauge;
class TPanelDoorbellSheet;
class TPanelHotelSheet;

class TPanelPictureSheet;

class TPanelBasicPage final : public TPanelPage {
public:
    TPanelBasicPage(IPanelEditorHost& host, QTabWidget* pages);
    void SetCaptions() override;
    // The sheets the panel's type has.
    void ApplyDeviceType(quint16 deviceType) override;
    // The panel's shown pages, lamp settings and test values read and shown, by its type.
    void Enter() override;
    void SetSheetVisible(QWidget* sheet, bool visible);
    bool IsSheetShown(const QWidget* sheet) const;
    // The sheets take the room of the inner page control before it is first shown (its controls lie inside).
    void FitSheets();

    // ---- Shown pages ------------------------------------------------------------------------------------------
    // Reads the flags and shows a box for each page the type has (7 for 149, 6 for 79, 84, 86, 87, 88, 604,
    // else 5); the seventh box is made the first time a panel needs it.
    void ShowPageShowInfo(quint16 deviceType);
    // The boxes of the pages the type has shown, the others hidden (before the read).
    void ShowPageBoxesOf(quint16 deviceType);
    void btnModifilyShowPageClick();
    // The box of page k (1..7); the seventh is nullptr until made.
    QCheckBox* PageBox(int k) const;

    // ---- Lamp delay and page jump -----------------------------------------------------------------------------
    // Shows PanelLampBytes as the panel's type reads them.
    void ShowLampDelayInfo();
    // The page jump of the lamp panels or the voice option of the voice panels, as the type has them (before the
    // read).
    void ShowLampSheetOf(quint16 type);
    void bitbtnSaveLampClick();
    void rdoNoDelayLampClick();
    void rdoSpecifyTimeClick();
    void rdoNoJumpClick();
    void rdoSpecifyPageClick();
    void editTimeChange();
    void editTimeExit();
    void editPageChange();
    void editPageExit();
    void editDelayOfJumpChange();
    void editDelayOfJumpExit();
    void scrLevelChange();
    void SetLampTimeVisible(bool visible);
    void SetPageJumpVisible(bool visible);

    // ---- Test values ------------------------------------------------------------------------------------------
    void N3Click();

    QTabWidget* pageOption;
    QPushButton* bitbtnCloseInBasic;
    QWidget* tabShowPage;
    QGroupBox* gbpanelpage;
    QCheckBox* chbPage1;
    QCheckBox* chbPage2;
    QCheckBox* chbPage3;
    QCheckBox* chbPage4;
    QCheckBox* chbPage5;
    QCheckBox* chbPage6;
    // The seventh page's box, made at run time (type 149).
    QCheckBox* PageCheckBox7 = nullptr;
    QPushButton* btnModifilyShowPage;

    QWidget* tabTime;
    QGroupBox* grpLampDelay;
    QRadioButton* rdoNoDelayLamp;
    QRadioButton* rdoSpecifyTime;
    QLineEdit* editTime;
    QLabel* lblTip1;
    QLabel* lblLevel;
    QScrollBar* scrLevel;
    QLabel* panLevel;
    QCheckBox* chbVoice;
    QLabel* lbPageJump;
    QFrame* Panel2;
    QRadioButton* rdoNoJump;
    QRadioButton* rdoSpecifyPage;
    QLabel* lblPage;
    QLineEdit* editPage;
    QLabel* lblTip3;
    QLabel* lblDelay;
    QLineEdit* editDelayOfJump;
    QLabel* lblTip4;
    QPushButton* bitbtnSaveLamp;

    QWidget* tabTest;
    QLabel* lblX;
    QLineEdit* editX;
    QLabel* lblY;
    QLineEdit* EditY;
    QMenu* popuTest;
    QAction* N3;

    QWidget* tabDoorbell;
    QWidget* tabPanelPic;
    QWidget* tabhotelCard;
    // The door and hotel panels' sheets.
    TPanelDoorbellSheet* doorbell;
    TPanelHotelSheet* hotel;
    // The progress of a picture sent to the panel.
    TGauge* gaProSendPic;
    TPanelPictureSheet* picSheet;   // the menu pictures and menu pages of tabPanelPic

private:
    quint16 Type() const { return host_.State().DeviceType; }
    void CreateTimeSheet();
    void CreateTestSheet();
    // The reads on entering, by type; false when one failed.
    bool ReadLampPanel();
    bool ReadVoicePanel(bool withTestValues);
    // The sheets and reads of the door and hotel panels; false for another type.
    bool EnterHotelPanel(quint16 type);
    // The test values of RecBuf into the two boxes.
    void ShowTestValues();
    // A failed input check: the box gets the focus with its text selected.
    static void FocusAndSelect(QLineEdit* box);
};
