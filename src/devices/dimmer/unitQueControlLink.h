#pragma once
// The dimmer and relay editor as the family's reply entry and request unit reach it. The editor window
// (TfrmQueControl: window name and Hint "frmQueControl", Tag = the device area it works for) implements
// IQueControlLink; replies find it by Hint and the replying device's area, the request unit by its name. While
// no editor is open these answer nullptr and the callers leave the window alone.

#include <QString>

class IQueControlLink {
public:
    virtual ~IQueControlLink() = default;
    // DALI operations: the status-bar gauge one step on, or full.
    virtual void AdvanceGauge() = 0;
    virtual void SetGaugeFull() = 0;
    // A line added to the DALI page's memo (MemoNew).
    virtual void AddMemoLine(const QString& line) = 0;
    // ZoneWithSeries: the zone that holds the module's sequences.
    virtual void SetZoneWithSeries(quint8 zone) = 0;
    // A cell of the channel page's grid strgrdChnsInChns, numbered as cells[col, row].
    virtual void SetChnsGridCell(int col, int row, const QString& text) = 0;
};

inline constexpr char QueControlFormName[] = "frmQueControl";

// The open editor whose Tag is the device area (the replying device's), or nullptr.
IQueControlLink* FindQueControlByArea(int deviceArea);
// The open editor (the one whose page sent the request), or nullptr.
IQueControlLink* FindQueControl();
