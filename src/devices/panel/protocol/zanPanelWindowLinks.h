#pragma once
// The panel family's own windows as the key-target store reaches them: the panel editor (frmPanel) and the DMX
// input editor (frmDMX), found by window name in the form registry (FindFormAs). Each window implements its
// link; while it is closed the store only keeps the target in tmpKeyFun.

#include <QString>
#include <QtGlobal>

inline const QString PanelEditorFormName = QStringLiteral("frmPanel");
inline const QString DMXEditorFormName = QStringLiteral("frmDMX");

// frmPanel's key page: the selected key's mode, the target range and the key-function grid strgrdKeyFunInKey,
// whose cells follow the grid's own numbering (row 0 and column 0 are the fixed cells).
class IPanelKeyTargetsLink {
public:
    virtual ~IPanelKeyTargetsLink() = default;
    virtual QString KeyModeText() const = 0;          // lblKeyModeValue
    virtual QString FirstObjectText() const = 0;      // editFrmObject: the first target number of the range
    virtual int KeyFunRowCount() const = 0;
    virtual QString KeyFunCell(int col, int row) const = 0;
    virtual void SetKeyFunCell(int col, int row, const QString& text) = 0;
    // Formats the stored target of a 99-key panel into a grid row (the 8-column layout).
    virtual void ShowKeyFunRow(const QString& dIndex, quint8 key, quint8 funIndex, int row, quint8 keyMode,
                               bool forceZero) = 0;
    // The parameter titles of the 6-column layout.
    virtual void SetKeyFunParamTitles() = 0;
};

// frmDMX: the ON and OFF target grids and the target range.
class IDMXKeyTargetsLink {
public:
    virtual ~IDMXKeyTargetsLink() = default;
    virtual QString FirstObjectText() const = 0;      // editFrmObject
    // Formats the stored target into row `row` of strgrdObjectON (status 1) or strgrdObjectOFF (else).
    virtual void ShowDMXKeyFunRow(const QString& dIndex, quint8 key, quint8 funIndex, int row,
                                  quint8 onOffStatus) = 0;
};
