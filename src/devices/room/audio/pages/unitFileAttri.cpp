/*
 * Shows the properties of one entry of the player's file tree and writes back what the user
 * changes. ShowFileAttribute resets the dialog, stores the player, the tree texts and the mode,
 * then fills the labels from listings already in memory; a root name without a dot is also listed
 * afresh from the player. bibtnApplyClick works from those stored values, so ShowFileAttribute has
 * to run first. A user's edit raises IsFileAttriChanged and enables Apply; a reset or a successful
 * write undoes both.
 */
#include "devices/room/audio/pages/unitFileAttri.h"

#include "devices/room/audio/protocol/zanAudioFileTree.h"
#include "devices/room/audio/protocol/zanAudioNewFolder.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/text/zanTextBytes.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Counts characters of the edit, not bytes; the bytes a name takes on the bus are measured
// separately on Apply.
constexpr int MaxNameLength = 25;
// The two masks are tested in ShowEntryTimes and combined again in bibtnApplyClick, so reading and
// writing must share them.
constexpr quint8 ReadOnlyBit = 0x01;
constexpr quint8 HiddenBit = 0x02;

} // namespace

// The caller picks the unit, the size never does: 1,572,864 bytes give 1.5 with megabytes set and
// 1536.0 without. The scaled figure is rounded to one decimal, so the exact count stands beside
// it.
QString AudioSizeText(quint64 bytes, bool megabytes)
{
    const double scaled = megabytes ? double(bytes) / 1048576.0 : double(bytes) / 1024.0;
    return QStringLiteral("%1%2 ( %3 bytes )")
        .arg(QString::number(scaled, 'f', 1), megabytes ? QStringLiteral(" MB") : QStringLiteral(" KB"),
             GroupedThousands(bytes));
}

TfrmFileAttri::TfrmFileAttri(QWidget* owner) : TZanFormOf<QDialog>(owner, QString::fromLatin1(FileAttriFormName))
{
    PageControl1 = NewControl<QTabWidget>("PageControl1", this);
    tabBasic = new QWidget(PageControl1);
    tabBasic->setObjectName(QStringLiteral("tabBasic"));
    // The tab starts without a title; SetFormCaptions names it by its index 0.
    PageControl1->addTab(tabBasic, QString());
    Edit1 = NewControl<QLineEdit>("Edit1", tabBasic);
    Edit1->setMaxLength(MaxNameLength);
    lbType = NewControl<QLabel>("lbType", tabBasic);
    lbTypeValue = NewControl<QLabel>("lbTypeValue", tabBasic);
    lbSize = NewControl<QLabel>("lbSize", tabBasic);
    lbSizeValue = NewControl<QLabel>("lbSizeValue", tabBasic);
    lbcreate = NewControl<QLabel>("lbcreate", tabBasic);
    lbcreateValue = NewControl<QLabel>("lbcreateValue", tabBasic);
    lbModify = NewControl<QLabel>("lbModify", tabBasic);
    lbModifyValue = NewControl<QLabel>("lbModifyValue", tabBasic);
    lbAccess = NewControl<QLabel>("lbAccess", tabBasic);
    lbAccessValue = NewControl<QLabel>("lbAccessValue", tabBasic);
    lbLocation = NewControl<QLabel>("lbLocation", tabBasic);
    lbLocationValue = NewControl<QLabel>("lbLocationValue", tabBasic);
    chbRead = NewControl<QCheckBox>("chbRead", tabBasic);
    chbHidden = NewControl<QCheckBox>("chbHidden", tabBasic);
    bibtnApply = NewControl<QPushButton>("bibtnApply", this);
    // OK closes the dialog: what was applied is on the player already.
    bibtnOK = NewCloseButton(this, this);
    bibtnOK->setObjectName(QStringLiteral("bibtnOK"));
    CreateForm();
    ResetValues();
    // The clicked signal comes from the user alone. setChecked does not emit it, so filling the
    // boxes from an entry leaves Apply disabled.
    for (QCheckBox* box : {chbRead, chbHidden})
        connect(box, &QCheckBox::clicked, this, [this] {
            IsFileAttriChanged = true;
            bibtnApply->setEnabled(true);
        });
    // For the same reason textEdited is used here and not textChanged: setText in
    // ShowFileAttribute must not count as an edit.
    connect(Edit1, &QLineEdit::textEdited, this, [this] {
        IsFileAttriChanged = true;
        bibtnApply->setEnabled(true);
    });
    connect(bibtnApply, &QPushButton::clicked, this, [this] { bibtnApplyClick(); });
}

void TfrmFileAttri::SetFormCaptions()
{
    PageControl1->setTabText(0, GetLanguageText("frmtuvaudio", "00030"));
}

// A "0" stays on each label that the chosen mode does not fill or whose entry is not found, so
// nothing of the item shown before remains.
void TfrmFileAttri::ResetValues()
{
    for (QLabel* value : {lbTypeValue, lbSizeValue, lbcreateValue, lbModifyValue, lbAccessValue, lbLocationValue})
        value->setText(QStringLiteral("0"));
    chbRead->setChecked(false);
    chbHidden->setChecked(false);
    IsFileAttriChanged = false;
    bibtnApply->setEnabled(false);
}

void TfrmFileAttri::ShowEntryTimes(quint8 attribute, const QString& create, const QString& modify, const QString& access)
{
    lbcreateValue->setText(create);
    lbModifyValue->setText(modify);
    lbAccessValue->setText(access);
    // Other bits of the attribute are ignored: 0x03 ticks both boxes, 0x02 the hidden one only.
    chbRead->setChecked(attribute & ReadOnlyBit);
    chbHidden->setChecked(attribute & HiddenBit);
}

void TfrmFileAttri::ShowFileAttribute(const QString& dIndex, const TAudioDevice& device, const QStringList& path,
                                      quint8 mode, const QStringList& treeTexts)
{
    const TWaitCursor hourglass;
    // The reset comes before the mode is handled, because the new-folder branch raises the flag
    // and enables Apply again.
    ResetValues();
    dIndex_ = dIndex;
    device_ = device;
    treeTexts_ = treeTexts;
    AttriMode = mode;
    // For the path "Rock", "song.mp3" the item is "song.mp3" and the parent "Rock". An empty path
    // gives an empty item, since value() returns a default outside the list.
    const QString item = path.value(path.size() - 1);
    const QString parent = path.size() > 1 ? path.value(path.size() - 2) : QString();
    Edit1->setText(item.section(QLatin1Char('.'), 0, 0));
    // A folder such as "Rock" has no second section, so its type is shown empty.
    lbTypeValue->setText(item.section(QLatin1Char('.'), 1, 1));
    try {
        if (mode == NewFolderMode) {
            // The proposed name can be applied without an edit; with the flag down bibtnApplyClick
            // would return at once.
            IsFileAttriChanged = true;
            bibtnApply->show();
            bibtnApply->setEnabled(true);
            // The time is the computer's, not the player's. The format has no leading zeros, so
            // seven minutes past nine reads 9-7-0.
            const QString now = QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyy-M-d   h-m-s"));
            lbcreateValue->setText(now);
            lbModifyValue->setText(now);
            lbAccessValue->setText(now);
        } else if (mode == 1) {
            bibtnApply->show();
            for (const TSubFolderFiles& folder : SubFolderFiles) {
                // The first folder of level 1 with the parent's exact name ends the search,
                // whether or not the item is found in it.
                if (folder.Level != 1 || folder.Name != parent)
                    continue;
                for (const TAllfilesInfo& entry : folder.Entries) {
                    if (entry.State != AudioEntryInUse || entry.Name != item)
                        continue;
                    lbSizeValue->setText(AudioSizeText(entry.FileLength, false));
                    // The whole path is joined here: "Rock" and "song.mp3" give "\Rock\song.mp3".
                    lbLocationValue->setText(QLatin1Char('\\') + path.join(QLatin1Char('\\')));
                    ShowEntryTimes(entry.Attribute, entry.CreateDate + QStringLiteral("   ") + entry.CreateTime,
                                   entry.ModifyDate + QStringLiteral("   ") + entry.ModifyTime, entry.AccessDate);
                    break;
                }
                break;
            }
        } else if (mode == 0) {
            // Root items are only shown, not written; the other two modes bring the button back.
            bibtnApply->hide();
            lbLocationValue->setText(QLatin1Char('\\') + item);
            for (const TAllfilesInfo& entry : AllFilesInfo) {
                // Names in the root are matched ignoring case, unlike those inside a folder.
                if (entry.Name.compare(item, Qt::CaseInsensitive) == 0) {
                    ShowEntryTimes(entry.Attribute, entry.CreateDate + QStringLiteral("   ") + entry.CreateTime,
                                   entry.ModifyDate + QStringLiteral("   ") + entry.ModifyTime, entry.AccessDate);
                    break;
                }
            }
            // A root folder is read again for its songs' count and size.
            if (!item.contains(QLatin1Char('.'))) {
                TAudioFolderListing listing;
                // If the listing fails, the size stays "0" and the location carries no song count.
                if (ExpandAudioFolder(device, dIndex, {item}, listing)) {
                    lbSizeValue->setText(AudioSizeText(listing.TotalBytes, true));
                    lbLocationValue->setText(lbLocationValue->text() + QStringLiteral("   %1(Songs)").arg(listing.Count));
                }
            }
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmFileAttri.ShowFileAttribute)"));
    }
}

void TfrmFileAttri::bibtnApplyClick()
{
    if (!IsFileAttriChanged)
        return;
    const QString name = Edit1->text().trimmed();
    const TWaitCursor hourglass;
    // Disabled before the write starts, so a second click cannot send the same request; every path
    // below sets the button again.
    bibtnApply->setEnabled(false);
    bool done = false;
    try {
        if (AttriMode == NewFolderMode) {
            // A taken name keeps the dialog ready for another try: the flag stays up and the
            // button is enabled before returning.
            if (!IsAudioFolderNameFree(name, treeTexts_)) {
                ShowMessageBox(GetLanguageText("frmtuvaudio", "00010"), windowTitle());
                bibtnApply->setEnabled(true);
                return;
            }
            QString shortName;
            // A short name is asked for only when the name's bus bytes exceed the limit; otherwise
            // an empty one is passed on. Bytes are compared because one character may take
            // several.
            if (TextToBusBytes(name).size() > AudioShortFolderBytes)
                GetShortAudioFileName(dIndex_, name, 1, shortName);
            done = CreateAudioRootFolder(device_, name, shortName, {QString(), windowTitle()});
        } else {
            // The attribute is rebuilt from the two boxes alone: both ticked give 0x03, none gives
            // 0.
            const quint8 attribute = quint8((chbRead->isChecked() ? ReadOnlyBit : 0) | (chbHidden->isChecked() ? HiddenBit : 0));
            done = ModifyAudioFileAttribute(device_, TextToBusBytes(name), attribute, {QString(), windowTitle()});
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmFileAttri.bibtnApplyClick)"));
    }
    // After a failure or an exception done is still false, so the flag stays up and Apply can be
    // pressed again.
    if (done)
        IsFileAttriChanged = false;
    bibtnApply->setEnabled(!done);
}

void RegisterFileAttriDialog()
{
    // The form name is the key under which the dialog is created, and the same constant is passed
    // to the form's constructor.
    RegisterFormFactory(QString::fromLatin1(FileAttriFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmFileAttri(owner); });
}
