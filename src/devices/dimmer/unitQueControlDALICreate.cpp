// The controls of the DALI address page (address jobs, delete and change, the memo, the flash, wiring and copy
// boxes) and of the DALI status page, their handlers and their set-up at every entry.

#include "devices/dimmer/unitQueControl.h"

#include "foundation/zanLanguage.h"
#include "ui/zanListView.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTreeWidget>

namespace {

// Word wrap lets a long text continue on further lines instead of being cut at the label's edge,
// and the top-left alignment keeps a short text at the top of a tall label.
QLabel* NewHint(const char* name, QWidget* parent)
{
    auto* label = NewControl<QLabel>(name, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

// Builds the controls only; no handler is connected and no list heading is set here. The tab pages
// used as parents must exist already, and ConnectDALIPages and InitDALIPages must run later
// because they use the pointers assigned here.
void TfrmQueControl::CreateDALIPages()
{
    QWidget* page = tabNewDALI;
    gbDALIAddrNew = NewControl<QGroupBox>("gbDALIAddrNew", page);
    lbHintNew = NewHint("lbHintNew", gbDALIAddrNew);
    bibtnNewDl = NewControl<QPushButton>("bibtnNewDl", gbDALIAddrNew);
    lbDlNewAddr = NewHint("lbDlNewAddr", gbDALIAddrNew);
    bibtnDLNewAddr = NewControl<QPushButton>("bibtnDLNewAddr", gbDALIAddrNew);
    lbNewDl = NewHint("lbNewDl", gbDALIAddrNew);
    lblRDLAddr = NewControl<QLabel>("lblRDLAddr", gbDALIAddrNew);
    edtRDLAddr = NewControl<QLineEdit>("edtRDLAddr", gbDALIAddrNew);
    bibtnRDLAddr = NewControl<QPushButton>("bibtnRDLAddr", gbDALIAddrNew);
    lblAddrDLNew = NewControl<QLabel>("lblAddrDLNew", gbDALIAddrNew);
    edtAddrDLNew = NewControl<QLineEdit>("edtAddrDLNew", gbDALIAddrNew);
    bibtnDLDel = NewControl<QPushButton>("bibtnDLDel", gbDALIAddrNew);
    lblOldDLAddr = NewControl<QLabel>("lblOldDLAddr", gbDALIAddrNew);
    edtOldDLAddr = NewControl<QLineEdit>("edtOldDLAddr", gbDALIAddrNew);
    lblNewAddrDL = NewControl<QLabel>("lblNewAddrDL", gbDALIAddrNew);
    edtNewAddrDL = NewControl<QLineEdit>("edtNewAddrDL", gbDALIAddrNew);
    bitbtnModifyDL = NewControl<QPushButton>("bitbtnModifyDL", gbDALIAddrNew);
    // Both buttons share bibtnDLDelClick, which reads this property to tell them apart: 0 sends
    // the single address with the delete marker, any other value sends the old and the new
    // address. Without the tag, the change button would read as 0 and delete.
    bibtnDLDel->setProperty("Tag", 0);
    bitbtnModifyDL->setProperty("Tag", 1);

    bibtnViewNew = NewControl<QPushButton>("bibtnViewNew", page);
    BitBtn1 = NewControl<QPushButton>("BitBtn1", page);
    MemoNew = NewControl<QPlainTextEdit>("MemoNew", page);
    MemoNew->setReadOnly(true);

    gbFlashNew = NewControl<QGroupBox>("gbFlashNew", page);
    // The three modes need the same parent: Qt makes radio buttons with a common parent exclusive,
    // and rbtnNewDL1Click relies on just one being checked.
    rbtnNewDL1 = NewControl<QRadioButton>("rbtnNewDL1", gbFlashNew);
    rbtnNewDL2 = NewControl<QRadioButton>("rbtnNewDL2", gbFlashNew);
    rbtnNewDL3 = NewControl<QRadioButton>("rbtnNewDL3", gbFlashNew);
    lbNewDLArea = NewControl<QLabel>("lbNewDLArea", gbFlashNew);
    cboNewDLArea = NewControl<QComboBox>("cboNewDLArea", gbFlashNew);
    lbNewDLAddr = NewControl<QLabel>("lbNewDLAddr", gbFlashNew);
    edtNewDLAddr = NewControl<QLineEdit>("edtNewDLAddr", gbFlashNew);
    // The zone list and the address box share one place; only the one of the chosen mode shows.
    DeclareOverlap(lbNewDLArea, lbNewDLAddr);
    DeclareOverlap(cboNewDLArea, edtNewDLAddr);
    bibtnFlashNew = NewControl<QPushButton>("bibtnFlashNew", gbFlashNew);
    bibtnStopDLNew = NewControl<QPushButton>("bibtnStopDLNew", gbFlashNew);
    lbFHResult = NewControl<QLabel>("lbFHResult", gbFlashNew);
    lbFHHint4 = NewHint("lbFHHint4", gbFlashNew);

    gbWireNew = NewControl<QGroupBox>("gbWireNew", page);
    bitbtnNewWire = NewControl<QPushButton>("bitbtnNewWire", gbWireNew);
    gbCopyNew = NewControl<QGroupBox>("gbCopyNew", page);
    lbCopyHint = NewHint("lbCopyHint", gbCopyNew);
    BitBtn10 = NewControl<QPushButton>("BitBtn10", gbCopyNew);

    lvNew = NewControl<QTreeWidget>("lvNew", TabSheet2);
    // The list is just long enough for DALIFaultImage to be its last valid index. Entries before
    // it stay null icons, so only the fault image draws anything.
    QList<QIcon> images(DALIFaultImage + 1);
    images[DALIFaultImage] = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    SetListImages(lvNew, images);

    btnTestSeries = NewControl<QPushButton>("btnTestSeries", tabsheetSeries);
}

// To be called once, after CreateDALIPages. These connections aren't unique ones, so a second call
// would make one click run its handler twice, and an address job would be started again.
void TfrmQueControl::ConnectDALIPages()
{
    // The signal activated comes only from a choice by the user, so filling or resetting the list
    // in code doesn't start a read from a module.
    connect(cboDevDaliNew, &QComboBox::activated, this, [this] { cboDevDaliNewChange(); });
    connect(bibtnViewNew, &QPushButton::clicked, this, [this] { bibtnViewNewClick(); });
    connect(bibtnNewDl, &QPushButton::clicked, this, [this] { bibtnNewDlClick(); });
    connect(bibtnDLNewAddr, &QPushButton::clicked, this, [this] { bibtnDLNewAddrClick(); });
    connect(bibtnRDLAddr, &QPushButton::clicked, this, [this] { bibtnRDLAddrClick(); });
    // Each lambda keeps its own copy of the button pointer, which gives the shared handler the
    // sender whose Tag it reads and which it disables during the request.
    for (QPushButton* button : {bibtnDLDel, bitbtnModifyDL})
        connect(button, &QPushButton::clicked, this, [this, button] { bibtnDLDelClick(button); });
    // The signal textEdited is not sent for setText, so when the check replaces a bad entry with
    // "1" it doesn't call itself again. The flash box's edtNewDLAddr is checked in
    // bibtnFlashNewClick instead.
    for (QLineEdit* edit : {edtAddrDLNew, edtOldDLAddr, edtNewAddrDL, edtRDLAddr})
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { edtAddrDLNewChange(edit); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    for (QRadioButton* mode : {rbtnNewDL1, rbtnNewDL2, rbtnNewDL3})
        connect(mode, &QRadioButton::clicked, this, [this] { rbtnNewDL1Click(); });
    connect(bibtnFlashNew, &QPushButton::clicked, this, [this] { bibtnFlashNewClick(); });
    connect(bibtnStopDLNew, &QPushButton::clicked, this, [this] { bibtnStopDLNewClick(); });
    connect(bitbtnNewWire, &QPushButton::clicked, this, [this] { bitbtnNewWireClick(); });
    connect(BitBtn10, &QPushButton::clicked, this, [this] { BitBtn10Click(); });
    connect(cboDevInNewDL, &QComboBox::activated, this, [this] { cboDevInNewDLChange(); });
    // The flash box starts with all lamps.
    rbtnNewDL1->setChecked(true);
    // setChecked doesn't emit clicked, so the handler is called directly. With the first mode
    // checked it hides both the zone list and the address box.
    rbtnNewDL1Click();
}

void TfrmQueControl::InitDALIPages()
{
    lvNew->clear();
    SetUpListView(lvNew, {GetLanguageText("menu", "00194"), GetLanguageText("menu", "00195"),
                          GetLanguageText("menu", "00196"), GetLanguageText("menu", "00197"),
                          GetLanguageText("menu", "00198"), GetLanguageText("menu", "00199"),
                          GetLanguageText("menu", "00200"), GetLanguageText("menu", "00201")});
    // With stretching on, the last column would take up the space left over and break the equal
    // widths set below.
    lvNew->header()->setStretchLastSection(false);
    const int columns = lvNew->columnCount();
    // Each column gets an equal whole share of the visible width less 2 pixels: 802 pixels and 8
    // columns give 800 / 8 = 100 each. With no columns the loop body never runs, so there is no
    // division by zero.
    for (int column = 0; column < columns; ++column)
        lvNew->setColumnWidth(column, (lvNew->viewport()->width() - 2) / columns);
    for (QLabel* label : {lbFHResult, lbNewDl, lbDlNewAddr, lbHintNew, lbFHHint4})
        label->setFont(font());
    for (QRadioButton* mode : {rbtnNewDL1, rbtnNewDL2, rbtnNewDL3})
        mode->setFont(font());
}

// Label and list are switched together, as the label shares its place with the address label and
// the list with the address box.
void TfrmQueControl::SetNewDLAreaVisible(bool visible)
{
    lbNewDLArea->setVisible(visible);
    cboNewDLArea->setVisible(visible);
}

void TfrmQueControl::SetNewDLAddrVisible(bool visible)
{
    lbNewDLAddr->setVisible(visible);
    edtNewDLAddr->setVisible(visible);
}

// Reads the checked states rather than the sender, so one handler serves all three buttons and the
// set-up call. The first mode shows neither pair, the second the zone list, the third the address
// box.
void TfrmQueControl::rbtnNewDL1Click()
{
    SetNewDLAreaVisible(rbtnNewDL2->isChecked());
    SetNewDLAddrVisible(rbtnNewDL3->isChecked());
}
