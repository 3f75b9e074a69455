#pragma once
// The channel grid of a lamp sub-type, as the first two pages of the sub-type dialog edit it: the channel
// count box lays out one row per channel (number, change level, property), an editor over column 2 takes the
// change level (1..100) and a list over column 3 the property. Both pages use one of these.

#include "devices/dimmer/dmx/zanDMXLampLibrary.h"

#include <QObject>
#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QWidget;
class TZanStringGrid;

class TDMXChannelGrid : public QObject {
public:
    // Makes the editors as children of the grid's viewport and connects the count box, the grid and them.
    // `badCount` is the message for a count that is not 1 to 512; `caption` the dialog's caption.
    TDMXChannelGrid(QLineEdit* countBox, TZanStringGrid* grid, const char* levelEditorName,
                    const char* propertyListName, double levelWidth, std::function<QString()> badCount,
                    std::function<QString()> caption);

    // Column widths, from the grid's laid-out width.
    void LayOutColumns();
    void SetTitles(const QString& channelTitle, const QString& levelTitle, const QString& propertyTitle);

    // The count box's change: a whole number 1 to 512 gives that many rows; any other non-empty text the message.
    void CountChange();
    // One row per channel: number, change level 1, the property the row held.
    void SetRowCount(int channels);
    void SelectCell(int row);
    void LevelChange();
    void LevelExit();
    void PropertyExit();
    void HideEditors();
    // Empties the count box and columns 1 to 3 of every row.
    void Clear();
    // Fills the rows of a stored sub-type.
    void ShowChannels(const QList<TDMXChannelShown>& channels);

    // The count as typed, when it is 1 to 512.
    std::optional<int> Count() const;
    // The first row (from 1) without a property; 0 when every row has one.
    int FirstRowWithoutProperty() const;
    // The rows to store, with each property's code.
    QList<TDMXChannelRow> Rows() const;

    QLineEdit* CountBox;
    TZanStringGrid* Grid;
    QLineEdit* LevelEditor;
    QComboBox* PropertyList;

private:
    double levelWidth_;
    std::function<QString()> badCount_;
    std::function<QString()> caption_;
    int editRow_ = 0;
};
