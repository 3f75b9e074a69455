#include "devices/dimmer/dialogs/unitEditDLChnsPara.h"

#include "devices/dimmer/dialogs/unitQebTool.h"
#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/zanWholeDeviceChannels.h"
#include "foundation/text/zanCheck.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

namespace {

struct TDLKind {
    quint8 Kind;
    int EditorColumn;
    const char* ValueColumn;
    const char* Flag;
};
constexpr TDLKind Kinds[] = {
    {DLFadeRate, 11, "QtyFadeRate", "IsHadUpdatedFadeRate"},
    {DLSysFail, 12, "QtySysFail", "IsHadUpdatedSysFail"},
    {DLPowerOn, 13, "QtyPowerOn", "IsHadUpdatedPowerOn"},
};

const TDLKind& KindOf(quint8 kind)
{
    for (const TDLKind& k : Kinds)
        if (k.Kind == kind)
            return k;
    return Kinds[0];
}

} // namespace

TfrmEditDLChnsPara::TfrmEditDLChnsPara(QWidget* owner)
    : TChnsZoneSettingDialog(owner, QString::fromLatin1(EditDLChnsParaFormName),
                             {.GridName = "strgrd", .EditorName = nullptr, .ColumnParts = {0.13, 0.17, 0.2, 0.4}},
                             {"lblQtyChns", "lblQtyChnsValue", "chkSyn"}),
      strgrd(ValueGrid)
{
    grpZoneInfo = PutZoneInBox();
    grpEdit = NewControl<QGroupBox>("grpEdit", this);
    for (QWidget* part : std::initializer_list<QWidget*>{strgrd, chkSyn})
        part->setParent(grpEdit);
    cboFadeRate = NewControl<QComboBox>("cboFadeRate", strgrd->viewport());
    panBright = NewControl<QFrame>("panBright", strgrd->viewport());
    editBright = NewControl<QLineEdit>("editBright", panBright);
    editBright->setMaxLength(3);
    scrbarBright = NewControl<QScrollBar>("scrbarBright", panBright);
    scrbarBright->setOrientation(Qt::Horizontal);
    scrbarBright->setRange(0, MaxPercent);
    scrbarBright->setFocusPolicy(Qt::StrongFocus);
    CreateFrame();
    chkSyn->setFont(font());
    try {
        // The slowest rate (X = 15) first.
        for (const QVariantList& row : ReadQueRows(QStringLiteral("select FadeRate from defFadeRate order by X desc"), {}))
            cboFadeRate->addItem(row.value(0).toString());
    } catch (...) {
        // An empty list: nothing can be chosen.
    }
    HideEditors();

    connect(cboFadeRate, &QComboBox::activated, this, [this] { cboFadeRateChange(); });
    new TEditorExitFilter(cboFadeRate, [this] { cboFadeRateExit(); });
    connect(editBright, &QLineEdit::textEdited, this, [this] { editBrightChange(); });
    connect(editBright, &QLineEdit::returnPressed, this, [this] {
        scrbarBrightExit();
        if (EditorRow() >= 1 && EditorRow() < LastDataRow())
            strgrd->SetRow(EditorRow() + 1);
        else
            bitbtnModifyDevice->setFocus();
    });
    connect(scrbarBright, &QScrollBar::valueChanged, this, [this] { scrbarBrightChange(); });
    new TEditorExitFilter(scrbarBright, [this] { scrbarBrightExit(); });
    new TEditorExitFilter(editBright, [this] { scrbarBrightExit(); });
}

void TfrmEditDLChnsPara::SetFormCaptions()
{
    // The caption and the value's title by the parameter.
    switch (ParameterKind) {
    case DLSysFail:
        setWindowTitle(GetLanguageText("DALI", "00007"));
        strgrd->SetCells(4, 0, GetLanguageText("DALI", "00001"));
        break;
    case DLPowerOn:
        setWindowTitle(GetLanguageText("DALI", "00008"));
        strgrd->SetCells(4, 0, GetLanguageText("DALI", "00002"));
        break;
    default:
        setWindowTitle(GetLanguageText("DALI", "00006"));
        strgrd->SetCells(4, 0, GetLanguageText("DALI", "00000"));
        break;
    }
    if (grpEdit)
        grpEdit->setTitle(windowTitle());
    strgrd->SetCells(1, 0, GetLanguageText("frmEditChnsLoadType", "01505"));
    strgrd->SetCells(2, 0, GetLanguageText("frmEditChnsLoadType", "01506"));
    strgrd->SetCells(3, 0, GetLanguageText("frmEditChnsLoadType", "01507"));
}

int TfrmEditDLChnsPara::EditorColumn() const
{
    return KindOf(ParameterKind).EditorColumn;
}

void TfrmEditDLChnsPara::HideEditors()
{
    cboFadeRate->hide();
    panBright->hide();
}

bool TfrmEditDLChnsPara::ReceiveValueFrmSrcForm(quint8 way, quint8 parameterKind, const QString& zoneText,
                                               const QString& dIndex, int channels, const QString& model,
                                               quint16 deviceType, quint8 deviceID, quint8 subNetID,
                                               quint8 deviceArea)
{
    try {
        ParameterKind = KindOf(parameterKind).Kind;
        CurDeviceType = deviceType;
        dIndex_ = dIndex.trimmed();
        SetFormCaptions();
        LayOutGridColumns(strgrd, ParameterKind == DLPowerOn ? std::vector<double>{0.13, 0.17, 0.1, 0.5}
                                                             : std::vector<double>{0.13, 0.17, 0.2, 0.4});
        HideEditors();
        // The rows are the editor's channel grid's: the dialog has no project way.
        ShowZoneRows(DeviceWay, deviceArea, model, subNetID, deviceID, zoneText, channels, QString(), QString(),
                     EditorColumn(), [](const QVariant& value) { return value.toString(); });
        WayOfGetData = way;
        ApplySaveButtonRule();
        HideEditors();
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("()"));
    } catch (...) {
    }
    return false;
}

bool TfrmEditDLChnsPara::PlacesEditorOn(int row) const
{
    return row >= 1 && row <= LastDataRow() && !ValueOf(row).trimmed().isEmpty();
}

void TfrmEditDLChnsPara::OwnEditorChosen(int row)
{
    if (row < 1 || row > LastDataRow())
        return HideEditors();
    if (EditorRow() != row)
        return;
    const QString value = ValueOf(row).trimmed();
    loading_ = true;
    if (ParameterKind == DLFadeRate) {
        PlaceOverCell(cboFadeRate, strgrd, ValueCol, row);
        cboFadeRate->setCurrentIndex(GetItemIndexIncboCtrl(cboFadeRate, value, true, 1));
        cboFadeRate->show();
    } else {
        PlaceOverCell(panBright, strgrd, ValueCol, row);
        const int width = panBright->width();
        const int edit = int(std::lround(strgrd->ColWidths(ValueCol) * 0.3));
        editBright->setGeometry(0, 0, edit, panBright->height());
        scrbarBright->setGeometry(edit, 0, std::max(0, width - edit), panBright->height());
        editBright->setText(value);
        scrbarBright->setValue(value.toInt());
        panBright->show();
    }
    loading_ = false;
}

void TfrmEditDLChnsPara::cboFadeRateChange()
{
    Quietly([this] {
        if (!cboFadeRate->isVisible() && !cboFadeRate->isVisibleTo(this))
            return;
        const QString rate = cboFadeRate->currentText().trimmed();
        if (chkSyn->isChecked() && !rate.isEmpty())
            GiveEveryRow(rate);
        ApplySaveButtonRule();
    });
}

void TfrmEditDLChnsPara::cboFadeRateExit()
{
    Quietly([this] {
        const QString rate = cboFadeRate->currentText().trimmed();
        if (!cboFadeRate->isVisibleTo(this) || chkSyn->isChecked() || rate.isEmpty())
            return;
        GiveEditorRow(rate);
        ApplySaveButtonRule();
    });
}

void TfrmEditDLChnsPara::editBrightChange()
{
    Quietly([this] {
        const QString text = editBright->text().trimmed();
        if (text.isEmpty())
            return;
        if (!IsNumericOrNA(text, true, 0, MaxPercent, true)) {
            editBright->setText(QStringLiteral("0"));
            editBright->setFocus();
            editBright->selectAll();
        }
        scrbarBright->setValue(editBright->text().toInt());
    });
}

void TfrmEditDLChnsPara::scrbarBrightChange()
{
    if (loading_)
        return;
    Quietly([this] {
        ApplySaveButtonRule();
        const QString level = QString::number(scrbarBright->value());
        if (editBright->text().trimmed() != level)
            editBright->setText(level);
        if (chkSyn->isChecked())
            GiveEveryRow(level);
    });
}

void TfrmEditDLChnsPara::scrbarBrightExit()
{
    if (loading_)
        return;
    Quietly([this] {
        if (!panBright->isVisibleTo(this) || chkSyn->isChecked())
            return;
        GiveEditorRow(QString::number(scrbarBright->value()));
        ApplySaveButtonRule();
    });
}

void TfrmEditDLChnsPara::ValueEditorExit()
{
    if (ParameterKind == DLFadeRate)
        cboFadeRateExit();
    else
        scrbarBrightExit();
}

bool TfrmEditDLChnsPara::SaveToDevice()
{
    HideEditors();
    if (!MayModifyDevices(windowTitle()))
        return false;
    QString dIndex = dIndex_;
    if (dIndex.isEmpty()) {
        const std::optional<QString> working = WorkingDIndexOrSay();
        if (!working)
            return false;
        dIndex = *working;
    }
    const TDLKind& kind = KindOf(ParameterKind);
    const int channelCount = GetMaxValueFrmDeviceType(CurDeviceType);
    TWholeDeviceChannelWrite write{
        .Setting = {QString::fromLatin1(kind.ValueColumn), QString::fromLatin1(kind.Flag), true},
        .Lead = QByteArray(1, char(ParameterKind))};
    for (int row = 1; row <= LastDataRow(); ++row) {
        const QString value = ValueOf(row).trimmed();
        const int stored = ParameterKind == DLFadeRate ? GetXFrmFadeRate(value) : value.toInt();
        write.SentValues << quint8(stored);
        write.StoredValues << stored;
    }
    write.Send = [&](const QByteArray& table) {
        return ModifyChnsLimit(HeaderSubNetID(), HeaderDeviceID(), CurDeviceType, channelCount, table, false, 0);
    };
    if (!WriteWholeDeviceChannels(write, dIndex, channelCount, Zone()))
        return false;
    ShowInEditor(kind.EditorColumn);
    return true;
}

void RegisterDALIParameterDialogs()
{
    RegisterFormFactory(QString::fromLatin1(EditDLChnsParaFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditDLChnsPara(owner); });
    RegisterFormFactory(QString::fromLatin1(QebToolFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmQebTool(owner); });
}
