// The songs page's file tree takes a new folder's name by editing a label.
#include "devices/room/audio/pages/unitTuvradioMusicPage.h"

#include "devices/room/audio/protocol/zanAudioNewFolder.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/text/zanTextBytes.h"
#include "ui/events/zanWaitCursor.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

namespace {

// Hands what was typed to the page instead of writing it into the label: the label keeps the name the player
// has for the item.
class TLabelEditDelegate final : public QStyledItemDelegate {
public:
    using TEdited = std::function<void(const QString& oldLabel, const QString& label)>;
    TLabelEditDelegate(QObject* parent, TEdited edited) : QStyledItemDelegate(parent), edited_(std::move(edited)) {}

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        if (const auto* line = qobject_cast<QLineEdit*>(editor))
            edited_(index.data(Qt::DisplayRole).toString(), line->text());
    }

private:
    TEdited edited_;
};

} // namespace

void TTuvradioMusicPage::ConnectFolderLabels()
{
    trvMusicList->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    trvMusicList->setItemDelegate(new TLabelEditDelegate(trvMusicList, [this](const QString& oldLabel, const QString& label) {
        // The request waits for the player: it runs once the editor has closed.
        QTimer::singleShot(0, this, [this, oldLabel, label] { trvMusicListEdited(oldLabel, label); });
    }));
    connect(trvMusicList->model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) {
                QTreeWidgetItem* folder = trvMusicList->itemFromIndex(parent);
                for (int row = first; row <= last; ++row) {
                    QTreeWidgetItem* node = folder ? folder->child(row) : trvMusicList->topLevelItem(row);
                    if (node)
                        node->setFlags(node->flags() | Qt::ItemIsEditable);
                }
            });
}

void TTuvradioMusicPage::trvMusicListEdited(const QString& oldLabel, const QString& label)
{
    const QString name = label.trimmed();
    const std::optional<TAudioDevice> device = ListedDevice();
    // A label left as it was names nothing new.
    if (name == oldLabel || !device || host_.IsBusy())
        return;
    if (!IsAudioFolderNameFree(name, FileTreeTexts())) {
        ShowMessageBox(GetLanguageText("frmtuvaudio", "00010"), host_.Caption());
        return;
    }
    bool made = false;
    {
        const TWaitCursor hourglass;
        const TTuvradioBusy busy(host_);
        trvMusicList->setEnabled(false);
        try {
            made = CreateAudioRootFolder(*device, name, FitText(name, AudioShortFolderBytes),
                                         {QString(), host_.Caption()});
        } catch (const std::exception& e) {
            ShowErrorBox(e, QStringLiteral("(TfrmTuvradio.trvMusicListEdited)"));
        }
        trvMusicList->setEnabled(true);
    }
    if (made)
        cboMusicClick();
}
