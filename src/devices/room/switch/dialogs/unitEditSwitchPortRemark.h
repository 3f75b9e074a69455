#pragma once
// The remarks of a switch's ports ("frmEditSwitchPortRemark"): one grid row a port, an editor over the remark
// column of the chosen row, a mark on each row whose remark was changed. The save writes the marked rows to the
// switch in row order, each then kept in tmpSwitchPort; a row the switch did not take keeps its mark.

#include "devices/room/switch/dialogs/zanSwitchDialog.h"

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class TZanStringGrid;

inline const QString EditSwitchPortRemarkFormName = QStringLiteral("frmEditSwitchPortRemark");

class TfrmEditSwitchPortRemark final : public TSwitchDialog {
    Q_OBJECT
public:
    explicit TfrmEditSwitchPortRemark(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(const QString& switchID) override;
    void strgrdRemarkSelectCell(int row);
    void editRemarkChange();
    void editRemarkExit();
    void editRemarkEnter();
    void bitbtnModifyClick();

    bool IsRowMarked(int row) const;

    QLabel* lblSwitchID;
    QLabel* lblSwitchIDValue;
    QLabel* lblDescribe;
    QLabel* lblDescribeValue;
    QLabel* lblSwitchRemark;
    QLabel* lblSwitchRemarkValue;
    TZanStringGrid* strgrdRemark;
    QLineEdit* editRemark;
    QPushButton* bitbtnModify;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
    bool Save() override;
    bool HasUnsavedChange() const override;
    void CommitEdits() override;

private:
    void InitRemarkGrid();
    void HideRemarkEditor();
    void ClearChangedMarks();
    int LastRow() const;
    // The editor's trimmed text when it fits the remark and differs from its row's; none otherwise.
    std::optional<QString> ChangedEditorText() const;

    std::vector<quint8> PortRemarkChanged;   // one mark a grid row, row 1 is element 0
    int editorRow_ = 0;
};
