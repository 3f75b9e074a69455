#pragma once
// The list dialogs of the DMX lamp library: one implementation for lamp types, channel properties, materials
// and the details of one material, each a member (TDMXNameListMember) that names its table, texts, column
// widths and the few rules in which the four differ. A grid lists code and name; a name is changed in place
// (an editor laid over its cell) and saved with the save button, a new name is typed into the add box, a row
// is deleted after a question, unless something still uses it.

#include "devices/dimmer/dmx/zanDMXNameTable.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <vector>

class QLineEdit;
class QPushButton;
class TZanStringGrid;

// The texts of one list, read from its own language section.
struct TDMXNameListTexts {
    QString Caption, NameHeader, CodeHeader;
    QString EmptyAdd, EmptyRename, NameExists, NothingSelected, InUse, Confirm;
};

struct TDMXNameListMember {
    const char* FormName;
    const char* GridName;
    const char* NameEditorName;
    const char* AddBoxName;
    TDMXNameTableDef Table;
    double CodeWidth, NameWidth;     // parts of the grid width less the fixed column
    int EditorNarrower;              // pixels the name editor is narrower than its column
    bool SelectEnablesButtons;       // choosing a cell enables save
    bool AddReplacesBlankRow;        // the first name takes the place of an empty list's blank row
    bool EnterOnLastRowGoesToSave;   // Enter in the name editor's last row focuses save
    bool ConfirmNamesRow;            // the delete question's "%" becomes the row's name
    TDMXNameListTexts (*Texts)();
};

class TfrmDMXNameList : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    TfrmDMXNameList(QWidget* owner, const TDMXNameListMember& member);

    // The handlers, as the design names them for the lamp-type list (the members' controls have their own names).
    void SelectCell(int col, int row);
    void NameEditorChange();
    void NameEditorExit();
    void NameEditorEnter();
    void bitbtnAddNewClick();
    void bitbtnModifyClick();
    void bitbtnDeleteClick();
    void bitbtnCloseClick();
    // Fills the grid from the table again; all rename marks are cleared.
    void FillList();

    // Whether a row's name was changed in the grid and not saved yet (rows from 1).
    bool IsRowModified(int row) const;
    // The row the name editor is on; 0 while it is hidden.
    int EditorRow() const { return editorRow_; }

    TZanStringGrid* Grid;
    QLineEdit* NameEditor;
    QLineEdit* AddBox;
    QPushButton* bitbtnAddNew;
    QPushButton* bitbtnModify;
    QPushButton* bitbtnDelete;
    QPushButton* bitbtnClose;

    void done(int result) override;

protected:
    void SetFormCaptions() override;
    // Creation steps that need the member's own controls first; CreateList() finishes the window.
    void CreateList();
    // The list may be read, written or changed (a detail list needs its material first).
    virtual bool HasScope() const { return true; }
    virtual void ShowNoScope() {}
    TDMXNameTable& Table() { return table_; }
    void HideNameEditor();

    const TDMXNameListMember& member_;

private:
    bool IsDataRow(int row) const;
    bool HasAnyMark() const;
    void LayOutColumns();
    void PlaceNameEditor(int row);
    void Say(const QString& text);

    TDMXNameTable table_;
    TDMXNameListTexts texts_;
    std::vector<quint8> rowModified_;   // RowModified: one mark per data row
    bool isListEmpty_ = true;           // the grid shows the blank row of an empty list
    bool filling_ = false;
    bool closing_ = false;
    int editorRow_ = 0;
};
