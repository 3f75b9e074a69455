/*
 * Writes one kind and its parameters into a run of target rows in the editor's grid.
 * ReceiveValueFrmSrcForm must come first: it stores the host and fills the lists, and
 * cbCurTypeChange then turns the chosen note into a batch type. That type decides twice, first
 * which parameter editors ShowBatchParamWidgets shows and later which cells ApplyToRows fills. The
 * grid changes only when the modify button is clicked; the host is then asked to mark each row
 * and, at the end, told that the run is written.
 */
#include "devices/targets/dialogs/unitPopCurModifily.h"

#include "devices/targets/protocol/zanTargetBatch.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"
#include "ui/deviceviews/zanTargetPanels.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "ui/controls/zanComboFill.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/forms/zanCloseButton.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QSignalBlocker>
#include <QSqlQuery>

namespace {

// A typed number checked against its range; a refused text becomes "0" (said once, though 0 is no start).
void CheckTyped(QLineEdit* edit, int minimum, int maximum)
{
    // An empty text passes, so the user can clear the box before typing a new number.
    if (edit->text().isEmpty() || IsNumericOrNA(edit->text(), true, minimum, maximum, true))
        return;
    // With signals blocked the new text raises no textChanged: the handler that called here is not
    // entered again, and has to read the edit itself if it needs the corrected value.
    const QSignalBlocker quiet(edit);
    edit->setText(QStringLiteral("0"));
}

int NumberOf(const QLineEdit* edit)
{
    return edit->text().trimmed().toInt();
}

} // namespace

TfrmCurModifilyMode::TfrmCurModifilyMode(QWidget* owner) : TZanFormOf<QDialog>(owner, "frmCurModifilyMode")
{
    CreateControls();
    SetBatchParamVisible(false);
    CreateForm(true);
    // The start values are set before the connects below, so none of them runs a change handler.
    editStar->setText(QStringLiteral("1"));
    editEnd->setText(QStringLiteral("1"));
    editParam1->setText(QStringLiteral("1"));
    editParam2->setText(QStringLiteral("1"));
    editBright->setText(QStringLiteral("0"));

    // activated fires for the user's choice only; a choice made by code, as in FillBatchTypeLists,
    // needs cbCurTypeChange called by hand.
    connect(cbCurType, &QComboBox::activated, this, [this] { cbCurTypeChange(); });
    connect(editStar, &QLineEdit::textChanged, this, [this] { editStarChange(); });
    connect(editEnd, &QLineEdit::textChanged, this, [this] { editEndChange(); });
    connect(editParam1, &QLineEdit::textChanged, this, [this] { editParam1Change(); });
    connect(editParam2, &QLineEdit::textChanged, this, [this] { editParam2Change(); });
    connect(scrbarBright, &QScrollBar::valueChanged, this, [this] { scrbarBrightChange(); });
    connect(editBright, &QLineEdit::textChanged, this, [this] { editBrightChange(); });
    connect(btnModifily, &QPushButton::clicked, this, [this] { btnModifilyClick(); });
}

void TfrmCurModifilyMode::CreateControls()
{
    gbCurModifilyStarEnd = NewControl<QGroupBox>("gbCurModifilyStarEnd", this);
    lblStar = NewControl<QLabel>("lblStar", gbCurModifilyStarEnd);
    editStar = NewControl<QLineEdit>("editStar", gbCurModifilyStarEnd);
    lblEnd = NewControl<QLabel>("lblEnd", gbCurModifilyStarEnd);
    editEnd = NewControl<QLineEdit>("editEnd", gbCurModifilyStarEnd);
    lblType = NewControl<QLabel>("lblType", gbCurModifilyStarEnd);
    cbCurType = NewControl<QComboBox>("cbCurType", gbCurModifilyStarEnd);

    gbCurModifilyParam = NewControl<QGroupBox>("gbCurModifilyParam", this);
    lblParam1 = NewControl<QLabel>("lblParam1", gbCurModifilyParam);
    editParam1 = NewControl<QLineEdit>("editParam1", gbCurModifilyParam);
    lblParam1Value = NewControl<QLabel>("lblParam1Value", gbCurModifilyParam);
    lblParam2 = NewControl<QLabel>("lblParam2", gbCurModifilyParam);
    // The second parameter's editors share one place: the kind shows one of them.
    editParam2 = NewControl<QLineEdit>("editParam2", gbCurModifilyParam);
    cboOnOff = NewControl<QComboBox>("cboOnOff", gbCurModifilyParam);
    cboOnOffWIndow = NewControl<QComboBox>("cboOnOffWIndow", gbCurModifilyParam);
    const TLevelPanel level = NewLevelPanel(gbCurModifilyParam);
    panBright = level.Panel;
    editBright = level.Edit;
    scrbarBright = level.Bar;
    lblParam2Value = NewControl<QLabel>("lblParam2Value", gbCurModifilyParam);
    labParThree = NewControl<QLabel>("labParThree", gbCurModifilyParam);
    const TRunTimePanel runTime = NewRunTimePanel(gbCurModifilyParam, false);
    panRunTime = runTime.Panel;
    spineditMinute = runTime.Minutes;
    lblRunTimeColon = runTime.Colon;
    spineditSecond = runTime.Seconds;
    labParValueThree = NewControl<QLabel>("labParValueThree", gbCurModifilyParam);
    btnModifily = NewControl<QPushButton>("btnModifily", this);
    // A push button in a QDialog is auto-default; this is switched off so that Enter in a number
    // box does not start the batch write.
    btnModifily->setAutoDefault(false);
    bitbtnClose = NewCloseButton(this);

    // Declares all pairs of the four editors that share the place; pairs among the three in this
    // list are met twice, once in each order.
    for (QWidget* other : std::initializer_list<QWidget*>{cboOnOff, cboOnOffWIndow, panBright}) {
        DeclareOverlap(editParam2, other);
        for (QWidget* again : std::initializer_list<QWidget*>{cboOnOff, cboOnOffWIndow, panBright})
            if (again != other)
                DeclareOverlap(other, again);
    }
}

void TfrmCurModifilyMode::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmCurModifilyMode", "00008"));
    gbCurModifilyStarEnd->setTitle(GetLanguageText("frmCurModifilyMode", "00008"));
    lblStar->setText(GetLanguageText("frmCurModifilyMode", "00009"));
    lblEnd->setText(GetLanguageText("frmCurModifilyMode", "00010"));
    gbCurModifilyParam->setTitle(GetLanguageText("frmCurModifilyMode", "00011"));
    lblParam1->setText(GetLanguageText("frmCurModifilyMode", "00012"));
    lblParam2->setText(GetLanguageText("frmCurModifilyMode", "00013"));
    btnModifily->setText(GetLanguageText("frmCurModifilyMode", "00014"));
    lblType->setText(GetLanguageText("frmCurModifilyMode", "00019"));
    labParThree->setText(GetLanguageText("frmCurModifilyMode", "00020"));
}

void TfrmCurModifilyMode::ReceiveValueFrmSrcForm(quint8 callerKind, ITargetBatchHost* host)
{
    batchCallerKind_ = callerKind;
    host_ = host;
    // Only caller kind 2 gets lists and a batch type; for another kind the dialog keeps what it
    // had, which on a new dialog means empty lists and type 0.
    if (callerKind != 2)
        return;
    FillBatchTypeLists();
    // The kind shown is the kind applied: its parameters are shown at once.
    cbCurTypeChange();
}

// The notes are read in the current language column, the same one cbCurTypeChange searches; the
// two must stay alike or the note is not found again.
void TfrmCurModifilyMode::FillBatchTypeLists()
{
    const QString note = LanguageNoteColumn();
    cboAddItemOnQuery(PublicQuery4, cbCurType,
                      "select " + note
                          + " as Remark from defKeyFunType where KeyFunType<=92 and KeyFunType<>0 order by KeyFunType",
                      QStringLiteral("Remark"), QString(), QString(), false);
    cboAddItemOnQuery(PublicQuery4, cboOnOff, "select " + note + " as Remark from defChannelEnable order by ID",
                      QStringLiteral("Remark"), QString(), QString(), false);
    cboAddItemOnQuery(PublicQuery4, cboOnOffWIndow, "select " + note + " as Remark from defCurtainStatus order by ID",
                      QStringLiteral("Remark"), QString(), QString(), false);
    // The first entry is chosen, or -1 for a list the query left empty; its currentText is then
    // empty.
    for (QComboBox* combo : {cbCurType, cboOnOff, cboOnOffWIndow})
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

void TfrmCurModifilyMode::SetBatchParamVisible(bool visible)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{editParam1, editParam2, lblParam1Value, lblParam2Value,
                                                           panBright, cboOnOff, cboOnOffWIndow, panRunTime,
                                                           labParThree, labParValueThree})
        widget->setVisible(visible);
}

// The list holds notes without their codes, so the code is looked up again by the note. An empty
// note, a closed connection, a failed statement or no match leaves -1, which becomes batch type 0
// and shows no parameter editors.
void TfrmCurModifilyMode::cbCurTypeChange()
{
    const QString text = cbCurType->currentText();
    int code = -1;
    if (!text.isEmpty() && PublicConnection.isOpen()) {
        TCachedQuery query;
        if (RunStatement(query, "select KeyFunType as Remark from defKeyFunType where " + LanguageNoteColumn() + "=?",
                         {text})
            && query.next())
            code = query.value(0).toInt();
    }
    // The range is tested before the cast, as quint8 would wrap: 257 would pass for kind 1.
    batchType_ = code >= 0 && code <= 255 ? BatchTypeOf(quint8(code)) : quint8(0);
    ShowBatchParamWidgets(batchType_, batchCallerKind_);
}

void TfrmCurModifilyMode::ShowBatchParamWidgets(quint8 batchType, quint8)
{
    // Hides what the previous kind showed, so that no two editors lie on the same place; each case
    // below then shows its own.
    SetBatchParamVisible(false);
    lblParam1Value->show();
    lblParam2Value->show();
    const auto meaning = [this](const QString& first, const QString& second) {
        lblParam1Value->setText(first);
        lblParam2Value->setText(second);
    };
    lblParam1Value->clear();
    lblParam2Value->clear();
    switch (batchType) {
    case 1:
    case 2:
        meaning(GetLanguageText("frmCurModifilyMode", "00000"),
                batchType == 1 ? GetLanguageText("frmCurModifilyMode", "00001")
                               : GetLanguageText("frmCurModifilyMode", "00002"));
        editParam1->show();
        editParam2->show();
        break;
    case 3:
    case 5:
        meaning(GetLanguageText("frmCurModifilyMode", "00003"), GetLanguageText("frmCurModifilyMode", "00004"));
        editParam1->show();
        cboOnOff->show();
        break;
    case 4:
        meaning(GetLanguageText("frmCurModifilyMode", "00005"), GetLanguageText("frmCurModifilyMode", "00006"));
        labParValueThree->setText(GetLanguageText("frmCurModifilyMode", "00016"));
        for (QWidget* widget : std::initializer_list<QWidget*>{editParam1, panBright, panRunTime, labParThree,
                                                               labParValueThree})
            widget->show();
        break;
    case 6:
        meaning(GetLanguageText("frmCurModifilyMode", "00003"), GetLanguageText("frmCurModifilyMode", "00004"));
        editParam1->show();
        cboOnOffWIndow->show();
        break;
    default:
        break;
    }
}

void TfrmCurModifilyMode::editStarChange()
{
    CheckTyped(editStar, 1, 255);
}

void TfrmCurModifilyMode::editEndChange()
{
    CheckTyped(editEnd, 1, 255);
}

void TfrmCurModifilyMode::editParam1Change()
{
    CheckTyped(editParam1, 1, 255);
}

void TfrmCurModifilyMode::editParam2Change()
{
    CheckTyped(editParam2, 1, 255);
}

// The bar and the edit set each other. This ends by itself, as neither signals an unchanged value:
// the bar at 40 writes "40", editBrightChange sets 40 again, and nothing more happens.
void TfrmCurModifilyMode::scrbarBrightChange()
{
    editBright->setText(QString::number(scrbarBright->value()));
}

void TfrmCurModifilyMode::editBrightChange()
{
    // A refused text is already "0" when it is read below: 150 becomes "0" and the bar goes to 0.
    CheckTyped(editBright, 0, 100);
    bool isNumber = false;
    const int level = editBright->text().trimmed().toInt(&isNumber);
    // An emptied box leaves the bar at its last level, and the bar is what ApplyToRows reads.
    if (isNumber)
        scrbarBright->setValue(level);
}

void TfrmCurModifilyMode::btnModifilyClick()
{
    btnModifily->setEnabled(false);
    bool done = false;
    {
        TWaitCursor wait;
        try {
            done = ApplyToRows();
        } catch (...) {
            // The rows written before stay written and marked.
            done = true;
        }
    }
    btnModifily->setEnabled(true);
    if (done)
        accept();
}

bool TfrmCurModifilyMode::ApplyToRows()
{
    if (!host_)
        return true;
    TZanStringGrid& grid = host_->BatchGrid();
    const int start = NumberOf(editStar);
    const int end = NumberOf(editEnd);
    const int brightness = scrbarBright->value();
    // An end before the start, as 8 to 5, is not swapped: the end goes back to 1 and the dialog
    // stays open.
    if (end < start) {
        editEnd->setText(QStringLiteral("1"));
        return false;
    }
    // Row 0 is not a target, so with a RowCount of 21 the end may be at most 20.
    if (start < 1 || end > grid.RowCount() - 1)
        return false;
    if (editStar->text().isEmpty() || editEnd->text().isEmpty() || editParam1->text().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmCurModifilyMode", "00007"), windowTitle());
        return true;
    }
    // Composed once, as these texts are the same for each row; only type 4 adds a text that varies
    // by row.
    const TBatchTexts texts = ComposeBatchParamTexts(
        batchType_, {editParam1->text(), editParam2->text(), cboOnOff->currentText(), cboOnOffWIndow->currentText(),
                     spineditMinute->value(), spineditSecond->value()});
    int k = 1;
    for (int row = start; row <= end; ++row, ++k) {
        // Marked before its cells change, so a row cut short by an exception is still among the
        // marked ones.
        host_->MarkBatchRow(row);
        switch (batchType_) {
        case 1:
        case 2:
        case 3:
        case 5:
        case 6:
            grid.SetCells(TargetCol::Kind, row, cbCurType->currentText());
            grid.SetCells(TargetCol::First, row, texts.First);
            grid.SetCells(TargetCol::Second, row, texts.Second);
            break;
        case 4:
            grid.SetCells(TargetCol::Kind, row, cbCurType->currentText());
            // The first parameter is numbered along the run rather than taken from the edit: rows
            // 5 to 7 get 1, 2 and 3, each followed by the caption text.
            grid.SetCells(TargetCol::First, row, QString::number(k) + GetLanguageText("frmCurModifilyMode", "00005"));
            grid.SetCells(TargetCol::Second, row, QString::number(brightness) + GetLanguageText("frmCurModifilyMode", "00006"));
            // The second column holds the brightness here, so the composed second text moves on to
            // the third.
            grid.SetCells(TargetCol::Third, row, texts.Second);
            break;
        default:
            break;
        }
    }
    host_->BatchRowsWritten();
    return true;
}
