#pragma once
// What the three list dialogs of a zone's sequence places share (delete, release, resume): the frame's header
// without its value grid, the check-box list of sequences (number, remark, status text), select all and none,
// the item count, the action button that the Esc key presses, the per-item result of a run (ItemDone) and the
// removal of the items a run did. Each dialog fills the list in its entry and runs its own action; the close
// step hands IsSaved to the editor's sequence-changed mark.

#include "devices/dimmer/dialogs/unitQueDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

#include <QStringList>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

class TSeriesPlacesListDialog : public TZanDialogFrame, public ISeriesPlacesEntry {
    Q_OBJECT
public:
    bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, quint8 subNetID,
                                quint8 deviceID, const QString& zoneText, const QString& dIndex) final;

    QTreeWidget* lsvSeries;
    QLabel* lblCount;
    QLabel* lblCountValue;
    QPushButton* bitbtnSelAll;
    QPushButton* bitbtnNotSel;
    // One element a list item: 1 when its request succeeded in the last run.
    std::vector<quint8> ItemDone;

    // Handlers.
    void bitbtnSelAllClick();
    void bitbtnNotSelClick();
    void lsvSeriesSelectItem();
    // The action button's click: the dialog's run, the button disabled and the wait cursor shown meanwhile.
    void ActionClick();

    // The list's items as the user sees them.
    int ItemCount() const;
    QTreeWidgetItem* Item(int index) const;
    bool IsItemChecked(int index) const;
    void SetItemChecked(int index, bool checked);
    int SequenceOf(int index) const;
    QString StatusTextOf(int index) const;
    void SetStatusText(int index, const QString& text);
    // The item's status: the working table's status where the row gave one, else its status text's code.
    int StatusOf(int index) const;

    // Refused while a run waits for the module.
    void done(int result) override;

protected:
    // A late answer of the module arrives before a sequence's status is read and judged.
    static constexpr int LateAnswerMs = 300;

    TSeriesPlacesListDialog(QWidget* owner, const char* formName, const char* actionButtonName);

    // The list's rows (number, remark, status text and, where known, the status code) for the way; `dIndex` is
    // the project key in the database way.
    virtual QList<QStringList> ItemsOf(const QString& dIndex) = 0;
    // The checks (and the question) before a run; false ends the click.
    virtual bool CheckBeforeRun() = 0;
    // The run over the checked items; `failed` set when an item failed.
    virtual void Walk(bool& failed) = 0;
    // The message shown instead of checking or unchecking an empty list; the message after a run without failure.
    virtual QString EmptyListText() const = 0;
    virtual QString DoneText() const = 0;
    // The three column titles.
    virtual QStringList ColumnTitles() const = 0;

    void SetFormCaptions() override;
    bool SaveToDevice() override { return false; }
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override;
    void keyPressEvent(QKeyEvent* event) override;

    void AddItem(const QStringList& texts);
    void ShowItemCount();
    // Every checked item whose request succeeded leaves the list, every other checked item is unchecked; the
    // count follows and ItemDone is cleared for the items left.
    void RemoveDoneItems();
    void ClearItemDone();
    int CheckedCount() const;
    quint8 Zone() const { return quint8(HeaderZone().toUInt()); }
    QString DIndexText;

private:
    bool running_ = false;
};
