/*
 * Builds the gallery views of the timer editor's pages and of the dialogs around it, with sample
 * values in place of a device's answers. TimerPageView and SensorGroupView hold the set-up that
 * several views share; the other dialogs are filled directly in the callbacks listed by
 * TimerViews, the one function visible outside. A timer page is prepared in a fixed order: hold
 * the page control's signals, store the device type, show the pages for it, then run the view's
 * own fill function. In the string grids row 0 and column 0 are left unwritten, so records start
 * at row 1 and column 1.
 */
#include "tools/gallery/zanGalleryTimer.h"

#include "devices/timer/dialogs/unitConditionSlots.h"
#include "devices/timer/dialogs/unitEditChannelEnable.h"
#include "devices/timer/dialogs/unitEditChannelRemark.h"
#include "devices/timer/dialogs/unitEditFeastTable.h"
#include "devices/timer/dialogs/unitEditModeContent.h"
#include "devices/timer/dialogs/unitEditModeContentNew.h"
#include "devices/timer/dialogs/unitEditOverDayTable.h"
#include "devices/timer/dialogs/unitEditRestDay.h"
#include "devices/timer/dialogs/unitEditRestDayNew.h"
#include "devices/timer/dialogs/unitEditSeason.h"
#include "devices/timer/dialogs/unitEditSensorGroup.h"
#include "devices/timer/dialogs/unitSetGroup.h"
#include "devices/timer/pages/unitTimer.h"
#include "devices/timer/pages/unitTimerChannelNewPage.h"
#include "devices/timer/pages/unitTimerChannelPage.h"
#include "devices/timer/pages/unitTimerMemberRows.h"
#include "devices/timer/pages/unitTimerMonitorPage.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanLanguageState.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/grids/zanListView.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <functional>

// The sensor-group dialog showing one kind's panel with `count` chosen.
static TGalleryView SensorGroupView(const char* variant, quint16 deviceType, int kind, int count)
{
    // The callback runs after this function has returned, so the arguments are captured by value.
    return GalleryViewOf<TfrmEditSensorGroup>("frmEditSensorGroup", variant, [=](TfrmEditSensorGroup* dialog) {
                // The device name is put together from the type, so 104 gives ZT-TIMER104; the
                // type itself is passed again as the last argument, and the two must agree.
                dialog->ReceiveValueFrmSrcForm(1, QStringLiteral("ZT-TIMER%1").arg(deviceType), 1, 72, 0, 0, 2, 0, 0,
                                               GetSeasonNoteFrmSeason(0), 2, deviceType);
                QComboBox* kinds = dialog->cboSensorGroupType;
                // The kind is found by its text in the current language, so its position in the
                // list does not matter. The text is trimmed because findText compares it exactly
                // by default; without a match it gives -1 and the box shows no choice.
                kinds->setCurrentIndex(kinds->findText(GetSensorTypeNoteFrmSensorType(quint8(kind)).trimmed()));
                // Called by hand so that the panel follows the kind even when the index was
                // already the right one and no change was signalled. It comes before the count is
                // set, because the count belongs to the panel of the chosen kind.
                dialog->cboSensorGroupTypeChange();
                // The entries start at a count of 1, so a count of 3 is index 2. A count of 0, as
                // the older segment view passes, becomes -1 and clears the choice.
                dialog->cboCountSensor->setCurrentIndex(count - 1);
                dialog->cboCountSensorChange();
                dialog->chkIsValid->setChecked(true);
                // Fills one address per chosen sensor and stops after five: a count of 3 gives
                // devices 20, 21 and 22 in subnet 1, and a count of 0 fills none.
                for (int k = 0; k < count && k < 5; ++k) {
                    dialog->editSubNetID[k]->setText(QStringLiteral("1"));
                    dialog->editDeviceID[k]->setText(QString::number(20 + k));
                }
            });
}

// The timer editor of a type on one of its pages, without the bus: the page control's signals are held while
// `fill` sets the page up, so that no page handler reads.
static TGalleryView TimerPageView(const char* variant, quint16 deviceType, std::function<void(TfrmTimer*)> fill)
{
    return GalleryViewOf<TfrmTimer>("frmTimer", variant, [=](TfrmTimer* timer) {
        const QSignalBlocker quiet(timer->pageTimer);
        // ShowPagesByDeviceType takes no argument, so the type has to be in the editor's state
        // before the call. The fill function comes last, so it works on the pages as they are laid
        // out for this type.
        timer->State().CurDeviceType = deviceType;
        timer->ShowPagesByDeviceType();
        fill(timer);
    });
}

// The page shown with its device list holding the timer and its channel list channel 1.
static void ShowTimerPage(TfrmTimer* timer, QWidget* page, QComboBox* devices, QComboBox* channels,
                          const QString& device)
{
    timer->pageTimer->setCurrentWidget(page);
    // Adding to an empty combo box makes the new item current, so in that case the two boxes show
    // these entries with no further call. Their signals are not held here, just those of the page
    // control.
    devices->addItem(device);
    channels->addItem(QStringLiteral("1-Channel 1"));
}

// The timer editor on the newer channel page of a 104 with a day's tree and a group's members, without the bus.
std::vector<TGalleryView> TimerViews()
{
    return {TimerPageView("104", 104, [](TfrmTimer* timer) {
                 TTimerChannelNewPage* page = timer->tabsheetChannelNew;
                 ShowTimerPage(timer, page, page->cboDeviceInNew, page->cboChannelInNew, "1-72-ZT-TIMER104");
                 const QString workingDay = GetLanguageText(QStringLiteral("frmTimer"), QStringLiteral("04736"));
                 page->cboDayTypeInNew->addItem(workingDay + QStringLiteral("(Office hours)"));
                 // Has to come before the next lines: they take the first child of the first top
                 // node, and then that child's first child, without testing for null, so the tree
                 // must already have these three levels.
                 page->ShowModeTreeNew(0, workingDay);
                 QTreeWidgetItem* mode = page->trvChannelInInNew->topLevelItem(0)->child(0);
                 {
                     // Opened as drawn: without the bus the mode's content is not read.
                     const QSignalBlocker still(page->trvChannelInInNew);
                     mode->setExpanded(true);
                     mode->child(0)->setExpanded(true);
                 }
                 // Sets the list up before rows are added to it, so the eight members go into a
                 // list that is ready for them.
                 page->InitGroupMemberListView();
                 for (int member = 1; member <= 8; ++member)
                     new QTreeWidgetItem(page->lsvDtlInNew, {QString::number(member), QStringLiteral("1"),
                                                             QStringLiteral("60"), GetGroupMemberTypeNoteFrmGroupMemberType(0),
                                                             QString::number(member), QStringLiteral("100"),
                                                             QStringLiteral("N/A")});
             }),
            // The older channel page of a 101 with a season, its working day and a mode opened, without the bus.
            TimerPageView("101", 101, [](TfrmTimer* timer) {
                 TTimerChannelPage* page = timer->tabsheetChannel;
                 ShowTimerPage(timer, page, page->cboDeviceInChannel, page->cboChannelsInChannels, "1-70-ZT-TIMER101");
                 // Chooses the channel explicitly before the tree is built, because the builder
                 // takes no argument that would name it.
                 page->cboChannelsInChannels->setCurrentIndex(0);
                 page->ShowSeasonInfoInTreeView();
                 QTreeWidget* tree = page->trvChannelInfo;
                 QTreeWidgetItem* channel = tree->topLevelItem(0);
                 // Inserted at position 0, so the season stands ahead of whatever the builder has
                 // put below the channel, and child(0) in the next line is sure to be this item.
                 // The channel node takes ownership of it.
                 channel->insertChild(0, new QTreeWidgetItem({SeasonNodeText(0, 1, 1, 3, 31, QString(), LanguageType)}));
                 QTreeWidgetItem* season = channel->child(0);
                 // An item built with a parent is appended to it, so the order of these lines is
                 // the order in the tree: the season holds the working day, that holds the mode,
                 // and the mode holds the conditions and then the sensors with one sensor group.
                 auto* working = new QTreeWidgetItem(season, {GetLanguageText("frmTimer", "04736")});
                 auto* mode = new QTreeWidgetItem(working, {GetLanguageText("frmTimer", "04726") + QStringLiteral("1")});
                 new QTreeWidgetItem(mode, {GetLanguageText("frmTimer", "04727")});
                 auto* sensors = new QTreeWidgetItem(mode, {GetLanguageText("frmTimer", "04728")});
                 auto* sensor = new QTreeWidgetItem(sensors, {GetLanguageText("frmTimer", "04728") + QStringLiteral("2(S2)")});
                 TTimerSensorGroupRecord record;
                 record.Type = 5;
                 record.SubType = 1;
                 record.Valid = 1;
                 record.Low = 1;
                 // Must agree with the two lists below: three of the five places are in use, with
                 // the addresses 1/40, 1/41 and 2/42, and the remaining two hold zeros.
                 record.Count = 3;
                 record.Relation = 43;
                 record.SubNetIDs = {1, 1, 2, 0, 0};
                 record.DeviceIDs = {40, 41, 42, 0, 0};
                 // The detail lines are produced from the record by SensorGroupNodeRows and not
                 // typed in here, so a change to that function's texts shows up in this view as
                 // well.
                 for (const QString& row : SensorGroupNodeRows(record, LanguageType))
                     new QTreeWidgetItem(sensor, {row});
                 // Holds the tree's signals to the end of the callback, so neither opening the
                 // nodes nor choosing the mode runs a handler.
                 const QSignalBlocker still(tree);
                 for (QTreeWidgetItem* node : {channel, season, working, mode, sensors, sensor})
                     node->setExpanded(true);
                 tree->setCurrentItem(mode);
                 // Choosing the mode was silent, so the four labels that describe the current node
                 // are filled by hand.
                 page->lblCurSeasonValue->setText(GetSeasonNoteFrmSeason(0));
                 page->lblCurDayValue->setText(GetDayTypeNoteFrmDayType(0));
                 page->lblCurDayTypeValue->setText(QStringLiteral("1"));
                 page->lblCurModeValue->setText(QStringLiteral("1"));
             }),
            TimerPageView("monitor", 104, [](TfrmTimer* timer) {
                 TTimerMonitorPage* page = timer->tabsheetMonitor;
                 ShowTimerPage(timer, page, page->cboDeviceInMonitor, page->cboChannelInMonitor, "1-72-ZT-TIMER104");
                 auto* root = new QTreeWidgetItem(page->trvChannelInMonitor, {GetLanguageText("frmTimer", "04736")});
                 auto* mode = new QTreeWidgetItem(root, {GetLanguageText("frmTimer", "04726") + QStringLiteral("1    ") +
                                                         GetLanguageText(QStringLiteral("public"), QStringLiteral("99815")) +
                                                         QStringLiteral("Morning")});
                 // The groups are added before the expression and the delay, so they are children
                 // 0 to 3 of the mode, the positions used for their images further down. arg()
                 // replaces both %1 marks, so the third one reads 3(S3).
                 for (int g = 1; g <= 4; ++g)
                     new QTreeWidgetItem(mode, {GetLanguageText("frmTimer", "04728") + QStringLiteral("%1(S%1)").arg(g)});
                 new QTreeWidgetItem(mode, {GetLanguageText("frmTimer", "04729") + QStringLiteral("    (S1 AND S2) OR S4")});
                 new QTreeWidgetItem(mode, {GetLanguageText("frmTimer", "04730") + QStringLiteral("        0:30(00:30)")});
                 new QTreeWidgetItem(root, {GetLanguageText("frmTimer", "04731")});
                 {
                     // Opening a node emits a signal that handlers may answer by reading its
                     // content, so the tree is held for these two calls and released right after
                     // them.
                     const QSignalBlocker still(page->trvChannelInMonitor);
                     root->setExpanded(true);
                     mode->setExpanded(true);
                 }
                 page->MonitorModeShown[0] = true;
                 page->SetMonitorModeNodeImage(0, 1);
                 // The image number alternates with the position: groups 0 and 2 get 2, groups 1
                 // and 3 get 1, so both images appear in one view.
                 for (int g = 0; g < 4; ++g)
                     page->SetMonitorModeChildImage(0, g, g % 2 ? 1 : 2);
                 page->ShowMonitorSensors({{QStringLiteral("1"), QStringLiteral("41"), QStringLiteral("300")},
                                           {QStringLiteral("1"), QStringLiteral("42"), QStringLiteral("100")}});
             }),
            // The monitor on a holiday while its dates are read: the window's progress panel over the page.
            TimerPageView("holiday-progress", 104, [](TfrmTimer* timer) {
                 TTimerMonitorPage* page = timer->tabsheetMonitor;
                 ShowTimerPage(timer, page, page->cboDeviceInMonitor, page->cboChannelInMonitor, "1-72-ZT-TIMER104");
                 auto* root = new QTreeWidgetItem(page->trvChannelInMonitor, {GetLanguageText("frmTimer", "04738") + QStringLiteral("1")});
                 new QTreeWidgetItem(root, {GetLanguageText("frmTimer", "04731")});
                 auto* dates = new QTreeWidgetItem(root, {GetLanguageText("frmTimer", "04732")});
                 root->setExpanded(true);
                 // The dates node is made current before the list is initialised, so that the list
                 // is set up with the selection already in place. The tree's signals are not held
                 // here.
                 page->trvChannelInMonitor->setCurrentItem(dates);
                 page->InitMonitorFeastListView();
                 // The panel is shown first and then moved on to 40. Nothing in this callback
                 // closes it, so it is still over the page when the view is finished.
                 timer->ShowProgressPanel(GetLanguageText("frmQueControl", "00611"));
                 timer->StepProgress(40);
             }),
            // The channel dialogs of a 104's twelve channels, the enable button over the chosen row.
            GalleryViewOf<TfrmEditChannelEnable>("frmEditChannelEnable", "rows", [](TfrmEditChannelEnable* dialog) {
                 TZanStringGrid* grid = dialog->strgrdChannelEnable;
                 // Twelve channels and the untouched row 0.
                 grid->SetRowCount(13);
                 for (int row = 1; row <= 12; ++row) {
                     grid->SetCells(1, row, QString::number(row));
                     grid->SetCells(2, row, QStringLiteral("Channel %1").arg(row));
                     // The remainder is 0 for rows 4, 8 and 12, which get the text for 0; the
                     // other nine rows get the text for 1.
                     grid->SetCells(3, row, GetChannelEnableNoteFrmChannelEnable(row % 4 ? 1 : 0));
                 }
                 grid->SetRow(3);
                 // The button covers the cell in column 3 of row 3, so it takes over that cell's
                 // text. This has to follow the loop that fills the cell; row 3 has the text for
                 // 1.
                 PlaceOverCell(dialog->bitbtnIsEnable, grid, 3, 3);
                 dialog->bitbtnIsEnable->setText(grid->Cells(3, 3));
                 dialog->bitbtnIsEnable->show();
             }),
            GalleryViewOf<TfrmEditChannelRemark>("frmEditChannelRemark", "rows", [](TfrmEditChannelRemark* dialog) {
                 TZanStringGrid* grid = dialog->strgrdChannelRemark;
                 grid->SetRowCount(13);
                 for (int row = 1; row <= 12; ++row) {
                     grid->SetCells(1, row, QString::number(row));
                     grid->SetCells(2, row, QStringLiteral("Channel %1").arg(row));
                 }
                 // No edit is placed over a cell in this view, so it is hidden to keep it from
                 // lying across the rows.
                 dialog->editChannelRemark->hide();
             }),
            // The older timers' groups window with three groups and members of several kinds.
            GalleryViewOf<TfrmSetGroup>("frmSetGroup", "rows", [](TfrmSetGroup* w) {
                 // Keeps the group grid silent while it is filled, so its handlers cannot replace
                 // the sample members or labels set below.
                 const QSignalBlocker quiet(w->strgrdGroup);
                 w->strgrdGroup->SetRowCount(4);
                 // Gives the group numbers 100, 200 and 300; just the first one gets a name, so
                 // rows without a name are seen too.
                 for (int row = 1; row <= 3; ++row)
                     w->strgrdGroup->SetCells(1, row, QString::number(row * 100));
                 w->strgrdGroup->SetCells(2, 1, QStringLiteral("Hall lights"));
                 w->lblCountGroupValue->setText(QStringLiteral("3"));
                 w->lblCurGroupNameValue->setText(QStringLiteral("100"));
                 const QList<TTimerMemberRow> members{{1, "1", "50", 1, 1, 100, 0, 0}, {2, "1", "51", 4, 3, 80, 1, 30},
                                                      {3, "1", "52", 2, 9, 1, 0, 0}, {4, "1", "53", 5, 0, 7, 0, 0}};
                 // Four members need five rows. The count label below is taken from the same list,
                 // so adding a member here changes both.
                 w->strgrdMember->SetRowCount(int(members.size()) + 1);
                 for (int r = 0; r < members.size(); ++r) {
                     const QStringList texts = OlderTimerMemberTexts(members[r]);
                     // Member r goes to row r + 1 and text c to column c + 1: the first text of
                     // the third member lands in column 1 of row 3. The number of columns follows
                     // from what OlderTimerMemberTexts returns.
                     for (int c = 0; c < texts.size(); ++c)
                         w->strgrdMember->SetCells(c + 1, r + 1, texts[c]);
                 }
                 w->lblCountMemberValue->setText(QString::number(members.size()));
                 w->lblCurGroupMemberValue->setText(QStringLiteral("1"));
             }),
            // The date tables of a 104's channel with the editors over the chosen row (no working rows: filled here).
            GalleryViewOf<TfrmEditFeastTable>("frmEditFeastTable", "rows", [](TfrmEditFeastTable* dialog) {
                 // The dialog gets its device and channel before the grid is touched, so whatever
                 // this call does to the rows cannot overwrite the samples.
                 dialog->ReceiveValueFrmSrcForm(1, QStringLiteral("ZT-TIMER104"), 1, 72, 0,
                                                QStringLiteral("1-Channel 1"), 0, QString(), QString(), 1);
                 TZanStringGrid* grid = dialog->strgrdFeastTable;
                 grid->SetRowCount(81);
                 for (int row = 1; row <= 80; ++row) {
                     const bool dated = row <= 3;
                     grid->SetCells(1, row, QString::number(row));
                     // Rows 1 to 3 get the dates 3-11, 6-12 and 9-13; the other 77 rows show 0-0.
                     grid->SetCells(2, row, dated ? QStringLiteral("%1-%2").arg(row * 3).arg(row + 10) : "0-0");
                     grid->SetCells(3, row, dialog->cboFeastInfo->itemText(0));
                     // Takes the text from the combo box so that cell and editor agree; itemText
                     // gives an empty string for an index the list does not have. Rows 1 and 3 use
                     // entry 0 and get the times 7:30 and 9:30, while row 2 and the undated rows
                     // use entry 1 and N/A.
                     grid->SetCells(4, row, dialog->cboIsOverDay->itemText(dated && row != 2 ? 0 : 1));
                     grid->SetCells(5, row, dated && row != 2 ? QStringLiteral("%1:30").arg(row + 6) : "N/A");
                 }
                 // The row is chosen once the cells are written, with the grid's signals on, so
                 // the dialog can react to the choice with the final texts in place.
                 grid->SetRow(2);
             }),
            GalleryViewOf<TfrmEditOverDayTable>("frmEditOverDayTable", "rows", [](TfrmEditOverDayTable* dialog) {
                 dialog->ReceiveValueFrmSrcForm(1, QStringLiteral("ZT-TIMER104"), 1, 72, 0,
                                                QStringLiteral("1-Channel 1"), 0, QString(), QString());
                 TZanStringGrid* grid = dialog->strgrd;
                 grid->SetRowCount(65);
                 for (int row = 1; row <= 64; ++row) {
                     // Rows 1 to 4 carry the dates 12-21 to 12-24 and the times 18:15 to 21:15.
                     // The remaining sixty show entry 1 of the validity list with 0-0 and 0:0.
                     const bool dated = row <= 4;
                     grid->SetCells(1, row, QString::number(row));
                     grid->SetCells(2, row, dialog->cboIsValid->itemText(dated ? 0 : 1));
                     grid->SetCells(3, row, dated ? QStringLiteral("12-%1").arg(row + 20) : "0-0");
                     grid->SetCells(4, row, dated ? QStringLiteral("%1:15").arg(row + 17) : "0:0");
                 }
                 grid->SetRow(2);
             }),
            // An older timer's day mode with an expression, its groups and a delay.
            GalleryViewOf<TfrmEditModeContent>("frmEditModeContent", "mode", [](TfrmEditModeContent* w) {
                 w->cboCurMode->addItem(QStringLiteral("1-Morning"));
                 // One text per token, brackets included, so these nine make up ((S1 AND S2) OR
                 // S3).
                 w->Condition->SetTexts({"(", "(", "S1", "AND", "S2", ")", "OR", "S3", ")"});
                 // The three pickers share one list, with the text for no group at index 0. The
                 // first is then set to group 1 and the second to group 300; the third is not set,
                 // so it stays at the first entry if it was empty before.
                 for (QComboBox* picker : {w->cboGroup1, w->cboGroup2, w->cboGroup3})
                     picker->addItems({GetInvalidGroupName(10000), QStringLiteral("1"), QStringLiteral("300")});
                 w->cboGroup1->setCurrentIndex(1);
                 w->cboGroup2->setCurrentIndex(2);
                 w->chkIsEnable->setChecked(true);
                 w->editRelayStart->setText(QStringLiteral("480"));
                 // This dialog is filled without a ReceiveValueFrmSrcForm call, so the labels that
                 // say where the mode belongs are written here.
                 w->lblChannelValue->setText(QStringLiteral("1"));
                 w->lblSeasonValue->setText(GetSeasonNoteFrmSeason(0));
                 w->lblDayTypeValue->setText(GetDayTypeNoteFrmDayType(0));
                 w->lblDayDtlValue->setText(QStringLiteral("1"));
             }),
            // A newer timer's day mode: an expression, a delay and sixteen slots, the validity list over slot 2.
            GalleryViewOf<TfrmEditModeContentNew>("frmEditModeContentNew", "mode", [](TfrmEditModeContentNew* w) {
                 QString valid;
                 QString invalid;
                 // The text comes back through the last argument. Both texts are fetched once and
                 // used for the cells as well as for the picker, so the two cannot differ.
                 GetNoteFrmIDInTable(QStringLiteral("defValid"), 1, valid);
                 GetNoteFrmIDInTable(QStringLiteral("defValid"), 0, invalid);
                 w->Condition->SetTexts({"(", "S1", "AND", "S2", ")"});
                 w->chkIsEnable->setChecked(true);
                 w->spineditMinute->setValue(8);
                 w->spineditSecond->setValue(30);
                 w->lblChannelValue->setText(QStringLiteral("1"));
                 w->lblDayTypeValue->setText(GetDayTypeNoteFrmDayType(0));
                 w->lblModeValue->setText(QStringLiteral("1"));
                 const QSignalBlocker quiet(w->strgrdGroup);
                 w->strgrdGroup->SetRowCount(17);
                 for (int row = 1; row <= 16; ++row) {
                     w->strgrdGroup->SetCells(1, row, QString::number(row));
                     // Slots 1 to 3 are valid and hold their own number as the group; slots 4 to
                     // 16 are invalid and hold 65535.
                     w->strgrdGroup->SetCells(2, row, row <= 3 ? valid : invalid);
                     w->strgrdGroup->SetCells(3, row, row <= 3 ? QString::number(row) : QStringLiteral("65535"));
                 }
                 w->cboGroupEnable->addItems({invalid, valid});
                 // Index 1 is the valid entry, because the list was filled with the invalid one
                 // first. It has to match the cell the box is laid over, column 2 of row 2, which
                 // is one of the valid slots.
                 w->cboGroupEnable->setCurrentIndex(1);
                 PlaceOverCell(w->cboGroupEnable, w->strgrdGroup, 2, 2);
                 w->cboGroupEnable->show();
             }),
            // A 101's seasons, summer not used; its rest days and a 104's rest day, as the database source shows them.
            GalleryViewOf<TfrmEditSeason>("frmEditSeason", "seasons", [](TfrmEditSeason* dialog) {
                 dialog->ReceiveValueFrmSrcForm(1, QStringLiteral("ZT-TIMER101"), 1, 70, 0);
                 // One row per season: start month, start day, end month, end day. A start month
                 // of 0 marks a season that is not used, here the second. The last one runs over
                 // the end of the year, from 12-1 to 2-28.
                 const int dates[4][4] = {{3, 1, 5, 31}, {0, 0, 0, 0}, {9, 1, 11, 30}, {12, 1, 2, 28}};
                 for (int s = 0; s < TfrmEditSeason::Seasons; ++s) {
                     const bool valid = dates[s][0] != 0;
                     dialog->chkValid[s]->setChecked(valid);
                     // A season owns two neighbouring places in the month and day arrays, 2 * s
                     // for its start and 2 * s + 1 for its end: the third season, s = 2, uses 4
                     // and 5. The order of this list must match the columns of dates.
                     QComboBox* lists[] = {dialog->cboMonth[2 * s], dialog->cboDay[2 * s], dialog->cboMonth[2 * s + 1],
                                           dialog->cboDay[2 * s + 1]};
                     for (int i = 0; i < 4; ++i) {
                         // The number is looked up as text, so it does not matter at which index
                         // the list starts. An unused season gets -1, which clears the box, and
                         // the box is disabled as well.
                         lists[i]->setCurrentIndex(valid ? lists[i]->findText(QString::number(dates[s][i])) : -1);
                         lists[i]->setEnabled(valid);
                     }
                 }
             }),
            GalleryViewOf<TfrmEditRestDay>("frmEditRestDay", "season", [](TfrmEditRestDay* dialog) {
                 dialog->ReceiveValueFrmSrcForm(1, QStringLiteral("ZT-TIMER101"), 1, 70, 0, true, 1);
                 for (int r = 0; r < TfrmEditRestDay::RestDays; ++r)
                     dialog->cboWeek[r]->setCurrentIndex(r == 2 ? 0 : 6 + r);
             }),
            GalleryViewOf<TfrmEditRestDayNew>("frmEditRestDayNew", "restday", [](TfrmEditRestDayNew* dialog) {
                 dialog->ReceiveValueFrmSrcForm(1, QStringLiteral("ZT-TIMER104"), 1, 72, 0, 0, 1);
                 dialog->cboWeek->setCurrentIndex(1);
             }),
            SensorGroupView("numeric", 104, 6, 3),
            SensorGroupView("switch", 104, 5, 1),
            SensorGroupView("points", 104, 1, 4),
            SensorGroupView("segments", 104, 2, 3),
            SensorGroupView("older-segment", 101, 2, 0)};
}
