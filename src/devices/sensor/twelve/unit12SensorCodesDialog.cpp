/*
 * Fills the list dialog for one device and saves its codes, with the derived class supplying
 * items, rows, code conversion, request and SQL. ReceiveValueFrmSrcForm has to run first, since it
 * sets the InputCount and DIndex that SaveToDevice uses. Wrote then tells RefreshEditor whether
 * the editor must read again.
 */
#include "devices/sensor/twelve/unit12SensorCodesDialog.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QPushButton>
#include <QSqlQuery>

T12SensorCodesDialog::T12SensorCodesDialog(QWidget* owner, const char* formName, std::vector<double> columnParts)
    : T12SensorListDialog(owner, formName, "cboSwitchType", std::move(columnParts))
{
}

bool T12SensorCodesDialog::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType,
                                                  int inputCount, const QString& model)
{
    try {
        ShowDevice(DeviceWay, model, subNetID, deviceID);
        DeviceType = deviceType;
        InputCount = inputCount;
        TCachedQuery query;
        // Looked up with the flag true first; the second lookup runs only if that gave no index.
        GetDIndexFrmDeviceType(query, subNetID, deviceID, deviceType, true, DIndex);
        if (DIndex.isEmpty())
            GetDIndexFrmDeviceType(query, subNetID, deviceID, deviceType, false, DIndex);
        FillList();
        ShowRows(InputRows());
        FinishEntry(1);
    } catch (...) {
        // The dialog opens with what it could fill.
    }
    return true;
}

bool T12SensorCodesDialog::SaveToDevice()
{
    if (!IsModified)
        return true;
    if (!MayModifyDevices(windowTitle()))
        return false;
    std::vector<quint8> codes(size_t(qMax(InputCount, 0)), 0);
    QList<std::pair<int, int>> changes;   // input, code
    for (int row = 1; row <= LastDataRow(); ++row) {
        // A row without a readable number gives 0, and InputOfShown is called with it before the
        // test below, so overrides must accept 0.
        const int shown = ShownNumber(row);
        const int input = InputOfShown(shown);
        if (shown < 1 || input < 0 || input >= int(codes.size()) || ValueOf(row).trimmed().isEmpty())
            continue;
        const int code = CodeOfText(ValueOf(row));
        codes[size_t(input)] = quint8(code);
        changes << std::pair{input, code};
    }
    // The table changes only once the device took the codes: no transaction stays open over the wait.
    if (!SendCodes(codes))
        return false;
    const bool stored = RunInTransaction([&] {
        for (const auto& [input, code] : changes)
            if (!ExecSQL(UpdateStatement(), {code, DIndex, input}))
                return false;
        return true;
    });
    // Set even if storing failed: the device already has the new codes, so the editor has to read
    // them again.
    Wrote = true;
    return stored;
}

void T12SensorCodesDialog::RefreshEditor()
{
    if (!Wrote)
        return;
    if (I12SensorInputsLink* inputs = InputsLink())
        inputs->ReadInputsAgain();
}
