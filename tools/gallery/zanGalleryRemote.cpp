#include "tools/gallery/zanGalleryRemote.h"

#include "devices/remote/window/unitRemoteSender.h"
#include "devices/remote/window/unitRemoteSenderPage.h"
#include "foundation/zanLanguage.h"
#include "ui/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QTreeWidget>

// The IR editor's sender page as it shows a 306 with its IR function on and a key range read, without the bus.
std::vector<TGalleryView> RemoteViews()
{
    return {{"frmRemoteSender", "306", [](QWidget* window) {
                 auto* editor = dynamic_cast<TfrmRemoteSender*>(window);
                 if (!editor)
                     return;
                 const QSignalBlocker quiet(editor->pageRemote);
                 editor->pageRemote->setTabVisible(editor->pageRemote->indexOf(editor->tabsheetSender), true);
                 editor->pageRemote->setCurrentWidget(editor->tabsheetSender);
                 TRemoteSenderPage* page = editor->tabsheetSender;
                 page->chbEnable->setVisible(true);
                 page->chbEnable->setChecked(true);
                 TZanStringGrid* keys = page->strgrdKey;
                 keys->SetRowCount(6);
                 const QString code = GetLanguageText("frmRemoteSender", "00051");
                 const QString none = GetLanguageText("frmRemoteSender", "00060");
                 const QStringList remarks{"", "TV", "", "Fan", ""};
                 for (int row = 1; row <= 5; ++row) {
                     keys->SetCells(1, row, QString::number(row));
                     keys->SetCells(2, row, remarks[row - 1]);
                     keys->SetCells(3, row, remarks[row - 1].isEmpty() ? none : code);
                 }
                 page->CountKeysWithCode();
             }}};
}
