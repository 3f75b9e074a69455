/*
 * Shows the circuits of one module and starts the actions on them: choosing a warning mode,
 * opening the edit dialogs and restarting the measurement. ReceiveValueFrmSrcForm stores the
 * module's address first, because every later request takes it from the members. A request leaves
 * its answer in the LoadWarn variables, which the calling method copies into a grid directly after
 * success, before another request is sent. CircuitCount, set by ReadCircuitInfo, then sizes the
 * current-warning grid, bounds the clearing on refresh and is handed to the dialogs.
 */
#include "devices/dimmer/load/unitModifilyHuilu.h"

#include "devices/dimmer/load/unitModifilyWarnInfo.h"
#include "devices/dimmer/load/unitModifilyloadTime.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueWarn.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "comm/requests/zanReplyWait.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/accounts/zanProjectSalts.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QVariant>

namespace {

constexpr int PasswordLength = 11;
// Number of bits shown from a circuit's status byte, counted from bit 0; each has its own column
// in strgrdWarnMode.
constexpr int WarningFlags = 3;

// Re-enables a button however the handler ends.
class TButtonHold {
public:
    // Keeps only a pointer, so the button has to exist until the hold goes out of scope.
    explicit TButtonHold(QPushButton* button) : button_(button) { button_->setEnabled(false); }
    ~TButtonHold() { button_->setEnabled(true); }
    // A copy would enable the button as soon as it was destroyed, while the first hold was still
    // in force.
    TButtonHold(const TButtonHold&) = delete;
    TButtonHold& operator=(const TButtonHold&) = delete;

private:
    QPushButton* button_;
};

} // namespace

bool IsCurrentInitPassword(const QString& typed)
{
    return VerifyProjectSecret(QStringLiteral("tblCurrentInitPassword"), typed);
}

TfrmModifilyHuilu::TfrmModifilyHuilu(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QString::fromLatin1(ModifilyHuiluFormName)), TCircuitDeviceHeader(this)
{
    // Qt deletes the window after it closes, so it has to be created with new and no pointer to it
    // may be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    gbHuiluInfo = NewControl<QGroupBox>("gbHuiluInfo", this);
    strgrdInfo = NewControl<TZanStringGrid>("strgrdInfo", gbHuiluInfo);
    gbWarnInfo = NewControl<QGroupBox>("gbWarnInfo", this);
    lblWarnmode = NewControl<QLabel>("lblWarnmode", gbWarnInfo);
    cboWarnmode = NewControl<QComboBox>("cboWarnmode", gbWarnInfo);
    lblHuilu = NewControl<QLabel>("lblHuilu", gbWarnInfo);
    labHuiluValue = NewControl<QLabel>("labHuiluValue", gbWarnInfo);
    gbWarnMaxMin = NewControl<QGroupBox>("gbWarnMaxMin", this);
    strgrdMaxMin = NewControl<TZanStringGrid>("strgrdMaxMin", gbWarnMaxMin);
    gbModfilyTime = NewControl<QGroupBox>("gbModfilyTime", this);
    btnModifilyInfo = NewControl<QPushButton>("btnModifilyInfo", gbModfilyTime);
    btnModfilyTime = NewControl<QPushButton>("btnModfilyTime", gbModfilyTime);
    gbReadCurWarn = NewControl<QGroupBox>("gbReadCurWarn", this);
    strgrdWarnMode = NewControl<TZanStringGrid>("strgrdWarnMode", gbReadCurWarn);
    btnReadCurWarn = NewControl<QPushButton>("btnReadCurWarn", gbReadCurWarn);
    grpInit = NewControl<QGroupBox>("grpInit", this);
    lblPassword = NewControl<QLabel>("lblPassword", grpInit);
    edtPassword = NewControl<QLineEdit>("edtPassword", grpInit);
    bibtnOK = NewControl<QPushButton>("bibtnOK", grpInit);
    btnExit = NewControl<QPushButton>("btnExit", this);
    pmReflush = new QMenu(this);
    pmReflush->setObjectName(QStringLiteral("pmReflush"));
    N1 = pmReflush->addAction(QString());
    N1->setObjectName(QStringLiteral("N1"));

    // Row 0 of each grid carries the headings, hence the minimum of two rows: the headings and one
    // data row, which may be blank.
    for (TZanStringGrid* grid : {strgrdInfo, strgrdMaxMin, strgrdWarnMode}) {
        grid->SetEditing(false);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->SetRowCount(2);
    }
    strgrdInfo->SetColCount(5);
    strgrdMaxMin->SetColCount(3);
    strgrdWarnMode->SetColCount(5);
    edtPassword->setMaxLength(PasswordLength);
    edtPassword->setEchoMode(QLineEdit::Password);

    // SetFormCaptions writes to N1 and to columns 1 to 4 of strgrdInfo, so the action and the
    // grid's columns are set up before this point.
    CreateForm();
    // Both stay hidden until cboWarnmodeClick has an answer from the module. Hiding the group also
    // hides the duration button inside it.
    btnModifilyInfo->hide();
    gbModfilyTime->hide();
    Quietly([this] {
        // Silently: a project without the table lists nothing.
        for (const QVariantList& row :
             ReadQueRows(QStringLiteral("select %1 as Remark from tmpWarnMode order by ID").arg(LanguageNoteColumn()), {}))
            cboWarnmode->addItem(row.value(0).toString());
        // A combo box selects its first entry when it is filled. Index -1 undoes that, so the text
        // stays empty until the user picks a mode, which is what N1Click tests.
        cboWarnmode->setCurrentIndex(-1);
    });
    Quietly([this] {
        LayOutGridColumns(strgrdInfo, {0.12, 0.2, 0.2, 0.4});
        LayOutWarnGrid();
    });

    PopUpOnRightClick(this, pmReflush);
    connect(N1, &QAction::triggered, this, [this] { N1Click(); });
    // The activated signal comes from a user's choice and not from setCurrentIndex, so preparing
    // the list sends nothing to the module.
    connect(cboWarnmode, &QComboBox::activated, this, [this] { cboWarnmodeClick(); });
    connect(btnModifilyInfo, &QPushButton::clicked, this, [this] { btnModifilyInfoClick(); });
    connect(btnModfilyTime, &QPushButton::clicked, this, [this] { btnModfilyTimeClick(); });
    connect(btnReadCurWarn, &QPushButton::clicked, this, [this] { btnReadCurWarnClick(); });
    connect(bibtnOK, &QPushButton::clicked, this, [this] { bibtnOKClick(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExitClick(); });
}

// The headings of the other two grids are written by LayOutMaxMin and LayOutWarnGrid; those of
// strgrdMaxMin depend on the warning mode.
void TfrmModifilyHuilu::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmModifilyHuilu", "00004"));
    N1->setText(GetLanguageText("frmModifilyHuilu", "00029"));
    strgrdInfo->SetCells(1, 0, GetLanguageText("frmModifilyHuilu", "00025"));
    strgrdInfo->SetCells(InfoCircuitCol, 0, GetLanguageText("frmModifilyHuilu", "00020"));
    strgrdInfo->SetCells(InfoValueCol, 0, GetLanguageText("frmModifilyHuilu", "00026"));
    strgrdInfo->SetCells(InfoDurationCol, 0, GetLanguageText("frmModifilyHuilu", "00027"));
}

bool TfrmModifilyHuilu::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model,
                                               quint16 deviceType)
{
    SubNetID = subNetID;
    DeviceID = deviceID;
    Model = model;
    DeviceType = deviceType;
    ShowDevice(subNetID, deviceID, model);
    // The result is true whether or not the module answers; without an answer the grid simply has
    // no values.
    Quietly([this] { ReadCircuitInfo(); });
    return true;
}

// ---- Reading --------------------------------------------------------------------------------------------------

void TfrmModifilyHuilu::ReadCircuitInfo()
{
    // Reads in two passes: one request brings the values of all circuits, then each circuit needs
    // its own request for the duration. If the first fails, CircuitCount and the grid stay as they
    // were.
    if (!ReadLoopInfo(SubNetID, DeviceID))
        return;
    CircuitCount = std::max(0, int(LoadWarnCount));
    strgrdInfo->SetRowCount(std::max(2, CircuitCount + 1));
    for (int c = 1; c <= CircuitCount; ++c) {
        strgrdInfo->SetCells(1, c, QString::number(c));
        strgrdInfo->SetCells(InfoCircuitCol, c, QString::number(c));
        // The module may report more circuits than there are texts; those circuits get an empty
        // cell instead of an index past the end.
        strgrdInfo->SetCells(InfoValueCol, c, c <= int(LoadWarnTexts.size()) ? LoadWarnTexts[std::size_t(c - 1)] : QString());
    }
    for (int c = 1; c <= CircuitCount; ++c) {
        // The first circuit without an answer ends the pass, so a silent module costs one failed
        // wait and not one per circuit. Durations already read stay in the grid.
        if (!ReadLoopWarnMode(SubNetID, DeviceID, quint8(c)))
            break;
        strgrdInfo->SetCells(InfoDurationCol, c, QString::number(quint32(LoadWarnValue)));
    }
}

// Runs while the answer to a mode request is being handled, which is before LayOutMaxMin sets the
// final size. It therefore only enlarges the grid, enough for its own writes. The state column
// moves with the mode: column 2 in mode 1, 3 in mode 2, 4 in mode 3.
void TfrmModifilyHuilu::ShowCircuitWarnings(int mode, const std::vector<TCircuitWarningRow>& circuits)
{
    const int rows = int(circuits.size());
    if (strgrdMaxMin->ColCount() < StateColumn(mode) + 1)
        strgrdMaxMin->SetColCount(StateColumn(mode) + 1);
    if (strgrdMaxMin->RowCount() < rows + 1)
        strgrdMaxMin->SetRowCount(rows + 1);
    for (int c = 1; c <= rows; ++c) {
        const TCircuitWarningRow& row = circuits[std::size_t(c - 1)];
        strgrdMaxMin->SetCells(StateColumn(mode), c, row.State);
        // A limit that is absent from the row is shown as an empty cell.
        if (mode >= 2)
            strgrdMaxMin->SetCells(TfrmModifilyWarnInfo::MaxCol, c, row.Maximum.value_or(QString()));
        if (mode == 3)
            strgrdMaxMin->SetCells(TfrmModifilyWarnInfo::MinCol, c, row.Minimum.value_or(QString()));
    }
}

// Fixes size, headings and circuit numbers but leaves the values alone, because
// ShowCircuitWarnings has already filled them. Setting the column count also removes what a wider
// mode left behind: going from mode 3 to mode 1 cuts five columns to three.
void TfrmModifilyHuilu::LayOutMaxMin(int mode, int circuits)
{
    strgrdMaxMin->SetColCount(StateColumn(mode) + 1);
    strgrdMaxMin->SetRowCount(std::max(2, circuits + 1));
    strgrdMaxMin->SetCells(1, 0, GetLanguageText("frmModifilyHuilu", "00020"));
    if (mode >= 2)
        strgrdMaxMin->SetCells(TfrmModifilyWarnInfo::MaxCol, 0, GetLanguageText("frmModifilyHuilu", "00021"));
    if (mode == 3)
        strgrdMaxMin->SetCells(TfrmModifilyWarnInfo::MinCol, 0, GetLanguageText("frmModifilyHuilu", "00022"));
    strgrdMaxMin->SetCells(StateColumn(mode), 0, GetLanguageText("frmModifilyHuilu", "00023"));
    if (mode == 1)
        LayOutGridColumns(strgrdMaxMin, {0.2, 0.28});
    else if (mode == 2)
        LayOutGridColumns(strgrdMaxMin, {0.15, 0.27, 0.28});
    else
        LayOutGridColumns(strgrdMaxMin, {0.15, 0.27, 0.27, 0.28});
    for (int c = 1; c <= circuits; ++c)
        strgrdMaxMin->SetCells(1, c, QString::number(c));
}

// Finds the ID through the displayed text and not through the list index, so the IDs need not
// match positions in the list.
int TfrmModifilyHuilu::ChosenModeID() const
{
    TCachedQuery query;
    return GetIDFrmNote(query, QStringLiteral("tmpWarnMode"), cboWarnmode->currentText());
}

void TfrmModifilyHuilu::cboWarnmodeClick()
{
    const TWaitCursor hourglass;
    Quietly([this] {
        if (cboWarnmode->currentText().isEmpty()) {
            ShowMessageBox(GetLanguageText("frmModifilyHuilu", "00024"));
            return;
        }
        CurWarnMode = ChosenModeID();
        // Any other ID ends here, before a request is sent.
        if (CurWarnMode < 1 || CurWarnMode > 3)
            return;
        // While the answer is handled, ShowCircuitWarnings fills the grid.
        if (!ModifyLoopWarnMode(SubNetID, DeviceID, quint8(CurWarnMode)))
            return;
        // After this request LoadWarnMode is used as the number of circuits, not as a mode.
        const int circuits = int(LoadWarnMode);
        LayOutMaxMin(CurWarnMode, circuits);
        labHuiluValue->setText(QString::number(circuits));
        // From here on the grid has values that the warning dialog can copy.
        btnModifilyInfo->show();
        gbModfilyTime->show();
    });
}

void TfrmModifilyHuilu::btnReadCurWarnClick()
{
    const TButtonHold hold(btnReadCurWarn);
    const TWaitCursor hourglass;
    // Set before the reading and kept even if it fails, so that a later refresh through N1Click
    // asks for the current warnings again.
    IsCurWarnRead = true;
    Quietly([this] { ReadCurrentWarnings(); });
}

void TfrmModifilyHuilu::LayOutWarnGrid()
{
    strgrdWarnMode->SetColCount(5);
    strgrdWarnMode->SetRowCount(std::max(2, CircuitCount + 1));
    strgrdWarnMode->SetCells(1, 0, GetLanguageText("frmModifilyHuilu", "00001"));
    strgrdWarnMode->SetCells(2, 0, GetLanguageText("frmModifilyWarnInfoOne", "00009"));
    strgrdWarnMode->SetCells(3, 0, GetLanguageText("frmModifilyWarnInfoOne", "00015"));
    strgrdWarnMode->SetCells(4, 0, GetLanguageText("frmModifilyWarnInfoOne", "00016"));
    LayOutGridColumns(strgrdWarnMode, {0.12, 0.25, 0.2, 0.41});
}

void TfrmModifilyHuilu::ReadCurrentWarnings()
{
    // Laid out before the request, so the headings are there even when no answer comes.
    LayOutWarnGrid();
    if (!ReadCurWarn(SubNetID, DeviceID))
        return;
    // Takes the smaller of the reported count and the states received, so the index below stays
    // inside the vector.
    const int circuits = std::min(int(LoadWarnMode), int(LoadWarnStates.size()));
    if (strgrdWarnMode->RowCount() < circuits + 1)
        strgrdWarnMode->SetRowCount(circuits + 1);
    for (int c = 1; c <= circuits; ++c) {
        const quint8 status = LoadWarnStates[std::size_t(c - 1)];
        strgrdWarnMode->SetCells(1, c, QString::number(c));
        // The shift binds tighter than the &, so this tests bit number flag. A status of 5 (binary
        // 101) puts text 00030 into columns 2 and 4, and text 00002 into column 3.
        for (int flag = 0; flag < WarningFlags; ++flag)
            strgrdWarnMode->SetCells(2 + flag, c, (status >> flag & 1) ? GetLanguageText("frmModifilyHuilu", "00030") : GetLanguageText("frmModifilyHuilu", "00002"));
    }
}

void TfrmModifilyHuilu::N1Click()
{
    Quietly([this] {
        // Without a chosen mode the value is 0, and StateColumn(0) = 1 then limits the clearing of
        // strgrdMaxMin to its first column.
        const int mode = cboWarnmode->currentText().isEmpty() ? 0 : ChosenModeID();
        btnModifilyInfo->setEnabled(false);
        // Blanks the rows of the previous reading first, so that old values do not pass for new
        // ones if the module fails to answer. Each grid has its own row check because their row
        // counts can differ.
        for (int row = 1; row <= CircuitCount; ++row) {
            for (int col = 1; col <= 4; ++col) {
                if (row < strgrdInfo->RowCount())
                    strgrdInfo->SetCells(col, row, QString());
                if (row < strgrdWarnMode->RowCount())
                    strgrdWarnMode->SetCells(col, row, QString());
            }
            for (int col = 1; col <= StateColumn(mode) && row < strgrdMaxMin->RowCount(); ++col)
                strgrdMaxMin->SetCells(col, row, QString());
        }
        // Sends the mode request again, as its answer is what brings the limits and states back
        // into strgrdMaxMin.
        if (!cboWarnmode->currentText().isEmpty())
            cboWarnmodeClick();
        // Has to precede ReadCurrentWarnings, which sizes its grid from the CircuitCount renewed
        // here.
        ReadCircuitInfo();
        if (IsCurWarnRead)
            ReadCurrentWarnings();
    });
    btnModifilyInfo->setEnabled(true);
}

// ---- Dialogs --------------------------------------------------------------------------------------------------

void TfrmModifilyHuilu::btnModifilyInfoClick()
{
    const TButtonHold hold(btnModifilyInfo);
    Quietly([this] {
        static const char* const names[] = {"frmModifilyWarnInfoOne", "frmModifilyWarnInfoTwo",
                                            "frmModifilyWarnInfoThree"};
        const int mode = ChosenModeID();
        // Also protects the array access below: mode 1 uses names[0] and mode 3 uses names[2].
        if (mode < 1 || mode > 3)
            return;
        // The dialog receives only address, counts and mode as arguments; it fetches the cell
        // values itself from this window's strgrdMaxMin.
        RunFamilyDialog<TfrmModifilyWarnInfo>(names[mode - 1], this, [&](TfrmModifilyWarnInfo& dialog) {
            return dialog.ReceiveValueFrmSrcForm(SubNetID, DeviceID, DeviceType, Model, CircuitCount, CurWarnMode);
        });
    });
}

void TfrmModifilyHuilu::btnModfilyTimeClick()
{
    // The button stays disabled until RunFamilyDialog has returned.
    const TButtonHold hold(btnModfilyTime);
    Quietly([this] {
        RunFamilyDialog<TfrmModifilyloadTime>("frmModifilyloadTime", this, [&](TfrmModifilyloadTime& dialog) {
            return dialog.ReceiveValueFrmSrcForm(SubNetID, DeviceID, DeviceType, Model, CircuitCount);
        });
    });
}

// ---- Restarting the current measurement ------------------------------------------------------------------------

void TfrmModifilyHuilu::bibtnOKClick()
{
    const QString typed = edtPassword->text();
    // Nothing is sent until three checks have passed in turn: a text was typed, the user may
    // modify devices, and the password matches. An empty field ends without a message.
    if (typed.isEmpty() || !MayModifyDevices(windowTitle()))
        return;
    if (!IsCurrentInitPassword(typed)) {
        ShowMessageBox(GetLanguageText("frmLogIn", "00209"), windowTitle());
        return;
    }
    const TWaitCursor hourglass;
    const TButtonHold hold(bibtnOK);
    // The command goes out with an empty payload, and success is reported only if the wait for the
    // reply returns true.
    if (SendAndWaitReply(SubNetID, DeviceID, QByteArray(), 0, 0xE0DE, false, windowTitle(), QString(), 0))
        ShowMessageBox(GetLanguageText("frmLogIn", "00210"), windowTitle());
}

void TfrmModifilyHuilu::btnExitClick()
{
    close();
}

void RegisterCircuitMonitorWindows()
{
    RegisterFormFactory(QString::fromLatin1(ModifilyHuiluFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmModifilyHuilu(owner); });
    // The monitor opens its dialogs by form name, so their factories are registered along with its
    // own.
    RegisterWarnInfoDialogs();
    RegisterModifilyloadTimeDialog();
}
