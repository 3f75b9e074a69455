/*
 * Prepares the stand-alone designer's room, upload and download pages for the gallery. Each view
 * opens the designer first and leaves its page unselected if that fails. Icons and the screen
 * address are stored between runs, so they are added just when none exist yet.
 */
#include "tools/gallery/zanGalleryStandalone.h"

#include "touchscreen/link/zanScreenAddressStore.h"
#include "touchscreen/standalone/Umain.h"
#include "touchscreen/standalone/zanStandaloneDownloadPage.h"
#include "touchscreen/standalone/zanStandaloneIconCanvas.h"
#include "touchscreen/standalone/zanStandaloneLists.h"
#include "touchscreen/standalone/zanStandaloneRoomPage.h"
#include "touchscreen/standalone/zanStandaloneStore.h"
#include "touchscreen/standalone/zanStandaloneUploadPage.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

namespace
{

// The link pages show the project's screen addresses: one on loopback, added once per data folder.
void ShowStandaloneLinkPage(TfrmTouchScreen* window, QWidget* page)
{
    // The designer has to be open before the page is chosen; on failure no address is added
    // either.
    if (!window->OpenDesigner())
        return;
    if (TScreenAddressStore::List().isEmpty())
        TScreenAddressStore::Add(QStringLiteral("127.0.0.3"), QStringLiteral("Glimra"));
    window->PageControl1->setCurrentWidget(page);
}

} // namespace

std::vector<TGalleryView> StandaloneDesignerViews()
{
    return {GalleryViewOf<TfrmTouchScreen>("frmTouchScreen", "room-open", [](TfrmTouchScreen* window) {
        if (!window->OpenDesigner())
            return;
        TStandaloneRoomPage* page = window->tabbasic;
        // The room is selected before its slots are checked, because the icons belong to the room
        // shown.
        page->SelectRoom(0);
        // Icons of the gallery's room; placed once per data folder.
        if (page->grpImage->Slots().isEmpty()) {
            using namespace StandaloneLists;
            for (const int tool : {Light, Light, AirConditioner, Curtain, Tv, Scene})
                page->AddIconOfTool(tool);
        }
        // Slot 0 may hold no icon, hence the null check. click() emits the same signals as a
        // user's click, so the icon's handlers select it.
        if (QToolButton* lamp = page->grpImage->IconOfSlot(0))
            lamp->click();
    }),
            GalleryViewOf<TfrmTouchScreen>("frmTouchScreen", "upload",
                                           [](TfrmTouchScreen* window) { ShowStandaloneLinkPage(window, window->tabUpload); }),
            GalleryViewOf<TfrmTouchScreen>("frmTouchScreen", "download", [](TfrmTouchScreen* window) {
                ShowStandaloneLinkPage(window, window->tabDownload);
                window->tabDownload->Memo1->setPlainText(QStringLiteral("Received RoomList.ini\nDownload is done"));
            })};
}
