// The scene page (see unitQueScenePage.h).

#include "devices/dimmer/pages/unitQueScenePage.h"

#include "devices/dimmer/dialogs/unitQueDialogEntries.h"
#include "devices/dimmer/pages/unitQueGridMenu.h"
#include "devices/dimmer/pages/unitQuePageKit.h"
#include "devices/dimmer/pages/unitQueWorkingRows.h"
#include "devices/dimmer/protocol/unitRecQueChnsRemark.h"
#include "devices/dimmer/protocol/unitRecQueFrame.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "devices/dimmer/protocol/unitRecQueZone.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueBase.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "comm/requests/zanDeviceRequests.h"
#include "comm/requests/zanReplyWait.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "devices/dimmer/dialogs/unitEditZone.h"
#include "ui/controls/zanChoiceKind.h"
#include "ui/controls/zanSettingControls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

namespace {

// The note of a relay status in the language in use. The column's name goes into the text because
// SQL cannot bind an identifier; the status itself is bound.
QString RelayStatusNote(int status)
{
    QString note;
    ReadFirstFieldQuietly(
        PublicQuery1,
        QStringLiteral("select %1 as Remark from defRelayStatus where RelayStatus=?").arg(LanguageNoteColumn()),
        QStringLiteral("Remark"), {status}, note);
    return note.trimmed();
}

// Goes with the configuration request and again to the decoder of its reply, so both must use the
// same number.
constexpr quint16 ScenePageConfigContext = 16;
// Used for two kinds of remark: those of the zones after a device was chosen, and those of the
// scenes while a range is read.
constexpr quint16 SceneRemarkContext = 90;
constexpr quint16 SceneRangeContext = 93;
constexpr quint16 SceneLevelsContext = 94;
constexpr quint16 SceneChnsRemarkContext = 51;
// A range of this many scenes or more reads with the gauge.
constexpr int ScenesWithProgress = 10;
// The scene and level replies of some modules trail their confirmation: the page lets them arrive.
constexpr int LevelsSettleMs = 100;
// Limits what may be typed as the range's end on a hotel type. The read itself tests both ends
// against GetMaxQueNum.
constexpr quint16 HotelScenesInRange = 48;

// Lets replies and window messages run for `ms` milliseconds of the wait clock.
} // namespace

// The page holds a reference to the host, which must therefore outlive it. Each string grid is
// made before its data grid, because NewDataGrid takes it as an argument. The signals are
// connected last, when every control they use exists.
TQueScenePage::TQueScenePage(IQueDataPageHost& host, QTabWidget* pages) : host_(host)
{
    AddQuePage(pages, this, "tabsheetQue");
    grpSelWayGetDataInQue = NewControl<QGroupBox>("grpSelWayGetDataInQue", this);
    MarkChoosesNoSetting(grpSelWayGetDataInQue);
    rdobtnReadFrmDeviceInQue = NewControl<QRadioButton>("rdobtnReadFrmDeviceInQue", grpSelWayGetDataInQue);
    rdobtnReadFrmDBInQue = NewControl<QRadioButton>("rdobtnReadFrmDBInQue", grpSelWayGetDataInQue);
    rdobtnReadFrmDeviceInQue->setChecked(true);
    grpSelDeviceInQue = NewControl<QGroupBox>("grpSelDeviceInQue", this);
    lblDeviceInQue = NewControl<QLabel>("lblDeviceInQue", grpSelDeviceInQue);
    cboDeviceInQue = NewControl<QComboBox>("cboDeviceInQue", grpSelDeviceInQue);
    lblZoneInQue = NewControl<QLabel>("lblZoneInQue", grpSelDeviceInQue);
    cboZoneInQue = NewControl<QComboBox>("cboZoneInQue", grpSelDeviceInQue);
    MarkChoosesNoSetting(cboZoneInQue);   // the zone whose scenes the page reads
    lblCountZoneInQue = NewControl<QLabel>("lblCountZoneInQue", grpSelDeviceInQue);
    lblCountZoneValueInQue = NewControl<QLabel>("lblCountZoneValueInQue", grpSelDeviceInQue);
    grpSelQueInQue = NewControl<QGroupBox>("grpSelQueInQue", this);
    lblInputFrmQueInQue = NewControl<QLabel>("lblInputFrmQueInQue", grpSelQueInQue);
    editFrmQue = NewControl<QLineEdit>("editFrmQue", grpSelQueInQue);
    lblInputToQueInQue = NewControl<QLabel>("lblInputToQueInQue", grpSelQueInQue);
    editToQue = NewControl<QLineEdit>("editToQue", grpSelQueInQue);
    ReadsLeaveAlone({editFrmQue, editToQue});   // the range the page reads
    bitbtnEnter = NewControl<QPushButton>("bitbtnEnter", grpSelQueInQue);
    chkIsReadQueRemark = NewControl<QCheckBox>("chkIsReadQueRemark", grpSelQueInQue);
    ReadsLeaveAlone(chkIsReadQueRemark);   // how the page reads
    lblShowStyleInScene = NewControl<QLabel>("lblShowStyleInScene", grpSelQueInQue);
    cboShowStyleInScene = NewControl<QComboBox>("cboShowStyleInScene", grpSelQueInQue);
    MarkChoosesNoSetting(cboShowStyleInScene);
    // The range offered at first, 0 to 3, is four scenes and so reads without the gauge.
    editFrmQue->setText(QStringLiteral("0"));
    editToQue->setText(QStringLiteral("3"));

    grpQueInQue = NewControl<QGroupBox>("grpQueInQue", this);
    strgrdQueInQue = NewQueStringGrid("strgrdQueInQue", grpQueInQue);
    grdQueInQue = host_.NewDataGrid("grdQueInQue", grpQueInQue, strgrdQueInQue);
    grpChnsInQue = NewControl<QGroupBox>("grpChnsInQue", this);
    strgrdChnsInQue = NewQueStringGrid("strgrdChnsInQue", grpChnsInQue);
    grdChnsInQue = host_.NewDataGrid("grdChnsInQue", grpChnsInQue, strgrdChnsInQue);
    grpQueInfo = NewControl<QGroupBox>("grpQueInfo", this);
    lblFrmQueInQue = NewControl<QLabel>("lblFrmQueInQue", grpQueInfo);
    lblFrmQueValueInQue = NewControl<QLabel>("lblFrmQueValueInQue", grpQueInfo);
    lblToQueInQue = NewControl<QLabel>("lblToQueInQue", grpQueInfo);
    lblToQueValueInQue = NewControl<QLabel>("lblToQueValueInQue", grpQueInfo);
    lblCurQueInQue = NewControl<QLabel>("lblCurQueInQue", grpQueInfo);
    lblCurQueValueInQue = NewControl<QLabel>("lblCurQueValueInQue", grpQueInfo);
    lblChnsInQue = NewControl<QLabel>("lblChnsInQue", grpQueInfo);
    lblChnsValueInQue = NewControl<QLabel>("lblChnsValueInQue", grpQueInfo);
    grpEditInQue = NewControl<QGroupBox>("grpEditInQue", this);
    btnEditQueRemark = NewControl<QPushButton>("btnEditQueRemark", grpEditInQue);
    btnEditQueBright = NewControl<QPushButton>("btnEditQueBright", grpEditInQue);
    btnEditDMX = NewControl<QPushButton>("btnEditDMX", grpEditInQue);
    grpSetPowerOnResumeQue = NewControl<QGroupBox>("grpSetPowerOnResumeQue", this);
    btnSetPowerOnResumeQue = NewControl<QPushButton>("btnSetPowerOnResumeQue", grpSetPowerOnResumeQue);
    bitbtnCloseInQue = NewControl<QPushButton>("bitbtnCloseInQue", this);

    pomnuQue = new QMenu(this);
    pomnuQue->setObjectName(QStringLiteral("pomnuQue"));
    pomnuitemModifySceneRemark = NewMenuItem(pomnuQue, "pomnuitemModifySceneRemark");
    pomnuitemSetScene = NewMenuItem(pomnuQue, "pomnuitemSetScene");
    pomnuitemRefleshQue = NewMenuItem(pomnuQue, "pomnuitemRefleshQue");
    pomnuitemRefreshQueInQue = NewMenuItem(pomnuQue, "pomnuitemRefreshQueInQue");


    // QComboBox::activated comes only from the user's choice, also when the same item is chosen
    // again. Filling or clearing the combo in code therefore starts no reading.
    connect(cboDeviceInQue, &QComboBox::activated, this, [this] { cboDeviceInQueClick(); });
    connect(cboZoneInQue, &QComboBox::activated, this, [this] { cboZoneInQueClick(); });
    // textEdited is not sent for setText, so the handlers can put a refused number back without
    // being called again.
    connect(editFrmQue, &QLineEdit::textEdited, this, [this] { editFrmQueChange(); });
    connect(editToQue, &QLineEdit::textEdited, this, [this] { editToQueChange(); });
    connect(editFrmQue, &QLineEdit::returnPressed, this, [this] { editFrmQueKeyPress(); });
    connect(editToQue, &QLineEdit::returnPressed, this, [this] { editToQueKeyPress(); });
    connect(bitbtnEnter, &QPushButton::clicked, this, [this] { bitbtnEnterClick(); });
    ConnectQueRowChoice(this, host_, strgrdQueInQue, [this](int row) { strgrdQueInQueSelectCell(row); });
    ConnectQueRowChoice(this, host_, strgrdChnsInQue, [this](int row) { strgrdChnsInQueSelectCell(row); });
    connect(grdQueInQue, &QAbstractItemView::clicked, this, [this] { grdQueInQueCellClick(); });
    connect(grdChnsInQue, &QAbstractItemView::clicked, this, [this] { grdChnsInQueCellClick(); });
    connect(btnEditQueRemark, &QPushButton::clicked, this, [this] { btnEditQueRemarkClick(); });
    connect(btnEditQueBright, &QPushButton::clicked, this, [this] { btnEditQueBrightClick(); });
    connect(btnSetPowerOnResumeQue, &QPushButton::clicked, this, [this] { btnSetPowerOnResumeQueClick(); });
    connect(pomnuitemRefleshQue, &QAction::triggered, this, [this] { pomnuitemRefleshQueClick(); });
    PopUpOnRightClick(this, pomnuQue);
    // The popup items and the grids' double clicks press the page's buttons (a disabled button ignores them).
    connect(pomnuitemModifySceneRemark, &QAction::triggered, btnEditQueRemark, &QPushButton::click);
    connect(strgrdQueInQue, &QAbstractItemView::doubleClicked, btnEditQueRemark, &QPushButton::click);
    connect(grdQueInQue, &QAbstractItemView::doubleClicked, btnEditQueRemark, &QPushButton::click);
    connect(pomnuitemSetScene, &QAction::triggered, btnEditQueBright, &QPushButton::click);
    connect(strgrdChnsInQue, &QAbstractItemView::doubleClicked, btnEditQueBright, &QPushButton::click);
    // Two menu items share one refresh: this one triggers the other, whose own connection runs the
    // handler.
    connect(pomnuitemRefreshQueInQue, &QAction::triggered, pomnuitemRefleshQue, &QAction::trigger);
}

// Parsed from the combo's text at each call, so it follows the item shown at that moment.
IQueDataPageHost::TPageDevice TQueScenePage::ChosenDevice() const
{
    return ParsePageDevice(cboDeviceInQue->currentText());
}

// ---- Layout and the window's rules of the page ------------------------------------------------------------------

void TQueScenePage::Init(quint8 deviceArea)
{
    const QString remark = GetLanguageText("frmQueControl", "00635");
    // The titles stand over columns 1 to 3, and the rest of the page relies on that order: scene
    // number, remark, run time.
    LayOutQueStringGrid(strgrdQueInQue, grpQueInQue,
                        {GetLanguageText("frmQueControl", "00645"), remark, GetLanguageText("frmQueControl", "00646")},
                        {0.15, 0.6, 0.25});
    // Same order for the channels: number, remark, level. Area 6 gets another title for column 3
    // because its levels are shown there as relay states (see code 16 of ShowQueFrmTmp).
    LayOutQueStringGrid(strgrdChnsInQue, grpChnsInQue,
                        {GetLanguageText("frmQueControl", "00637"), remark,
                         deviceArea == 6 ? GetLanguageText("frmQueControl", "00648")
                                         : GetLanguageText("frmQueControl", "00647")},
                        {0.2, 0.5, 0.3});
    // Each data grid lies over its string grid.
    grdQueInQue->setGeometry(strgrdQueInQue->geometry());
    // Copied after both string grids were laid out; before that their geometry would not be the
    // final one. SetGridsVisible then decides which grid of a pair is seen.
    grdChnsInQue->setGeometry(strgrdChnsInQue->geometry());
}

// Style 0 shows the whole title, style 1 only the part before its bracket: "A(B)" becomes "A". Any
// other style leaves the title as it is.
void TQueScenePage::SetQueLevelTitle(int style)
{
    const QString title = GetLanguageText("frmQueControl", "00647");
    if (style == 0 || style == 1)
        strgrdChnsInQue->SetCells(3, 0, style == 0 ? title : GetSubString(title, 1, QStringLiteral("(")));
}

// The string grids show what was read from the module, the data grids what the database holds.
// They share the same place, so one kind is hidden whenever the other is shown.
void TQueScenePage::SetGridsVisible(bool showStringGrids)
{
    for (TZanStringGrid* grid : {strgrdQueInQue, strgrdChnsInQue})
        grid->setVisible(showStringGrids);
    for (QTableView* grid : {grdQueInQue, grdChnsInQue})
        grid->setVisible(!showStringGrids);
}

// `enabled` covers choosing and reading, `modify` the edit buttons. Those buttons lie in
// grpEditInQue, and Qt keeps the children of a disabled widget disabled, so with `enabled` false
// they stay off whatever `modify` says.
void TQueScenePage::SetControlsEnabled(bool enabled, bool modify)
{
    SetEnabled({cboZoneInQue, grpSelWayGetDataInQue, grpEditInQue, grpQueInQue, grpChnsInQue, strgrdQueInQue,
                strgrdChnsInQue, bitbtnEnter, bitbtnCloseInQue},
               enabled);
    SetEnabled({btnEditQueRemark, btnEditQueBright}, modify);
    // Beyond the right to modify, this button needs a module of area 7.
    btnEditDMX->setEnabled(modify && host_.DeviceArea() == 7);
}

// The emptied label matters as much as the grid: an empty current scene is how IsQueReady and the
// choice of a channel row know that no scene is chosen.
void TQueScenePage::ClearScenes()
{
    lblCurQueValueInQue->clear();
    ClearGrid(DBScenes, strgrdQueInQue);
}

void TQueScenePage::ClearChannels()
{
    lblChnsValueInQue->clear();
    ClearGrid(DBSceneLevels, strgrdChnsInQue);
}

// A data grid shows the records of a query and has no cells to wipe, so in database mode it is
// read again with "0" as device, zone and scene. With the device as source the string grid's cells
// are cleared.
void TQueScenePage::ClearGrid(int dbKind, TZanStringGrid* grid)
{
    if (!rdobtnReadFrmDeviceInQue->isChecked())
        host_.ReadPageFrmDB(dbKind, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
    else
        ClearGridCells(grid);
}

// ---- What the working tables hold --------------------------------------------------------------------------------

bool TQueScenePage::ShowQueFrmTmp(int code, const QString& dIndex, const QString& zone, const QString& scene,
                                   const QString& /*unused*/)
{
    // `code` selects what is shown: 4 the zones, 5 a scene's remark, 15 the names of a zone's
    // channels, 16 a scene's levels. True means that the working tables held it, and callers ask
    // the module only after false. Other codes count as shown. An exception ends the work with
    // what `found` says by then.
    bool found = false;
    try {
        const QVariant device = DIndexParam(dIndex);
        const QVariant zoneNo = DIndexParam(zone);
        switch (code) {
        case 4: {
            const auto zones = ModuleZones(dIndex);
            // Tested before the combo is cleared, so without held zones the combo keeps its items.
            if (zones.empty())
                return false;
            cboZoneInQue->clear();
            for (const QSqlRecord& row : zones)
                AddComboItemKeepingChoice(cboZoneInQue, QueZoneItem(row));
            lblCountZoneValueInQue->setText(QString::number(zones.size()));
            return true;
        }
        case 5: {
            // The flag IsHadUpdatedQueName decides, not the text: a remark can be empty and still
            // have been read, and a row can exist without its remark having been read.
            const auto rows = ReadQueRecords(QStringLiteral("select QueIndex, Remark from tmpQue where DIndex=? and ZoneIndex=?"
                                                            " and QueIndex=? and IsQueCtrl=1 and IsHadUpdatedQueName=1"),
                                             {device, zoneNo, DIndexParam(scene)});
            found = !rows.empty();
            if (found) {
                // The row follows from the range's first scene, with row 0 taken by the titles: in
                // a range from 10, scene 12 stands in row 3.
                const int row = scene.toInt() - editFrmQue->text().toInt() + 1;
                strgrdQueInQue->SetCells(1, row, QueFieldText(rows.front(), "QueIndex"));
                strgrdQueInQue->SetCells(2, row, QueFieldText(rows.front(), "Remark"));
            }
            return found;
        }
        case 15: {
            const auto rows = ReadQueRecords(QStringLiteral("select ChnsIndex, Remark from tmpChns where DIndex=?"
                                                            " and ZoneIndex=? and IsHadUpdatedChnsName=1 order by ChnsIndex"),
                                             {device, zoneNo});
            const auto zones = ReadQueRecords(QStringLiteral("select QtyChns from tmpZone where DIndex=? and ZoneIndex=?"),
                                       {device, zoneNo});
            // The names are shown only when every channel of the zone has one.
            if (rows.empty() || zones.empty() || int(rows.size()) != QueFieldNumber(zones.front(), "QtyChns"))
                return false;
            // One row more than there are channels, for the titles.
            strgrdChnsInQue->SetRowCount(int(rows.size()) + 1);
            for (int r = 1; r <= int(rows.size()); ++r) {
                const QSqlRecord& row = rows[std::size_t(r - 1)];
                strgrdChnsInQue->SetCells(1, r, QueChannelLabel(host_.CurrentDeviceType(), QueFieldNumber(row, "ChnsIndex")));
                strgrdChnsInQue->SetCells(2, r, QueFieldText(row, "Remark"));
            }
            return true;
        }
        case 16: {
            // The levels go into rows 1, 2, 3 and so on in channel order, without a look at the
            // number in column 1. The grid must therefore already list the same channels in that
            // order, as ShowChnsOfQue does before it calls this.
            const auto rows = ReadQueRecords(QStringLiteral("select * from tmpQueBright where DIndex=? and ZoneIndex=?"
                                                     " and QueIndex=? and IsHadUpdatedQtyBright=1 order by ChnsIndex"),
                                      {device, zoneNo, DIndexParam(scene)});
            found = !rows.empty();
            const bool hotel = DeviceTypeIsHotel(host_.CurrentDeviceType());
            for (int r = 1; r <= int(rows.size()); ++r) {
                const QSqlRecord& row = rows[std::size_t(r - 1)];
                const int level = QueFieldNumber(row, "QtyBright");
                const int channel = QueFieldNumber(row, "ChnsIndex");
                QString shown;
                // The kind of module is asked before the kind of channel, and the first branch
                // that fits decides the text. The plain percentage is left for whatever no earlier
                // branch took.
                if (host_.DeviceArea() == 6) {
                    // Only 0 and MaxPercent are looked up as they are. A level between them, such
                    // as 40, is looked up as status 255.
                    shown = RelayStatusNote(level == 0 || level == MaxPercent ? level : 255);
                } else if (host_.IsCurrent512()) {
                    shown = QueLevel512Text(level, QueShowStyle);
                } else if (hotel && IsHotelRelayChannel(channel)) {
                    // A hotel relay is on only at MaxPercent; a level of 40 shows the same note as
                    // 0.
                    shown = GetNoteFrmID(PublicQuery1, QStringLiteral("defOnOff"), level == MaxPercent ? MaxPercent : 0);
                } else if (hotel && channel == HotelCurtainChannel) {
                    // A level beyond the known curtain states is shown as state 0.
                    shown = GetNoteFrmID(PublicQuery1, QStringLiteral("defCurtainStatus"),
                                         level > MaxCurtainStatus ? 0 : level);
                } else {
                    // Capped, so a stored level above MaxPercent shows as MaxPercent.
                    shown = QString::number(std::min(level, MaxPercent));
                }
                strgrdChnsInQue->SetCells(3, r, shown);
            }
            return found;
        }
        default:
            return true;
        }
    } catch (...) {
    }
    return found;
}

// Shows a scene's run time if the working tables hold it. IsHadUpdatedRunTime is separate from the
// remark's flag, so a scene can have one held and the other still to be read. False, also after an
// exception, makes the range read ask the module.
bool TQueScenePage::ShowQueRunTimeFrmTmp(const QString& dIndex, const QString& zone, const QString& scene)
{
    try {
        const auto row = FirstQueRecord(QStringLiteral("select QtyRunTimeMinute, QtyRunTimeSecond, QtyRunTimeTenthSecond"
                                                     " from tmpQue where DIndex=? and ZoneIndex=? and QueIndex=?"
                                                     " and IsQueCtrl=1 and IsHadUpdatedRunTime=1"),
                                     {DIndexParam(dIndex), DIndexParam(zone), DIndexParam(scene)});
        if (!row)
            return false;
        // Area 7 shows minutes, seconds and tenths, the other areas minutes and seconds. Area 23
        // is the exception: the number in its seconds column is turned into a text by
        // GetFadeTimeFrmX.
        QString runTime;
        if (host_.DeviceArea() == 7)
            runTime = QueFieldTimeText(*row, "QtyRunTimeMinute", "QtyRunTimeSecond", "QtyRunTimeTenthSecond");
        else if (host_.DeviceArea() == 23)
            runTime = GetFadeTimeFrmX(QueFieldNumber(*row, "QtyRunTimeSecond"));
        else
            runTime = QueFieldTimeText(*row, "QtyRunTimeMinute", "QtyRunTimeSecond");
        strgrdQueInQue->SetCells(3, scene.toInt() - editFrmQue->text().toInt() + 1, runTime);
        return true;
    } catch (...) {
        return false;
    }
}

// The way back from the grids into the working tables, with the codes of ShowQueFrmTmp: 5 stores a
// scene's remark, 16 the levels of its channels. Other kinds have nothing to store and succeed.
// False means that a key was missing or not a number, or that a statement failed.
bool TQueScenePage::SaveQueGridToTmp(int kind, const QString& scene)
{
    if (kind != 5 && kind != 16)
        return true;
    try {
        const std::optional<TQueSaverTarget> target = QueSaverTarget(cboDeviceInQue, cboZoneInQue);
        const std::optional<int> sceneNo = TextToInt(scene);
        if (!target || !sceneNo)
            return false;
        // Device, zone and scene in the order of the placeholders in the statements below. Further
        // values are joined before or after the key to match each statement, so the order must be
        // kept.
        const TSqlParams key{target->Device, target->Zone, *sceneNo};
        if (kind == 5) {
            const std::optional<int> first = TextToInt(editFrmQue->text());
            if (!first)
                return false;
            // The grid row of the scene, counted from the range's start: scene 5 in a range from 3
            // is row 3.
            const QString remark = strgrdQueInQue->Cells(2, *sceneNo - *first + 1).trimmed();
            return RunInTransaction([&] {
                // A missing row is first added with its key alone; the update after it then serves
                // new and existing rows alike. Both steps lie in one transaction.
                if (!HasQueRow(QStringLiteral("select QueIndex from tmpQue where DIndex=? and ZoneIndex=? and QueIndex=?"),
                            key)
                    && !ExecSQL(QStringLiteral("insert into tmpQue (DIndex, ZoneIndex, QueIndex) values (?, ?, ?)"), key))
                    return false;
                // Sets the two flags that code 5 of ShowQueFrmTmp selects by. Without them the
                // stored remark would not be found and the scene would be asked for again.
                return ExecSQL(QStringLiteral("update tmpQue set Remark=?, IsQueCtrl=1, IsHadUpdatedQueName=1"
                                              " where DIndex=? and ZoneIndex=? and QueIndex=?"),
                               TSqlParams{remark} + key);
            });
        }
        return RunInTransaction([&] {
            const int rows = strgrdChnsInQue->RowCount();
            // Rows are added only when the scene has none at all, and then for every channel in
            // the grid. With even one row present, the updates below work on what is there.
            if (!HasQueRow(QStringLiteral("select ChnsIndex from tmpQueBright where DIndex=? and ZoneIndex=? and QueIndex=?"),
                        key)) {
                for (int r = 1; r < rows; ++r) {
                    const std::optional<int> channel = QueCellNumber(strgrdChnsInQue->Cells(1, r));
                    if (!channel || !ExecSQL(QStringLiteral("insert into tmpQueBright (DIndex, ZoneIndex, QueIndex,"
                                                            " ChnsIndex) values (?, ?, ?, ?)"),
                                             key + TSqlParams{*channel}))
                        return false;
                }
            }
            for (int r = 1; r < rows; ++r) {
                // A channel without a level is passed over, so a partly filled grid can be stored.
                // A level that is not a whole number, by contrast, fails the save.
                const QString levelText = strgrdChnsInQue->Cells(3, r).trimmed();
                if (levelText.isEmpty())
                    continue;
                const std::optional<int> channel = QueCellNumber(strgrdChnsInQue->Cells(1, r));
                const std::optional<int> level = TextToInt(levelText);
                if (!channel || !level
                    || !ExecSQL(QStringLiteral("update tmpQueBright set QtyBright=?, IsHadUpdatedQtyBright=1"
                                               " where DIndex=? and ZoneIndex=? and QueIndex=? and ChnsIndex=?"),
                                TSqlParams{*level} + key + TSqlParams{*channel}))
                    return false;
            }
            return true;
        });
    } catch (...) {
        return false;
    }
}

// Tells the user the first thing that is missing, in the order device, zone, scene, contents, and
// returns false. The two flags say which string grids must be complete; they matter only while the
// device is the source.
bool TQueScenePage::IsQueReady(bool checkScenes, bool checkChannels)
{
    const auto say = [this](const QString& text) {
        ShowMessageBox(text, host_.Caption());
        return false;
    };
    if (cboDeviceInQue->currentText().trimmed().isEmpty())
        return say(GetLanguageText("frmQueControl", "00612"));
    if (cboZoneInQue->currentText().trimmed().isEmpty())
        return say(GetLanguageText("frmQueControl", "00613"));
    if (lblCurQueValueInQue->text().trimmed().isEmpty())
        return say(GetLanguageText("frmQueControl", "00614"));
    if (rdobtnReadFrmDeviceInQue->isChecked()) {
        // Number and run time or level must be there in every row; an empty remark in column 2 is
        // allowed.
        const auto complete = [](const TZanStringGrid* grid) {
            for (int r = 1; r < grid->RowCount(); ++r)
                if (grid->Cells(1, r).trimmed().isEmpty() || grid->Cells(3, r).trimmed().isEmpty())
                    return false;
            return true;
        };
        if ((checkScenes && !complete(strgrdQueInQue)) || (checkChannels && !complete(strgrdChnsInQue)))
            return say(GetLanguageText("frmQueControl", "00624"));
        return true;
    }
    // In database mode a record in the level grid is enough. The cast gives null for a grid
    // without a query model, which is refused like an empty one.
    const auto* levels = qobject_cast<const QSqlQueryModel*>(grdChnsInQue->model());
    if (!levels || levels->rowCount() == 0)
        return say(GetLanguageText("frmQueControl", "00615"));
    return true;
}

// ---- Replies ------------------------------------------------------------------------------------------------

void TQueScenePage::ShowResult(const TZoneConfigResult& zones)
{
    // More than a display: cboDeviceInQueClick reads this label back to know how many zones to ask
    // remarks for.
    lblCountZoneValueInQue->setText(QString::number(zones.Zones));
}

void TQueScenePage::ShowResult(const TZoneRemarkResult& remark)
{
    AddQueZoneItem(cboZoneInQue, remark.Item());
}

void TQueScenePage::ShowResult(const TChannelRemarkResult& remark)
{
    // The label is written along with the remark, so the row is complete even if its number was
    // not there before.
    strgrdChnsInQue->SetCells(1, remark.Row, remark.Label);
    strgrdChnsInQue->SetCells(2, remark.Row, remark.Remark);
}

void TQueScenePage::ShowResult(const TSceneRunTimeResult& runTime)
{
    strgrdQueInQue->SetCells(3, runTime.Row, runTime.RunTime);
}

void TQueScenePage::ShowResult(const TSceneRemarkResult& remark)
{
    strgrdQueInQue->SetCells(QueRemarkColumn, remark.Row, remark.Remark);
}

// ---- Choosing the device and the zone ----------------------------------------------------------------------------

void TQueScenePage::cboDeviceInQueClick()
{
    {
        // The old zones go without a signal from the combo. The braces end the blocking before the
        // combo is filled again.
        const QSignalBlocker quiet(cboZoneInQue);
        cboZoneInQue->clear();
    }
    // Done before the text is tested, so an empty choice leaves an empty page and not the scenes
    // of the previous device.
    ClearScenes();
    ClearChannels();
    const TWaitCursor hourglass;
    const QString text = cboDeviceInQue->currentText().trimmed();
    if (text.isEmpty())
        return;
    // Marks the window busy until the handler returns by whichever path. Rows that change
    // meanwhile are not taken for the user's choice.
    const TQueHostBusy busy(host_, this);
    try {
        // Comes before the questions to the host below, since those are about its current device.
        const IQueDataPageHost::TPageDevice device = host_.ChoosePageDevice(text);
        // Area 23 has another title here because its run times are shown as fade texts, not as
        // minutes and seconds.
        strgrdQueInQue->SetCells(3, 0, host_.DeviceArea() == 23 ? GetLanguageText("2006-10-26", "00013")
                                                                : GetLanguageText("frmQueControl", "00646"));
        lblShowStyleInScene->setVisible(host_.IsCurrent512());
        cboShowStyleInScene->setVisible(host_.IsCurrent512());
        chkIsReadQueRemark->setVisible(host_.IsCurrent512());

        // Stored data needs no module: the zones are listed from the database and nothing is
        // requested.
        if (host_.WayOfData() == TWayOfData::Database) {
            FillStoredZones(cboZoneInQue, lblCountZoneValueInQue, host_.StoredDIndex(device));
            return;
        }
        const QString dIndex = host_.WorkingDIndex(device);
        host_.SetCurrentDIndex(dIndex);
        if (host_.IsCurrent512()) {
            SetQueLevelTitle(QueShowStyle);
        } else {
            // Models without 512 channels use style 1 with the full title. The title is written
            // directly because SetQueLevelTitle would cut it at the bracket for style 1.
            QueShowStyle = 1;
            strgrdChnsInQue->SetCells(3, 0, GetLanguageText("frmQueControl", "00647"));
        }
        // isVisibleTo asks whether the combo is shown within the page, so the answer is right even
        // while the page's tab is not in front.
        if (cboShowStyleInScene->isVisibleTo(this))
            SelectQueShowStyle(cboShowStyleInScene, QueShowStyle);
        // Zones held from an earlier read are shown at once and spare the requests. Without an
        // index, or without zones, the module is asked.
        if (!dIndex.isEmpty() && ShowQueFrmTmp(4, dIndex, QString(), QString(), QString()))
            return;
        if (!ReadDeviceConfig(device.SubNetID, device.DeviceID, ScenePageConfigContext, host_.IsCurrentShowController(), host_.CurrentMaxValue()))
            return;
        // The reply lies in the shared RecBuf, so it is decoded right after its request and before
        // the next one is sent.
        if (!ShowQueCtrlConfig(RecBuf, ScenePageConfigContext))
            return;
        // The count comes from the label that ShowResult filled while the configuration was
        // decoded. If no number stands there, no remarks are asked for.
        if (const std::optional<int> zones = TextToInt(lblCountZoneValueInQue->text()))
            ReadAllZoneRemark(quint8(*zones), device.SubNetID, device.DeviceID, SceneRemarkContext);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.cboDeviceInQueClick)"));
    }
}

void TQueScenePage::cboZoneInQueClick()
{
    {
        const TQueHostBusy busy(host_, this);
        // The old scenes and levels belong to another zone and go first, even when nothing can be
        // read afterwards.
        ClearScenes();
        ClearChannels();
        if (!cboDeviceInQue->currentText().trimmed().isEmpty() && !cboZoneInQue->currentText().trimmed().isEmpty()) {
            // Both ends are tested again because their limits depend on the current device, which
            // may have changed since they were typed. A number that no longer fits is put back
            // before the read begins.
            editFrmQueChange();
            editToQueChange();
            bitbtnEnterClick();
        }
    }
    // Outside the braces, so the window is no longer marked busy when the focus moves.
    editFrmQue->setFocus();
}

// ---- The range ----------------------------------------------------------------------------------------------------

quint16 TQueScenePage::HighestSceneOfRangeEnd() const
{
    // On relay sequence types the end may go up to twice the module's maximum: 24 for a maximum of
    // 12. This wider limit applies while typing; Enter and the read use GetMaxQueNum.
    if (IsRelaySeriesType(host_.CurrentDeviceType()))
        return quint16(host_.CurrentMaxValue() * 2);
    if (DeviceTypeIsHotel(host_.CurrentDeviceType()))
        return HotelScenesInRange;
    return GetMaxQueNum(host_.DeviceArea(), host_.CurrentDeviceType(), host_.CurrentMaxValue());
}

void TQueScenePage::editFrmQueChange()
{
    const QString text = editFrmQue->text();
    // An empty field is left alone, since the user passes through it when replacing a number.
    if (text.isEmpty() || IsNumeric(text, true, 0, GetMaxQueNum(host_.DeviceArea(), host_.CurrentDeviceType(), host_.CurrentMaxValue()), true))
        return;
    editFrmQue->setText(QStringLiteral("0"));
    // Selected, so the next digit replaces the 0 instead of following it.
    editFrmQue->selectAll();
}

// Works like editFrmQueChange, with the limit of HighestSceneOfRangeEnd and 1 as the number put
// back.
void TQueScenePage::editToQueChange()
{
    const QString text = editToQue->text();
    if (text.isEmpty() || IsNumeric(text, true, 0, HighestSceneOfRangeEnd(), true))
        return;
    editToQue->setText(QStringLiteral("1"));
    editToQue->selectAll();
}

void TQueScenePage::editFrmQueKeyPress()
{
    try {
        // Enter moves on to the range's end only from a valid start; otherwise the focus stays,
        // without a message.
        if (IsNumeric(editFrmQue->text(), true, 0, GetMaxQueNum(host_.DeviceArea(), host_.CurrentDeviceType(), host_.CurrentMaxValue()), true))
            editToQue->setFocus();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.editQueKeyPress)"));
    }
}

void TQueScenePage::editToQueKeyPress()
{
    try {
        const int highest = GetMaxQueNum(host_.DeviceArea(), host_.CurrentDeviceType(), host_.CurrentMaxValue());
        if (!IsNumeric(editFrmQue->text(), true, 0, highest, true) || !IsNumeric(editToQue->text(), true, 0, highest, true))
            return;
        // Both texts are known to be numbers by now, so toInt cannot hide a mistyped one as 0.
        // Equal ends are allowed and read a single scene.
        if (editToQue->text().toInt() < editFrmQue->text().toInt()) {
            ShowMessageBox(GetLanguageText("frmQueControl", "00629"), host_.Caption());
            return;
        }
        // The handler is called directly and not through the button's click, so the button's state
        // has to be asked here.
        if (bitbtnEnter->isEnabled())
            bitbtnEnterClick();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.editQueKeyPress)"));
    }
}

// ---- Reading the range --------------------------------------------------------------------------------------------

void TQueScenePage::bitbtnEnterClick()
{
    const TWaitCursor hourglass;
    // Cleared first, otherwise a stop left over from an earlier read would end this one at its
    // first scene.
    IsStopChnsRead = false;
    const TQueHostBusy busy(host_, this);
    // Both are kept outside the try block, so that after an exception the gauge is still taken
    // away and the status shows that the read was not completed.
    bool withProgress = false;
    bool complete = false;
    try {
        if (!IsQueDeviceChosen(cboDeviceInQue, host_.Caption()) || !IsQueZoneChosen(cboZoneInQue, host_.Caption()))
            return;
        const IQueDataPageHost::TPageDevice device = host_.TakeCurrentDevice(cboDeviceInQue->currentText());
        // The zone's number is the part before the first "-": "3-Hall" gives 3.
        const QString zone = GetSubString(cboZoneInQue->currentText(), 1, "-");
        const int highest = GetMaxQueNum(host_.DeviceArea(), host_.CurrentDeviceType(), host_.CurrentMaxValue());
        if (!IsNumeric(editFrmQue->text(), true, 0, highest, true) || !IsNumeric(editToQue->text(), true, 0, highest, true))
            return;
        const int first = editFrmQue->text().toInt();
        const int last = editToQue->text().toInt();
        // These labels are the range handed to the scene dialogs later; the edit fields may have
        // been changed by then.
        lblFrmQueValueInQue->setText(QString::number(first));
        lblToQueValueInQue->setText(QString::number(last));
        if (last < first) {
            ShowMessageBox(GetLanguageText("frmQueControl", "00629"), host_.Caption());
            return;
        }
        if (host_.IsCurrent512())
            SetQueLevelTitle(QueShowStyle);
        ClearGridCells(strgrdQueInQue);

        // In database mode the records go straight into the data grid, and the handler ends before
        // any gauge or request.
        if (host_.WayOfData() == TWayOfData::Database) {
            const QString dIndex = host_.StoredDIndex(device);
            if (dIndex.isEmpty())
                ShowMessageBox(GetLanguageText("frmQueControl", "00630"), host_.Caption());
            else
                host_.ReadPageFrmDB(DBScenes, dIndex, zone, QString(), quint16(first), quint16(last));
            return;
        }
        // Both ends count: 0 to 9 is ten scenes and shows the gauge, 0 to 8 is nine and does not.
        withProgress = last - first + 1 >= ScenesWithProgress;
        if (withProgress) {
            host_.ShowProgress(true);
            host_.SetStatusText(GetLanguageText("other", "00003"));
        }
        const int read = ReadSceneRange(device, host_.WorkingDIndex(device), zone, first, last);
        // Complete means that every scene of the range was read; a stop or a failed request leaves
        // fewer.
        complete = read == last - first + 1;
        if (complete) {
            if (first == 0 && last == 0)
                ClearGridCells(strgrdChnsInQue);
            // At least row 1, because row 0 holds the titles. The levels of that scene are loaded
            // at once.
            ShowChnsOfQue(5, std::max(strgrdQueInQue->Row(), 1));
        } else {
            // The range shown is the one read whole; none when the first scene already failed.
            lblFrmQueValueInQue->setText(read > 0 ? QString::number(first) : QString());
            lblToQueValueInQue->setText(read > 0 ? QString::number(first + read - 1) : QString());
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.bitbtnEnterClick)"));
    }
    if (withProgress) {
        host_.ShowProgress(false);
        host_.SetStatusText(complete ? GetLanguageText("frmEIB", "00015") : GetLanguageText("frmQueControl", "00790"));
    }
}

int TQueScenePage::ReadSceneRange(const IQueDataPageHost::TPageDevice& device, const QString& dIndex, const QString& zone, int first,
                                   int last)
{
    // Fills one grid row a scene, first from the working tables and then, for what they lack, from
    // the module. The result is the number of scenes finished in a row from `first`. A stop or a
    // failed request at scene 8 of a range from 5 returns 3: scenes 5, 6 and 7. The caller
    // compares it with the range's size.
    const int count = last - first + 1;
    const bool withProgress = count >= ScenesWithProgress;
    const quint8 zoneNo = quint8(zone.toUInt());
    // What the replies and the grid store between two requests goes in one transaction.
    const TStoreBatch storeBatch;
    const int zones = cboZoneInQue->count();
    const bool area7 = host_.DeviceArea() == 7;
    // Lives as long as the loop, which asks IsStopChnsRead before each scene and again before each
    // request.
    const TStopChnsReadWatch stoppable;
    strgrdQueInQue->SetRowCount(count + 1);
    for (int number = first; number <= last; ++number) {
        if (IsStopChnsRead)
            return number - first;
        const int row = number - first + 1;
        const QString scene = QString::number(number);
        strgrdQueInQue->SetCells(1, row, scene);
        // Area-7 modules keep no remark for the scenes above their per-zone limit; the 512-channel models read
        // remarks only when asked to.
        const bool over = !host_.IsCurrent512() && IsQueNumberOverLimit(host_.DeviceArea(), quint16(number), quint8(zones), false, true);
        const bool readRemark = !host_.IsCurrent512() || chkIsReadQueRemark->isChecked();
        // A scene over the limit is not even looked up. The call also writes the remark into the
        // grid when it finds one, so it is more than a question.
        const bool remarkHeld = !over && ShowQueFrmTmp(5, dIndex, zone, scene, QString());
        // Looked up apart from the remark, so a scene with only one of the two held costs one
        // request, not two.
        const bool runTimeHeld = ShowQueRunTimeFrmTmp(dIndex, zone, scene);
        if (!remarkHeld && !over && readRemark) {
            if (withProgress)
                ShowProcess(2, 0);
            if (IsStopChnsRead)
                return number - first;
            // A stopped read ends here: the scene's row keeps nothing it did not read.
            if (!ReadQueRemark(zoneNo, quint16(number), device.SubNetID, device.DeviceID, SceneRemarkContext, 0, true,
                               area7))
                return number - first;
            // The decoder's reply has put the remark into the grid by now. Storing it from there
            // lets the next read of this scene find it without a request.
            SaveQueGridToTmp(5, scene);
        }
        if (!runTimeHeld) {
            // Asked again because the remark request above may have taken a while, and a stop can
            // have been pressed during it.
            if (IsStopChnsRead)
                return number - first;
            // The 512-channel models have a request of their own, which needs neither the area nor
            // the maximum value.
            const bool read = host_.IsCurrent512()
                                  ? ReadQueOfZoneNew(zoneNo, quint16(number), device.SubNetID, device.DeviceID,
                                                     SceneRangeContext)
                                  : ReadQueOfZone(zoneNo, quint16(number), device.SubNetID, device.DeviceID,
                                                  SceneRangeContext, area7, host_.CurrentMaxValue());
            if (!read)
                return number - first;
            if (!host_.IsCurrent512()) {
                // The reply may come after its confirmation, so the working tables are asked only
                // after a short wait. They then supply the run time in the form the grid shows.
                SettleSceneLevels(LevelsSettleMs);
                ShowQueRunTimeFrmTmp(dIndex, zone, scene);
            }
        }
        if (withProgress)
            host_.SetProgress(quint16(row), quint16(count));
    }
    return count;
}

// ---- Scenes and their levels --------------------------------------------------------------------------------------

void TQueScenePage::strgrdQueInQueSelectCell(int row)
{
    lblCurQueValueInQue->setText(strgrdQueInQue->Cells(1, row));
    // A row without a number or a run time was not read to the end. Its scene gets no level
    // request, and the levels of the scene before it are removed.
    if (strgrdQueInQue->Cells(1, row).isEmpty() || strgrdQueInQue->Cells(3, row).isEmpty()) {
        ClearGridCells(strgrdChnsInQue);
        return;
    }
    const TQueHostBusy busy(host_, this);
    // A stop pressed during an earlier read must not cut this scene's reads short.
    IsStopChnsRead = false;
    // The order counts: kind 5 fills the channel grid, and kind 6 then describes its current row.
    ShowChnsOfQue(5, row);
    ShowChnsOfQue(6, std::max(strgrdChnsInQue->Row(), 1));
}

void TQueScenePage::strgrdChnsInQueSelectCell(int row)
{
    // Without a chosen scene the channel rows belong to nothing, so the label stays as it is.
    if (!lblCurQueValueInQue->text().isEmpty())
        ShowChnsOfQue(6, row);
}

void TQueScenePage::ShowChnsOfQue(int kind, int row)
{
    // Kind 6 only writes the label of the chosen channel, such as "3-Lamp"; a row without a
    // channel number empties it. Kind 5 loads the channels and levels of the scene in `row`.
    if (kind == 6) {
        const QString channel = strgrdChnsInQue->Cells(1, row);
        lblChnsValueInQue->setText(channel.isEmpty() ? QString() : channel + "-" + strgrdChnsInQue->Cells(2, row));
        return;
    }
    if (kind != 5)
        return;
    try {
        const QString scene = strgrdQueInQue->Cells(1, row);
        lblCurQueValueInQue->setText(scene);
        const QString text = cboDeviceInQue->currentText().trimmed();
        const QString zone = GetSubString(cboZoneInQue->currentText(), 1, "-");
        if (text.isEmpty() || zone.isEmpty())
            return;
        // The callers of kind 5 already hold such a guard, so the busy state has to nest.
        const TQueHostBusy busy(host_, this);
        const IQueDataPageHost::TPageDevice device = ParsePageDevice(text);
        const QString dIndex = host_.WorkingDIndex(device);
        const auto channels = ReadQueRecords(QStringLiteral("select ChnsIndex, Remark, IsHadUpdatedChnsName from tmpChns"
                                                            " where DIndex=? and ZoneIndex=? order by ChnsIndex"),
                                             {DIndexParam(dIndex), DIndexParam(zone)});
        // The channels must have been read into the working tables before. Without them there are
        // no rows to put levels into, and the user is told.
        if (channels.empty()) {
            ShowMessageBox(GetLanguageText("other", "00085"), host_.Caption());
            return;
        }
        strgrdChnsInQue->SetRowCount(int(channels.size()) + 1);
        for (int r = 1; r <= int(channels.size()); ++r) {
            const QSqlRecord& channel = channels[std::size_t(r - 1)];
            // The fields are taken by their place in the select: 0 the number, 1 the remark, 2
            // whether the name was read. A change to the select must keep that order.
            const int number = channel.value(0).toInt();
            // Named before the request, because the remark that comes back is shown by row.
            host_.SetCurChnsRow(quint16(r));
            strgrdChnsInQue->SetCells(1, r, QueChannelLabel(host_.CurrentDeviceType(), number));
            // A remark that was read is taken from the table even when it is empty, and only the
            // other channels cost a request.
            if (channel.value(2).toInt() != 0) {
                strgrdChnsInQue->SetCells(2, r, channel.value(1).toString());
                continue;
            }
            // After a range read the stop button is still shown: it ends these reads too.
            if (IsStopChnsRead
                || !ReadChnsRemark(quint16(number), device.SubNetID, device.DeviceID, SceneChnsRemarkContext, host_.IsCurrent512()))
                return;
            ShowChnsRemark(RecBuf);
        }
        // The tables are asked before the stop flag, so levels already held are shown even after a
        // stop; only the request is given up.
        if (ShowQueFrmTmp(16, dIndex, zone, scene, QString()) || IsStopChnsRead)
            return;
        if (ReadQueOfZone(quint8(zone.toUInt()), quint16(scene.toUInt()), device.SubNetID, device.DeviceID,
                          SceneLevelsContext, host_.DeviceArea() == 7, host_.CurrentMaxValue())) {
            SettleSceneLevels(LevelsSettleMs);
            // The reply's levels are taken from the working tables like held ones, so both go
            // through the same conversion to text.
            ShowQueFrmTmp(16, dIndex, zone, scene, QString());
        }
    } catch (...) {
        // The grid shows what was read.
    }
}

void TQueScenePage::grdQueInQueCellClick()
{
    try {
        const QString text = cboDeviceInQue->currentText().trimmed();
        const QString zone = GetSubString(cboZoneInQue->currentText(), 1, "-");
        // Clicks without a device, a zone or any record are ignored without a message.
        if (text.isEmpty() || zone.isEmpty() || !HasQueRecords(grdQueInQue))
            return;
        const TQueHostBusy busy(host_, this);
        const QString scene = QueRecordText(grdQueInQue, 0);
        // Set before the levels are read, as IsQueReady takes the chosen scene from this label in
        // database mode too.
        lblCurQueValueInQue->setText(scene);
        const QString dIndex = host_.StoredDIndex(ParsePageDevice(text));
        if (scene.isEmpty() || dIndex.isEmpty())
            return;
        host_.ReadPageFrmDB(DBSceneLevels, dIndex, zone, scene);
        // The channel label follows at once; otherwise it would still name a channel of the scene
        // shown before.
        grdChnsInQueCellClick();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.grdQueInQueCellClick)"));
    }
}

void TQueScenePage::grdChnsInQueCellClick()
{
    if (cboDeviceInQue->currentText().trimmed().isEmpty() || cboZoneInQue->currentText().trimmed().isEmpty())
        return;
    // Becomes empty when the level grid has no current record.
    lblChnsValueInQue->setText(QueRecordText(grdChnsInQue, 0));
}

// ---- Scene dialogs ------------------------------------------------------------------------------------------------

void TQueScenePage::btnEditQueRemarkClick()
{
    try {
        // Remarks concern the scenes alone, so the channel levels need not be complete.
        if (!IsQueReady(true, false))
            return;
        const IQueDataPageHost::TPageDevice device = ChosenDevice();
        RunFamilyDialog<IEditQueRemarkEntry>(EditQueRemarkFormName, host_.Window(), [&](IEditQueRemarkEntry& dialog) {
            // The range comes from the labels, which hold what was last read, and not from the
            // edit fields, where another range may already be typed.
            return dialog.ReceiveValueFrmSrcForm(DialogWayOf(host_.WayOfData()), host_.DeviceArea(), device.SubNetID,
                                                 device.DeviceID, device.Model, cboZoneInQue->currentText(),
                                                 quint16(lblFrmQueValueInQue->text().toUInt()),
                                                 quint16(lblToQueValueInQue->text().toUInt()), cboZoneInQue->count(),
                                                 host_.CurrentMaxValue(), host_.DialogDIndex(device));
        });
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.btnEditQueRemarkClick)"));
    }
}

void TQueScenePage::btnEditQueBrightClick()
{
    const TWaitCursor hourglass;
    // Off until the dialog is finished, so a second click or a double click in the grid cannot
    // open it twice.
    btnEditQueBright->setEnabled(false);
    try {
        // Editing levels needs both grids complete: the scenes for the range, the channels for the
        // values.
        if (IsQueReady(true, true)) {
            const IQueDataPageHost::TPageDevice device = ChosenDevice();
            RunFamilyDialog<IEditQueBrightEntry>(EditQueBrightFormName, host_.Window(), [&](IEditQueBrightEntry& dialog) {
                return dialog.ReceiveValueFrmSrcForm(DialogWayOf(host_.WayOfData()), host_.DeviceArea(), device.Model,
                                                     device.SubNetID, device.DeviceID, cboZoneInQue->currentText(),
                                                     quint16(lblCurQueValueInQue->text().toUInt()),
                                                     quint16(lblFrmQueValueInQue->text().toUInt()),
                                                     quint16(lblToQueValueInQue->text().toUInt()),
                                                     host_.DialogDIndex(device));
            });
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.btnEditQueBrightClick)"));
    }
    // Reached after an exception as well. The button returns to what the user's rights allow,
    // which may be disabled.
    btnEditQueBright->setEnabled(CanModify());
}

void TQueScenePage::btnSetPowerOnResumeQueClick()
{
    if (!IsQueDeviceChosen(cboDeviceInQue, host_.Caption()))
        return;
    // The dialog is given the number of zones, so a device whose zones are not listed yet is
    // refused with a message.
    if (cboZoneInQue->count() == 0) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00633"), host_.Caption());
        return;
    }
    const TWaitCursor hourglass;
    btnSetPowerOnResumeQue->setEnabled(false);
    try {
        const IQueDataPageHost::TPageDevice device = ChosenDevice();
        // Looked up from the combo's device, not taken from the host's current type, so type and
        // maximum value belong to the module the dialog is opened for.
        const quint16 deviceType = GetDeviceTypeFrmModel(device.Model, device.SubNetID, device.DeviceID, true);
        RunFamilyDialog<ISetPowerOnResumeQueEntry>(SetPowerOnResumeQueFormName, host_.Window(),
                                                   [&](ISetPowerOnResumeQueEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(device.Model, device.SubNetID, device.DeviceID, cboZoneInQue->count(),
                                                 host_.DeviceArea(), deviceType, GetMaxValueFrmDeviceType(deviceType));
        });
    } catch (...) {
        // Nothing was changed.
    }
    btnSetPowerOnResumeQue->setEnabled(CanModify());
}

// ---- Refresh ------------------------------------------------------------------------------------------------------

void TQueScenePage::pomnuitemRefleshQueClick()
{
    if (!IsQueDeviceChosen(cboDeviceInQue, host_.Caption()) || !IsQueZoneChosen(cboZoneInQue, host_.Caption()))
        return;
    const TQueHostBusy busy(host_, this);
    try {
        ClearChannels();
        // ReadSceneRange asks the module only for what the working tables lack. Emptying both
        // tables in one transaction makes it read the scenes and levels anew. If that fails, the
        // refresh ends here and nothing is read. In database mode there is nothing to empty.
        if (host_.WayOfData() == TWayOfData::Device && !host_.WorkingDIndex(ChosenDevice()).isEmpty()
            && !RunInTransaction([] { return ClearTable(QStringLiteral("tmpQueBright")) && ClearTable(QStringLiteral("tmpQue")); }))
            return;
        bitbtnEnterClick();
    } catch (...) {
        // The page keeps what it showed.
    }
}

// The grid row of a scene by the range's start as typed: scene 7 in a range from 5 is row 3. The
// result is 0 when the start is not a number, and 0 or less for a scene before the start, which
// has no row.
int TQueScenePage::SceneRowOf(int scene) const
{
    const std::optional<int> first = TextToInt(editFrmQue->text());
    return first ? scene - *first + 1 : 0;
}
