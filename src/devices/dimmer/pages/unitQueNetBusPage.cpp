// The network-bus page of the network control host (device type 29): its table of 24 AC-panel entries (two on/off
// flags, the panel's sub-net and device ID), read into strACaddress and edited with editors laid over the current
// row. An editor writes its text into its cell when it is left, and before the current row changes, so an edit
// always lands in the row it was made for. A write sends the first flags of all entries and then the entries
// whose rows were marked changed, to the host the table was read from.

#include "devices/dimmer/pages/unitQueNetBusPage.h"

#include "devices/dimmer/pages/unitQuePageKit.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueNet.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/controls/zanComboFill.h"
#include "foundation/text/zanCheck.h"
#include "ui/controls/zanComboHelpers.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "foundation/text/zanError.h"
#include "ui/forms/zanForm.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/grids/zanStringGrid.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QTabWidget>
#include <functional>

namespace {

// Entries are numbered from 1, as are the grid's data rows below title row 0, so a full table has
// NetItemCount + 1 = 25 rows and entry 24 stands in row 24.
constexpr int NetItemCount = 24;
constexpr int EntryCol = 1;
constexpr int FirstFlagCol = 2;
constexpr int SecondFlagCol = 3;
constexpr int SubNetCol = 4;
constexpr int DeviceCol = 5;

// Runs the action when the watched editor loses the focus (its exit).
class TFocusOutFilter final : public QObject {
public:
    // The editor is passed as the parent, so Qt deletes the filter together with the editor it
    // watches and the stored action cannot outlive it.
    TFocusOutFilter(QObject* parent, std::function<void()> exit) : QObject(parent), exit_(std::move(exit)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The action runs before the editor handles the event itself. The base class returns
        // false, so the event still reaches the editor and its normal focus handling goes on.
        if (event->type() == QEvent::FocusOut)
            exit_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> exit_;
};

// Turns a flag into its text from defValid. A flag other than 1 is looked up as ID 0, so a byte
// such as 7 shows the same note as 0.
QString ValidNote(quint8 flag)
{
    QString note;
    GetNoteFrmIDInTable(QStringLiteral("defValid"), flag == 1 ? 1 : 0, note);
    return note.trimmed();
}

// An address byte of a row: a whole number 0..255.
std::optional<quint8> CheckedAddressByte(const QString& text)
{
    // The range is checked on the int, before the narrowing: 256 cast straight to quint8 would
    // become 0 and pass as an address.
    const std::optional<int> value = TextToInt(text.trimmed());
    if (!value || *value < 0 || *value > 255)
        return std::nullopt;
    return quint8(*value);
}

} // namespace

TQueNetBusPage::TQueNetBusPage(IQueEditorHost& host, QTabWidget* pages) : host_(host)
{
    AddQuePage(pages, this, "tabNetBus");
    grpSelDeviceInBUS = NewControl<QGroupBox>("grpSelDeviceInBUS", this);
    lblDeviceInBUS = NewControl<QLabel>("lblDeviceInBUS", grpSelDeviceInBUS);
    cboDeviceInBUS = NewControl<QComboBox>("cboDeviceInBUS", grpSelDeviceInBUS);
    grpACaddress = NewControl<QGroupBox>("grpACaddress", this);
    strACaddress = NewQueStringGrid("strACaddress", grpACaddress);
    // The table never opens an editor of its own. Cell text changes through the four overlaid
    // editors, whose exits also keep the change marks.
    strACaddress->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The row editors belong to the grid's cells: they move with the current row.
    QWidget* cells = strACaddress->viewport();
    cboValid = NewControl<QComboBox>("cboValid", cells);
    cboValid1 = NewControl<QComboBox>("cboValid1", cells);
    SubNetID = NewControl<QLineEdit>("SubNetID", cells);
    DeviceID = NewControl<QLineEdit>("DeviceID", cells);
    // They stay hidden until strACaddressDrawCell finds a current row to lay them over.
    for (QWidget* editor : std::initializer_list<QWidget*>{cboValid, cboValid1, SubNetID, DeviceID})
        editor->hide();
    btnSaveACNet = NewControl<QPushButton>("btnSaveACNet", this);
    bitbtnCloseInBUS = NewCloseButton(host_.Window(), this, "bitbtnCloseInBUS");

    connect(cboDeviceInBUS, &QComboBox::activated, this, [this] { cboDeviceInBUSClick(); });
    // The order matters here: the exits first save the editors' text into the row being left, and
    // only then does strACaddressSelectCell load the new row's text into the same editors.
    // Reversed, the new row's values would be written over the old row. A move within one row
    // changes nothing. previousRow is -1 when there was no current row, so nothing is saved then.
    // The signal gives table rows, which GridRow turns into the rows Cells counts with.
    connect(strACaddress, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        if (row == previousRow)
            return;
        if (previousRow >= 0) {
            const int left = strACaddress->GridRow(previousRow);
            SubNetIDExit(left);
            DeviceIDExit(left);
            cboValidExit(left);
            cboValid1Exit(left);
        }
        if (row >= 0)
            strACaddressSelectCell(strACaddress->GridRow(row));
        strACaddressDrawCell();
    });
    // The editors' places are computed from the cells' rectangles, so they are worked out again
    // whenever scrolling or a column resize moves those cells.
    connect(strACaddress->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { strACaddressDrawCell(); });
    connect(strACaddress->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { strACaddressDrawCell(); });
    connect(strACaddress->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { strACaddressDrawCell(); });
    // textEdited comes only from the user's typing. The setText calls in strACaddressSelectCell
    // and SubNetIDChange therefore do not come back here.
    for (QLineEdit* edit : {SubNetID, DeviceID})
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { SubNetIDChange(edit); });
    // activated also comes from the user alone, so loading a row with setCurrentIndex does not
    // write a flag into ACNetItems.
    connect(cboValid, &QComboBox::activated, this, [this] { cboValidChange(); });
    // Pairs each editor with its exit, so one filter type serves all four. Row() is asked when the
    // focus is lost, not when the filter is installed, so the text goes to the row current at that
    // moment.
    const std::pair<QWidget*, void (TQueNetBusPage::*)(int)> exits[] = {{SubNetID, &TQueNetBusPage::SubNetIDExit},
                                                                        {DeviceID, &TQueNetBusPage::DeviceIDExit},
                                                                        {cboValid, &TQueNetBusPage::cboValidExit},
                                                                        {cboValid1, &TQueNetBusPage::cboValid1Exit}};
    for (const auto& [editor, exit] : exits)
        editor->installEventFilter(
            new TFocusOutFilter(editor, [this, exit = exit] { (this->*exit)(strACaddress->Row()); }));
    connect(btnSaveACNet, &QPushButton::clicked, this, [this] { btnSaveACNetClick(); });
}

void TQueNetBusPage::SetCaptions()
{
    grpSelDeviceInBUS->setTitle(GetLanguageText("frmQueControl", "00535"));
    lblDeviceInBUS->setText(GetLanguageText("frmQueControl", "00536"));
}

void TQueNetBusPage::Init()
{
    LayOutQueStringGrid(strACaddress, grpACaddress,
                     {GetLanguageText("frmQueControl", "00750"), GetLanguageText("frmQueControl", "00750"),
                      GetLanguageText("frmQueControl", "00751"), GetLanguageText("frmQueControl", "00752"),
                      GetLanguageText("frmQueControl", "00753")},
                     {0.12, 0.2, 0.2, 0.2, 0.2});
    // LayOutQueStringGrid leaves one empty data row under the titles. It is removed, since a data
    // row here stands for an entry that was read.
    strACaddress->SetRowCount(1);
    btnSaveACNet->setEnabled(CanModify());
}

void TQueNetBusPage::Enter(const QString& deviceText)
{
    host_.FillModuleCombo(cboDeviceInBUS,
                          QStringLiteral(" and defDeviceType.DeviceType=%1").arg(QueNetworkControlHostType));
    // Choosing also sends the combo's activated signal, so entering the page runs
    // cboDeviceInBUSClick and reads the table.
    ChooseModuleOnPage(cboDeviceInBUS, deviceText);
}

QString TQueNetBusPage::DeviceText() const
{
    return cboDeviceInBUS->currentText().trimmed();
}

// ---- Reading --------------------------------------------------------------------------------------------------

void TQueNetBusPage::cboDeviceInBUSClick()
{
    const TWaitCursor hourglass;
    // Keeps the user from choosing another module while this one is being read. It is enabled
    // again after the catch, so a reported error does not leave it locked.
    cboDeviceInBUS->setEnabled(false);
    try {
        // The order by ID matters: cboValidChange and the save use an item's index as the flag
        // value, so the items must stand in the order of their IDs.
        const QString sql = QStringLiteral("select %1 as Remark from defValid order by ID").arg(LanguageNoteColumn());
        for (QComboBox* flags : {cboValid, cboValid1}) {
            TCachedQuery query;
            cboAddItemOnQuery(query, flags, sql, QStringLiteral("Remark"), QString(), QString(), false);
        }
        // A new table starts without rows and without marks: nothing of another read may be written with it.
        {
            // With the grid's signals blocked, dropping the rows cannot run the exits, which would
            // copy the old editors' text into a table that is being emptied. The handler's redraw
            // is skipped as well, so strACaddressDrawCell is called by hand below.
            const QSignalBlocker quiet(strACaddress);
            strACaddress->SetRowCount(1);
        }
        strACaddressDrawCell();
        // No marks means no row to send, and an empty ACNetDevice makes the save stop with a
        // message. Both stay so if the read below fails.
        RowChangedFlags.clear();
        ACNetDevice.reset();
        const QString text = cboDeviceInBUS->currentText().trimmed();
        if (!text.isEmpty()) {
            const TQueModule host = host_.TakeModule(text);
            const TQueHostBusy busy(host_);
            if (ReadACNetInfo(host.SubNetID, host.DeviceID)) {
                // Set as soon as the host's information is read, before the entries. A failure at
                // a later entry therefore still leaves the host known to the save.
                ACNetDevice = std::pair{host.SubNetID, host.DeviceID};
                for (quint8 entry = 1; entry <= NetItemCount; ++entry) {
                    // The first entry that cannot be read ends the loop. The rows filled before it
                    // stay in the grid.
                    if (!ReadACNetItem(host.SubNetID, host.DeviceID, entry))
                        break;
                    const QSignalBlocker quiet(strACaddress);
                    // The rows are made only once an entry has arrived, so a read failing at entry
                    // 1 leaves just the title row. Later passes set the same 25 again.
                    strACaddress->SetRowCount(NetItemCount + 1);
                    const TACNetItem& item = ACNetItems[entry];
                    strACaddress->SetCells(EntryCol, entry, QString::number(entry));
                    strACaddress->SetCells(FirstFlagCol, entry, ValidNote(item[0]));
                    strACaddress->SetCells(SecondFlagCol, entry, ValidNote(item[1]));
                    strACaddress->SetCells(SubNetCol, entry, QString::number(item[2]));
                    strACaddress->SetCells(DeviceCol, entry, QString::number(item[3]));
                }
            }
        }
        if (strACaddress->RowCount() > 1) {
            // If row 1 was not current, SetRow may run the row handler, which loads the editors.
            // The two calls after it make sure of that when the current row does not change and no
            // signal comes.
            strACaddress->SetRow(1);
            strACaddressSelectCell(1);
            strACaddressDrawCell();
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.cboDeviceClick)"));
    }
    cboDeviceInBUS->setEnabled(true);
}

// ---- Row editors ----------------------------------------------------------------------------------------------

void TQueNetBusPage::strACaddressSelectCell(int row)
{
    // One mark for each data row: 25 grid rows give 24 marks. resize adds zeros for new rows and
    // keeps the marks already set, so moving between rows loses none. The lower limit of 0 keeps
    // an empty grid from giving a negative size.
    const int dataRows = std::max(strACaddress->RowCount() - 1, 0);
    RowChangedFlags.resize(std::size_t(dataRows), 0);
    SubNetID->setText(strACaddress->Cells(SubNetCol, row));
    DeviceID->setText(strACaddress->Cells(DeviceCol, row));
    cboValid->setCurrentIndex(GetItemIndexIncboCtrl(cboValid, strACaddress->Cells(FirstFlagCol, row), true, 0));
    cboValid1->setCurrentIndex(GetItemIndexIncboCtrl(cboValid1, strACaddress->Cells(SecondFlagCol, row), true, 0));
}

// Works with the table's own row number, which is -1 without a current cell, and not with the grid
// row that Cells uses.
void TQueNetBusPage::strACaddressDrawCell()
{
    const int row = strACaddress->currentRow();
    const std::pair<QWidget*, int> editors[] = {
        {cboValid, FirstFlagCol}, {cboValid1, SecondFlagCol}, {SubNetID, SubNetCol}, {DeviceID, DeviceCol}};
    for (const auto& [editor, col] : editors) {
        if (row < 0 || col >= strACaddress->ColCount()) {
            editor->hide();
            continue;
        }
        // visualRect answers in viewport coordinates, and the editors are children of the
        // viewport, so the rectangle fits without conversion.
        editor->setGeometry(strACaddress->visualRect(strACaddress->model()->index(row, strACaddress->TableCol(col))));
        editor->show();
    }
}

// Serves both address editors and checks after each keystroke. Refused text is replaced by "1" and
// selected, so the next key typed replaces it rather than being added to it.
void TQueNetBusPage::SubNetIDChange(QLineEdit* edit)
{
    if (IsNumericOrNA(edit->text(), true, 1, 254, false))
        return;
    edit->setText(QStringLiteral("1"));
    edit->selectAll();
}

namespace {

// An editor's exit: its trimmed text ("0" when empty) replaces the row's cell when it differs; true when it did.
bool WriteEditorText(TZanStringGrid* grid, int col, int row, const QString& text)
{
    // Row 0 holds the titles and must not be overwritten. Rows past the end are refused too, so an
    // exit while the table is empty does nothing.
    if (row < 1 || row >= grid->RowCount())
        return false;
    const QString value = text.trimmed().isEmpty() ? QStringLiteral("0") : text.trimmed();
    // Equal text counts as no change, so passing through an editor does not mark its row, and an
    // exit run twice for one edit writes once. For example, " 12 " over a cell holding "12"
    // returns false.
    if (grid->Cells(col, row) == value)
        return false;
    grid->SetCells(col, row, value);
    return true;
}

// Grid rows count from 1 and marks from 0: row 5 sets mark 4. The check also covers the time after
// a new read has cleared the marks.
void MarkRowChanged(int row)
{
    if (row >= 1 && std::size_t(row) <= RowChangedFlags.size())
        RowChangedFlags[std::size_t(row - 1)] = 1;
}

} // namespace

void TQueNetBusPage::SubNetIDExit(int row)
{
    if (WriteEditorText(strACaddress, SubNetCol, row, SubNetID->text()))
        MarkRowChanged(row);
}

void TQueNetBusPage::DeviceIDExit(int row)
{
    if (WriteEditorText(strACaddress, DeviceCol, row, DeviceID->text()))
        MarkRowChanged(row);
}

void TQueNetBusPage::cboValidExit(int row)
{
    // The first flag travels in the write of all entries' flags, not in the entry's own write.
    WriteEditorText(strACaddress, FirstFlagCol, row, cboValid->currentText());
}

// Unlike the first flag, the second is an argument of ModifyACNetItem, so a change has to mark the
// row to be sent.
void TQueNetBusPage::cboValid1Exit(int row)
{
    if (WriteEditorText(strACaddress, SecondFlagCol, row, cboValid1->currentText()))
        MarkRowChanged(row);
}

// Puts the chosen first flag into ACNetItems at once, since ModifyACNetInfo is later given only
// the host's address. The index in ACNetItems is the entry number read from the row, and a row
// without a number is ignored. An index of -1 is kept out because it would become 255 as a byte.
void TQueNetBusPage::cboValidChange()
{
    const std::optional<int> entry = TextToInt(strACaddress->Cells(EntryCol, strACaddress->Row()));
    if (entry && *entry >= int(ACNetItems.Low()) && *entry <= int(ACNetItems.High()) && cboValid->currentIndex() >= 0)
        ACNetItems[std::size_t(*entry)][0] = quint8(cboValid->currentIndex());
}

// ---- Writing --------------------------------------------------------------------------------------------------

void TQueNetBusPage::btnSaveACNetClick()
{
    if (!CanModify())
        return;
    btnSaveACNet->setEnabled(false);
    const TWaitCursor hourglass;
    try {
        // What the editors hold belongs to the current row (nothing without one).
        const int row = strACaddress->Row();
        SubNetIDExit(row);
        DeviceIDExit(row);
        cboValidExit(row);
        cboValid1Exit(row);
        // The flags of all entries are sent: they must be the host's own, read from it.
        if (!ACNetDevice) {
            ShowMessageBox(GetLanguageText("frmQueControl", "00754"), host_.Caption());
        } else {
            // Copies of the address, taken from the last successful read and not from the combo.
            // All requests of this save go to the same host.
            const auto [subNetID, deviceID] = *ACNetDevice;
            const TQueHostBusy busy(host_);
            // The flags of all entries go first. If that request fails, no entry is sent.
            if (ModifyACNetInfo(subNetID, deviceID)) {
                // Bounded by both the grid and the marks, so a row without a mark of its own is
                // never looked up.
                for (int r = 1; r < strACaddress->RowCount() && std::size_t(r) <= RowChangedFlags.size(); ++r) {
                    if (RowChangedFlags[std::size_t(r - 1)] == 0)
                        continue;
                    const std::optional<quint8> entry = CheckedAddressByte(strACaddress->Cells(EntryCol, r));
                    const std::optional<quint8> itemSubNetID = CheckedAddressByte(strACaddress->Cells(SubNetCol, r));
                    const std::optional<quint8> itemDeviceID = CheckedAddressByte(strACaddress->Cells(DeviceCol, r));
                    // "N/A" or any other text is no address: the row is not sent, and nothing after it.
                    if (!entry || !itemSubNetID || !itemDeviceID) {
                        ShowMessageBox(GetLanguageText("public", "99904"), host_.Caption());
                        break;
                    }
                    // The cell holds the flag's text. Its index in cboValid1, filled in ID order,
                    // gives back the number to send, the reverse of ValidNote.
                    const quint8 secondFlag =
                        quint8(GetComboIndexOfText(cboValid1, strACaddress->Cells(SecondFlagCol, r)));
                    // A failed entry ends the write. The entries sent before it have already gone
                    // to the host.
                    if (!ModifyACNetItem(subNetID, deviceID, *entry, secondFlag, *itemSubNetID, *itemDeviceID))
                        break;
                }
            }
        }
    } catch (...) {
        // The requests have shown why they failed.
    }
    // Stands after the catch, so the button comes back after a failure too, but only for a user
    // who may modify.
    btnSaveACNet->setEnabled(CanModify());
}
