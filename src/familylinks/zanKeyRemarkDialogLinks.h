#pragma once
// The key remark dialog (frmEditPanelKeyRemark) and what it reads and refreshes of the editors that open it: the
// panel editor, the DMX input module editor, the IR sender editor and the ultrasonic sensor editor. The panel
// and DMX editors are reached through their key-page link (zanPanelKeyPageLinks.h); the two remote-key editors
// through the link below, by window name. While the dialog is not registered, opening it says so.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

inline constexpr const char* EditPanelKeyRemarkFormName = "frmEditPanelKeyRemark";

// Which editor opened the dialog: where its keys come from, its icon and caption, what it refreshes on closing.
enum TKeyRemarkDeviceKind : quint8 {
    KeyRemarkPanel = 2,
    KeyRemarkRemoteSender = 13,
    KeyRemarkDMX = 14,
    KeyRemarkWirelessPanel = 22,
    KeyRemarkUltrasonic = 30,
};

// `wayOfData` is the dialogs' coding (DialogWayOf: 0 the device, 1 the project database); `dIndex` the device's
// tblDevice row (database way); `page` from 1 with `multiPage`; `remoteIndex` from 0 (wireless panels).
class IEditPanelKeyRemarkEntry {
public:
    virtual ~IEditPanelKeyRemarkEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        const QString& dIndex, quint8 deviceKind, bool multiPage, quint8 page,
                                        quint8 remoteIndex) = 0;
};

// One row of a remote key grid: column 1 the key, column 2 its remark.
struct TRemoterKeyRow {
    QString Key;
    QString Remark;
};

// The IR sender editor (frmRemoteSender) and the ultrasonic sensor editor (frmUltrasonic): their remote key grid
// strgrdRemoterKey, the window caption and the caption of the button that opens the dialog.
class IRemoterKeyGridLink {
public:
    virtual ~IRemoterKeyGridLink() = default;
    virtual std::vector<TRemoterKeyRow> RemoterKeyRows() const = 0;
    // Column 2 of rows 1.. takes the remarks (rows beyond the grid are left out).
    virtual void SetRemoterKeyRemarks(const QStringList& remarks) = 0;
    // The grid becomes these rows (columns 1 and 2).
    virtual void SetRemoterKeyRows(const std::vector<TRemoterKeyRow>& rows) = 0;
    virtual QString RemoterCaption() const = 0;
    virtual QString KeyRemarkButtonCaption() const = 0;
};

inline const QString RemoteSenderEditorName = QStringLiteral("frmRemoteSender");
inline const QString UltrasonicEditorName = QStringLiteral("frmUltrasonic");
