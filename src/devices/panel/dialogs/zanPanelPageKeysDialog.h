#pragma once
// What the dialogs over one page of a wired panel's keys (mutex flags, key relations) share: the grid inside the
// "grpModify" box, the page shown beside the address, the entry that keeps which keys the page holds, and the
// read of one stored value of all the panel's keys that their saves send back with the page's own.

#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

#include <map>
#include <optional>

class QGroupBox;
class QLabel;

class TPanelPageKeysDialog : public TZanDialogFrame, public IEditPanelPageKeysEntry {
public:
    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                const QString& dIndex, quint16 deviceType, quint8 keysPerPage, bool paginated,
                                quint8 page) final;

    QGroupBox* grpModify;
    TZanStringGrid* strgrd;
    QLabel* lblCurPage;
    QLabel* lblCurPageValue;

protected:
    // The box, the grid and the page labels; the dialog adds its cell editor and then calls CreateFrame().
    TPanelPageKeysDialog(QWidget* owner, const char* formName, TDialogFrameOptions options);

    // The page's rows from tmpKey (device way only), and the cell editor hidden once the entry is done.
    virtual void FillPageRows() = 0;
    virtual void HideCellEditor() = 0;

    int FirstKeyOfPage() const { return keysPerPage_ * (page_ - 1) + 1; }
    int LastKeyOfPage() const { return keysPerPage_ * page_; }
    // KeyIndex -> `column` (capped at 255) of every key of the panel (remote index 0); nothing when the read
    // failed. `column` is one of the dialogs' own column names, never outside text.
    std::optional<std::map<int, quint8>> StoredKeyValues(const char* column) const;

    QString dIndex_;
    quint16 deviceType_ = 0;
    bool paginated_ = false;
    int keysPerPage_ = 0;
    int page_ = 1;
};
