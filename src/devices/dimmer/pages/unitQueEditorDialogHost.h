#pragma once
// What the family's dialogs need of the open dimmer and relay editor, typed: the rows of a page's grid (the
// dialogs that edit a copy of it), a page's refresh after they saved, the mark that the sequences changed and
// the device type of the module chosen. The editor (TfrmQueControl) implements it; FindQueEditorDialogHost finds
// the open one, so a dialog never reaches the editor's controls. Dialogs that edit a copy of a page's grid write
// their column back (SetGridColumn) and run the page's own refreshers when they close.

#include "devices/dimmer/pages/unitQueResults.h"

#include <QList>
#include <QStringList>

// The string grids of the pages that dialogs read.
enum class TQueGrid {
    ZonesOfZonePage,
    ChannelsOfZonePage,
    ZonesOfChannelPage,
    Channels,
    Scenes,
    SceneLevels,
    Sequences,
    Steps,
    FireLevels,
    Groups,
    GroupChannels,
};

class IQueEditorDialogHost {
public:
    virtual ~IQueEditorDialogHost() = default;
    // Rows 1.. of the grid, each row's cells from column 1 on; no rows while the grid shows none.
    virtual QList<QStringList> GridRows(TQueGrid grid) const = 0;
    // The page's refresh (as its menu's refresh item runs it); pages without one do nothing.
    virtual void RefreshPage(TQuePage page) = 0;
    // IsSeriesChanged: a sequence dialog saved, so the sequence page reads its rows again when the dialog closed.
    virtual bool IsSeriesChanged() const = 0;
    virtual void SetSeriesChanged(bool changed) = 0;
    // The device type of the module the pages work on (SelDeviceType).
    virtual quint16 ChosenDeviceType() const = 0;
    virtual void SetChosenDeviceType(quint16 deviceType) = 0;
    // Writes texts[i] into the grid's column `column` (counted as GridRows counts: 1 the first after the fixed
    // one) of row i + 1, for as many rows as both the grid and the texts have.
    virtual void SetGridColumn(TQueGrid grid, int column, const QStringList& texts) = 0;
    // The page's device combo chosen again (its click): the zone or channel page shows its module anew.
    virtual void ChooseDeviceAgain(TQuePage page) = 0;
    // The zone page shows the channels of its chosen zone row again.
    virtual void ShowChannelsOfChosenZone() = 0;
    // The scene page shows the channels and levels of its current scene again (ShowChnsOfQue 5).
    virtual void ShowLevelsOfChosenScene() = 0;
    // The sequence page shows the sequences of its chosen zone again (its zone combo's click).
    virtual void ShowSequencesOfChosenZone() = 0;
    // The channel page's database zone grid shows its zone's channels again (after a channel dialog saved to the
    // project).
    virtual void RefreshZoneChnsGrid() = 0;
};

// The open editor, or nullptr.
IQueEditorDialogHost* FindQueEditorDialogHost();
