/*
 * Shows the channels of a chosen lamp sub-type with tick boxes and opens the dialog that stores
 * levels for the ticked ones. Choosing a type empties the sub-type list, opening that list fills
 * it from the database, and choosing a sub-type fills the channel rows. ReceiveValueFrmSrcForm
 * must come before the set button is used, since the device, zone and scene it stores are handed
 * on to the next dialog unchanged. The ticks live in the rows themselves, so refilling the rows
 * loses them. Two further buttons open the library dialogs.
 */
#include "devices/dimmer/dmx/unitSetMaterial.h"

#include "devices/dimmer/dmx/unitDMXCellEditors.h"
#include "devices/dimmer/dmx/unitDMXNameLists.h"
#include "devices/dimmer/dmx/unitSaveMaterial.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/controls/zanComboFill.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanListView.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTreeWidget>
#include <cmath>
#include <memory>

namespace {

// These are tree columns. SetSubItem and SubItem count from the column after the first, hence the
// - 1 in their calls: PropertyColumn 1 is sub-item 0.
constexpr int ChannelNumberColumn = 0;
constexpr int PropertyColumn = 1;
constexpr int ChangeLevelColumn = 2;

// qobject_cast gives null for a null pointer and for a widget that is no QDialog, so in both cases
// nothing is shown and the caller needs no check.
void ShowModal(QWidget* dialog)
{
    if (auto* modal = qobject_cast<QDialog*>(dialog))
        modal->exec();
}

} // namespace

TfrmSetMaterial::TfrmSetMaterial(QWidget* owner) : TZanFormOf<QDialog>(owner, QLatin1String(SetMaterialFormName))
{
    lblType = NewControl<QLabel>("lblType", this);
    cboType = NewControl<QComboBox>("cboType", this);
    lblSubType = NewControl<QLabel>("lblSubType", this);
    cboSubType = NewControl<TDropDownCombo>("cboSubType", this);
    lsvChns = NewControl<QTreeWidget>("lsvChns", this);
    SetUpListView(lsvChns, {QString(), QString(), QString()});
    lsvChns->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsvChns->setStyleSheet(QStringLiteral("QTreeView::item { border-right: 1px solid palette(mid); "
                                          "border-bottom: 1px solid palette(mid); }"));
    bitbtnSelAll = NewDialogButton("bitbtnSelAll", this);
    bitbtnNotSel = NewDialogButton("bitbtnNotSel", this);
    bitbtnSetMaterial = NewDialogButton("bitbtnSetMaterial", this);
    bitbtnLib = NewDialogButton("bitbtnLib", this);
    bitbtnMaterial = NewDialogButton("bitbtnMaterial", this);
    bitbtnClose = NewDialogButton("bitbtnClose", this);
    LoadFormIcon(this, QStringLiteral("ShowController.ico"));
    CreateForm();
    LayOutColumns();
    // Without an open connection the type list stays empty, but the form can still be built.
    if (PublicConnection.isOpen())
        cboAddItem(cboType, QStringLiteral("select Remark from defDMXLampType order by DMXLampType"),
                   QStringLiteral("Remark"), QString(), QString(), false);
    // Starts with no type chosen, so cboSubTypeDropDown asks for one first. It stands before the
    // connect below, so cboTypeChange does not run during construction.
    cboType->setCurrentIndex(-1);

    connect(cboType, &QComboBox::currentIndexChanged, this, [this] { cboTypeChange(); });
    cboSubType->BeforeDropDown = [this] { return cboSubTypeDropDown(); };
    // activated is raised by the user's choice and not by clear or setCurrentIndex, so emptying or
    // refilling the sub-type list in code does not reload the channels.
    connect(cboSubType, &QComboBox::activated, this, [this] { cboSubTypeClick(); });
    connect(bitbtnSelAll, &QPushButton::clicked, this, [this] { bitbtnSelAllClick(); });
    connect(bitbtnNotSel, &QPushButton::clicked, this, [this] { bitbtnNotSelClick(); });
    connect(bitbtnSetMaterial, &QPushButton::clicked, this, [this] { bitbtnSetMaterialClick(); });
    connect(bitbtnLib, &QPushButton::clicked, this, [this] { bitbtnLibClick(); });
    connect(bitbtnMaterial, &QPushButton::clicked, this, [this] { bitbtnMaterialClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmSetMaterial::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSetMaterial", "04150"));
    lsvChns->setHeaderLabels({GetLanguageText("frmSetMaterial", "04161"), GetLanguageText("frmSetMaterial", "04162"),
                              GetLanguageText("frmSetMaterial", "04165")});
}

void TfrmSetMaterial::LayOutColumns()
{
    // Takes off the frame on both sides. With 500 pixels left the columns get 100, 150 and 200;
    // the shares add up to 90 percent. The widths are worked out from the list's width at the time
    // of the call.
    const int width = lsvChns->width() - 2 * lsvChns->frameWidth();
    lsvChns->setColumnWidth(ChannelNumberColumn, int(std::lround(width * 0.2)));
    lsvChns->setColumnWidth(PropertyColumn, int(std::lround(width * 0.3)));
    lsvChns->setColumnWidth(ChangeLevelColumn, int(std::lround(width * 0.4)));
}

// Stores the values without checking them and always returns true.
bool TfrmSetMaterial::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 zoneNo, quint16 queNo,
                                             int chnsCount)
{
    SubNetID = subNetID;
    DeviceID = deviceID;
    CurZoneNo = zoneNo;
    CurQueNo = queNo;
    ChnsCount = chnsCount;
    return true;
}

void TfrmSetMaterial::cboTypeChange()
{
    // An empty list is the sign for cboSubTypeDropDown to query again; without the clear it would
    // go on offering the sub-types of the previous type.
    cboSubType->clear();
    // CurLampType has to be set before a sub-type is chosen, because the sub-type's name is looked
    // up within this type.
    if (!cboType->currentText().isEmpty())
        CurLampType = GetLampTypeFrmRemark(cboType->currentText());
}

// Fills the list on the first opening after a type change and reuses it on later ones. Returns
// false when no type is chosen, after the message and with the focus moved to the type box.
bool TfrmSetMaterial::cboSubTypeDropDown()
{
    if (cboType->currentText().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmSetMaterial", "04159"), windowTitle());
        cboType->setFocus();
        return false;
    }
    if (cboSubType->count() == 0) {
        // The list is empty here, so position is -1. QComboBox makes the first item current when
        // items are added to an empty list; setting -1 again afterwards leaves the choice to the
        // user.
        const int position = cboSubType->currentIndex();
        // The type's name is passed as the value for the question mark rather than joined into the
        // text, so a quote in the name cannot break the statement.
        cboAddItem(cboSubType,
                   QStringLiteral("select distinct defDMXLampSubType.DMXLampSubType,defDMXLampSubType.Remark "
                                  "from defDMXLampSubType inner join defDMXLampType "
                                  "on defDMXLampType.DMXLampType=defDMXLampSubType.DMXLampType "
                                  "where defDMXLampType.Remark=? order by defDMXLampSubType.DMXLampSubType"),
                   QStringLiteral("Remark"), QString(), QString(), false, {cboType->currentText()});
        cboSubType->setCurrentIndex(position < cboSubType->count() ? position : -1);
    }
    return true;
}

void TfrmSetMaterial::cboSubTypeClick()
{
    if (cboSubType->currentText().isEmpty())
        return;
    CurLampSubType = GetLampSubTypeFrmRemark(cboSubType->currentText(), CurLampType);
    // Deletes the old rows together with their ticks, even when the same sub-type is chosen again.
    lsvChns->clear();
    for (const TDMXChannelShown& channel : ReadSubTypeChannels(CurLampType, CurLampSubType)) {
        // Giving the tree as parent appends the row and makes the tree its owner, so it is not
        // deleted here.
        auto* item = new QTreeWidgetItem(lsvChns);
        item->setText(ChannelNumberColumn, QString::number(channel.ChnsNO));
        SetSubItem(item, PropertyColumn - 1, channel.Property);
        SetSubItem(item, ChangeLevelColumn - 1, QString::number(channel.ChangeLevel));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The flag alone draws no box: Qt shows one once the item has a check state, so unticked
        // has to be set explicitly.
        item->setCheckState(ChannelNumberColumn, Qt::Unchecked);
    }
}

void TfrmSetMaterial::SetAllChecked(bool checked)
{
    for (int i = 0; i < lsvChns->topLevelItemCount(); ++i)
        lsvChns->topLevelItem(i)->setCheckState(ChannelNumberColumn, checked ? Qt::Checked : Qt::Unchecked);
}

void TfrmSetMaterial::bitbtnSelAllClick()
{
    SetAllChecked(true);
}

void TfrmSetMaterial::bitbtnNotSelClick()
{
    SetAllChecked(false);
}

// Builds the result from the texts in the rows, in the order shown; no separate list is kept. With
// channels 1, 2 and 3 listed and 1 and 3 ticked it returns two entries. A change to what a column
// displays therefore changes what is returned, and toInt gives 0 for a text that is no number.
QList<TDMXChannelShown> TfrmSetMaterial::CheckedChannels() const
{
    QList<TDMXChannelShown> channels;
    for (int i = 0; i < lsvChns->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lsvChns->topLevelItem(i);
        if (item->checkState(ChannelNumberColumn) == Qt::Checked)
            channels << TDMXChannelShown{.ChnsNO = item->text(ChannelNumberColumn).toInt(),
                                         .ChangeLevel = SubItem(item, ChangeLevelColumn - 1).toInt(),
                                         .Property = SubItem(item, PropertyColumn - 1)};
    }
    return channels;
}

void TfrmSetMaterial::bitbtnSetMaterialClick()
{
    bitbtnSetMaterial->setEnabled(false);
    // Enables the button again on every return below, and after exec only once the dialog has
    // closed.
    const auto enable = qScopeGuard([this] { bitbtnSetMaterial->setEnabled(true); });
    const int chosen = int(CheckedChannels().size());
    if (chosen == 0) {
        ShowMessageBox(GetLanguageText("frmSetMaterial", "04160"), windowTitle());
        return;
    }
    // The pointer deletes the dialog when the handler ends. Being this form's child does not lead
    // to a second delete, since a QObject leaves its parent when destroyed.
    const std::unique_ptr<QWidget> dialog(CreateRegisteredForm(QLatin1String(SaveMaterialFormName), this));
    auto* save = dynamic_cast<TfrmSaveMaterial*>(dialog.get());
    // The cast gives null both when no form was created and when it is of another class.
    if (!save)
        return ShowFormNotAvailable(QLatin1String(SaveMaterialFormName));
    // Note the order: count, type and sub-type come before zone and scene. Just the number of
    // ticked channels is passed, not the channels. On false the dialog is not shown.
    if (save->ReceiveValueFrmSrcForm(SubNetID, DeviceID, chosen, CurLampType, CurLampSubType, CurZoneNo, CurQueNo,
                                     ChnsCount))
        save->exec();
}

// Builds a new dialog for each click and deletes it once closed. The channel rows are not reread
// here; choosing a sub-type reads them again.
void TfrmSetMaterial::bitbtnLibClick()
{
    const std::unique_ptr<QWidget> dialog(CreateRegisteredForm(QLatin1String(AddNewMaterialFormName), this));
    ShowModal(dialog.get());
}

void TfrmSetMaterial::bitbtnMaterialClick()
{
    const std::unique_ptr<QWidget> dialog(CreateRegisteredForm(QLatin1String(AddNewMaterialDtlFormName), this));
    ShowModal(dialog.get());
}
