/*
 * Edits the eight level starts of one sensor type and sends only the touched ones. The entry fills
 * the fields from rows of tmpSensorBlockInfo that were already read; it asks the device for
 * nothing. Each change of a field's text sets that block's mark, and the marks decide what a save
 * writes. Before the first block is sent, the whole list is checked, untouched fields included,
 * because a single new start can break the order with its neighbours.
 */
#include "devices/sensor/linear/unitEditSensorLinearityLevel.h"

#include "devices/sensor/switch/unitUDPSentconstDeviceAreaSwitchSensor.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/forms/zanFormRegistry.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {

constexpr int MaxLevelStart = 65535;
constexpr int LevelStartDigits = 5;

// Fills a message text: '%' takes the first number and '@' the second. With 3 and 65535, "% @"
// becomes "3 65535".
QString FilledIn(QString text, int percent, int at)
{
    return text.replace(QLatin1Char('%'), QString::number(percent)).replace(QLatin1Char('@'), QString::number(at));
}

} // namespace

TfrmEditSensorLinearityLevel::TfrmEditSensorLinearityLevel(QWidget* owner)
    : TLinearSensorDialog(owner, EditSensorLinearityLevelFormName)
{
    grpLevelStart = NewControl<QGroupBox>("grpLevelStart", this);
    for (int block = 0; block < BlockCount; ++block) {
        const QByteArray number = QByteArray::number(block + 1);
        lblLevelStart[size_t(block)] = NewControl<QLabel>(("lblLevelStart" + number).constData(), grpLevelStart);
        QLineEdit* edit = NewControl<QLineEdit>(("editLevelStart" + number).constData(), grpLevelStart);
        edit->setMaxLength(LevelStartDigits);
        editLevelStart[size_t(block)] = edit;
    }
    CreateFrame();
    // The handlers are connected after CreateFrame, so nothing set up before this point marks a
    // block.
    for (int block = 0; block < BlockCount; ++block)
        connect(editLevelStart[size_t(block)], &QLineEdit::textChanged, this,
                [this, block] { editLevelStartChange(block); });
    ClearBlockMarks();
}

void TfrmEditSensorLinearityLevel::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditSensorLinearityLevel", "03500"));
}

void TfrmEditSensorLinearityLevel::ClearBlockMarks()
{
    marks_.fill(false);
}

void TfrmEditSensorLinearityLevel::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model,
                                                          quint8 sensorType, quint8 deviceID, quint8 subNetID)
{
    IsLoading = true;
    try {
        sensorType_ = sensorType;
        ShowDevice(wayOfData, model, subNetID, deviceID);
        if (!IsDatabaseWay()) {
            TCachedQuery query;
            if (RunStatement(query,
                             QStringLiteral("select BlockID, LevelStart from tmpSensorBlockInfo where DIndex=? and"
                                            " SensorType=? and IsHadUpdatedLevel=1 order by BlockID"),
                             {DIndex.toInt(), sensorType})) {
                while (query.next()) {
                    const int block = query.value(0).toInt();
                    // BlockID counts from 0 and the field names from 1, so BlockID 0 fills
                    // editLevelStart1. An ID outside 0 to 7 has no place in the arrays and is
                    // skipped.
                    if (block >= 0 && block < BlockCount)
                        editLevelStart[size_t(block)]->setText(query.value(1).toString());
                }
            }
        }
    } catch (...) {
        // The dialog opens with what it could fill.
    }
    FinishEntry();
    // Filling a field runs editLevelStartChange, which marks the block even while IsLoading is
    // set. Without this step a save would send every filled block although the user touched none.
    // It stands outside the try, so marks of a partly filled dialog are cleared too.
    ClearBlockMarks();
}

void TfrmEditSensorLinearityLevel::editLevelStartChange(int block)
{
    QLineEdit* edit = editLevelStart[size_t(block)];
    const QString text = edit->text().trimmed();
    // An emptied field gets no mark and no message, so it can be retyped; if it is still empty at
    // the save, CheckStarts refuses it.
    if (text.isEmpty())
        return;
    // The upper limit and the ascending order wait for CheckStarts: while a number is being typed,
    // its first digits would often break the order.
    if (!IsNumeric(text, false, 0, 0, true)) {
        // The "0" put in its place is valid and marks the block through this handler again.
        edit->setText(QStringLiteral("0"));
        return;
    }
    marks_[size_t(block)] = true;
    ApplySaveButtonRule();
}

bool TfrmEditSensorLinearityLevel::CheckStarts() const
{
    const QString caption = windowTitle();
    std::array<int, BlockCount> starts{};
    for (int block = 0; block < BlockCount; ++block) {
        QLineEdit* edit = editLevelStart[size_t(block)];
        bool ok = false;
        starts[size_t(block)] = edit->text().trimmed().toInt(&ok);
        if (!ok || starts[size_t(block)] < 0 || starts[size_t(block)] > MaxLevelStart) {
            ShowMessageBox(FilledIn(GetLanguageText("frmEditSensorLinearityLevel", "03530"), block + 1,
                                    MaxLevelStart),
                           caption);
            edit->setFocus();
            edit->selectAll();
            return false;
        }
    }
    // Equal starts fail as well: with 0, 100, 100 the loop stops at index 2, and the message gets
    // 3 for the block and 2 for the one before it.
    for (int block = 1; block < BlockCount; ++block) {
        if (starts[size_t(block - 1)] < starts[size_t(block)])
            continue;
        ShowMessageBox(FilledIn(GetLanguageText("frmEditSensorLinearityLevel", "03531"), block + 1, block),
                       caption);
        editLevelStart[size_t(block)]->setFocus();
        editLevelStart[size_t(block)]->selectAll();
        return false;
    }
    return true;
}

bool TfrmEditSensorLinearityLevel::SaveToDevice()
{
    if (!MayWrite() || !CheckStarts())
        return false;
    for (int block = 0; block < BlockCount; ++block) {
        if (!marks_[size_t(block)])
            continue;
        // CheckStarts has held every start to 0..65535, so the cast to quint16 loses nothing.
        const quint16 start = quint16(editLevelStart[size_t(block)]->text().trimmed().toInt());
        if (!ModifySensorBlockInfo(SubNetID, DeviceID, sensorType_, quint8(block), SensorBlockPlainMode, start))
            return false;
        // The editor is told as soon as the device has taken the block, before the working row is
        // updated. When a later block fails, the blocks before it stay written on both sides.
        if (ISensorLinearityDialogLink* editor = EditorLink())
            editor->SetLevelChanged();
        if (!ExecSQL(QStringLiteral("update tmpSensorBlockInfo set LevelStart=?,IsHadUpdatedLevel=1 where DIndex=?"
                                    " and SensorType=? and BlockID=?"),
                     {start, DIndex.toInt(), sensorType_, block}))
            return false;
    }
    return true;
}

void RegisterEditSensorLinearityLevelDialog()
{
    RegisterFormFactory(QString::fromLatin1(EditSensorLinearityLevelFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditSensorLinearityLevel(owner); });
}
