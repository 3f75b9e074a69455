/*
 * Builds the controls shared by the page-key dialogs and takes in the module and page they open
 * on. The entry stores the index, the keys per page and the page before anything else, so that the
 * derived dialog's FillPageRows finds them set. In the database way no rows are filled here.
 */
#include "devices/panel/dialogs/zanPanelPageKeysDialog.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QSqlQuery>
#include <algorithm>

TPanelPageKeysDialog::TPanelPageKeysDialog(QWidget* owner, const char* formName, TDialogFrameOptions options)
    : TZanDialogFrame(owner, QString::fromLatin1(formName), std::move(options))
{
    strgrd = ValueGrid;
    grpModify = NewControl<QGroupBox>("grpModify", this);
    strgrd->setParent(grpModify);
    lblCurPage = NewControl<QLabel>("lblCurPage", grpDeviceInfo);
    lblCurPageValue = NewControl<QLabel>("lblCurPageValue", grpDeviceInfo);
}

bool TPanelPageKeysDialog::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                                  quint8 deviceID, const QString& dIndex, quint16 deviceType,
                                                  quint8 keysPerPage, bool paginated, quint8 page)
{
    IsLoading = true;
    Quietly([&] {
        dIndex_ = dIndex.trimmed();
        deviceType_ = deviceType;
        paginated_ = paginated;
        keysPerPage_ = keysPerPage;
        // Pages count from 1: with 8 keys per page, page 2 covers keys 9 to 16, while page 0 would
        // start at key -7.
        page_ = paginated ? std::max<int>(page, 1) : 1;
        FillDeviceHeader(wayOfData, GetDeviceAreaFrmDeviceType(deviceType), model, subNetID, deviceID);
        lblCurPage->setVisible(paginated);
        lblCurPageValue->setVisible(paginated);
        lblCurPageValue->setText(QString::number(page_));
        if (!IsDatabaseWay())
            FillPageRows();
    });
    FinishEntry();
    HideCellEditor();
    return true;
}

std::optional<std::map<int, quint8>> TPanelPageKeysDialog::StoredKeyValues(const char* column) const
{
    TCachedQuery query;
    // The column name is put into the text because an SQL placeholder can only stand for a value;
    // the index is bound.
    if (!RunStatement(query,
                      QStringLiteral("select KeyIndex, %1 from tmpKey where DIndex=? and RemodeAddrIndex=0")
                          .arg(QLatin1String(column)),
                      {DIndexParam(dIndex_)}))
        return std::nullopt;
    std::map<int, quint8> values;
    // The cap comes before the narrowing: 300 becomes 255, where a bare cast would give 44.
    while (query.next())
        values[query.value(0).toInt()] = quint8(std::min(query.value(1).toUInt(), 255u));
    return values;
}
