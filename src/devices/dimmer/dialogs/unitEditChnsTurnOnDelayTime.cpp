#include "devices/dimmer/dialogs/unitEditChnsTurnOnDelayTime.h"

#include "devices/dimmer/protocol/unitRecQueChnsInfo.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/zanChannelRequests.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

namespace {

constexpr quint16 TurnOnDelayReadContext = 64;
constexpr int EditorTurnOnColumn = 8;
constexpr int MaxTurnOnSeconds = 25;
constexpr int LongestTenths = 250;
constexpr int HighestTenth = 9;
// The boxes take any typed number: their change rule says what is allowed.
constexpr int HighestTypedInBox = 999;

// The message's first "%" replaced by the limit.
QString WithLimit(QString text, const QString& limit)
{
    const qsizetype at = text.indexOf(QLatin1Char('%'));
    if (at >= 0)
        text.replace(at, 1, limit);
    return text;
}

QSpinBox* NewDelayBox(const char* name, QWidget* parent)
{
    auto* box = NewControl<QSpinBox>(name, parent);
    box->setRange(0, HighestTypedInBox);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return box;
}

} // namespace

TfrmEditChnsTurnOnDelayTime::TfrmEditChnsTurnOnDelayTime(QWidget* owner)
    : TChnsDelayDialog(owner, {.FormName = EditChnsTurnOnDelayTimeFormName,
                               .GridName = "strgrdChnsTurnOnDelayTime",
                               .ColumnParts = {0.12, 0.18, 0.35, 0.32},
                               .EditorNarrower = 0,
                               .Setting = {QStringLiteral("QtyTurnOnDelayTime"),
                                           QStringLiteral("IsHadUpdatedTurnOnDelayTime")},
                               .ProjectColumn = "QtyTurnOnDelayTime",
                               .EditorColumn = EditorTurnOnColumn,
                               .ReadContext = TurnOnDelayReadContext}),
      strgrdChnsTurnOnDelayTime(ValueGrid)
{
    // The grid and its two boxes lie in the box of the changed values.
    grpChangedValue = NewControl<QGroupBox>("grpChangedValue", this);
    chbEurope = NewControl<QCheckBox>("chbEurope", grpChangedValue);
    for (QWidget* part : std::initializer_list<QWidget*>{strgrdChnsTurnOnDelayTime, chkSynChns})
        part->setParent(grpChangedValue);
    spineditSecond = NewDelayBox("spineditSecond", panChns);
    lblColon = NewControl<QLabel>("lblColon", panChns);
    lblColon->setAlignment(Qt::AlignCenter);
    spineditTenthSecond = NewDelayBox("spineditTenthSecond", panChns);
    CreateFrame();
    for (QWidget* part : std::initializer_list<QWidget*>{chkSynChns, lblColon})
        part->setFont(font());
    lblColon->setText(DelaySeparator);

    for (QSpinBox* box : {spineditSecond, spineditTenthSecond}) {
        connect(box, &QSpinBox::textChanged, this, [this] { spineditSecondChange(); });
        new TEditorExitFilter(box, [this] { spineditSecondExit(); });
    }
    connect(chbEurope, &QCheckBox::clicked, this, [this] { chbEuropeClick(); });
}

void TfrmEditChnsTurnOnDelayTime::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditChnsTurnOnDelayTime", "01700"));
    strgrdChnsTurnOnDelayTime->SetCells(1, 0, GetLanguageText("frmEditChnsLoadType", "01505"));
    strgrdChnsTurnOnDelayTime->SetCells(2, 0, GetLanguageText("frmEditChnsLoadType", "01506"));
    strgrdChnsTurnOnDelayTime->SetCells(3, 0, GetLanguageText("frmEditChnsLoadType", "01507"));
    strgrdChnsTurnOnDelayTime->SetCells(4, 0, GetLanguageText("frmEditChnsTurnOnDelayTime", "01706"));
}

QString TfrmEditChnsTurnOnDelayTime::ProjectSelect() const
{
    // One decimal with a point, whatever the locale.
    return QStringLiteral("select ChnsNO,ChnsIndex,Remark,printf('%.1f',QtyTurnOnDelayTime) from tblChns "
                          "where DIndex=? and ZoneIndex=? order by ChnsIndex");
}

// Seconds, separator and tenths side by side over the value column.
void TfrmEditChnsTurnOnDelayTime::LayOutPanel()
{
    const int width = panChns->width();
    const int height = panChns->height();
    const int box = int(std::lround(width * 0.44));
    spineditSecond->setGeometry(0, 0, box, height);
    lblColon->setGeometry(box, 0, std::max(0, width - 2 * box), height);
    spineditTenthSecond->setGeometry(width - box, 0, box, height);
}

void TfrmEditChnsTurnOnDelayTime::SetBoxes(const QString& seconds, const QString& tenths)
{
    const bool loading = LoadingPanel;
    LoadingPanel = true;
    const std::pair<QSpinBox*, QString> boxes[] = {{spineditSecond, seconds}, {spineditTenthSecond, tenths}};
    for (const auto& [box, text] : boxes) {
        bool isNumber = false;
        const int value = text.toInt(&isNumber);
        box->clear();
        box->setValue(isNumber ? value : 0);
    }
    LoadingPanel = loading;
}

void TfrmEditChnsTurnOnDelayTime::LoadPanel(const QString& cell)
{
    const qsizetype at = cell.indexOf(DelaySeparator);
    const QString seconds = at < 0 ? cell : cell.left(at);
    const QString tenths = at < 0 ? QString() : cell.mid(at + DelaySeparator.size());
    bool isNumber = false;
    const int tenth = tenths.toInt(&isNumber);
    SetBoxes(seconds, isNumber && tenth >= 0 && tenth <= HighestTenth ? tenths : QStringLiteral("0"));
}

QString TfrmEditChnsTurnOnDelayTime::PanelText() const
{
    return spineditSecond->cleanText().trimmed() + DelaySeparator + spineditTenthSecond->cleanText().trimmed();
}

void TfrmEditChnsTurnOnDelayTime::SayLongestDelay()
{
    ShowMessageBox(WithLimit(GetLanguageText("frmEditChnsTurnOnDelayTime", "01707"), QString::number(MaxTurnOnSeconds)),
                   windowTitle());
    SetBoxes(QString::number(MaxTurnOnSeconds), QStringLiteral("0"));
    spineditSecond->setFocus();
}

void TfrmEditChnsTurnOnDelayTime::spineditSecondChange()
{
    if (LoadingPanel)
        return;
    Quietly([this] {
        const QString seconds = spineditSecond->cleanText().trimmed();
        const QString tenths = spineditTenthSecond->cleanText().trimmed();
        if (seconds.isEmpty() || tenths.isEmpty())
            return;
        if (spineditSecond->value() > MaxTurnOnSeconds)
            return SayLongestDelay();
        if (spineditTenthSecond->value() > HighestTenth) {
            ShowMessageBox(WithLimit(GetLanguageText("frmEditChnsTurnOnDelayTime", "01708"), QStringLiteral("0.9")),
                           windowTitle());
            SetBoxes(seconds, QString::number(HighestTenth));
            spineditTenthSecond->setFocus();
            return;
        }
        if (SecondsOf(PanelText()) > MaxTurnOnSeconds)
            return SayLongestDelay();
        if (chkSynChns->isChecked())
            GiveEveryRow(PanelText(), [](const QString& value) { return value == NotApplicableText(); });
        ApplySaveButtonRule();
    });
}

void TfrmEditChnsTurnOnDelayTime::spineditSecondExit()
{
    if (LoadingPanel)
        return;
    Quietly([this] {
        if (EditorRow() < 1)
            return;
        SetBoxes(spineditSecond->cleanText().trimmed().isEmpty() ? QStringLiteral("0") : spineditSecond->cleanText(),
                 spineditTenthSecond->cleanText().trimmed().isEmpty() ? QStringLiteral("0")
                                                                       : spineditTenthSecond->cleanText());
        if (spineditSecond->value() > MaxTurnOnSeconds || spineditTenthSecond->value() > HighestTenth
            || SecondsOf(PanelText()) > MaxTurnOnSeconds)
            return;   // the change rule says why and corrects the boxes
        if (chkSynChns->isChecked())
            return;
        GiveEditorRow(PanelText());
        if (IsModified)
            ApplySaveButtonRule();
    });
}

void TfrmEditChnsTurnOnDelayTime::chbEuropeClick()
{
    Quietly([this] {
        const QString old = DelaySeparator;
        DelaySeparator = chbEurope->isChecked() ? QStringLiteral(",") : QStringLiteral(".");
        lblColon->setText(DelaySeparator);
        for (int row = 1; row <= LastDataRow(); ++row)
            strgrdChnsTurnOnDelayTime->SetCells(ValueCol, row, ValueOf(row).replace(old, DelaySeparator).trimmed());
    });
}

double TfrmEditChnsTurnOnDelayTime::SecondsOf(const QString& cell) const
{
    QString text = cell.trimmed();
    return text.replace(DelaySeparator, QStringLiteral(".")).toDouble();
}

bool TfrmEditChnsTurnOnDelayTime::IsValidCell(const QString& cell) const
{
    QString text = cell.trimmed();
    return IsFloat(text.replace(DelaySeparator, QStringLiteral(".")), true, 0, MaxTurnOnSeconds, true);
}

quint8 TfrmEditChnsTurnOnDelayTime::SentByte(const QString& cell) const
{
    return quint8(std::clamp(int(std::nearbyint(SecondsOf(cell) * 10)), 0, LongestTenths));
}

QVariant TfrmEditChnsTurnOnDelayTime::StoredValue(const QString& cell) const
{
    return SentByte(cell) / 10.0;
}

quint8 TfrmEditChnsTurnOnDelayTime::StoredByte(const QVariant& stored) const
{
    return quint8(std::clamp(int(std::nearbyint(stored.toDouble() * 10)), 0, LongestTenths));
}

bool TfrmEditChnsTurnOnDelayTime::ReadAllDelays(quint8 subNetID, quint8 deviceID)
{
    if (!ReadChnsTurnOnDelayTime(subNetID, deviceID, TurnOnDelayReadContext, CurDeviceType))
        return false;
    ShowChnsTurnOnDelayTime(RecBuf, TurnOnDelayReadContext);
    return true;
}

bool TfrmEditChnsTurnOnDelayTime::SendDelays(quint8 subNetID, quint8 deviceID, int channelCount,
                                              const QByteArray& table)
{
    return ModifyChnsTurnOnDelayTime(subNetID, deviceID, channelCount, table, CurDeviceType);
}
