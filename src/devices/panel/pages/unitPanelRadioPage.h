#pragma once
// The radio page of the panel editor ("tabRadio", the voice panel 274): its 18 stations (frequency and name) in
// the grid sgridPlayList, edited in two boxes laid over the chosen row (children of the grid's viewport) that
// write into their row when they are left; changed rows are marked (RadioRowChanged) and only those are written.
// The play state, channel and volume are shown and set with the page's own frames. Every wait keeps the window
// busy (the 36-request load above all); every write to the panel asks CanModify first.

#include "devices/panel/pages/unitPanelPage.h"
#include "devices/panel/protocol/zanPanelPageFrames.h"

#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSlider;
class TStationListBoxes;
class TZanStringGrid;

class TPanelRadioPage final : public TPanelPage {
public:
    static constexpr int Stations = 18;

    TPanelRadioPage(IPanelEditorHost& host, QTabWidget* pages);
    void SetCaptions() override;
    // Type 274 lists the chosen panel in the page's device list.
    void ApplyDeviceType(quint16 deviceType) override;
    // The window's panel chosen in the list and loaded, unless the list shows it already.
    void Enter() override;

    // Load: the 18 stations, then the play state, the channel playing and the volume.
    void cboDeviceInRadioClick();
    void N4Click();
    void bibtnRadioClick();
    // A row chosen in the grid: the boxes take what they hold into their row, then lie over the chosen one.
    void sgridPlayListSelectCell(int row);
    void sgridPlayListDblClick();
    void editFrequenceExit();
    void editRadioExit();
    void SpbtnPlayClick();
    void SpbtnPauseClick();
    void trbarVoiceChange();

    // The grid's titles and its columns sharing its width (after the layout file placed it, and at every resize).
    void LayOutGrid();

    // The marks of the rows edited and not yet written (row r at [r - 1]); empty before the first load.
    const std::vector<quint8>& RadioRowChanged() const;

    QLabel* lblDeviceInRadio;
    QComboBox* cboDeviceInRadio;
    QGroupBox* grpPlayList;
    TZanStringGrid* sgridPlayList;
    QLineEdit* editFrequence;
    QLineEdit* editRadio;
    QGroupBox* grpRadioPlay;
    QLabel* lbStatus;
    QPushButton* SpbtnPlay;
    QPushButton* SpbtnPause;
    QLabel* lblVoice;
    QSlider* trbarVoice;
    QPushButton* bibtnRadio;
    QPushButton* bibtnExitRadio;
    QMenu* pmenuRadio;
    QAction* N4;

protected:
    // The grid's columns share its width whenever the layout gives it a size.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TRadioDevice {
        quint8 SubNetID = 0;
        quint8 DeviceID = 0;
    };
    // The device the list shows; nothing for an empty or unreadable text.
    std::optional<TRadioDevice> ListDevice() const;
    // Reads the play state, the channel playing and the volume after the stations.
    void ReadPlayState(const TRadioDevice& device);
    // 0x2102 to the list's device, when one is chosen and the user may change it; true when the panel took it.
    bool SendControl(TRadioItem item, quint8 a, quint8 b);
    // The volume read from the panel on the bar, without sending it back.
    void ShowVolume(int volume);

    TStationListBoxes* boxes_ = nullptr;   // the two boxes over the chosen row, the rows' marks
};
