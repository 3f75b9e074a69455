/*
 * Fills the converter windows and their dialogs with fixed example data so that they can be drawn
 * as if a device had been read. Each public function returns views that pair a form name and a
 * view name with a setup routine, which receives the window already cast to its class. A setup
 * usually silences the tab widget, makes the needed pages available, picks one and writes straight
 * into its controls. Grid rows go through the program's own text functions where those exist, so
 * the pictures show the real formatting. The helpers at the top are shared between views, and the
 * EIB table page and the EIB dialog draw the same four entries.
 */
#include "tools/gallery/zanGalleryConverter.h"

#include "devices/converter/cbus/zanConverterCommandRows.h"
#include "devices/converter/dialogs/unit485To232Group.h"
#include "devices/converter/dialogs/unitEditEIB.h"
#include "devices/converter/eib/zanEibRowTexts.h"
#include "devices/converter/eib/zanEibTable.h"
#include "devices/converter/pages/unitEIB.h"
#include "devices/converter/pages/unitEIBDevicePage.h"
#include "devices/converter/pages/unitEIBTablePage.h"
#include "devices/converter/pages/unitRS232To485.h"
#include "devices/converter/pages/unitRS232To485DevicePage.h"
#include "devices/converter/pages/unitRS232To485GroupPage.h"
#include "devices/converter/pages/unitRS232To485SwitchPage.h"
#include "devices/converter/pages/unitSumSungCommandPage.h"
#include "devices/converter/pages/unitSumSungConvertToZanBus.h"
#include "devices/converter/pages/unitSumSungDevicePage.h"
#include "mainwindow/deviceinfo/zanDeviceNetInfoBox.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// Appends one row at the end of a plain table. The row has to be inserted before its items are
// set, since an item needs an existing cell; the table then owns the items. Cells start at column
// 0, unlike the string grids below, which are filled from column 1.
void FillGalleryRow(QTableWidget* grid, const QStringList& cells)
{
    const int row = grid->rowCount();
    grid->insertRow(row);
    for (int column = 0; column < cells.size(); ++column)
        grid->setItem(row, column, new QTableWidgetItem(cells[column]));
}

// Four entries of a 254-entry converter read into the EIB window's table page.
void ShowGalleryEibRows(TEIBTablePage* page)
{
    // The columns are laid out for the converter type before any cell is written. The same type
    // number goes to EIBRowTexts below, so that the texts fit these columns.
    page->LayOutGrid(1001);
    page->editTo->setText(QStringLiteral("4"));
    // Fields not named here keep their defaults. The order matters: EditEibViews selects row 2, so
    // the second entry has to stay the one with Param2 100 and RunTimeLo 90. The count must agree
    // with the 4 put into editTo and with the row count below.
    const TEIBEntry entries[] = {
        {.MainGroup = 1, .Direction = 1, .SubGroup = 1, .SubNetID = 1, .DeviceID = 20, .Param1 = 3},
        {.MainGroup = 1, .MiddleGroup = 1, .Direction = 2, .SubGroup = 2, .SubNetID = 1, .DeviceID = 10,
         .Kind = 4, .Param1 = 4, .Param2 = 100, .RunTimeLo = 90},
        {.MainGroup = 2, .Direction = 1, .SubGroup = 7, .SubNetID = 1, .DeviceID = 12, .Kind = 9, .Param1 = 2},
        {.MainGroup = 2, .MiddleGroup = 3, .Direction = 2, .SubGroup = 40, .SubNetID = 2, .DeviceID = 5,
         .Kind = 3, .Param1 = 17},
    };
    // The row count includes the heading row 0: four entries in rows 1 to 4 make 5.
    page->strgrdEIB->SetRowCount(5);
    int row = 0;
    for (TEIBEntry entry : entries) {
        ++row;
        const QStringList cells = EIBRowTexts(row, entry, 1001);
        // Text 0 goes to column 1, text 1 to column 2 and so on; column 0 is left alone.
        for (int col = 0; col < cells.size(); ++col)
            page->strgrdEIB->SetCells(col + 1, row, cells[col]);
    }
}

// Adds the items to the list and ticks the first ones, as many as ticked says. With four items and
// ticked 2, items 0 and 1 are ticked and items 2 and 3 are not; 0 ticks none.
void AddGallerySwitches(QListWidget* list, const QStringList& items, int ticked)
{
    for (int i = 0; i < items.size(); ++i) {
        // The item is added to the list by its constructor and belongs to it.
        auto* item = new QListWidgetItem(items[i], list);
        // The unticked state is set explicitly too, because a list item shows a check box only
        // once it has a check state.
        item->setCheckState(i < ticked ? Qt::Checked : Qt::Unchecked);
    }
}

} // namespace

// The RS232/RS485 converter window: a switch converter on the device page, and its groups on the group page.
std::vector<TGalleryView> Rs485ConverterViews()
{
    return {GalleryViewOf<TfrmRS232To485>("frmRS232To485", "1011",
                                          [](TfrmRS232To485* window) {
                                              // Holds back the tab widget's own signals until this
                                              // setup returns, so that changing its pages does not
                                              // start whatever the window does on a page change.
                                              // Signals of the controls inside the pages still go
                                              // out.
                                              const QSignalBlocker quiet(window->pageTransfor);
                                              window->AllowSwitchPages(true);   // a switch converter's pages
                                              TRs485DevicePage* page = window->tabsheetDevice;
                                              page->cboDeviceInDevice->addItem(QStringLiteral("1-130-RS232/485"));
                                              page->cboDeviceInDevice->setCurrentIndex(0);
                                              page->lblSubNetIDValue->setText(QStringLiteral("1"));
                                              page->lblDeviceIDValue->setText(QStringLiteral("130"));
                                              page->editDeviceRemark->setText(QStringLiteral("Projector RS232"));
                                              // The last two numbers repeat device 130 and subnet
                                              // 1 from the labels above; change them together.
                                              page->maskeditMAC->setText(QStringLiteral("90.86.0.0.0.0.130.1"));
                                              // Enabled by hand so that the group's controls are
                                              // drawn as usable.
                                              page->grpBus232->setEnabled(true);
                                              // Picks the last type by position, which works in
                                              // either language. An empty list would give -1,
                                              // which means no choice.
                                              page->cboCurType->setCurrentIndex(page->cboCurType->count() - 1);
                                          }),
            GalleryViewOf<TfrmRS232To485>("frmRS232To485", "1011-groups", [](TfrmRS232To485* window) {
                const QSignalBlocker quiet(window->pageTransfor);
                // The switch pages are made available before the group page is made the current
                // one.
                window->AllowSwitchPages(true);
                window->pageTransfor->setCurrentWidget(window->tabsheetGroup);
                TRs485GroupPage* page = window->tabsheetGroup;
                // Filling the group table would otherwise emit its cell signals for half-filled
                // rows. The rows still appear, because the table's model sends its own signals to
                // the view.
                const QSignalBlocker quietGroups(page->strgrdGroup);
                page->cboDeviceInGroup->addItem(QStringLiteral("1-130-RS232/485"));
                page->cboDeviceInGroup->setCurrentIndex(0);
                FillGalleryRow(page->strgrdGroup, {QStringLiteral("1"), QString()});
                FillGalleryRow(page->strgrdGroup, {QStringLiteral("2"), QString()});
                // Switches 3 and 7 are the same two that the switch groups dialog below lists as
                // members of its group, so the two pictures agree.
                FillGalleryRow(page->strgrdSwitchInfoOfCurGroup,
                               {QStringLiteral("3"), QStringLiteral("Screen down"), QStringLiteral("On"),
                                QStringLiteral("ASCII"), QStringLiteral("AB"), QStringLiteral("N/A")});
                FillGalleryRow(page->strgrdSwitchInfoOfCurGroup,
                               {QStringLiteral("7"), QStringLiteral("Projector on"), QStringLiteral("On"),
                                QStringLiteral("HEX"), QStringLiteral("0D,0A"), QStringLiteral("N/A")});
            }),
            // The switch groups dialog: group 1 shown, two switches ticked to move into it.
            GalleryViewOf<Tfrm485To232Group>("frm485To232Group", "1011", [](Tfrm485To232Group* dialog) {
                dialog->lblCurSubNetIDValue->setText(QStringLiteral("1"));
                dialog->lblCurDeviceIDValue->setText(QStringLiteral("130"));
                dialog->lblDeviceTypeValue->setText(QStringLiteral("RS232/485"));
                dialog->lblDeviceRemarkValue->setText(QStringLiteral("Projector RS232"));
                dialog->cboGroup->addItem(QStringLiteral("1-Screen"));
                dialog->cboGroup->addItem(QStringLiteral("2-Projector"));
                dialog->cboGroup->setCurrentIndex(0);
                // Written by hand to match the entry chosen in cboGroup, whose text starts with 1.
                // The maximum below likewise matches the two groups added.
                dialog->lblCurGroupValue->setText(QStringLiteral("1"));
                dialog->lblMaxGroupValue->setText(QStringLiteral("2"));
                // The first two, switches 1 and 2, are ticked; 5 and 6 stay unticked, so the
                // picture shows both states.
                AddGallerySwitches(dialog->lsvUnUsedSwitch,
                                   {QStringLiteral("1-Lights on"), QStringLiteral("2-Lights off"),
                                    QStringLiteral("5-Curtain open"), QStringLiteral("6-Curtain close")},
                                   2);
                AddGallerySwitches(dialog->lsvSwitchOfGroup, {QStringLiteral("3-Screen down"), QStringLiteral("7-Projector on")},
                                   0);
            })};
}

// The EIB converter window: a 254-entry converter's physical address, and four of its table entries.
std::vector<TGalleryView> EibConverterViews()
{
    return {GalleryViewOf<TfrmEIB>("frmEIB", "1001",
                                   [](TfrmEIB* window) {
                                       // Keeps the tab widget quiet until the setup ends, as in
                                       // the RS232/RS485 views.
                                       const QSignalBlocker quiet(window->pagel);
                                       TEIBDevicePage* page = window->tabsheetDevice;
                                       page->cboDeviceInDevice->addItem(QStringLiteral("1-135-EIB converter 254"));
                                       page->cboDeviceInDevice->setCurrentIndex(0);
                                       page->lblSubNetIDValue->setText(QStringLiteral("1"));
                                       page->lblDeviceIDValue->setText(QStringLiteral("135"));
                                       page->editDeviceRemark->setText(QStringLiteral("Office EIB gateway"));
                                       page->maskeditMAC->setText(QStringLiteral("90.86.0.0.0.0.135.1"));
                                       // The three parts fit the 4, 4 and 8 bits that an EIB
                                       // physical address has for them.
                                       page->ShowPhysicalAddress(1, 2, 21);
                                   }),
            GalleryViewOf<TfrmEIB>("frmEIB", "1001-table", [](TfrmEIB* window) {
                const QSignalBlocker quiet(window->pagel);
                // The page is chosen while the tab widget is silenced, so its contents come from
                // the lines below alone.
                window->pagel->setCurrentWidget(window->tabsheetConfig);
                TEIBTablePage* page = window->tabsheetConfig;
                page->cboDeviceInConfig->addItem(QStringLiteral("1-135-EIB converter 254"));
                page->cboDeviceInConfig->setCurrentIndex(0);
                page->LayOutGrid(1001);
                ShowGalleryEibRows(page);
                // Names the first table entry as the current one; row 0 of the grid is the
                // heading.
                page->lblCurEIBTableIDValue->setText(QStringLiteral("1"));
            })};
}

// The RS232/RS485 converter's switch page: the serial settings and five switches read, the editors over row 2.
std::vector<TGalleryView> Rs485SwitchPageViews()
{
    return {GalleryViewOf<TfrmRS232To485>("frmRS232To485", "1011-switches", [](TfrmRS232To485* window) {
        const QSignalBlocker quiet(window->pageTransfor);
        // Here the two pages are shown one by one. setTabVisible takes a tab index, hence the
        // lookup by page.
        window->pageTransfor->setTabVisible(window->pageTransfor->indexOf(window->tabsheetConfig), true);
        window->pageTransfor->setTabVisible(window->pageTransfor->indexOf(window->tabsheetGroup), true);
        window->pageTransfor->setCurrentWidget(window->tabsheetConfig);
        TRs485SwitchPage* page = window->tabsheetConfig;
        page->cboDeviceInConfig->addItem(QStringLiteral("1-130-RS232/485"));
        page->cboDeviceInConfig->setCurrentIndex(0);
        // Looked up by text, so the position of 9600 in the list does not matter. If the text were
        // missing, findText would give -1 and the box would show no choice.
        page->cboBoundRate->setCurrentIndex(page->cboBoundRate->findText(QStringLiteral("9600")));
        page->cboStopBit->setCurrentIndex(0);
        page->cboParityBit->setCurrentIndex(0);
        // The range 1 to 5 matches the five rows filled in below.
        page->editFrmSwitch->setText(QStringLiteral("1"));
        page->editToSwitch->setText(QStringLiteral("5"));
        // The state and style texts are taken from the page's own combo boxes, first and last
        // entry, instead of being spelled out. The table then shows the same wording as the
        // editors in whichever language is being drawn.
        const QString onOnly = page->cboSwitchStatus->itemText(0);
        const QString onOff = page->cboSwitchStatus->itemText(page->cboSwitchStatus->count() - 1);
        const QString text = page->cboShowStyle->itemText(0);
        const QString hex = page->cboShowStyle->itemText(page->cboShowStyle->count() - 1);
        // Six texts a row, in column order from SwitchNoCol. A switch that only turns on has N/A
        // in the last column, while the on and off ones, rows 2 and 4, carry a second command
        // there.
        const QStringList rows[] = {{"1", "Lights on", onOnly, text, "LIGHT ON", "N/A"},
                                    {"2", "Projector", onOff, hex, "0D,50,57,52,20,4F,4E,0D", "0D,50,57,52,20,4F,46,46,0D"},
                                    {"3", "Screen down", onOnly, text, "AB", "N/A"},
                                    {"4", "Curtain", onOff, text, "OPEN", "CLOSE"},
                                    {"5", "Volume up", onOnly, hex, "56,2B", "N/A"}};
        TZanStringGrid* grid = page->strgrdUniversalSwitch;
        // One row more than the data for the heading: five switches make 6.
        grid->SetRowCount(int(std::size(rows)) + 1);
        for (int row = 1; row <= int(std::size(rows)); ++row)
            for (int col = SwitchNoCol; col < SwitchGridCols; ++col)
                grid->SetCells(col, row, rows[row - 1][col - SwitchNoCol]);
        // Done last, when the row exists and is filled. setCurrentCell counts rows as the table
        // itself does, so TableRow turns grid row 2 into the table's number first.
        grid->setCurrentCell(grid->TableRow(2), 0);
    })};
}

// The EIB table dialog over four rows of a 254-entry converter, the single channel switch of row 2 chosen with its
// level and run time.
std::vector<TGalleryView> EditEibViews()
{
    return {GalleryViewOf<TfrmEditEIB>("frmEditEIB", "1001", [](TfrmEditEIB* dialog) {
        // The rows come from an EIB window, which lives as long as the dialog.
        auto* window = new TfrmEIB();
        // The signal comes from the last stage of the dialog's destruction, so the grid still
        // exists while the dialog's own destructor runs. Naming the window as the context drops
        // the connection if the window goes first, which prevents a second delete.
        QObject::connect(dialog, &QObject::destroyed, window, [window] { delete window; });
        // The source grid has to be filled before the dialog receives it in the next call.
        ShowGalleryEibRows(window->tabsheetConfig);
        dialog->ReceiveValueFrmSrcForm(1, 135, 1001, QStringLiteral("EIB converter 254"),
                                       window->tabsheetConfig->strgrdEIB);
        dialog->lblDeviceRemarkValue->setText(QStringLiteral("Office EIB gateway"));
        // Row 2 is the second entry of ShowGalleryEibRows. It is selected last, after the dialog
        // has received its rows.
        dialog->strgrdEIB->SetRow(2);
    })};
}

namespace {

// The area-24 converter window set up for a 1013 in mode 0, without the bus.
void ShowGalleryGateway(TfrmSumSungConvertToZanBus* window)
{
    // A reference, so these values go into the window's own choice. They are set before the two
    // calls that show the pages, and the setups below read DeviceText back from here.
    TConverterChoice& converter = window->Converter();
    converter.SubNetID = 1;
    converter.DeviceID = 132;
    converter.DeviceType = 1013;
    converter.MaxValue = 24;
    converter.Model = QStringLiteral("C-BUS converter");
    // Repeats subnet 1, device 132 and the model from the fields above; keep them in step.
    converter.DeviceText = QStringLiteral("1-132-C-BUS converter");
    window->ShowPagesOfType(1013);
    window->ShowPagesByMode(0, 1013);
}

} // namespace

// Two views of the same gateway, its device page and its command page. Both call
// ShowGalleryGateway first, as the page contents that follow rely on the choice it stores.
std::vector<TGalleryView> SumSungConverterViews()
{
    return {GalleryViewOf<TfrmSumSungConvertToZanBus>(
                "frmSumSungConvertToZanBus", "1013",
                [](TfrmSumSungConvertToZanBus* window) {
                    const QSignalBlocker quiet(window->pagel);
                    ShowGalleryGateway(window);
                    TSumSungDevicePage* page = window->tabsheetPanel;
                    // Read from the window's choice, so it is empty unless ShowGalleryGateway has
                    // run.
                    page->cboDeviceInDevice->addItem(window->Converter().DeviceText);
                    page->cboDeviceInDevice->setCurrentIndex(0);
                    page->lblSubNetIDValue->setText(QStringLiteral("1"));
                    page->lblDeviceIDValue->setText(QStringLiteral("132"));
                    page->editDeviceRemark->setText(QStringLiteral("Hall C-BUS gateway"));
                    page->maskeditMAC->setText(QStringLiteral("90.86.0.0.0.0.132.1"));
                    page->ShowDeviceNetInfo({.IP = QStringLiteral("192.168.10.100"),
                                             .RouteIP = QStringLiteral("192.168.10.1"),
                                             .IPMACLetters = {QStringLiteral("V"), QStringLiteral("E"), QStringLiteral("L")},
                                             .IPMACBytes = {0, 0, 100},
                                             .Port = 6000});
                    // With an empty mode list nothing is chosen; otherwise the first mode is.
                    if (page->cboMode->count() > 0)
                        page->cboMode->setCurrentIndex(0);
                }),
            GalleryViewOf<TfrmSumSungConvertToZanBus>(
                "frmSumSungConvertToZanBus", "1013-commands", [](TfrmSumSungConvertToZanBus* window) {
                    const QSignalBlocker quiet(window->pagel);
                    ShowGalleryGateway(window);
                    window->pagel->setCurrentWidget(window->tabsheetKeyFun);
                    TSumSungCommandPage* page = window->tabsheetKeyFun;
                    page->cboDeviceInConfig->addItem(window->Converter().DeviceText);
                    page->cboDeviceInConfig->setCurrentIndex(0);
                    // The columns are set up for the type before the rows are written, with the
                    // same type that CBusCommandCells gets below.
                    page->SetGridLayout(1013);
                    // The first byte tells the form of the command, 0 for the text one and 1 for
                    // the hex one; the command itself starts at the second byte.
                    const std::vector<quint8> play = {0, 'P', 'L', 'A', 'Y'};
                    const std::vector<quint8> hex = {1, 0x02, 0x41, 0x0D};
                    // The heading and two commands.
                    page->strgrdCMD->SetRowCount(3);
                    int row = 0;
                    // Both pairs must have one type to stand in the same list. That works because
                    // std::pair turns each literal into a plain character pointer, whatever its
                    // length.
                    for (const auto& [remark, bytes] : {std::pair{"Music play", play}, std::pair{"Projector on", hex}}) {
                        TCBUS command;
                        command.Valid = 1;
                        command.Remark = QLatin1String(remark);
                        // Sized to 26 before the copy, since std::copy overwrites elements but
                        // does not add any. The bytes not covered stay 0.
                        command.Command.assign(26, 0);
                        std::copy(bytes.begin(), bytes.end(), command.Command.begin());
                        // The last byte holds the command's length without the leading form byte:
                        // 5 bytes for the first command give 4, and 4 bytes for the second give 3.
                        // With index 0 and index 25 taken, 24 bytes remain for the command, the
                        // same 24 as MaxValue.
                        command.Command[25] = quint8(bytes.size() - 1);
                        ++row;
                        const QStringList cells = CBusCommandCells(row, command, 1013, 24);
                        for (int col = 0; col < cells.size(); ++col)
                            page->strgrdCMD->SetCells(col + 1, row, cells[col]);
                    }
                    page->lblCurCMDIDValue->setText(QStringLiteral("1"));
                    // Again the heading and two rows, here for the objects list.
                    page->strgrdObject->SetRowCount(3);
                    const TSumSungObject objects[] = {
                        {.Kind = 89, .SubNetID = 1, .DeviceID = 11, .Param1 = 1, .Param2 = 100, .RunTimeSecond = 3},
                        {.Kind = 85, .SubNetID = 1, .DeviceID = 12, .Param1 = 2, .Param2 = 4},
                    };
                    // The counter is reused for the second grid. Without the reset the objects
                    // would go to rows 3 and 4, past the grid's last row 2.
                    row = 0;
                    for (const TSumSungObject& object : objects) {
                        ++row;
                        const QStringList cells = ConverterObjectCells(row, object, 0);
                        for (int col = 0; col < cells.size(); ++col)
                            page->strgrdObject->SetCells(col + 1, row, cells[col]);
                    }
                })};
}
