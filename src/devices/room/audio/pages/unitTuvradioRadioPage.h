#pragma once
// The radio page of the audio window ("tabRadio", a 902): the player's function switches and its 25 stations
// (frequency and name) in the grid sgridPlayList, edited in two boxes laid over the chosen row that write into
// their row when they are left. Edited rows are marked (RadioChanged) and only those are written; a mark stays
// until its station was written. Playback, stop and the radio volume go out as text commands.

#include "devices/room/audio/pages/unitTuvradioHost.h"

#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class TStationListBoxes;
class TZanStringGrid;

class TTuvradioRadioPage final : public QWidget {
public:
    TTuvradioRadioPage(ITuvradioHost& host, QTabWidget* pages);

    void SetCaptions();
    // The grid's titles and its columns sharing its width (after the layout file placed it, and at every resize).
    void LayOutGrid();
    // The page entered: the player chosen last is chosen and read when the list shows another.
    void Enter(const QString& deviceText);
    void Refresh() { cboDeviceInRadioClick(); }

    // The function byte, then stations 1 to 25; the switches and the layout only after all 25 were read.
    void cboDeviceInRadioClick();
    void sgridPlayListSelectCell(int row);
    void editFrequenceExit();
    void editRadioExit();
    // The marked stations written in order; the first failure ends, leaving the rest marked.
    void bibtnRadioClick();
    void SpbtnPlayClick();
    void SpbtnPauseClick();
    void trbarVoiceChange();
    void btnModifyClick();

    const std::vector<quint8>& RadioChanged() const;

    QGroupBox* grpRadioDevice;
    QLabel* lblDeviceInRadio;
    QComboBox* cboDeviceInRadio;
    TZanStringGrid* sgridPlayList;
    QLineEdit* editFrequence;
    QLineEdit* editRadio;
    QPushButton* bibtnRadio;
    QPushButton* bibtnExitInRadio;
    QGroupBox* grpRadioPlay;
    QLabel* lbStatus;
    QPushButton* SpbtnPlay;
    QPushButton* SpbtnPause;
    QLabel* lblRadioVoice;
    QSlider* trbarVoice;
    QGroupBox* grpFunctions;
    std::vector<QCheckBox*> chbFunctons;
    QPushButton* btnModify;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ClearGrid();
    // The stations read into the grid; false at the first that cannot be read.
    bool ReadStations();
    bool IsDeviceChosen() const;

    ITuvradioHost& host_;
    TStationListBoxes* boxes_ = nullptr;   // the two boxes over the chosen row, the rows' marks
};
