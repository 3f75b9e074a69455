#pragma once
// The music page of the panel editor ("TabMusic"): whether the panel's music is on and which audio device it
// addresses. Zone panels (86, 87, 149) keep a switch, a current zone and 24 zone targets (MusicZoneTargets), read
// and written with the page's own frames; the zone table is edited in memory and reaches the panel with the
// save. Single-target panels (79, 84, 88, 604, 605) keep one record of switch, target and zone
// (ReadInfoOfMusicPanel, saveMusicPanel). Every wait keeps the window busy; the save asks CanModify first.

#include "devices/panel/pages/unitPanelPage.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

class TPanelMusicPage final : public TPanelPage {
public:
    TPanelMusicPage(IPanelEditorHost& host, QTabWidget* pages);
    void SetCaptions() override;
    // Type 87 keeps the music switch as the panel sets it.
    void ApplyDeviceType(quint16 deviceType) override;
    // The panel of the window in the four labels, then its music read (zone panels: state and zone table;
    // single-target panels: ShowMusicInfo).
    void Enter() override;

    // The open/close rule of both radio buttons: off disables the zone list and the target boxes (not on 87).
    void RbtnCloseClick();
    void btnSaveForMusicClick();
    // Refresh: everything emptied, then read again.
    void N2Click();
    void cboZoonAddressChange();
    void edtSubIDMusicChange();
    void edtDevIDMusicChange();
    // The single-target record read and shown (nothing for other types).
    void ShowMusicInfo();

    QGroupBox* grpMusicDevice;
    QLabel* lbSuBnetIDMusic;
    QLabel* lbSuBnetIDMusicValue;
    QLabel* lbDevIDMusic;
    QLabel* lbDevIDMusicValue;
    QLabel* lbModelMusic;
    QLabel* lbModelMusicValue;
    QLabel* lbRemarkMusic;
    QLabel* lbRemarkMusicValue;
    QGroupBox* grpMusicState;
    QRadioButton* RbtnOpen;
    QRadioButton* RbtnClose;
    QGroupBox* grpMusicTarget;
    QLabel* lbZoonAddress;
    QComboBox* cboZoonAddress;
    QLabel* lbSubIDMusic;
    QLineEdit* edtSubIDMusic;
    QLabel* lbDevIDTargetMusic;
    QLineEdit* edtDevIDMusic;
    QPushButton* btnSaveForMusic;
    QPushButton* bitbtnCloseInMusic;
    QMenu* pomnuMusic;
    QAction* N2;

private:
    quint16 Type() const { return host_.State().DeviceType; }
    // Zone panels: the state (switch and zone), then both halves of the zone table, then the shown zone's target.
    // Stops at the first unanswered frame.
    void ReadZoneMusic();
    // A zone panel's save writes the whole zone table, of which the page shows one zone: a table the page's read
    // did not bring is read first, the panel answering now, so that nothing goes back that the panel does not hold
    // (what the installer typed for the zone shown stays his). False when the read failed.
    bool ReadZoneTableIfUnread();
    // The target of the zone the list shows into the two boxes (empty when no zone is shown).
    void ShowZoneTarget();
    // A target box changed: checked 0..255 (else "0"), and on a zone panel kept for the shown zone at `offset`
    // (0 sub-net, 1 device).
    void TargetBoxChange(QLineEdit* box, int offset);
    // Sets both radio buttons from code (both may be unchecked), then runs the open/close rule.
    void SetSwitch(bool open, bool close);

    bool targetsRead_ = false;   // the zone table read from the panel shown
};
