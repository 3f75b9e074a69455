/*
 * Puts a choice of material on top of the shared code-and-name list dialog. A pick in cboMaterial
 * and a hand-over from another window both end in ShowMaterial, which limits the table to that
 * material and fills the list again. Until then the material code is 0, HasScope is false and the
 * list stays blank.
 */
#include "devices/dimmer/dmx/unitAddNewMaterialDtl.h"

#include "devices/dimmer/dmx/unitDMXNameLists.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/controls/zanComboFill.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"

#include <QComboBox>
#include <QGroupBox>

TfrmAddNewMaterialDtl::TfrmAddNewMaterialDtl(QWidget* owner) : TfrmDMXNameList(owner, MaterialDtlMember())
{
    grpCurMaterial = NewControl<QGroupBox>("grpCurMaterial", this);
    cboMaterial = NewControl<QComboBox>("cboMaterial", grpCurMaterial);
    CreateList();
    if (PublicConnection.isOpen())
        cboAddItemOnQuery(PublicQuery1, cboMaterial, QStringLiteral("select Remark from defMaterial order by Remark"),
                          QStringLiteral("Remark"), QString(), QString(), false);
    cboMaterial->setCurrentIndex(-1);
    // activated fires only for a pick by the user, so setting the index in ReceiveValueFrmSrcForm
    // does not load the list a second time.
    connect(cboMaterial, &QComboBox::activated, this, [this] { cboMaterialClick(); });
}

void TfrmAddNewMaterialDtl::ShowMaterial(int materialID)
{
    curMaterialID_ = materialID;
    // The scope must be set before FillList, which reads its rows through this table.
    Table().SetScope(materialID);
    FillList();
    HideNameEditor();
}

void TfrmAddNewMaterialDtl::cboMaterialClick()
{
    ShowMaterial(GetMaterialIDFrmRemark(cboMaterial->currentText()));
}

void TfrmAddNewMaterialDtl::ReceiveValueFrmSrcForm(int materialID, const QString& materialName)
{
    cboMaterial->setCurrentIndex(GetItemIndexIncbo(cboMaterial, materialName, true, 0));
    ShowMaterial(materialID);
}

void TfrmAddNewMaterialDtl::ShowNoScope()
{
    ShowMessageBox(GetLanguageText("frmSelectMaterial", "04259"), windowTitle());
}
