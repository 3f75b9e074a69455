// Creation, the lamp-type choice, page 1 (a new sub-type) and closing of the sub-type dialog. Page 2 is in
// unitAddNewDMXLampSubTypeEdit.cpp, page 3 in unitAddNewDMXLampSubTypeStartAddr.cpp.

#include "devices/dimmer/dmx/unitAddNewDMXLampSubType.h"

#include "devices/dimmer/dmx/unitDMXCellEditors.h"
#include "devices/dimmer/dmx/unitDMXLampLinks.h"
#include "devices/dimmer/dmx/unitDMXNameLists.h"
#include "ui/controls/zanComboFill.h"
#include "foundation/database/zanDBAccess.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "mainwindow/tools/zanBusToolHelpers.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <memory>

namespace {

// Limits what can be entered in the name box; the save trims the text afterwards, so a stored name
// can be shorter.
constexpr int MaxNameLength = 20;

} // namespace

// One state for the whole program, created on the first call. It outlives the dialog, so a newly
// opened dialog can still find the lamp type of an earlier one in CurLampType; the handlers
// therefore also check the text of cboType before they rely on it.
TDMXLampSubTypeState& DMXLampSubTypeState()
{
    static TDMXLampSubTypeState state;
    return state;
}

TfrmAddNewDMXLampSubType::TfrmAddNewDMXLampSubType(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QLatin1String(AddNewDMXLampSubTypeFormName))
{
    pageLampSubType = NewControl<QTabWidget>("pageLampSubType", this);
    TabSheet1 = NewControl<QWidget>("TabSheet1", pageLampSubType);
    TabSheet2 = NewControl<QWidget>("TabSheet2", pageLampSubType);
    TabSheet3 = NewControl<QWidget>("TabSheet3", pageLampSubType);
    pageLampSubType->addTab(TabSheet1, QString());
    pageLampSubType->addTab(TabSheet2, QString());
    pageLampSubType->addTab(TabSheet3, QString());
    // All three pages have to be built before the captions and the layout, which reach into
    // NewChannels, EditChannels and strgrdDMXStartAddr.
    CreatePage1();
    CreatePage2();
    CreatePage3();
    LoadFormIcon(this, QStringLiteral("ShowController.ico"));
    CreateForm();
    LayOutGrids();   // the column widths follow the grids' laid-out sizes
    pageLampSubType->setCurrentWidget(TabSheet1);
    // Without an open database the dialog still opens, with these lists empty.
    if (PublicConnection.isOpen()) {
        FillPropertyLists();
        cboAddItem(cboType, QStringLiteral("select Remark from defDMXLampType order by DMXLampType"),
                   QStringLiteral("Remark"), QString(), QString(), false);
    }
    // A combo box selects its first entry when it is filled. This takes that choice back, so the
    // user has to pick a lamp type.
    cboType->setCurrentIndex(-1);
    // Connected last, because textChanged and currentChanged also fire for changes made by code,
    // such as the page choice above.
    ConnectHandlers();
}

void TfrmAddNewDMXLampSubType::CreatePage1()
{
    grpSelLampType = NewControl<QGroupBox>("grpSelLampType", TabSheet1);
    lblLampType = NewControl<QLabel>("lblLampType", grpSelLampType);
    cboType = NewControl<QComboBox>("cboType", grpSelLampType);
    grpLampSubTypeRemark = NewControl<QGroupBox>("grpLampSubTypeRemark", TabSheet1);
    lblLampSubTypeRemark = NewControl<QLabel>("lblLampSubTypeRemark", grpLampSubTypeRemark);
    editSubTypeRemark = NewControl<QLineEdit>("editSubTypeRemark", grpLampSubTypeRemark);
    editSubTypeRemark->setMaxLength(MaxNameLength);
    grpQtyChannel = NewControl<QGroupBox>("grpQtyChannel", TabSheet1);
    lblQtyChannel = NewControl<QLabel>("lblQtyChannel", grpQtyChannel);
    editQtyChns = NewControl<QLineEdit>("editQtyChns", grpQtyChannel);
    grpSetChannelProperty = NewControl<QGroupBox>("grpSetChannelProperty", TabSheet1);
    strgrdChns = NewControl<TZanStringGrid>("strgrdChns", grpSetChannelProperty);
    bitbtnSetDMXProperty = NewDialogButton("bitbtnSetDMXProperty", grpSetChannelProperty);
    bitbtnSave = NewDialogButton("bitbtnSave", TabSheet1);
    bitbtnClose = NewDialogButton("bitbtnClose", TabSheet1);
    // The message text and the title are passed as functions, so they are fetched when needed; the
    // window title is set only later, in SetFormCaptions.
    NewChannels = new TDMXChannelGrid(
        editQtyChns, strgrdChns, "editChangeLevel", "cboDMXProperty", 0.33,
        [] { return GetLanguageText("frmAddNewDMXLampSubType", "04123"); }, [this] { return windowTitle(); });
}

void TfrmAddNewDMXLampSubType::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmAddNewDMXLampSubType", "04100"));
    // The tabs were added without text and are found by their page, so the captions do not depend
    // on the tab order.
    pageLampSubType->setTabText(pageLampSubType->indexOf(TabSheet1), GetLanguageText("frmAddNewDMXLampSubType", "04101"));
    pageLampSubType->setTabText(pageLampSubType->indexOf(TabSheet2), GetLanguageText("frmAddNewDMXLampSubType", "04102"));
    pageLampSubType->setTabText(pageLampSubType->indexOf(TabSheet3), GetLanguageText("frmAddNewDMXLampSubType", "04103"));
    const QString channel = GetLanguageText("frmAddNewDMXLampSubType", "04142");
    const QString level = GetLanguageText("frmAddNewDMXLampSubType", "04143");
    const QString property = GetLanguageText("frmAddNewDMXLampSubType", "04144");
    NewChannels->SetTitles(channel, level, property);
    EditChannels->SetTitles(channel, level, property);
    strgrdDMXStartAddr->SetCells(1, 0, GetLanguageText("frmAddNewDMXLampSubType", "04145"));
    strgrdDMXStartAddr->SetCells(2, 0, GetLanguageText("frmAddNewDMXLampSubType", "04146"));
}

void TfrmAddNewDMXLampSubType::LayOutGrids()
{
    NewChannels->LayOutColumns();
    EditChannels->LayOutColumns();
    LayOutGridColumns(strgrdDMXStartAddr, {0.30, 0.70});
}

void TfrmAddNewDMXLampSubType::ConnectHandlers()
{
    // activated fires for a choice by the user only, so setting the index in code does not empty
    // the pages.
    connect(cboType, &QComboBox::activated, this, [this] { cboTypeClick(); });
    new TEditorExitFilter(editQtyChns, [this] { editQtyChnsExit(); });
    connect(bitbtnSetDMXProperty, &QPushButton::clicked, this, [this] { bitbtnSetDMXPropertyClick(); });
    // Pages 1 and 2 each have a button for the property dialog, and both use the same handler.
    connect(bitbtnAddNewChnsPropertyInEdit, &QPushButton::clicked, this, [this] { bitbtnSetDMXPropertyClick(); });
    connect(bitbtnSave, &QPushButton::clicked, this, [this] { bitbtnSaveClick(); });
    // The loop variable hides the dialog's own close(), hence the this-> inside the lambda.
    for (QPushButton* close : {bitbtnClose, bitbtnCloseInEdit, bitbtnCloseInStartAddr})
        connect(close, &QPushButton::clicked, this, [this] { this->close(); });
    // Both sub-type lists ask SubTypeListDropDown first, since they have nothing to offer before a
    // lamp type is chosen.
    cboSubTypeInEdit->BeforeDropDown = [this] { return SubTypeListDropDown(); };
    cboSubTypeInDMX->BeforeDropDown = [this] { return SubTypeListDropDown(); };
    connect(cboSubTypeInEdit, &QComboBox::activated, this, [this] { cboSubTypeInEditClick(); });
    connect(bitbtnModify, &QPushButton::clicked, this, [this] { bitbtnModifyClick(); });
    connect(bitbtnDeleteSubType, &QPushButton::clicked, this, [this] { bitbtnDeleteSubTypeClick(); });
    connect(cboSubTypeInDMX, &QComboBox::activated, this, [this] { cboSubTypeInDMXClick(); });
    // Unlike textEdited, textChanged also reports text set by code, so editStartAddrChange runs
    // for that too.
    connect(editStartAddr, &QLineEdit::textChanged, this, [this] { editStartAddrChange(); });
    connect(editStartAddr, &QLineEdit::returnPressed, this, [this] { bitbtnAddNewLampClick(); });
    connect(bitbtnAddNewLamp, &QPushButton::clicked, this, [this] { bitbtnAddNewLampClick(); });
    connect(bitbtnDelete, &QPushButton::clicked, this, [this] { bitbtnDeleteClick(); });
    // An editor left open over a cell would still be there on return to the page, so a page change
    // hides those of both channel grids.
    connect(pageLampSubType, &QTabWidget::currentChanged, this, [this] {
        NewChannels->HideEditors();
        EditChannels->HideEditors();
    });
}

void TfrmAddNewDMXLampSubType::ReceiveValueFrmSrcForm(const QString& dIndex, const QString& zoneNo)
{
    // Only stores the two values in the shared state; nothing on the pages is refreshed here.
    DMXLampSubTypeState().CurDIndex = dIndex;
    DMXLampSubTypeState().CurZoneNo = zoneNo;
}

void TfrmAddNewDMXLampSubType::Say(const QString& text)
{
    ShowMessageBox(text, windowTitle());
}

void TfrmAddNewDMXLampSubType::FillPropertyLists()
{
    // Page 1 and page 2 each have their own property list. Both are refilled whole, and the clear
    // drops the choice they had.
    for (QComboBox* list : {NewChannels->PropertyList, EditChannels->PropertyList}) {
        list->clear();
        cboAddItem(list, QStringLiteral("select Remark from defDMXProperty order by DMXPropertyID"),
                   QStringLiteral("Remark"), QString(), QString(), false);
    }
}

void TfrmAddNewDMXLampSubType::FillSubTypeLists(bool keepPositions)
{
    for (QComboBox* list : {static_cast<QComboBox*>(cboSubTypeInEdit), static_cast<QComboBox*>(cboSubTypeInDMX)}) {
        // The position is a row number, not a name: after a refill the same row is chosen even if
        // another sub-type now stands there.
        const int position = keepPositions ? list->currentIndex() : -1;
        list->clear();
        cboAddItem(list, QStringLiteral("select Remark from defDMXLampSubType where DMXLampType=? order by DMXLampSubType"),
                   QStringLiteral("Remark"), QString(), QString(), false, {DMXLampSubTypeState().CurLampType});
        // With position 4 and only 4 entries left, nothing is chosen, as the last row is 3. A
        // position of -1 passes the test and also chooses nothing.
        list->setCurrentIndex(position < list->count() ? position : -1);
    }
}

std::optional<int> TfrmAddNewDMXLampSubType::ChosenSubType(const QComboBox* list) const
{
    // No choice and a name not found both give nullopt, so callers have one case to handle.
    if (list->currentIndex() < 0 || list->currentText().isEmpty())
        return std::nullopt;
    QString code;
    // The list holds names only, so the number is looked up again. The lamp type is part of the
    // condition because the same name may stand under another type.
    GetSearchResultFrmDB(QStringLiteral("select DMXLampSubType from defDMXLampSubType where Remark=? and DMXLampType=?"),
                         QStringLiteral("DMXLampSubType"), QString(), code,
                         {list->currentText(), DMXLampSubTypeState().CurLampType});
    if (code.isEmpty())
        return std::nullopt;
    return code.toInt();
}

void TfrmAddNewDMXLampSubType::cboTypeClick()
{
    if (cboType->currentText().isEmpty())
        return;
    // Has to be set before FillSubTypeLists, whose query reads it from the shared state.
    DMXLampSubTypeState().CurLampType = GetLampTypeFrmRemark(cboType->currentText());
    // The pages are emptied, so nothing of the previous lamp type's sub-types stays chosen either.
    FillSubTypeLists(false);
    editedSubType_.reset();
    startAddrSubType_.reset();
    editSubTypeRemark->clear();
    NewChannels->Clear();
    ClearEditPage();
    ClearStartAddrPage();
}

// Answers whether a lamp type is chosen. If not, it shows a message and leads the user to the type
// box on page 1; the page is switched first so that the box is visible when it gets the focus.
bool TfrmAddNewDMXLampSubType::SubTypeListDropDown()
{
    if (!cboType->currentText().isEmpty())
        return true;
    Say(GetLanguageText("frmAddNewDMXLampSubType", "04140"));
    pageLampSubType->setCurrentWidget(TabSheet1);
    cboType->setFocus();
    return false;
}

void TfrmAddNewDMXLampSubType::editQtyChnsExit()
{
    const std::optional<int> count = NewChannels->Count();
    // Without a usable count nothing is said here; the save reports it. If the lamp type already
    // has a sub-type with 6 channels, leaving the box with 6 shows the message with that number
    // and empties the box.
    if (!count || !IsQtyChnsTaken(DMXLampSubTypeState().CurLampType, *count))
        return;
    Say(WithFirstPercent(GetLanguageText("frmAddNewDMXLampSubType", "04148"), QString::number(*count)));
    editQtyChns->clear();
    editQtyChns->setFocus();
}

void TfrmAddNewDMXLampSubType::bitbtnSetDMXPropertyClick()
{
    // The unique_ptr deletes the dialog at the end of this method. Its parent is this dialog, but
    // a deleted child takes itself off the parent's list, so it is not deleted twice.
    const std::unique_ptr<QWidget> dialog(CreateRegisteredForm(QLatin1String(AddNewDMXPropertyFormName), this));
    if (auto* list = qobject_cast<QDialog*>(dialog.get()))
        list->exec();
    // Runs after exec has returned, however the dialog was closed, so new or changed properties
    // show up in both lists.
    FillPropertyLists();
}

void TfrmAddNewDMXLampSubType::bitbtnSaveClick()
{
    bitbtnSave->setEnabled(false);
    // Enables the button again on every way out, including the early returns below.
    const auto enable = qScopeGuard([this] { bitbtnSave->setEnabled(true); });
    // Without a lamp type chosen now the sub-type would land under whatever type was chosen before.
    if (cboType->currentText().isEmpty() || DMXLampSubTypeState().CurLampType <= 0)
        return Say(GetLanguageText("frmAddNewDMXLampSubType", "04140"));
    const QString name = editSubTypeRemark->text().trimmed();
    if (name.isEmpty())
        return Say(GetLanguageText("frmAddNewDMXLampSubType", "04125"));
    // ChosenSubType finds a sub-type by its name within the lamp type, so a second one of the same
    // name could not be told apart.
    if (IsSubTypeNameTaken(name))
        return Say(GetLanguageText("frmAddNewDMXLampSubType", "04126"));
    const std::optional<int> count = NewChannels->Count();
    if (!count)
        return Say(GetLanguageText("frmAddNewDMXLampSubType", "04127"));
    // 0 means that every row has a property; the rows are numbered from 1, so any other result can
    // be shown to the user as it is.
    if (const int row = NewChannels->FirstRowWithoutProperty())
        return Say(WithFirstPercent(GetLanguageText("frmAddNewDMXLampSubType", "04128"), QString::number(row)));
    // One count per lamp type, also when the count box was not left before saving.
    if (IsQtyChnsTaken(DMXLampSubTypeState().CurLampType, *count))
        return Say(WithFirstPercent(GetLanguageText("frmAddNewDMXLampSubType", "04148"), QString::number(*count)));
    // Asked only after all input checks have passed and right before the first write.
    if (!MayModifyDevices(windowTitle()))
        return;
    if (!SaveNewSubType(DMXLampSubTypeState().CurLampType, name, *count, NewChannels->Rows()))
        return;
    // Puts the new sub-type into the lists of pages 2 and 3 while their chosen rows stay.
    FillSubTypeLists(true);
    Say(GetLanguageText("frmAddNewDMXLampSubType", "04124"));
}

// Accepting, rejecting and closing the window all end here in a QDialog, so the scene editor's
// lamp list is rebuilt whichever way the user leaves.
void TfrmAddNewDMXLampSubType::done(int result)
{
    const TWaitCursor wait;
    if (DMXLampSubTypeState().IsLibraryChanged)
        if (auto* sceneEditor = FindFormAs<IDMXLampListLink>(QLatin1String(EditDMXChnsLevelFormName)))
            sceneEditor->RebuildLampList();
    QDialog::done(result);
}
