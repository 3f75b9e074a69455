// Creation, entry, the start address, the material and detail choice and the save of the material-detail
// builder (see unitSaveMaterial.h). Level editing and the live preview are in unitSaveMaterialLevels.cpp.

#include "devices/dimmer/dmx/unitSaveMaterial.h"

#include "devices/dimmer/dmx/unitAddNewMaterialDtl.h"
#include "devices/dimmer/dmx/unitDMXCellEditors.h"
#include "devices/dimmer/dmx/unitDMXNameLists.h"
#include "devices/dimmer/dmx/unitSetMaterial.h"
#include "devices/dimmer/dmx/zanDMXLampLibrary.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "devices/dimmer/protocol/zanQueLevels.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/controls/zanComboFill.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <memory>

// The static is created on the first call and shared by all callers, so the pacing state outlives
// a single dialog.
TDMXPreviewPacing& DMXMaterialPreviewPacing()
{
    static TDMXPreviewPacing pacing;
    return pacing;
}

// The order matters: the controls exist before CreateForm, the grid columns get their widths
// before the level panel is measured from them, and the handlers are connected last, so filling
// the material list triggers none of them.
TfrmSaveMaterial::TfrmSaveMaterial(QWidget* owner) : TZanFormOf<QDialog>(owner, QLatin1String(SaveMaterialFormName))
{
    pageSaveMaterial = NewControl<QTabWidget>("pageSaveMaterial", this);
    TabSheet1 = NewControl<QWidget>("TabSheet1", pageSaveMaterial);
    pageSaveMaterial->addTab(TabSheet1, QString());
    lblCurLampType = NewControl<QLabel>("lblCurLampType", TabSheet1);
    lblCurLampTypeValue = NewControl<QLabel>("lblCurLampTypeValue", TabSheet1);
    lblCurLampSubType = NewControl<QLabel>("lblCurLampSubType", TabSheet1);
    lblCurLampSubTypeValue = NewControl<QLabel>("lblCurLampSubTypeValue", TabSheet1);
    lblDMXStartAddr = NewControl<QLabel>("lblDMXStartAddr", TabSheet1);
    cboDMXStartAddr = NewControl<QComboBox>("cboDMXStartAddr", TabSheet1);
    strgrdChns = NewControl<TZanStringGrid>("strgrdChns", TabSheet1);
    strgrdChns->SetColCount(4);
    // One caption row and one empty data row; DataRows tells this empty state from a grid with a
    // single channel.
    strgrdChns->SetRowCount(2);
    strgrdChns->setSelectionMode(QAbstractItemView::SingleSelection);
    // As a child of the viewport the level panel shares the coordinates of the grid's cells and is
    // clipped with them.
    panQueBright = NewControl<QWidget>("panQueBright", strgrdChns->viewport());
    editBright = NewControl<QLineEdit>("editBright", panQueBright);
    scrbarBright = NewControl<QScrollBar>("scrbarBright", panQueBright);
    scrbarBright->setOrientation(Qt::Horizontal);
    panQueBright->hide();
    lblMaterial = NewControl<QLabel>("lblMaterial", TabSheet1);
    cboMaterial = NewControl<QComboBox>("cboMaterial", TabSheet1);
    bitbtnAddNewMaterial = NewDialogButton("bitbtnAddNewMaterial", TabSheet1);
    lblMaterialDtl = NewControl<QLabel>("lblMaterialDtl", TabSheet1);
    cboMaterialDtl = NewControl<TDropDownCombo>("cboMaterialDtl", TabSheet1);
    bitbtnAddNewMaterialDtl = NewDialogButton("bitbtnAddNewMaterialDtl", TabSheet1);
    bitbtnSave = NewDialogButton("bitbtnSave", TabSheet1);
    btibtnClose = NewDialogButton("btibtnClose", TabSheet1);
    timTimeOut = new QTimer(this);
    timTimeOut->setObjectName(QStringLiteral("timTimeOut"));
    timTimeOut->setInterval(PreviewPaceMs);
    // Must be set before LayOutLevelPanel, which takes the scroll bar's upper end from it: 255 in
    // style 1, otherwise 100.
    CurMaxLevel = QueShowStyle == 1 ? 255 : 100;
    LoadFormIcon(this, QStringLiteral("ShowController.ico"));
    CreateForm();
    LayOutGridColumns(strgrdChns, {0.20, 0.30, 0.48});
    LayOutLevelPanel();
    FillMaterials();
    ConnectHandlers();
}

void TfrmSaveMaterial::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSaveMaterial", "04200"));
    pageSaveMaterial->setTabText(0, GetLanguageText("frmSaveMaterial", "04200"));
    strgrdChns->SetCells(NumberCol, 0, GetLanguageText("frmSetMaterial", "04161"));
    strgrdChns->SetCells(PropertyCol, 0, GetLanguageText("frmSetMaterial", "04162"));
    const QString level = GetLanguageText("frmSetMaterial", "04163");
    // In levels 0..255 the unit in brackets does not apply.
    strgrdChns->SetCells(LevelCol, 0, QueShowStyle == 1 ? GetSubString(level, 1, QStringLiteral("(")) : level);
}

// Sizes the panel to one level cell, with the edit field on the left and the scroll bar beside it.
// For a column 200 pixels wide the field gets 40 and the bar 158, which leaves 2 pixels free at
// the right.
void TfrmSaveMaterial::LayOutLevelPanel()
{
    const int width = strgrdChns->ColWidths(LevelCol);
    const int height = strgrdChns->verticalHeader()->defaultSectionSize();
    const int editWidth = width * 20 / 100;
    panQueBright->resize(width, height);
    editBright->setGeometry(0, 0, editWidth, height);
    scrbarBright->setGeometry(editWidth, 0, width * 79 / 100, height);
    scrbarBright->setRange(0, CurMaxLevel);
}

void TfrmSaveMaterial::ConnectHandlers()
{
    connect(strgrdChns, &QTableWidget::currentCellChanged, this,
            [this](int row) { strgrdChnsSelectCell(strgrdChns->GridRow(row)); });
    // Qt does not report a current cell change when the current cell is clicked again, so the
    // click is connected as well; without it a panel hidden by a new start address could not be
    // reopened on the same cell. A click on another cell raises both signals, so
    // strgrdChnsSelectCell has to bear being called twice in a row.
    connect(strgrdChns, &QTableWidget::cellClicked, this,
            [this](int row) { strgrdChnsSelectCell(strgrdChns->GridRow(row)); });
    connect(scrbarBright, &QScrollBar::valueChanged, this, [this] { scrbarBrightChange(); });
    connect(scrbarBright, &QScrollBar::actionTriggered, this, [this](int action) { scrbarBrightScroll(action); });
    // Releasing the slider carries no action of its own, so the scroll handler gets SliderNoAction
    // and can tell the end of a drag from a step.
    connect(scrbarBright, &QScrollBar::sliderReleased, this,
            [this] { scrbarBrightScroll(QAbstractSlider::SliderNoAction); });
    // textEdited reports only the user's typing; a text set by the program does not come back
    // through this handler.
    connect(editBright, &QLineEdit::textEdited, this, [this] { editBrightChange(); });
    connect(editBright, &QLineEdit::returnPressed, this, [this] { editBrightKeyPress(); });
    new TEditorExitFilter(editBright, [this] { scrbarBrightExit(); });
    new TEditorExitFilter(scrbarBright, [this] { scrbarBrightExit(); });
    connect(timTimeOut, &QTimer::timeout, this, [this] { timTimeOutTimer(); });
    // activated fires only on a choice by the user, so refilling the list or restoring its
    // position neither enables saving nor looks up the material.
    connect(cboMaterial, &QComboBox::activated, this, [this] {
        bitbtnSave->setEnabled(true);
        cboMaterialClick();
    });
    cboMaterialDtl->BeforeDropDown = [this] { return cboMaterialDtlDropDown(); };
    connect(cboMaterialDtl, &QComboBox::activated, this, [this] {
        bitbtnSave->setEnabled(true);
        cboMaterialDtlClick();
    });
    connect(cboDMXStartAddr, &QComboBox::activated, this, [this] { cboDMXStartAddrClick(); });
    connect(bitbtnAddNewMaterial, &QPushButton::clicked, this, [this] { bitbtnAddNewMaterialClick(); });
    connect(bitbtnAddNewMaterialDtl, &QPushButton::clicked, this, [this] { bitbtnAddNewMaterialDtlClick(); });
    connect(bitbtnSave, &QPushButton::clicked, this, [this] { bitbtnSaveClick(); });
    connect(btibtnClose, &QPushButton::clicked, this, [this] { close(); });
}

// Reloads the list and restores the former position, not the former text. If the list has become
// too short the choice is dropped: position 4 in a list of 4 entries gives -1. With the connection
// closed the old entries stay.
void TfrmSaveMaterial::FillMaterials()
{
    if (!PublicConnection.isOpen())
        return;
    const int position = cboMaterial->currentIndex();
    cboMaterial->clear();
    cboAddItem(cboMaterial, QStringLiteral("select Remark from defMaterial order by MaterialID"),
               QStringLiteral("Remark"), QString(), QString(), false);
    cboMaterial->setCurrentIndex(position < cboMaterial->count() ? position : -1);
}

// Lists the details of CurMaterialID only, so cboMaterialClick must have set it before. When the
// list was empty its position is -1, and the refilled list then also starts without a choice.
void TfrmSaveMaterial::FillMaterialDtls()
{
    const int position = cboMaterialDtl->currentIndex();
    cboMaterialDtl->clear();
    cboAddItem(cboMaterialDtl, QStringLiteral("select Remark from defMaterialDtl where MaterialID=? order by MaterialDtlID"),
               QStringLiteral("Remark"), QString(), QString(), false, {CurMaterialID});
    cboMaterialDtl->setCurrentIndex(position < cboMaterialDtl->count() ? position : -1);
}

TDMXSceneKey TfrmSaveMaterial::Scene() const
{
    return {.DIndex = CurDIndex, .ZoneNo = CurZoneNo, .QueNo = CurQueNo};
}

// The grid keeps at least two rows even without channels, so the row count alone is not enough: an
// empty number in row 1 means no data. With three channels there are four rows and the result is
// 3.
int TfrmSaveMaterial::DataRows() const
{
    return strgrdChns->Cells(NumberCol, 1).isEmpty() ? 0 : strgrdChns->RowCount() - 1;
}

bool TfrmSaveMaterial::HasStartAddr() const
{
    return CurDMXStartAddr.has_value() && cboDMXStartAddr->currentIndex() >= 0;
}

// Turns a lamp's own channel number into the scene's channel. Both count from 1, hence the minus
// one: number 3 of a lamp at start address 17 is channel 19. Without a chosen address or a
// readable number there is no channel, and callers must skip the row.
std::optional<int> TfrmSaveMaterial::ChannelOfRow(int row) const
{
    if (!HasStartAddr())
        return std::nullopt;
    const std::optional<int> number = TextToInt(strgrdChns->Cells(NumberCol, row));
    if (!number)
        return std::nullopt;
    return *number + *CurDMXStartAddr - 1;
}

// ---- Entry ------------------------------------------------------------------------------------------------------

bool TfrmSaveMaterial::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, int chosenCount, int lampType,
                                              int lampSubType, quint8 zoneNo, quint16 queNo, int chnsCount)
{
    // A failure anywhere in here is shown and answered with false; the members and controls set up
    // to that point keep their new values.
    try {
        SubNetID = subNetID;
        DeviceID = deviceID;
        CurLampType = lampType;
        CurLampSubType = lampSubType;
        CurZoneNo = zoneNo;
        CurQueNo = queNo;
        ChnsCount = chnsCount;
        // Fills CurDIndex, which Scene() puts into its key together with zone and scene number;
        // the scratch table can be prepared and read only after all three are set.
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(subNetID), QString::number(deviceID), QString(), CurDIndex);
        lblCurLampTypeValue->setText(GetLampTypeNoteFrmLampType(quint8(lampType)));
        lblCurLampSubTypeValue->setText(GetLampSubTypeNoteFrmLampSubType(quint8(lampType), quint8(lampSubType)));
        CurDMXStartAddr.reset();
        cboDMXStartAddr->clear();
        for (const int address : StartAddressesOf(lampType, lampSubType))
            cboDMXStartAddr->addItem(QString::number(address));
        // Qt selects the first entry by itself when items are added to an empty combo box. Undoing
        // that makes the user choose the lamp, and until then HasStartAddr stays false.
        cboDMXStartAddr->setCurrentIndex(-1);
        InitTmpQueBrightForDMX();

        // The caller passes only the number of chosen channels; the channels themselves are
        // fetched from the chooser form. A missing form counts as an empty list, so the check
        // below rejects it unless no channels were announced.
        const auto* chooser = FindFormAs<TfrmSetMaterial>(QLatin1String(SetMaterialFormName));
        const QList<TDMXChannelShown> channels = chooser ? chooser->CheckedChannels() : QList<TDMXChannelShown>{};
        if (channels.size() != chosenCount)
            throw EZanError(QStringLiteral("%1 channels chosen, %2 found").arg(chosenCount).arg(channels.size()));
        // The first row is for captions, so 5 channels need 6 rows; with none the grid still keeps
        // 2.
        strgrdChns->SetRowCount(std::max(2, int(channels.size()) + 1));
        for (int i = 0; i < channels.size(); ++i) {
            strgrdChns->SetCells(NumberCol, i + 1, QString::number(channels[i].ChnsNO));
            strgrdChns->SetCells(PropertyCol, i + 1, channels[i].Property);
            strgrdChns->SetCells(LevelCol, i + 1, QStringLiteral("0"));
        }

        // The map runs in ascending channel order, so byte i of the payload belongs to entry i of
        // previewChannels_. Gaps close up: channels 1, 2 and 5 take bytes 0, 1 and 2. List and
        // payload must therefore be built together.
        const std::map<int, int> levels = DMXSceneLevels(TDMXSceneTable::MaterialScratch, Scene());
        if (!levels.empty()) {
            QByteArray bytes;
            previewChannels_.clear();
            for (const auto& [channel, level] : levels) {
                previewChannels_ << channel;
                bytes.append(char(quint8(level)));
            }
            PreviewPayload = ShowControllerPreviewPayload(CurZoneNo, CurQueNo, bytes);
        }
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmSaveMaterial.ReceiveValueFrmSrcForm)"));
        return false;
    }
}

bool TfrmSaveMaterial::InitTmpQueBrightForDMX()
{
    try {
        return InitDMXMaterialScratch(Scene());
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmSaveMaterial.InitTmpQueBrightForDMX)"));
        return false;
    }
}

// ---- Start address ----------------------------------------------------------------------------------------------

void TfrmSaveMaterial::cboDMXStartAddrClick()
{
    const std::optional<int> address = TextToInt(cboDMXStartAddr->currentText());
    if (!address)
        return;
    // Must come before the loop, because ChannelOfRow calculates with it.
    CurDMXStartAddr = address;
    panQueBright->hide();   // the level being edited belonged to the lamp at the other address
    for (int row = 1; row <= DataRows(); ++row) {
        const std::optional<int> channel = ChannelOfRow(row);
        if (!channel)
            continue;
        // The rows now stand for other scene channels, so their levels are fetched again: number 2
        // at address 33 reads channel 34. A channel without a scratch level leaves the cell as it
        // was.
        if (const std::optional<int> level = DMXSceneLevelOf(TDMXSceneTable::MaterialScratch, Scene(), *channel))
            strgrdChns->SetCells(LevelCol, row, QString::number(ShownLevelOf(*level)));
    }
    PreviewCurQue();
}

// ---- Material and detail ----------------------------------------------------------------------------------------

void TfrmSaveMaterial::cboMaterialClick()
{
    // A detail belongs to one material, so the old choice is void. The list is only emptied here;
    // cboMaterialDtlDropDown fills it when it is next opened, and the id of -1 keeps
    // bitbtnSaveClick from saving meanwhile.
    cboMaterialDtl->clear();
    CurMaterialDtlID = -1;
    if (cboMaterial->currentText().isEmpty())
        return;
    CurMaterialID = GetIntFrmSQL(QStringLiteral("select MaterialID from defMaterial where Remark=?"),
                                 QStringLiteral("MaterialID"), {cboMaterial->currentText()});
    // An id of 0 is treated as not found and turned into -1, the value for no choice.
    if (CurMaterialID == 0)
        CurMaterialID = -1;
}

// Returns false, after a message, while no material is chosen, since the details could not be
// listed. The query runs only for an empty list, so opening the list again for the same material
// reuses its entries.
bool TfrmSaveMaterial::cboMaterialDtlDropDown()
{
    if (cboMaterial->currentText().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmSaveMaterial", "04212"), windowTitle());
        return false;
    }
    if (cboMaterialDtl->count() == 0)
        FillMaterialDtls();
    return true;
}

void TfrmSaveMaterial::cboMaterialDtlClick()
{
    if (cboMaterialDtl->currentText().isEmpty())
        return;
    // The remark alone would not do, as another material may have a detail of the same name; the
    // material id narrows the search.
    CurMaterialDtlID = GetIntFrmSQL(
        QStringLiteral("select MaterialDtlID from defMaterialDtl where Remark=? and MaterialID=?"),
        QStringLiteral("MaterialDtlID"), {cboMaterialDtl->currentText(), CurMaterialID});
    if (CurMaterialDtlID == 0)
        CurMaterialDtlID = -1;
    ShowLevelsOfMaterialDtl();
}

// Copies the stored levels of the chosen detail into the grid and the scratch table, then previews
// them. With nothing stored the levels shown stay. An exception ends it without a message, and
// rows already changed keep their new level.
void TfrmSaveMaterial::ShowLevelsOfMaterialDtl()
{
    try {
        const QList<std::pair<int, int>> stored = MaterialDtlLevels(
            {.LampType = CurLampType, .LampSubType = CurLampSubType, .MaterialID = CurMaterialID,
             .MaterialDtlID = CurMaterialDtlID});
        if (stored.isEmpty())
            return;
        panQueBright->hide();
        // Each stored level goes to the row of its channel, whatever channels the detail lacks.
        for (int row = 1; row <= DataRows(); ++row) {
            const int number = strgrdChns->Cells(NumberCol, row).toInt();
            for (const auto& [channel, level] : stored) {
                if (channel != number)
                    continue;
                // The grid shows the level converted to the display scale, while the scratch table
                // takes the stored value unchanged. Without a start address the row has no scene
                // channel and only the grid is updated.
                strgrdChns->SetCells(LevelCol, row, QString::number(ShownLevelOf(level)));
                if (const std::optional<int> sceneChannel = ChannelOfRow(row))
                    UpdateTmpDMXQueBright(*sceneChannel, level);
            }
        }
        PreviewCurQue();
    } catch (...) {
    }
}

void TfrmSaveMaterial::bitbtnAddNewMaterialClick()
{
    // The unique_ptr deletes the dialog on leaving the method, although it also has this form as
    // parent; Qt then removes it from the parent's children, so it is not deleted twice. The list
    // is refilled however the dialog ended.
    const std::unique_ptr<QWidget> dialog(CreateRegisteredForm(QLatin1String(AddNewMaterialFormName), this));
    if (auto* list = qobject_cast<QDialog*>(dialog.get()))
        list->exec();
    FillMaterials();
}

void TfrmSaveMaterial::bitbtnAddNewMaterialDtlClick()
{
    const QString material = cboMaterial->currentText();
    if (material.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmSaveMaterial", "04212"), windowTitle());
        return;
    }
    const std::unique_ptr<QWidget> dialog(CreateRegisteredForm(QLatin1String(AddNewMaterialDtlFormName), this));
    // The concrete type is needed because the dialog must learn its material before exec starts.
    if (auto* details = dynamic_cast<TfrmAddNewMaterialDtl*>(dialog.get())) {
        details->ReceiveValueFrmSrcForm(GetMaterialIDFrmRemark(material), material);
        details->exec();
    }
    FillMaterialDtls();
}

// ---- Saving -----------------------------------------------------------------------------------------------------

void TfrmSaveMaterial::bitbtnSaveClick()
{
    // Switched off first, so a finished save cannot be repeated by another click. Refused
    // permission or a failed save switches it on again; the other exits leave it off, and choosing
    // a material or detail enables it.
    bitbtnSave->setEnabled(false);
    // The texts alone do not suffice: a remark whose lookup failed is still displayed while its id
    // is -1.
    if (cboMaterial->currentText().isEmpty() || cboMaterialDtl->currentText().isEmpty() || CurMaterialID <= 0
        || CurMaterialDtlID <= 0) {
        ShowMessageBox(GetLanguageText("frmSaveMaterial", "04212"), windowTitle());
        return;
    }
    const TDMXMaterialDtlKey detail{.LampType = CurLampType, .LampSubType = CurLampSubType,
                                    .MaterialID = CurMaterialID, .MaterialDtlID = CurMaterialDtlID};
    // The question appears only when levels are already stored under this key, and answering no
    // leaves them as they are.
    if (IsMaterialDtlStored(detail)
        && !AskYesNo(this, WithFirstPercent(GetLanguageText("frmSaveMaterial", "04213"), cboMaterialDtl->currentText()),
                     windowTitle()))
        return;
    if (!MayModifyDevices(windowTitle())) {
        bitbtnSave->setEnabled(true);
        return;
    }
    // The levels are stored under the lamp's own channel numbers, not the scene's channels, so the
    // detail fits a lamp at another start address too. StoredLevelOf takes the displayed level
    // back to the stored scale.
    QList<std::pair<int, int>> levels;
    for (int row = 1; row <= DataRows(); ++row)
        levels << std::pair{strgrdChns->Cells(NumberCol, row).toInt(),
                            StoredLevelOf(strgrdChns->Cells(LevelCol, row).toInt())};
    if (!SaveMaterialDtlLevels(detail, levels))
        bitbtnSave->setEnabled(true);
}

// QDialog leads both accept and reject through done, so the pacing timer is stopped here whichever
// of them closes the dialog.
void TfrmSaveMaterial::done(int result)
{
    // The module stays in preview: the scene editor ends it when it closes.
    timTimeOut->stop();
    QDialog::done(result);
}
