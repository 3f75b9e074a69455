/*
 * Each fake is a widget form that also implements one link interface, so code that works through
 * that interface can drive it without the real window. Data goes in through public fields, which
 * the getters return as they stand. What comes back out is plain text or a count: calls append a
 * line to a list, so a test can compare both their content and their order. Nothing clears these
 * records, so they grow for as long as the fake lives.
 */
#pragma once
// Stand-ins for the windows the panel stores write into, registered under the real window names while they
// live: the panel editor's key-function grid, the DMX editor's target grids, the key-function dialog and the
// copy dialog. Each records what it was told.

#include "devices/panel/protocol/zanPanelWindowLinks.h"
#include "familylinks/zanPanelDialogLinks.h"
#include "ui/forms/zanForm.h"

#include <QStringList>
#include <map>
#include <utility>

class TPanelEditorFake final : public TZanFormOf<QWidget>, public IPanelKeyTargetsLink {
public:
    TPanelEditorFake() : TZanFormOf<QWidget>(nullptr, PanelEditorFormName) {}
    QString KeyModeText() const override { return Mode; }
    QString FirstObjectText() const override { return FirstObject; }
    int KeyFunRowCount() const override { return Rows; }
    // Looks up with find, so reading an unwritten cell gives an empty string and adds no entry to
    // the map.
    QString KeyFunCell(int col, int row) const override
    {
        const auto found = Cells.find({col, row});
        return found == Cells.end() ? QString() : found->second;
    }
    void SetKeyFunCell(int col, int row, const QString& text) override { Cells[{col, row}] = text; }
    // Leaves Cells untouched, and drops dIndex and forceZero, so Shown cannot tell apart two calls
    // that differ only in those.
    void ShowKeyFunRow(const QString& dIndex, quint8 key, quint8 funIndex, int row, quint8 keyMode,
                       bool forceZero) override
    {
        Shown << QStringLiteral("key %1 function %2 row %3 mode %4").arg(key).arg(funIndex).arg(row).arg(keyMode);
    }
    void SetKeyFunParamTitles() override { ++Titles; }
    // Columns 1..5 of a grid row, joined by "|".
    QString Row(int row) const
    {
        // Column 0 is left out. There are five fields even for an unwritten row, which reads
        // "||||"; with only column 2 set to "7" it reads "|7|||".
        QStringList cells;
        for (int col = 1; col <= 5; ++col)
            cells << KeyFunCell(col, row);
        return cells.join('|');
    }

    QString Mode;
    QString FirstObject = QStringLiteral("1");
    // Set by hand: SetKeyFunCell does not raise it, even for a row beyond it.
    int Rows = 2;
    // Keyed by column first, then row.
    std::map<std::pair<int, int>, QString> Cells;
    QStringList Shown;
    int Titles = 0;
};

class TDMXEditorFake final : public TZanFormOf<QWidget>, public IDMXKeyTargetsLink {
public:
    TDMXEditorFake() : TZanFormOf<QWidget>(nullptr, DMXEditorFormName) {}
    QString FirstObjectText() const override { return FirstObject; }
    void ShowDMXKeyFunRow(const QString&, quint8 key, quint8 funIndex, int row, quint8 onOffStatus) override
    {
        // Only status 1 reads as ON; 0, 2 and the rest read as OFF.
        Shown << QStringLiteral("%1 grid: key %2 function %3 row %4")
                     .arg(onOffStatus == 1 ? "ON" : "OFF")
                     .arg(key)
                     .arg(funIndex)
                     .arg(row);
    }
    QString FirstObject = QStringLiteral("1");
    QStringList Shown;
};

class TKeyFunDialogFake final : public TZanFormOf<QWidget>, public IKeyFunConfigDialogLink {
public:
    TKeyFunDialogFake() : TZanFormOf<QWidget>(nullptr, KeyFunConfigDialogName) {}
    void SetCtrlsVisibleForKeyFunType(quint8 type) override { Calls << QStringLiteral("controls %1").arg(type); }
    void SelectKeyFunType(const QString& note) override { Calls << "type " + note; }
    void SelectObjDevice(const QString& device) override { Calls << "device " + device; }
    void SetObjZone(quint8 zone) override { Calls << QStringLiteral("zone %1").arg(zone); }
    void SetObjQue(quint8 scene) override { Calls << QStringLiteral("scene %1").arg(scene); }
    void SetObjSeries(quint8 sequence) override { Calls << QStringLiteral("sequence %1").arg(sequence); }
    void SelectTimeSeries(quint8 sequence) override { Calls << QStringLiteral("time sequence %1").arg(sequence); }
    void SetObjSwitch(quint8 subNetID, quint8 deviceID, quint8 switchNo) override
    {
        Calls << QStringLiteral("switch %1-%2 %3").arg(subNetID).arg(deviceID).arg(switchNo);
    }
    // One list for all the setters, so the order between different setters shows too.
    // SetObjSwitch(1, 40, 3) adds "switch 1-40 3".
    QStringList Calls;
};

class TCopyDialogFake final : public TZanFormOf<QWidget>, public ICopyDeviceConfigLink {
public:
    explicit TCopyDialogFake(const QString& device)
        : TZanFormOf<QWidget>(nullptr, CopyDeviceConfigFormName), Device(device)
    {
    }
    QString ObjDeviceText() const override { return Device; }
    QString Device;
};
