/*
 * Prepares one gallery view of the upload window: it adds a screen and two rooms to the stores,
 * has the window fill its lists, chooses the last entry of each and writes a status and two log
 * lines.
 */
#include "tools/gallery/zanGalleryTouchScreenUpload.h"

#include "foundation/text/zanLanguage.h"
#include "touchscreen/design/zanRoomStore.h"
#include "touchscreen/link/unitPCToTouchScreen.h"
#include "touchscreen/link/zanRoomUploadPage.h"
#include "touchscreen/link/zanScreenAddressStore.h"

#include <QComboBox>
#include <QLabel>

namespace {

// A screen and two rooms of the gallery's project; added once per run.
void GalleryUploadProject()
{
    // The initialiser runs on the first call only, so preparing the window again does not add the
    // entries twice.
    static const bool made = [] {
        TScreenAddressStore::Add(QStringLiteral("127.0.0.4"), QStringLiteral("Hall"));
        TRoomStore::NewRoom(QStringLiteral("Foyer.jpg"));
        TRoomStore::NewRoom(QStringLiteral("Terrace.east.jpg"));
        return true;
    }();
    Q_UNUSED(made);
}

void PrepareUploadWindow(TfrmPCToTouchScreen* window)
{
    GalleryUploadProject();
    window->FillIPList();
    window->TabSheet1->FillRooms();
    // The last entry is chosen however many there are. For an empty list this gives -1, which Qt
    // takes as no selection.
    window->cboIP->setCurrentIndex(window->cboIP->count() - 1);
    window->lblCurIPInfoInSysSetup->setText(window->cboIP->currentText());
    window->lblCurStatusValue->setText(GetLanguageText("other", "00019"));
    window->TabSheet1->cboRoom->setCurrentIndex(window->TabSheet1->cboRoom->count() - 1);
    window->AddInfo(GetLanguageText("other", "00020"));
    window->AddInfo(GetLanguageText("other", "00019"));
}

} // namespace

std::vector<TGalleryView> TouchScreenUploadViews()
{
    // The gallery draws the window's second page as well.
    return {GalleryViewOf<TfrmPCToTouchScreen>("frmPCToTouchScreen", "chosen", PrepareUploadWindow)};
}
