#pragma once
// TfrmEditObjectOfTS ("frmEditObjectOfTS"): the values of a scene's own-room targets in a grid with editors laid
// over the chosen row: level and run time of a lamp (kind 4), status of a curtain (kind 7), control type and
// value of an air conditioner (kind 14). Apply-to-all boxes copy a level or run time to every row of the kind.
// Only changed rows are saved, all in one transaction; a row whose value does not read back is refused with a
// message and nothing is written.

#include "ui/forms/zanForm.h"

#include <QDialog>
#include <QList>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSpinBox;
class TZanStringGrid;
struct TOwnTargetValues;

class TfrmEditObjectOfTS final : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmEditObjectOfTS(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(int roomID, const QString& roomName, int queID);
    // Whether a save wrote rows (the scene window then shows the scene again).
    bool HasChangedTargets() const { return saved_; }
    bool IsRowChanged(int row) const;

    // Handlers.
    void SelectRow(int row);
    void scrbarBrightChange();
    void RunTimeChange();
    void cboPanelControlChange();
    void bitbtnModifyClick();

    QLabel* lblCurRoomID;
    QLabel* lblCurRoomIDValue;
    QLabel* lblCurRoomRemark;
    QLabel* lblCurRoomRemarkValue;
    QLabel* lblCurQue;
    QLabel* lblCurQueValue;
    TZanStringGrid* strgrdMember;
    QWidget* panBright;
    QLabel* panShowValue;
    QScrollBar* scrbarBright;
    QWidget* panRunTime;
    QSpinBox* spineditMinute;
    QLabel* lblColon;
    QSpinBox* spineditSecond;
    QComboBox* cboPanelControl;
    QComboBox* cboCurtainStatus;
    QComboBox* cboAirControlFen;
    QComboBox* cboAirControlMode;
    QComboBox* cboAirControlTem;
    QLineEdit* editSecond;
    QCheckBox* chkIsSynModifyBright;
    QCheckBox* chkSynModifyRunTime;
    QPushButton* bitbtnModify;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildEditors();
    void ConnectHandlers();
    void ShowOwnObjectsOfQue();
    void HideEditors();
    void PlaceEditors(int row);
    void ShowValueEditor(int controlType, const QString& value);
    // Every shown editor's value into the row it stands over.
    void CommitEditors();
    // The text into a cell of the row (and, with `allOfKind`, of every row of the same kind), marking the rows
    // whose cell changed.
    void SetCell(int row, int col, const QString& text, bool allOfKind = false);
    int KindOfRow(int row) const;
    int ControlTypeOfRow(int row) const;
    // The values to write for a changed row; nothing (after a message) when a cell does not read back.
    std::optional<TOwnTargetValues> RowValues(int row) const;

    int roomID_ = 0;
    int queID_ = 0;
    int editorRow_ = 0;
    std::vector<bool> changed_;
    bool saved_ = false;
    bool placing_ = false;
};
