#include "touchscreen/standalone/Unisp.h"

#include "foundation/zanMessage.h"
#include "touchscreen/standalone/zanStandaloneCellDelegate.h"
#include "touchscreen/standalone/zanStandaloneLists.h"
#include "touchscreen/standalone/zanStandaloneRows.h"
#include "touchscreen/standalone/zanStandaloneStore.h"
#include "touchscreen/standalone/zanUVSwitchList.h"
#include "ui/zanCellEditors.h"
#include "ui/zanStringGrid.h"
#include "ui/zanWaitCursor.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

enum : int { FunctionIndexCol = 1, FunctionNameCol, FunctionNumberCol };

} // namespace

TfrmSp::TfrmSp(QWidget* owner) : TZanFormOf<QDialog>(owner, QStringLiteral("frmSp"))
{
    setWindowTitle(QStringLiteral("Set UV Switch No for each Function"));
    lblCurRoomIDValue = new QLabel(this);
    lblCurRoomIDValue->setObjectName(QStringLiteral("lblCurRoomIDValue"));
    lblCurRoomRemarkValue = new QLabel(this);
    lblCurRoomRemarkValue->setObjectName(QStringLiteral("lblCurRoomRemarkValue"));
    advSp = new TZanStringGrid(this);
    advSp->setObjectName(QStringLiteral("advSp"));
    advSp->SetColCount(4);
    advSp->SetRowCount(2);
    advSp->SetColWidths(0, 12);
    advSp->SetCells(FunctionIndexCol, 0, QStringLiteral("Index"));
    advSp->SetCells(FunctionNameCol, 0, QStringLiteral("Remark"));
    advSp->SetCells(FunctionNumberCol, 0, QStringLiteral("UV Switch"));
    advSp->horizontalHeader()->setStretchLastSection(true);
    advSp->SetEditing(true);
    advSp->setToolTip(QStringLiteral(
        "Please refer to picture,write the UV switch No for these functions you need.0 means invalid."));
    auto* editors = new TStandaloneCellDelegate(advSp);
    editors->EditorOf = [](int col, int) {
        return TStandaloneCellEditor{col != FunctionIndexCol, {}, col == FunctionNumberCol ? 3 : 20};
    };
    advSp->setItemDelegate(editors);
    bibtnSave = NewDialogButton("bibtnSave", this);
    bibtnSave->setText(QStringLiteral("Save"));
    bibtnExit = NewDialogButton("bibtnExit", this);
    bibtnExit->setText(QStringLiteral("Exit"));

    auto* icon = new QFormLayout;
    icon->addRow(QStringLiteral("ID:"), lblCurRoomIDValue);
    icon->addRow(QStringLiteral("Icon:"), lblCurRoomRemarkValue);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("Write UV switch No for function  according you need"), this), 1);
    buttons->addWidget(bibtnSave);
    buttons->addWidget(bibtnExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(icon);
    layout->addWidget(advSp, 1);
    layout->addLayout(buttons);
    resize(460, 620);

    connect(bibtnSave, &QPushButton::clicked, this, &TfrmSp::bibtnSaveClick);
    connect(bibtnExit, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSp::ReceiveValueFrmSrcForm(const QString& room, int id, const QString& toolName)
{
    room_ = room;
    slot_ = id - 1;
    lblCurRoomIDValue->setText(QString::number(id));
    lblCurRoomRemarkValue->setText(toolName);
    const bool tv = toolName == StandaloneLists::ToolNames()[StandaloneLists::Tv];
    const int count = tv ? UVSwitchList::TvFunctions : UVSwitchList::DvdFunctions;
    const std::optional<TRmIcon> icon = StandaloneStore::RoomIcon(room, slot_);
    // "0" is the list of an icon whose numbers were never set: every function empty.
    const QString stored = icon && icon->Param4 != QLatin1String("0") ? icon->Param4 : QString();
    const QList<TUVSwitch> items = UVSwitchList::Parse(stored, count);
    advSp->SetRowCount(count + 1);
    for (int row = 1; row <= count; ++row) {
        advSp->SetCells(FunctionIndexCol, row, QString::number(row));
        advSp->SetCells(FunctionNameCol, row, items.value(row - 1).Name);
        advSp->SetCells(FunctionNumberCol, row, items.value(row - 1).Number);
    }
}

void TfrmSp::bibtnSaveClick()
{
    if (slot_ < 0)
        return;
    QList<TUVSwitch> items;
    for (int row = 1; row < advSp->RowCount(); ++row) {
        const TUVSwitch item{advSp->Cells(FunctionNameCol, row).trimmed(),
                             advSp->Cells(FunctionNumberCol, row).trimmed()};
        if (const QString fault = UVSwitchList::Fault(item); !fault.isEmpty()) {
            ShowMessageBox(QStringLiteral("Function %1: %2").arg(row).arg(fault));
            return;
        }
        items << item;
    }
    const TWaitCursor hourglass;
    bibtnSave->setEnabled(false);
    StandaloneStore::SaveUVSwitches(room_, slot_, items);
    bibtnSave->setEnabled(true);
}
