#include "tools/gallery/zanGalleryStandalone.h"

#include "touchscreen/standalone/Umain.h"
#include "touchscreen/standalone/zanStandaloneIconCanvas.h"
#include "touchscreen/standalone/zanStandaloneLists.h"
#include "touchscreen/standalone/zanStandaloneRoomPage.h"
#include "touchscreen/standalone/zanStandaloneStore.h"

#include <QToolButton>

std::vector<TGalleryView> StandaloneDesignerViews()
{
    return {GalleryViewOf<TfrmTouchScreen>("frmTouchScreen", "room-open", [](TfrmTouchScreen* window) {
        if (!window->OpenDesigner())
            return;
        TStandaloneRoomPage* page = window->tabbasic;
        page->SelectRoom(0);
        // Icons of the gallery's room; placed once per data folder.
        if (page->grpImage->Slots().isEmpty()) {
            using namespace StandaloneLists;
            for (const int tool : {Light, Light, AirConditioner, Curtain, Tv, Scene})
                page->AddIconOfTool(tool);
        }
        if (QToolButton* lamp = page->grpImage->IconOfSlot(0))
            lamp->click();
    })};
}
