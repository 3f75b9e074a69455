#include "tools/gallery/zanGallerySecurity.h"

#include "devices/security/gprs/unitGPRS.h"
#include "devices/security/gprs/unitGPRSSimplePage.h"
#include "devices/security/gprs/unitGPRSTempPage.h"
#include "devices/security/gprs/unitGPRSTransferPage.h"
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

namespace {

void ShowSampleNumbers(TZanStringGrid* grid)
{
    grid->SetCells(2, 1, QStringLiteral("Office"));
    grid->SetCells(3, 1, QStringLiteral("13800138000"));
    grid->SetCells(2, 2, QStringLiteral("Guard"));
    grid->SetCells(3, 2, QStringLiteral("13912345678"));
}

} // namespace

// The GPRS editor's list pages without the bus: the simple control in its control form (broadcast edits shown),
// the temporary managers and the NET/485 transfer with a few numbers.
std::vector<TGalleryView> GPRSViews()
{
    const auto page = [](const char* name, QWidget* (*show)(TfrmGPRS*)) {
        return TGalleryView{"frmGPRS", name, [show](QWidget* window) {
                                auto* editor = dynamic_cast<TfrmGPRS*>(window);
                                if (!editor)
                                    return;
                                const QSignalBlocker quiet(editor->pageQueControl);
                                editor->pageQueControl->setCurrentWidget(show(editor));
                            }};
    };
    return {page("simple", [](TfrmGPRS* editor) -> QWidget* {
                TGPRSSimplePage* simple = editor->tabSimple;
                simple->rbtnControl->setChecked(true);
                for (QWidget* broadcast : std::initializer_list<QWidget*>{simple->EdtBstScene, simple->EdtBstLoop,
                                                                          simple->sceneB, simple->singleB})
                    broadcast->setVisible(true);
                simple->EdtScene->setText(QStringLiteral("S"));
                simple->EdtOneLoop->setText(QStringLiteral("C"));
                ShowSampleNumbers(simple->asdcontroNum);
                return simple;
            }),
            page("temporary", [](TfrmGPRS* editor) -> QWidget* {
                ShowSampleNumbers(editor->TabSheet1->asdNUms);
                return editor->TabSheet1;
            }),
            page("transfer", [](TfrmGPRS* editor) -> QWidget* {
                ShowSampleNumbers(editor->TabSheet4->asdMSg);
                editor->TabSheet4->chbBroadcast->setChecked(true);
                return editor->TabSheet4;
            })};
}
