/*
 * Supplies the data that turns the shared list dialog into four different ones, and registers the
 * lamp library's windows under their names. Four constant records hold the table, SQL, column
 * widths, rules and texts of one list each. Three of them go to TfrmDMXNameList through the small
 * window classes here, the fourth is handed out by MaterialDtlMember. The base class keeps a
 * reference to its record and no copy, so the records must outlive the windows.
 * RegisterDMXLampForms has to run before one of these windows is asked for by name.
 */
#include "devices/dimmer/dmx/unitDMXNameLists.h"

#include "devices/dimmer/dmx/unitAddNewDMXLampSubType.h"
#include "devices/dimmer/dmx/unitAddNewMaterialDtl.h"
#include "devices/dimmer/dmx/unitSaveMaterial.h"
#include "devices/dimmer/dmx/unitSelectMaterial.h"
#include "devices/dimmer/dmx/unitSetMaterial.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/text/zanLanguage.h"

namespace {

// A lamp type counts as in use as soon as one row of defDMXLampSubType carries its code. The
// column parts add up to 0.97 of the grid width less the fixed column: of 400 pixels the code gets
// 120 and the name 268, which leaves 12 spare.
const TDMXNameListMember lampTypes{
    .FormName = AddNewDMXLampTypeFormName,
    .GridName = "strgrdType",
    .NameEditorName = "editTypeNameInEdit",
    .AddBoxName = "editTypeName",
    .Table = {.Table = "defDMXLampType",
              .CodeColumn = "DMXLampType",
              .InUseSql = "select DMXLampType from defDMXLampSubType where DMXLampType=?",
              .CascadeSql = {}},
    .CodeWidth = 0.30,
    .NameWidth = 0.67,
    .EditorNarrower = 0,
    .SelectEnablesButtons = true,
    .AddReplacesBlankRow = false,
    .EnterOnLastRowGoesToSave = true,
    .ConfirmNamesRow = true,
    .Texts = [] {
        // The body runs when Texts is called, not while the constant is built at program start, so
        // no language text is asked for before the program is ready to give one. The other three
        // records rely on the same delay.
        return TDMXNameListTexts{
            .Caption = GetLanguageText("frmAddNewDMXLampType", "04050"),
            .NameHeader = GetLanguageText("frmAddNewDMXLampType", "04060"),
            .CodeHeader = QStringLiteral("ID"),
            .EmptyAdd = GetLanguageText("frmAddNewDMXLampType", "04055"),
            .EmptyRename = GetLanguageText("frmAddNewDMXLampType", "04056"),
            .NameExists = GetLanguageText("frmAddNewDMXLampType", "04056"),
            .NothingSelected = GetLanguageText("frmAddNewDMXLampType", "04057"),
            .InUse = GetLanguageText("frmAddNewDMXLampType", "04058"),
            .Confirm = GetLanguageText("frmAddNewDMXLampType", "04059"),
        };
    },
};

// With ConfirmNamesRow off, the delete question is shown as the language text has it, so a "%" in
// that text would not be replaced by the property's name.
const TDMXNameListMember properties{
    .FormName = AddNewDMXPropertyFormName,
    .GridName = "strgrdChnsProperty",
    .NameEditorName = "editChnsPropertyInEdit",
    .AddBoxName = "editChnsProperty",
    .Table = {.Table = "defDMXProperty",
              .CodeColumn = "DMXPropertyID",
              .InUseSql = "select DMXPropertyID from defDMXChnsPropertyOfCurSubType where DMXPropertyID=?",
              .CascadeSql = {}},
    .CodeWidth = 0.30,
    .NameWidth = 0.63,
    .EditorNarrower = 0,
    .SelectEnablesButtons = false,
    .AddReplacesBlankRow = true,
    .EnterOnLastRowGoesToSave = false,
    .ConfirmNamesRow = false,
    .Texts = [] {
        return TDMXNameListTexts{
            .Caption = GetLanguageText("frmAddNewDMXProperty", "00000"),
            .NameHeader = GetLanguageText("frmAddNewDMXProperty", "00005"),
            .CodeHeader = QStringLiteral("ID"),
            .EmptyAdd = GetLanguageText("frmAddNewDMXProperty", "00006"),
            .EmptyRename = GetLanguageText("frmAddNewDMXProperty", "00006"),
            .NameExists = GetLanguageText("frmAddNewDMXProperty", "00007"),
            .NothingSelected = GetLanguageText("frmAddNewDMXProperty", "00008"),
            .InUse = GetLanguageText("frmAddNewDMXProperty", "00009"),
            .Confirm = GetLanguageText("frmAddNewDMXProperty", "00010"),
        };
    },
};

// A material's details are rows of defMaterialDtl with the same MaterialID. The cascade removes
// them with the material; left behind, they would belong to no material and no detail list could
// reach them.
const TDMXNameListMember materials{
    .FormName = AddNewMaterialFormName,
    .GridName = "strgrdMaterial",
    .NameEditorName = "editMaterialNameInEdit",
    .AddBoxName = "editMaterialName",
    .Table = {.Table = "defMaterial",
              .CodeColumn = "MaterialID",
              .InUseSql = "select MaterialID from tblSubTypeMaterial where MaterialID=?",
              .CascadeSql = {QStringLiteral("delete from defMaterialDtl where MaterialID=?")}},
    .CodeWidth = 0.40,
    .NameWidth = 0.55,
    .EditorNarrower = 0,
    .SelectEnablesButtons = true,
    .AddReplacesBlankRow = false,
    .EnterOnLastRowGoesToSave = false,
    .ConfirmNamesRow = true,
    .Texts = [] {
        return TDMXNameListTexts{
            .Caption = GetLanguageText("frmAddNewMaterial", "04300"),
            .NameHeader = GetLanguageText("frmAddNewMaterial", "04306"),
            .CodeHeader = GetLanguageText("frmAddNewMaterial", "04305"),
            // An empty name is told as such when adding too, not with the window's caption.
            .EmptyAdd = GetLanguageText("frmAddNewMaterial", "04307"),
            .EmptyRename = GetLanguageText("frmAddNewMaterial", "04307"),
            .NameExists = GetLanguageText("frmAddNewMaterial", "04308"),
            .NothingSelected = GetLanguageText("frmAddNewMaterial", "04309"),
            .InUse = GetLanguageText("frmAddNewMaterial", "04310"),
            .Confirm = GetLanguageText("frmAddNewMaterial", "04311"),
        };
    },
};

// ScopeColumn ties the rows to one material, so this list needs a material before it can work. It
// has no InUseSql: deleting a detail is not refused for being used but takes along the rows of
// both tables that refer to it, which is why the InUse text stays empty.
const TDMXNameListMember materialDetails{
    .FormName = AddNewMaterialDtlFormName,
    .GridName = "strgrdMaterialDtl",
    .NameEditorName = "editMaterialDtlNameInEdit",
    .AddBoxName = "editMaterialDtlName",
    .Table = {.Table = "defMaterialDtl",
              .CodeColumn = "MaterialDtlID",
              .ScopeColumn = "MaterialID",
              .CascadeSql = {QStringLiteral("delete from tblDMXChnsOfMaterialDtl where MaterialDtlID=?"),
                             QStringLiteral("delete from tblSubTypeMaterialDtl where MaterialDtlID=?")}},
    .CodeWidth = 0.30,
    .NameWidth = 0.65,
    .EditorNarrower = 2,
    .SelectEnablesButtons = true,
    .AddReplacesBlankRow = true,
    .EnterOnLastRowGoesToSave = false,
    .ConfirmNamesRow = true,
    .Texts = [] {
        return TDMXNameListTexts{
            .Caption = GetLanguageText("frmAddNewMaterialDtl", "04350"),
            .NameHeader = GetLanguageText("frmAddNewMaterialDtl", "04358"),
            .CodeHeader = GetLanguageText("frmAddNewMaterialDtl", "04357"),
            .EmptyAdd = GetLanguageText("frmAddNewMaterialDtl", "04359"),
            .EmptyRename = GetLanguageText("frmAddNewMaterialDtl", "04359"),
            .NameExists = GetLanguageText("frmAddNewMaterialDtl", "04360"),
            .NothingSelected = GetLanguageText("frmAddNewMaterialDtl", "04362"),
            .InUse = QString(),
            .Confirm = GetLanguageText("frmAddNewMaterialDtl", "04364"),
        };
    },
};

// The window class is fixed by the template argument, so the factory lambda needs no capture.
// TWindow must be a QWidget that can be built from its owner alone.
template <typename TWindow>
void RegisterForm(const char* formName)
{
    RegisterFormFactory(QLatin1String(formName), [](QWidget* owner) -> QWidget* { return new TWindow(owner); });
}

} // namespace

TfrmAddNewDMXLampType::TfrmAddNewDMXLampType(QWidget* owner) : TfrmDMXNameList(owner, lampTypes)
{
    // Called from the derived constructor because virtual calls made while the base class is still
    // being constructed do not reach a derived class's overrides.
    CreateList();
}

TfrmAddNewDMXProperty::TfrmAddNewDMXProperty(QWidget* owner) : TfrmDMXNameList(owner, properties)
{
    CreateList();
}

TfrmAddNewMaterial::TfrmAddNewMaterial(QWidget* owner) : TfrmDMXNameList(owner, materials)
{
    CreateList();
}

// Gives the detail window, which has its own unit, access to the record in the unnamed namespace.
// The record holds strings built at program start, so this must not be called from the
// initialisation of another unit's globals.
const TDMXNameListMember& MaterialDtlMember()
{
    return materialDetails;
}

// Each name must be paired with its own class: the scene dialog casts the created widget to the
// class it expects and reports the window as not available when the cast fails.
void RegisterDMXLampForms()
{
    RegisterForm<TfrmAddNewDMXLampType>(AddNewDMXLampTypeFormName);
    RegisterForm<TfrmAddNewDMXProperty>(AddNewDMXPropertyFormName);
    RegisterForm<TfrmAddNewMaterial>(AddNewMaterialFormName);
    RegisterForm<TfrmAddNewMaterialDtl>(AddNewMaterialDtlFormName);
    RegisterForm<TfrmAddNewDMXLampSubType>(AddNewDMXLampSubTypeFormName);
    RegisterForm<TfrmSetMaterial>(SetMaterialFormName);
    RegisterForm<TfrmSaveMaterial>(SaveMaterialFormName);
    RegisterForm<TfrmSelectMaterial>(SelectMaterialFormName);
}
