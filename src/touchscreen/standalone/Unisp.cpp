/*
 * Edits the function names and UV switch numbers of one room icon, with a picture of the remote
 * control beside the grid. ReceiveValueFrmSrcForm comes first: it remembers the room and slot,
 * picks the TV or DVD picture and row count, and fills the grid from the stored list.
 * bibtnSaveClick reads the grid back, checks it row by row and hands the whole list to
 * StandaloneStore under that same room_ and slot_, so a save goes to the icon last received.
 */
#include "touchscreen/standalone/Unisp.h"

#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/zanDesignerPictureReader.h"
#include "touchscreen/standalone/zanStandaloneCellDelegate.h"
#include "touchscreen/standalone/zanStandaloneLists.h"
#include "touchscreen/standalone/zanStandaloneRows.h"
#include "touchscreen/standalone/zanStandaloneStore.h"
#include "touchscreen/standalone/zanUVSwitchList.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// Numbering starts at 1 because column 0 is the grid's narrow leading column, which carries no
// data. Grid row 0 holds the captions, so function n sits in row n.
enum : int { FunctionIndexCol = 1, FunctionNameCol, FunctionNumberCol };

} // namespace

TfrmSp::TfrmSp(QWidget* owner) : TZanFormOf<QDialog>(owner, QStringLiteral("frmSp"))
{
    setWindowTitle(QStringLiteral("Set UV Switch No for each Function"));
    lblCurRoomIDValue = new QLabel(this);
    lblCurRoomIDValue->setObjectName(QStringLiteral("lblCurRoomIDValue"));
    lblCurRoomRemarkValue = new QLabel(this);
    lblCurRoomRemarkValue->setObjectName(QStringLiteral("lblCurRoomRemarkValue"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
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
    // The rule depends on the column alone, so it serves TV and DVD lists of different lengths.
    // The index column is set apart because it is only a row number, which saving does not read
    // back.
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
    auto* picture = new QVBoxLayout;
    picture->addWidget(new QLabel(QStringLiteral("The Picture show what to set"), this));
    picture->addWidget(Image1, 1);
    auto* numbers = new QVBoxLayout;
    numbers->addLayout(icon);
    numbers->addWidget(advSp, 1);
    numbers->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(picture);
    layout->addLayout(numbers, 1);
    resize(820, 660);

    connect(bibtnSave, &QPushButton::clicked, this, &TfrmSp::bibtnSaveClick);
    connect(bibtnExit, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmSp::ReceiveValueFrmSrcForm(const QString& room, int id, const QString& toolName)
{
    room_ = room;
    // The caller's id counts from 1 while the store's slots count from 0: id 1 is slot 0. An id of
    // 0 gives -1, which bibtnSaveClick turns away.
    slot_ = id - 1;
    lblCurRoomIDValue->setText(QString::number(id));
    lblCurRoomRemarkValue->setText(toolName);
    // The icon's kind is told by its tool name; any name other than the TV one gets the DVD
    // picture and function count.
    const bool tv = toolName == StandaloneLists::ToolNames()[StandaloneLists::Tv];
    const int count = tv ? UVSwitchList::TvFunctions : UVSwitchList::DvdFunctions;
    ShowRemotePicture(tv ? UVSwitchList::TvPicture : UVSwitchList::DvdPicture);
    const std::optional<TRmIcon> icon = StandaloneStore::RoomIcon(room, slot_);
    // "0" is the list of an icon whose numbers were never set: every function empty.
    const QString stored = icon && icon->Param4 != QLatin1String("0") ? icon->Param4 : QString();
    const QList<TUVSwitch> items = UVSwitchList::Parse(stored, count);
    // One row more than the functions, for the captions. Rows left from an earlier icon are
    // overwritten or cut off, since each remaining row is filled below.
    advSp->SetRowCount(count + 1);
    for (int row = 1; row <= count; ++row) {
        advSp->SetCells(FunctionIndexCol, row, QString::number(row));
        // QList::value gives a default entry past the end of the list, so a stored list shorter
        // than count shows as blank cells instead of reading out of range.
        advSp->SetCells(FunctionNameCol, row, items.value(row - 1).Name);
        advSp->SetCells(FunctionNumberCol, row, items.value(row - 1).Number);
    }
}

void TfrmSp::ShowRemotePicture(const QString& fileName)
{
    // A null image stands for a picture that could not be read, and the label then names the file.
    // Setting a text or a pixmap on a QLabel replaces the other, so no earlier remote stays on
    // show.
    const QImage picture = ReadDesignerPicture(ShippedFilePath(fileName));
    if (picture.isNull())
        Image1->setText(QStringLiteral("%1 is missing").arg(fileName));
    else
        Image1->setPixmap(QPixmap::fromImage(picture));
}

void TfrmSp::bibtnSaveClick()
{
    // A negative slot belongs to no icon, so nothing is read from the grid or written.
    if (slot_ < 0)
        return;
    QList<TUVSwitch> items;
    // All rows are checked before anything is stored: a fault in row 5 shows "Function 5: ..." and
    // returns with the stored list as it was. Blank rows are not skipped here, because an entry's
    // place in the list is what ties it to its function.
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
    // While the button is disabled, a click handled during the save cannot start a second one.
    bibtnSave->setEnabled(false);
    StandaloneStore::SaveUVSwitches(room_, slot_, items);
    bibtnSave->setEnabled(true);
}
