/*
 * A dialog for one combination of a division device: its six input states and its remark. The
 * caller passes the device and combination through ReceiveValueFrmSrcForm, which the writes depend
 * on for their address and row. A write goes to the device first, and the working table
 * tmpDivisionGroupNEW follows only when that succeeded; the states are also kept in
 * DivisionGroupStates, from which the dialog fills its boxes. One button handles the states and
 * stores the remark in the table, the other sends the remark to the device.
 */
#include "devices/room/division/unitChangeGroupState.h"

#include "devices/room/division/zanDivisionTables.h"
#include "devices/room/division/zanRoomDivisionRequests.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/controls/zanRemarkEdit.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>

TfrmChangeGroupState::TfrmChangeGroupState(QWidget* owner) : TZanFormOf<QDialog>(owner, ChangeGroupStateFormName)
{
    lblSubNetID = NewControl<QLabel>("lblSubNetID", this);
    lblSubNetIDValue = NewControl<QLabel>("lblSubNetIDValue", this);
    lblDeviceID = NewControl<QLabel>("lblDeviceID", this);
    lblDeviceIDValue = NewControl<QLabel>("lblDeviceIDValue", this);
    lblModel = NewControl<QLabel>("lblModel", this);
    lblModelValue = NewControl<QLabel>("lblModelValue", this);
    grpState = NewControl<QGroupBox>("grpState", this);
    // The objects are named chk1 to chk6 while the array counts from 0, so chk1 is bit 0 of the
    // state byte.
    for (int i = 0; i < 6; ++i)
        chk[std::size_t(i)] = NewControl<QCheckBox>(QStringLiteral("chk%1").arg(i + 1).toLatin1().constData(), grpState);
    lblRemark = NewControl<QLabel>("lblRemark", this);
    editRemark = NewControl<QLineEdit>("editRemark", this);
    btnModifilyRemark = NewControl<QPushButton>("btnModifilyRemark", this);
    btnModifily = NewControl<QPushButton>("btnModifily", this);
    bitbtnClose = NewCloseButton(this);
    CreateForm(true);
    LoadFormIconIfExists(this, QStringLiteral("RoomDivision.ico"));
    // clicked is not sent by setChecked, so filling the boxes from the stored state does not count
    // as a change.
    for (QCheckBox* box : chk)
        connect(box, &QCheckBox::clicked, this, [this] { stateChanged_ = true; });
    connect(editRemark, &QLineEdit::textChanged, this, [this] {
        FitRemarkWhileTyping(editRemark, RemarkBusBytes);
        remarkChanged_ = true;
    });
    connect(btnModifily, &QPushButton::clicked, this, [this] { btnModifilyClick(); });
    connect(btnModifilyRemark, &QPushButton::clicked, this, [this] { btnModifilyRemarkClick(); });
}

void TfrmChangeGroupState::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmChangeGroupState", "00001"));
}

void TfrmChangeGroupState::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model,
                                                  quint8 combination, quint16 deviceType)
{
    try {
        // Kept for the two write buttons, which address the device and the table row by these
        // values.
        subNetID_ = subNetID;
        deviceID_ = deviceID;
        deviceType_ = deviceType;
        combination_ = combination;
        lblSubNetIDValue->setText(QString::number(subNetID));
        lblDeviceIDValue->setText(QString::number(deviceID));
        lblModelValue->setText(model);
        TCachedQuery row;
        RunStatement(row, QStringLiteral("select Remark from tmpDivisionGroupNEW where DIndex=? and CombNumber=?"),
                     {DivisionDIndexParam(), combination});
        // A combination without a row shows an empty remark.
        editRemark->setText(row.next() ? row.value(0).toString() : QString());
        // The states are indexed by the combination from 1, so a number outside the range reads
        // nothing from the array and shows all boxes clear.
        const quint8 state = combination >= 1 && combination <= DivisionCombinations ? DivisionGroupStates[combination] : 0;
        // A state of 5 (binary 000101) checks chk1 and chk3.
        for (int i = 0; i < 6; ++i)
            chk[std::size_t(i)]->setChecked((state >> i) & 1);
        // The state just loaded counts as unchanged, so btnModifily sends no grouping record until
        // a box is clicked.
        stateChanged_ = false;
    } catch (...) {
        // The dialog shows what it could read.
    }
}

quint8 TfrmChangeGroupState::StateByte() const
{
    // The reverse of the loading: chk1 and chk6 checked give 1 + 32 = 33. Six boxes keep the byte
    // within 0 to 63.
    quint8 state = 0;
    for (int i = 0; i < 6; ++i)
        if (chk[std::size_t(i)]->isChecked())
            state |= quint8(1 << i);
    return state;
}

bool TfrmChangeGroupState::SendGroupingRecord(quint8 state)
{
    // The device takes the combination as a whole record, so the group number and panels are
    // fetched from the table to go out unchanged with the new state. Without a row nothing is sent
    // and the result is false.
    QSqlQuery row(PublicConnection);
    if (!RunStatement(row, QStringLiteral("select * from tmpDivisionGroupNEW where DIndex=? and CombNumber=?"),
                      {DivisionDIndexParam(), combination_})
        || !row.next())
        return false;
    QByteArray record;
    // The state comes from the boxes, not from the row, whose InputState is still the old one at
    // this point.
    record.append(char(combination_)).append(char(state)).append(char(row.value(QStringLiteral("GroupNumber")).toUInt()));
    // Three bytes follow for each panel, from the columns Flag1, SubNetID1, DeviceID1, then Flag2
    // and so on; the record is 3 + 3 * DivisionCombinationPanels bytes long. The column order is
    // the byte order, and an empty (NULL) column goes out as 0.
    for (int panel = 1; panel <= DivisionCombinationPanels; ++panel)
        for (const char* column : {"Flag", "SubNetID", "DeviceID"})
            record.append(char(row.value(QLatin1String(column) + QString::number(panel)).toUInt()));
    return ModifyDivisionGroup(subNetID_, deviceID_, deviceType_, record);
}

void TfrmChangeGroupState::btnModifilyClick()
{
    const TWaitCursor hourglass;
    // Gives the button back on every way out, including the early return and an exception.
    const TDisabledWhile<QPushButton> off(btnModifily);
    try {
        const quint8 state = StateByte();
        // The device first: the table keeps a state only once the device has it.
        if (stateChanged_ && !SendGroupingRecord(state))
            return;
        // Both updates share one transaction, and the remark is tried only when the state was
        // stored. The remark goes to the table alone here; btnModifilyRemarkClick is what sends it
        // to the device.
        const bool stored = RunInTransaction([&] {
            return ExecSQL(QStringLiteral("update tmpDivisionGroupNEW set InputState=? where DIndex=? and CombNumber=?"),
                           {state, DivisionDIndexParam(), combination_})
                   && (!remarkChanged_
                       || ExecSQL(QStringLiteral("update tmpDivisionGroupNEW set Remark=? where DIndex=? and "
                                                 "CombNumber=?"),
                                  {editRemark->text().trimmed(), DivisionDIndexParam(), combination_}));
        });
        // The copy in memory follows the table, so that the dialog opened again shows the new
        // state; the range check keeps the index inside the array.
        if (stored && combination_ >= 1 && combination_ <= DivisionCombinations)
            DivisionGroupStates[combination_] = state;
    } catch (...) {
        // Nothing more is stored.
    }
}

void TfrmChangeGroupState::btnModifilyRemarkClick()
{
    const TWaitCursor hourglass;
    const TDisabledWhile<QPushButton> off(btnModifilyRemark);
    try {
        const QString remark = editRemark->text().trimmed();
        // A false result ends here, before the table and the listener could take a remark the
        // device did not accept.
        if (!ModifyDivisionGroupRemark(subNetID_, deviceID_, combination_, remark))
            return;
        ExecSQL(QStringLiteral("update tmpDivisionGroupNEW set Remark=? where DIndex=? and CombNumber=?"),
                {remark, DivisionDIndexParam(), combination_});
        // The callback is optional, and it gets the trimmed text, the same as was sent and stored.
        if (OnRemarkWritten)
            OnRemarkWritten(remark);
    } catch (...) {
        // The remark stays as the device has it.
    }
}
