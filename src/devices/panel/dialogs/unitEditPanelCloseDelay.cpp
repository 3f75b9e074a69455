/*
 * Edits key close delays in a grid, with two spin boxes laid over the delay cell of the chosen
 * row. Entry derives the kind of write from device type and mode; the limits, the separator, the
 * text format and the range check all follow from it, so it has to be known before captions or
 * rows are filled. A change in the spin boxes is limited, put into the grid as text and marks its
 * row. The save parses the text of the marked rows again, writes each to the panel and then
 * records it in the temporary key table.
 */
#include "devices/panel/dialogs/unitEditPanelCloseDelay.h"

#include "familylinks/zanPanelKeyPageLinks.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSqlQuery>

namespace {

// Column 0 of the grid is not used here; the first of the three columns filled is column 1.
enum TCol { DelayGridKeyCol = 1, DelayGridModeCol, DelayCol };
// Typing may go beyond the range so that the check can answer it with its message.
constexpr int TypedMaximum = 999;
// A row with this text takes no part in editing: PlacesEditorOn refuses it and SaveToDevice passes
// over it.
const QString NoDelayText = QStringLiteral("N/A");

// Looked up anew on each call and null when the key page is not found, so callers test the result
// before using it.
IPanelKeyPageLink* KeyPage()
{
    return FindFormAs<IPanelKeyPageLink>(PanelKeyPageFormName);
}

// Replaces each percent sign in the text: "0 to %" with 59 becomes "0 to 59". The text comes by
// value, so the caller's string stays as it was.
QString WithLimit(QString text, int limit)
{
    return text.replace(QLatin1Char('%'), QString::number(limit));
}

} // namespace

TfrmEditPanelCloseDelay::TfrmEditPanelCloseDelay(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(EditPanelCloseDelayFormName),
                      {.GridName = "strgrdDelay", .EditorName = nullptr, .ColumnParts = {0.2, 0.4, 0.39},
                       .ValueCol = DelayCol, .PlainAddressLabels = true, .ModelLabels = true})
{
    strgrdDelay = ValueGrid;
    lblHint = NewControl<QLabel>("lblHint", this);
    lblHint->setWordWrap(true);
    lblCurPage = NewControl<QLabel>("lblCurPage", grpDeviceInfo);
    lblCurPageValue = NewControl<QLabel>("lblCurPageValue", grpDeviceInfo);
    chkSynDelayTime = NewControl<QCheckBox>("chkSynDelayTime", this);
    // A child of the viewport, not of the dialog, so it shares the coordinates of the cells and is
    // clipped at the edge of the grid.
    panRunTime = NewControl<QFrame>("panRunTime", strgrdDelay->viewport());
    spineditMinute = NewControl<QSpinBox>("spineditMinute", panRunTime);
    lblColon = NewControl<QLabel>("lblColon", panRunTime);
    spineditSecond = NewControl<QSpinBox>("spineditSecond", panRunTime);
    // Without a filled background the text of the cell beneath would show through between the
    // boxes.
    panRunTime->setAutoFillBackground(true);
    panRunTime->hide();
    CreateFrame();
    for (QSpinBox* spin : {spineditMinute, spineditSecond}) {
        spin->setRange(0, TypedMaximum);
        // Both boxes share one handler because the two numbers make up one delay and are taken
        // together.
        connect(spin, &QSpinBox::valueChanged, this, [this] { spineditMinuteChange(); });
        new TEditorExitFilter(spin, [this] { ValueEditorExit(); });
    }
    LoadFormIcon(this, QStringLiteral("Panel1.ico"));
}

void TfrmEditPanelCloseDelay::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditPanelCloseDelay", "04400"));
    lblHint->setText(GetLanguageText("frmEditPanelCloseDelay", "04401"));
    chkSynDelayTime->setText(GetLanguageText("frmEditPanelCloseDelay", "04409"));
    lblColon->setText(QString(CloseDelaySeparator(write_)));
    strgrdDelay->SetCells(DelayGridKeyCol, 0, GetLanguageText("frmEditPanelCloseDelay", "04402"));
    strgrdDelay->SetCells(DelayGridModeCol, 0, GetLanguageText("frmEditPanelCloseDelay", "04403"));
    strgrdDelay->SetCells(DelayCol, 0, mode_ == PanelWideMode ? GetLanguageText("frmEditPanelCloseDelay", "04405")
                                                             : GetLanguageText("frmEditPanelCloseDelay", "04404"));
}

bool TfrmEditPanelCloseDelay::ReceiveValueFrmSrcForm(quint8 mode, const QString& model, quint8 subNetID,
                                                     quint8 deviceID, quint8 page, quint8 keysPerPage,
                                                     const QString& dIndex)
{
    IsLoading = true;
    Quietly([&] {
        mode_ = mode;
        dIndex_ = dIndex.trimmed();
        // WireKeyOf subtracts one from the page, so page 0 would give a negative key offset.
        page_ = std::max<int>(page, 1);
        keysPerPage_ = keysPerPage;
        TCachedQuery query;
        const quint16 deviceType = GetDeviceTypeFrmModelOnQuery(query, subNetID, deviceID, model, true);
        write_ = CloseDelayWriteOf(deviceType, mode);
        FillDeviceHeader(DeviceWay, GetDeviceAreaFrmDeviceType(deviceType), model, subNetID, deviceID);
        lblCurPageValue->setText(QString::number(page_));
        // Captions are set again here because the separator depends on write_ and the delay
        // heading on mode_, both of which have only now been determined.
        SetFormCaptions();
        const TCloseDelayLimits limits = CloseDelayLimitsOf(write_);
        spineditMinute->setToolTip(QStringLiteral("0..%1").arg(limits.MaxFirst));
        spineditSecond->setToolTip(QStringLiteral("0..%1").arg(limits.MaxSecond));

        const IPanelKeyPageLink* keys = KeyPage();
        const std::vector<TPanelKeyRow> keyRows = keys ? keys->KeyRows() : std::vector<TPanelKeyRow>();
        QList<QStringList> rows;
        if (mode == 0) {
            for (const TPanelKeyRow& row : keyRows)
                rows << QStringList{row.Key, row.ModeNote, row.CloseDelay};
        } else {
            // The single key shows the value the key page has just read from the panel.
            const size_t source = mode == PanelWideMode ? 0 : size_t(mode - 1);
            // Mode 4 takes keyRows[3]. On a page with three rows an empty row is used instead, so
            // the index cannot run past the end.
            const TPanelKeyRow row = source < keyRows.size() ? keyRows[source] : TPanelKeyRow{};
            // The key is known from the mode even when the key grid has no such row.
            const QString key = row.Key.trimmed().isEmpty() ? QString::number(mode == PanelWideMode ? 1 : mode) : row.Key;
            rows << QStringList{key, row.ModeNote,
                                CloseDelayText(write_, CloseDelayFromReported(write_, PanelCloseDelayTenths))};
        }
        ShowRows(rows);
    });
    FinishEntry();
    // The panel stays hidden until a row is chosen and OwnEditorChosen places it.
    panRunTime->hide();
    return true;
}

// A row can be edited when it is a data row (row 0 holds the headings) and has a real delay.
// TakeValue applies the same test when one value goes to all rows, so keys without a delay are
// left alone.
bool TfrmEditPanelCloseDelay::PlacesEditorOn(int row) const
{
    const QString delay = ValueOf(row).trimmed();
    return row >= 1 && row <= LastDataRow() && !delay.isEmpty() && delay != NoDelayText;
}

void TfrmEditPanelCloseDelay::OwnEditorChosen(int row)
{
    if (EditorRow() < 1 || EditorRow() != row) {
        panRunTime->hide();
        return;
    }
    const TCloseDelayValue value = ParseCloseDelayText(ValueOf(row)).value_or(TCloseDelayValue{});
    // Guards the two calls below. Going from 1 and 30 to 2 and 5, the first call alone would
    // otherwise put 2 and 30 into the grid and mark a row nobody has edited.
    loadingPanel_ = true;
    spineditMinute->setValue(value.First);
    spineditSecond->setValue(value.Second);
    loadingPanel_ = false;
    PlaceOverCell(panRunTime, strgrdDelay, DelayCol, row, 0, 2);
    // Minutes and seconds two fifths of the cell each, the separator centred between them.
    const int part = panRunTime->width() * 2 / 5;
    const int height = panRunTime->height();
    // The rounding remainder goes to the separator: at width 101 each box gets 40 and the
    // separator 21, with the second box starting at 61.
    spineditMinute->setGeometry(0, 0, part, height);
    lblColon->setGeometry(part, 0, panRunTime->width() - 2 * part, height);
    lblColon->setAlignment(Qt::AlignCenter);
    spineditSecond->setGeometry(panRunTime->width() - part, 0, part, height);
    panRunTime->show();
}

// Uses the same formatting as the single-key row, so TakeValue can tell an unchanged delay by
// comparing text.
QString TfrmEditPanelCloseDelay::PanelText() const
{
    return CloseDelayText(write_, {spineditMinute->value(), spineditSecond->value()});
}

void TfrmEditPanelCloseDelay::spineditMinuteChange()
{
    if (loadingPanel_ || IsLoading)
        return;
    Quietly([this] {
        // Blocked because setting a box to its limit below would otherwise call this handler again
        // in the middle of its work.
        const QSignalBlocker quietFirst(spineditMinute);
        const QSignalBlocker quietSecond(spineditSecond);
        const TCloseDelayLimits limits = CloseDelayLimitsOf(write_);
        const bool tenths = write_ == TCloseDelayWrite::PanelTenths;
        if (spineditMinute->value() > limits.MaxFirst) {
            ShowMessageBox(tenths ? WithLimit(GetLanguageText("frmEditPanelCloseDelay", "04406"), limits.MaxFirst)
                                  : WithLimit(GetLanguageText("frmEditQueBright", "01812"), limits.MaxFirst),
                           windowTitle());
            spineditMinute->setValue(limits.MaxFirst);
        }
        // In minutes and seconds the message gets the first value not allowed: with a maximum of
        // 59 it names 60. The text for tenths takes no number.
        if (spineditSecond->value() > limits.MaxSecond) {
            ShowMessageBox(tenths ? GetLanguageText("frmEditPanelCloseDelay", "04407")
                                  : WithLimit(GetLanguageText("frmEditQueBright", "01813"), limits.MaxSecond + 1),
                           windowTitle());
            spineditSecond->setValue(limits.MaxSecond);
        }
        // Taken after both checks, so the grid receives the limited values and not what was typed.
        TakeValue(PanelText());
    });
}

// Takes the value even when neither box was changed. With chkSynDelayTime ticked, merely leaving
// the boxes therefore copies the shown delay to every editable row.
void TfrmEditPanelCloseDelay::ValueEditorExit()
{
    if (!panRunTime->isVisibleTo(this) || EditorRow() < 1)
        return;
    Quietly([this] { TakeValue(PanelText()); });
}

void TfrmEditPanelCloseDelay::TakeValue(const QString& value)
{
    QList<int> rows;
    if (chkSynDelayTime->isChecked()) {
        for (int row = 1; row <= LastDataRow(); ++row)
            if (PlacesEditorOn(row))
                rows << row;
    } else if (EditorRow() >= 1) {
        rows << EditorRow();
    }
    for (const int row : rows) {
        // An equal value is neither stored nor marked, so copying one delay to all rows sends only
        // those that really differ.
        if (ValueOf(row).trimmed() == value)
            continue;
        strgrdDelay->SetCells(DelayCol, row, value);
        MarkRow(row);
    }
    ApplySaveButtonRule();
}

int TfrmEditPanelCloseDelay::WireKeyOf(int row) const
{
    if (mode_ == PanelWideMode)
        return 1;
    if (mode_ > PanelWideMode)
        return mode_;
    // On page 2 with 8 keys per page, a key text starting "3-" gives 3 + 8 = 11. Text without a
    // number gives 0, which SaveToDevice rejects.
    const std::optional<int> key =
        TextToInt(GetSubString(strgrdDelay->Cells(DelayGridKeyCol, row), 1, QStringLiteral("-")));
    return key ? *key + (page_ - 1) * keysPerPage_ : 0;
}

bool TfrmEditPanelCloseDelay::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    // Once the panel is hidden ValueEditorExit returns at once, so leaving a box cannot alter rows
    // during the loop.
    panRunTime->hide();
    // There is no rollback: if rows 2, 4 and 5 are marked and row 4 fails, row 2 stays written and
    // row 5 is not sent.
    for (const int row : MarkedRows()) {
        const QString delay = ValueOf(row).trimmed();
        if (delay == NoDelayText)
            continue;
        const int key = WireKeyOf(row);
        const std::optional<TCloseDelayValue> value = ParseCloseDelayText(delay);
        // A row that cannot be read or lies out of range is a failed save, not a skipped one.
        if (key < 1 || key > 255 || !value || !IsCloseDelayInRange(write_, *value)) {
            ShowMessageBox(WithLimit(GetLanguageText("frmEditPanelCloseDelay", "04408"), std::max(key, 0)),
                           windowTitle());
            return false;
        }
        if (!WriteCloseDelay(HeaderSubNetID(), HeaderDeviceID(), write_, key, *value))
            return false;
        // Runs after the panel has accepted the delay, so tmpKey does not record a value the panel
        // refused. A failed update also ends the save, although the panel already has the new
        // delay.
        if (!ExecSQL(QStringLiteral("update tmpKey set CloseDelayMinute=?, CloseDelaySecond=?, IsHadUpdatedDelay=1 "
                                    "where DIndex=? and KeyIndex=?"),
                     {value->First, value->Second, DIndexParam(dIndex_), key}))
            return false;
    }
    return true;
}

void TfrmEditPanelCloseDelay::RefreshEditor()
{
    IPanelKeyPageLink* keys = KeyPage();
    // Only in mode 0 do the rows here match those of the key grid one to one; the other modes show
    // a single key, whose column must not be laid over the whole page.
    if (mode_ != 0 || !keys)
        return;
    keys->SetKeyColumn(KeyGridDelayCol, ValueColumn());
}

void RegisterEditPanelCloseDelayDialog()
{
    RegisterFormFactory(QString::fromLatin1(EditPanelCloseDelayFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditPanelCloseDelay(owner); });
}
