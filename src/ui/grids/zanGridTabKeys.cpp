#include "ui/grids/zanGridTabKeys.h"

#include "ui/events/zanApplicationFilter.h"

#include <QEvent>
#include <QTableView>

namespace {

const char* const gridTabKeysName = "zanGridTabKeys";

// Every widget is polished once before it is first shown (its window's polish reaches the widgets of hidden pages
// too): a table view gives up its cell-by-cell Tab there, wherever and however it was built.
class TGridTabKeysFilter final : public QObject {
public:
    explicit TGridTabKeysFilter(QObject* owner) : QObject(owner) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish)
            if (auto* grid = qobject_cast<QTableView*>(watched))
                grid->setTabKeyNavigation(false);
        return false;
    }
};

} // namespace

void InstallGridTabKeys()
{
    InstallApplicationFilterOnce<TGridTabKeysFilter>(gridTabKeysName);
}
