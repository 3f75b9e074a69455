/*
 * Builds and runs a panel's thermostat page: settings, live status, temperature offset and icons.
 * Choosing a panel stores its address in the host's shared state, then reads the base block, the
 * settings and the status in turn, and fills the controls from the replies. The write buttons go
 * the other way, packing the controls into byte blocks for the stored address. Replies and blocks
 * are laid out by fixed byte positions, so the code that shows a block and the code that builds it
 * must change together. Requests may outlast the controls, which is why handlers guard them with
 * QPointer.
 */
#include "devices/panel/pages/unitPanelThermostatPage.h"

#include "devices/panel/pages/unitPanelPictureSheet.h"
#include "devices/panel/protocol/zanPanelAirRequests.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "devices/panel/protocol/zanPanelThermostatFrames.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanForm.h"
#include "ui/controls/zanGauge.h"
#include "ui/controls/zanUnreadSettings.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTimeEdit>
#include <functional>

namespace {

constexpr int Commands = 4;
// These are the values of byte 17 in the settings block, so they must stay as the panel expects
// them.
constexpr int SourceOwn = 0, SourceExternal = 1, SourceAverage = 2;
constexpr int IconWidth = 80, IconHeight = 32;
// The gauge advances by this much for each icon packet sent, and starts again from 0 for each
// icon.
constexpr quint8 GaugeStepPerPacket = 5;

// An editor chosen per column of the command grid.
class TColumnEditor final : public QStyledItemDelegate {
public:
    using TMake = std::function<QWidget*(QWidget* parent)>;
    // An empty make is allowed and gives the column the standard editor.
    TColumnEditor(QObject* owner, TMake make) : QStyledItemDelegate(owner), make_(std::move(make)) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return make_ ? make_(parent) : QStyledItemDelegate::createEditor(parent, option, index);
    }
    // The editor's own type decides how the cell text is loaded. A text that is not in the list
    // leaves the combo with no choice, and a cell that is not a number opens the spin box at 0.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString text = index.data().toString();
        if (auto* list = qobject_cast<QComboBox*>(editor))
            list->setCurrentIndex(list->findText(text));
        else if (auto* number = qobject_cast<QSpinBox*>(editor))
            number->setValue(TextToInt(text).value_or(0));
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    // Cells hold plain text whatever the editor was, so SettingsBlock can read back typed values
    // and values read from the panel in the same way.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* list = qobject_cast<QComboBox*>(editor))
            model->setData(index, list->currentText());
        else if (auto* number = qobject_cast<QSpinBox*>(editor))
            model->setData(index, QString::number(number->value()));
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    // Called once for each editor opened; the view's parent widget it receives must own the new
    // editor.
    TMake make_;
};

// The mark of an enabled command in column 1. ShowSettings writes it, the column's editor offers
// it and SettingsBlock compares with it, so all three must take it from here.
QString ValidText()
{
    return GetLanguageText("frmCopyHoliday", "00012");
}

QString InvalidText()
{
    return GetLanguageText("frmCopyHoliday", "00011");
}

// Three characters are enough for any byte value, 0 to 255.
QLineEdit* NewBox(const char* name, QWidget* parent)
{
    auto* box = NewControl<QLineEdit>(name, parent);
    box->setMaxLength(3);
    return box;
}

// Gives "chbTh" and 3 as "chbTh3". The result is a temporary, so its constData() may be used only
// within the same full expression, as the calls below do.
QByteArray Indexed(const char* name, int n)
{
    return QByteArray(name) + QByteArray::number(n);
}

} // namespace

TPanelThermostatPage::TPanelThermostatPage(IPanelEditorHost& host, QTabWidget* pages) : TPanelPage(host, pages, "tabTh")
{
    lblDevInth = NewControl<QLabel>("lblDevInth", this);
    cboDevInth = NewControl<QComboBox>("cboDevInth", this);
    pomnuitemRefreshTh = NewPopupMenuItem(this, pomnuTh, "pomnuTh", "pomnuitemRefreshTh");

    gbThSettings = NewControl<QGroupBox>("gbThSettings", this);
    chTHStatus = NewControl<QCheckBox>("chTHStatus", gbThSettings);
    asdThcmds = NewControl<TZanStringGrid>("asdThcmds", gbThSettings);
    asdThcmds->SetColCount(5);
    asdThcmds->SetRowCount(5);
    asdThcmds->SetFixedCols(1);
    asdThcmds->SetFixedRows(1);
    asdThcmds->setSelectionMode(QAbstractItemView::SingleSelection);
    asdThcmds->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The list holds just the two texts SettingsBlock can tell apart, in the order disabled,
    // enabled.
    asdThcmds->setItemDelegateForColumn(asdThcmds->TableCol(1), new TColumnEditor(asdThcmds, [](QWidget* parent) {
        auto* list = new QComboBox(parent);
        list->addItems({InvalidText(), ValidText()});
        return list;
    }));
    // The subnet and device columns each go out as one byte, hence the limits 0 and 255.
    for (int col : {2, 3})
        asdThcmds->setItemDelegateForColumn(asdThcmds->TableCol(col), new TColumnEditor(asdThcmds, [](QWidget* p) {
            auto* number = new QSpinBox(p);
            number->setRange(0, 255);
            return number;
        }));
    // With no maker the channel column gets the standard editor; SettingsBlock turns its text into
    // a byte through ShownByte.
    asdThcmds->setItemDelegateForColumn(asdThcmds->TableCol(4), new TColumnEditor(asdThcmds, nullptr));
    // The commands stay locked until cboDevInthClick has a panel whose address could be parsed.
    asdThcmds->SetEditing(false);

    lbTempSensortype = NewControl<QLabel>("lbTempSensortype", gbThSettings);
    rbtnThSensor1 = NewControl<QRadioButton>("rbtnThSensor1", gbThSettings);
    rbtnThSensor2 = NewControl<QRadioButton>("rbtnThSensor2", gbThSettings);
    // Radio buttons with the same parent exclude each other by default, and then the checked one
    // cannot be cleared. The choice here also includes the check box chbBothTh, so the click
    // handlers below clear the other two themselves.
    rbtnThSensor1->setAutoExclusive(false);
    rbtnThSensor2->setAutoExclusive(false);
    chbBothTh = NewControl<QCheckBox>("chbBothTh", gbThSettings);
    // Control names count from 1 and the arrays from 0, so j serves names and chbThClick, and i
    // serves the arrays.
    for (int j = 1; j <= Sensors; ++j) {
        const std::size_t i = std::size_t(j - 1);
        chbTh[i] = NewControl<QCheckBox>(Indexed("chbTh", j).constData(), gbThSettings);
        edtThsenSubID[i] = NewBox(Indexed("edtThsenSubID", j).constData(), gbThSettings);
        lbSenDevID[i] = NewControl<QLabel>(Indexed("lbSenDevID", j).constData(), gbThSettings);
        edtThsenDevID[i] = NewBox(Indexed("edtThsenDevID", j).constData(), gbThSettings);
        lbThsourceChn[i] = NewControl<QLabel>(Indexed("lbThsourceChn", j).constData(), gbThSettings);
        edtThsourceChn[i] = NewBox(Indexed("edtThsourceChn", j).constData(), gbThSettings);
        // The clicked signal comes from the user and not from setChecked, so code that sets the
        // box must call chbThClick itself, as ShowSettings does.
        connect(chbTh[i], &QCheckBox::clicked, this, [this, j] { chbThClick(j); });
        // The textEdited signal is not sent by setText, so neither filling the boxes from a reply
        // nor the correction in NumberBoxChange calls the check again.
        for (QLineEdit* box : {edtThsenSubID[i], edtThsenDevID[i]})
            connect(box, &QLineEdit::textEdited, this, [this, box] { NumberBoxChange(box, 254); });
        connect(edtThsourceChn[i], &QLineEdit::textEdited, this, [this, i] { NumberBoxChange(edtThsourceChn[i], 48); });
    }
    rbtnthOn1 = NewControl<QCheckBox>("rbtnthOn1", gbThSettings);
    lbOutput = NewControl<QLabel>("lbOutput", gbThSettings);
    cbothOutput = NewControl<QComboBox>("cbothOutput", gbThSettings);
    // In this and the next three lists the item's index is the byte sent and read, so items must
    // not be reordered. For example, "10%" in cboPWM is stored as 2.
    cbothOutput->addItems({QStringLiteral("Relay ON/OFF"), QStringLiteral("PWM Value")});
    lbPWM = NewControl<QLabel>("lbPWM", gbThSettings);
    cboPWM = NewControl<QComboBox>("cboPWM", gbThSettings);
    cboPWM->addItems({QStringLiteral("OFF"), QStringLiteral("5%"), QStringLiteral("10%"), QStringLiteral("15%"),
                      QStringLiteral("20%")});
    lbSpeed = NewControl<QLabel>("lbSpeed", gbThSettings);
    cboThspeed = NewControl<QComboBox>("cboThspeed", gbThSettings);
    cboThspeed->addItems({QStringLiteral("Lower"), QStringLiteral("Low"), QStringLiteral("Medium"),
                          QStringLiteral("Fast"), QStringLiteral("Faster")});
    lbCycle = NewControl<QLabel>("lbCycle", gbThSettings);
    cboCycle = NewControl<QComboBox>("cboCycle", gbThSettings);
    cboCycle->addItems({QStringLiteral("1 m"), QStringLiteral("2 m"), QStringLiteral("3 m"), QStringLiteral("5 m"),
                        QStringLiteral("7 m"), QStringLiteral("10 m"), QStringLiteral("15 m"), QStringLiteral("20 m")});
    CheckListBox1 = NewControl<QListWidget>("CheckListBox1", gbThSettings);
    // The item's position is its bit in byte 39 of the settings block: "Normal" is bit 0 and
    // "Time" is bit 4.
    for (const char* mode : {"Normal", "Day", "Night", "Away", "Time"}) {
        auto* item = new QListWidgetItem(QLatin1String(mode), CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    chbLockctrl = NewControl<QCheckBox>("chbLockctrl", gbThSettings);
    DateStartth = NewControl<QTimeEdit>("DateStartth", gbThSettings);
    DateEndth = NewControl<QTimeEdit>("DateEndth", gbThSettings);
    for (QTimeEdit* time : {DateStartth, DateEndth})
        time->setDisplayFormat(QStringLiteral("HH:mm"));
    lbMaxTemp = NewControl<QLabel>("lbMaxTemp", gbThSettings);
    edtMaxTemp = NewBox("edtMaxTemp", gbThSettings);
    BitBtn16 = NewControl<QPushButton>("BitBtn16", gbThSettings);

    gbThStatus = NewControl<QGroupBox>("gbThStatus", this);
    lbThType = NewControl<QLabel>("lbThType", gbThStatus);
    cboThType = NewControl<QComboBox>("cboThType", gbThStatus);
    cboThType->addItems({QStringLiteral(" C"), QStringLiteral(" F")});
    // No unit is shown until one is read or chosen; BitBtn1Click relies on -1 to notice this.
    cboThType->setCurrentIndex(-1);
    lbThcurTmp = NewControl<QLabel>("lbThcurTmp", gbThStatus);
    lbThcurTmpValue = NewControl<QLabel>("lbThcurTmpValue", gbThStatus);
    chbThstatus = NewControl<QCheckBox>("chbThstatus", gbThStatus);
    lbThmode = NewControl<QLabel>("lbThmode", gbThStatus);
    cboThmode = NewControl<QComboBox>("cboThmode", gbThStatus);
    // The panel counts modes from 1, so the index is one less than the byte: "Night" has index 2
    // and travels as 3.
    cboThmode->addItems({QStringLiteral("Normal"), QStringLiteral("Day"), QStringLiteral("Night"),
                         QStringLiteral("Away"), QStringLiteral("Timer")});
    for (int n = 1; n <= 4; ++n) {
        const std::size_t i = std::size_t(n - 1);
        lbThMode[i] = NewControl<QLabel>(Indexed("lbThMode", n).constData(), gbThStatus);
        barTh[i] = NewControl<QSlider>(Indexed("barTh", n).constData(), gbThStatus);
        barTh[i]->setOrientation(Qt::Horizontal);
        // These are the Celsius limits; cboThTypeChange swaps them for the Fahrenheit ones.
        barTh[i]->setRange(5, 35);
        lbThValue[i] = NewControl<QLabel>(Indexed("lbThValue", n).constData(), gbThStatus);
        // The unit is looked up when the bar moves, so a label keeps its old unit until its bar
        // changes or ShowStatus rewrites it.
        connect(barTh[i], &QSlider::valueChanged, this,
                [this, i](int t) { lbThValue[i]->setText(QString::number(t) + UnitText()); });
    }
    btnThtest = NewControl<QPushButton>("btnThtest", gbThStatus);

    gbThOffset = NewControl<QGroupBox>("gbThOffset", this);
    lbThOffset = NewControl<QLabel>("lbThOffset", gbThOffset);
    TbThTem = NewControl<QSlider>("TbThTem", gbThOffset);
    TbThTem->setOrientation(Qt::Horizontal);
    // The slider holds the offset plus 10, which keeps the stored byte positive: 2 to 18 stands
    // for -8 to 8.
    TbThTem->setRange(2, 18);
    lblTHValue = NewControl<QLabel>("lblTHValue", gbThOffset);
    BitBtn1 = NewControl<QPushButton>("BitBtn1", gbThOffset);

    gbThIcons = NewControl<QGroupBox>("gbThIcons", this);
    for (int n = 1; n <= Icons; ++n) {
        QLabel* icon = NewControl<QLabel>(Indexed("imBmpth", n).constData(), gbThIcons);
        icon->setCursor(Qt::PointingHandCursor);
        // QLabel has no double-click signal, so eventFilter catches the event for the icons.
        icon->installEventFilter(this);
        ShowDefaultPanelPicture(icon);
        imBmpth[std::size_t(n - 1)] = icon;
    }
    btnSendth4 = NewControl<QPushButton>("btnSendth4", gbThIcons);
    btnclearTh4 = NewControl<QPushButton>("btnclearTh4", gbThIcons);
    BitBtn17 = NewControl<QPushButton>("BitBtn17", gbThIcons);

    // The activated signal follows a choice by the user, even of the entry already shown, but not
    // setCurrentIndex. Code that selects a panel must therefore start the reading itself, as Enter
    // does.
    connect(cboDevInth, &QComboBox::activated, this, [this] { cboDevInthClick(); });
    connect(pomnuitemRefreshTh, &QAction::triggered, this, [this] {
        if (cboDevInth->currentIndex() >= 0)
            cboDevInthClick();
    });
    connect(BitBtn16, &QPushButton::clicked, this, [this] { BitBtn16Click(); });
    connect(btnThtest, &QPushButton::clicked, this, [this] { btnThtestClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(btnSendth4, &QPushButton::clicked, this, [this] { btnSendth4Click(); });
    connect(btnclearTh4, &QPushButton::clicked, this, [this] { btnclearTh4Click(); });
    connect(BitBtn17, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
    connect(cboThType, &QComboBox::activated, this, [this] { cboThTypeChange(); });
    // Undoes the shift of 10: position 7 is shown as -3.
    connect(TbThTem, &QSlider::valueChanged, this, [this](int p) { lblTHValue->setText(QString::number(p - 10)); });
    connect(edtMaxTemp, &QLineEdit::editingFinished, this, [this] { edtMaxTempExit(); });
    // Without auto exclusion a second click clears the button, so the others are cleared only when
    // this one ends up checked. With none checked, SettingsBlock sends SourceOwn.
    connect(rbtnThSensor1, &QRadioButton::clicked, this, [this] {
        if (rbtnThSensor1->isChecked()) {
            rbtnThSensor2->setChecked(false);
            chbBothTh->setChecked(false);
        }
        ShowThSensorSource();
    });
    connect(rbtnThSensor2, &QRadioButton::clicked, this, [this] {
        if (rbtnThSensor2->isChecked()) {
            rbtnThSensor1->setChecked(false);
            chbBothTh->setChecked(false);
        }
        ShowThSensorSource();
    });
    connect(chbBothTh, &QCheckBox::clicked, this, [this] {
        if (chbBothTh->isChecked()) {
            rbtnThSensor1->setChecked(false);
            rbtnThSensor2->setChecked(false);
        }
        ShowThSensorSource();
    });
}

void TPanelThermostatPage::SetCaptions()
{
    pomnuitemRefreshTh->setText(GetLanguageText("frmNewAirSet", "00058"));
    // The list is one entry ahead of the grid's columns: column 1 takes titles[2] and column 4
    // takes titles[5].
    const QStringList titles = {QString(), QStringLiteral("Index"), QStringLiteral("Enable"),
                                QStringLiteral("SubNet ID"), QStringLiteral("Device ID"), QStringLiteral("Channel")};
    // Column 0 is the command's label; the titles name the columns from "Enable" on.
    asdThcmds->SetCells(0, 0, titles[1]);
    for (int col = 1; col <= 4; ++col)
        asdThcmds->SetCells(col, 0, titles[col + 1]);
    for (int row = 1; row <= Commands; ++row)
        asdThcmds->SetCells(0, row, QStringLiteral("%1 %2").arg(GetLanguageText("frmpanel", "03385")).arg(row));
}

void TPanelThermostatPage::FillDeviceList()
{
    const QSignalBlocker quiet(cboDevInth);
    cboDevInth->clear();
    FillDeviceComboByArea(cboDevInth, host_.State().DeviceArea, true, QStringLiteral(" and tmpDevice.DeviceType=?"),
                          {149});
    // With nothing selected IsPanelChosen is false, so the read and write handlers return at once
    // until a panel is picked.
    cboDevInth->setCurrentIndex(-1);
    asdThcmds->SetEditing(false);
}

void TPanelThermostatPage::Enter()
{
    // Follows the panel chosen elsewhere in the window. If the combo already shows it, nothing is
    // read again and unsaved changes on the page survive.
    const QString panel = host_.State().PanelDeviceText;
    if (panel.isEmpty() || cboDevInth->currentText().trimmed() == panel)
        return;
    // A panel missing from this page's list, which is filtered by device type, leaves the current
    // choice as it is.
    const int index = cboDevInth->findText(panel);
    if (index < 0)
        return;
    cboDevInth->setCurrentIndex(index);
    // Needed because setCurrentIndex does not send activated.
    cboDevInthClick();
}

void TPanelThermostatPage::PlaceIcons()
{
    // Icons fill a column downwards before the next one starts. Icon number 6 has n = 5, so it
    // lands in column 1, row 1, at x = 10 + 230 = 240 and y = 24 + 42 = 66.
    constexpr int ColumnStep = 230, RowStep = 42, PerColumn = 4;
    for (int n = 0; n < Icons; ++n)
        imBmpth[std::size_t(n)]->setGeometry(10 + (n / PerColumn) * ColumnStep, 24 + (n % PerColumn) * RowStep,
                                             IconWidth, IconHeight);
    constexpr int LabelColumn = 90;
    constexpr int RowHeight = 24;
    for (int row = 0; row < asdThcmds->RowCount(); ++row)
        asdThcmds->SetRowHeights(row, RowHeight);
    asdThcmds->SetColWidths(0, LabelColumn);
    // Shares what the label column and both frame edges leave among four columns, less one pixel
    // each so that they fit. A grid 490 wide with a frame of 1 gives 398 / 4 - 1 = 98. The grid
    // must have its final width before this runs.
    const int each = (asdThcmds->width() - LabelColumn - 2 * asdThcmds->frameWidth()) / 4 - 1;
    for (int col = 1; col <= 4; ++col)
        asdThcmds->SetColWidths(col, each);
}

// A double click on an icon is consumed here; other events go on to the base class, so the labels
// keep their normal behaviour.
bool TPanelThermostatPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick)
        for (int n = 1; n <= Icons; ++n)
            if (watched == imBmpth[std::size_t(n - 1)]) {
                imBmpthDblClick(n);
                return true;
            }
    return TPanelPage::eventFilter(watched, event);
}

bool TPanelThermostatPage::IsPanelChosen() const
{
    // Both tests are needed, since an entry can be selected and still have an empty text.
    return cboDevInth->currentIndex() >= 0 && !cboDevInth->currentText().isEmpty();
}

QString TPanelThermostatPage::UnitText() const
{
    // No selection counts as Celsius here, for display only; saving the offset insists on a real
    // choice.
    return cboThType->currentIndex() == 1 ? QStringLiteral(" F") : QStringLiteral(" C");
}

// ---- Reading --------------------------------------------------------------------------------------------------

void TPanelThermostatPage::cboDevInthClick()
{
    if (!IsPanelChosen())
        return;
    Quietly([this] {
        const TWaitCursor hourglass;
        const TPanelHostBusy busy(host_);
        // The requests can let other events run, and the window may be gone when they return. This
        // pointer turns null with the combo, so it is tested after each request before the page's
        // members are touched.
        const QPointer<QComboBox> alive(cboDevInth);
        cboDevInth->setEnabled(false);
        // If the text cannot be parsed, the stored address stays as it was and the read step below
        // returns without sending a request.
        const auto panel = ParsePanelDeviceText(cboDevInth->currentText());
        TPanelWindowState& state = host_.State();
        if (panel) {
            state.PanelSubNetID = panel->SubNetID;
            state.PanelDeviceID = panel->DeviceID;
            asdThcmds->SetEditing(true);
        }
        // The address is copied so that the whole series asks the same panel, even if the shared
        // state changes between two requests.
        const quint8 sub = state.PanelSubNetID;
        const quint8 dev = state.PanelDeviceID;
        const QString caption = host_.Caption();
        // Each step needs the one before; a failure ends the reading where it was.
        baseRead_ = false;
        // A lambda lets any step give up with a plain return and still reach the line that enables
        // the combo again.
        const auto read = [&] {
            if (!panel || !ReadSignINBase(sub, dev) || !alive)
                return;
            baseRead_ = true;
            TbThTem->setValue(AirSignInBase[3]);
            // Set by hand because valueChanged stays silent when the slider already had this
            // value.
            lblTHValue->setText(QString::number(TbThTem->value() - 10));
            QByteArray settings;
            // Fetches the settings block with an empty payload; ShowSettings reads bytes 0 to 45
            // of it without checking the length.
            if (!ThermostatRequest(sub, dev, 0x1940, {}, caption, &settings, ThermostatSettingsBytes) || !alive)
                return;
            ShowSettings(settings);
            QByteArray status;
            // Fetches the status reply, of which ShowStatus uses bytes 0 to 7.
            if (!ThermostatRequest(sub, dev, 0x1944, {}, caption, &status, ThermostatStatusReplyBytes) || !alive)
                return;
            ShowStatus(status);
        };
        read();
        if (alive)
            cboDevInth->setEnabled(true);
    });
}

// Byte 0 is the main switch, 1 to 16 the four commands, 17 the sensor source, the sensors start at
// 18, and single settings fill 34 to 45. SettingsBlock writes the same positions, so a change here
// needs the same change there.
void TPanelThermostatPage::ShowSettings(const QByteArray& block)
{
    const auto at = [&](int i) { return quint8(block[i]); };
    chTHStatus->setChecked(at(0) == 1);
    for (int i = 1; i <= Commands; ++i) {
        // Each command takes four bytes: enable, subnet, device, channel. Command 2 has base 5, so
        // its enable flag is byte 5 and columns 2 to 4 come from bytes 6 to 8.
        const int base = 1 + 4 * (i - 1);
        asdThcmds->SetCells(1, i, at(base) == 1 ? ValidText() : InvalidText());
        for (int col = 2; col <= 4; ++col)
            asdThcmds->SetCells(col, i, QString::number(at(base + col - 1)));
    }
    for (int j = 1; j <= Sensors; ++j) {
        const std::size_t s = std::size_t(j - 1);
        // Sensors use the same four-byte pattern from byte 18; sensor 3 starts at 18 + 4 * 2 = 26.
        const int base = 18 + 4 * (j - 1);
        chbTh[s]->setChecked(at(base) == 1);
        edtThsenSubID[s]->setText(QString::number(at(base + 1)));
        edtThsenDevID[s]->setText(QString::number(at(base + 2)));
        edtThsourceChn[s]->setText(QString::number(at(base + 3)));
        // Enables or disables the boxes for the state just set, since setChecked sends no clicked
        // signal.
        chbThClick(j);
    }
    rbtnThSensor1->setChecked(at(17) == SourceOwn);
    rbtnThSensor2->setChecked(at(17) == SourceExternal);
    chbBothTh->setChecked(at(17) == SourceAverage);
    // Must follow the three source controls above, because it takes the caption and the visible
    // sensors from them.
    ShowThSensorSource();
    rbtnthOn1->setChecked(at(34) != 0);
    // A byte beyond the list is shown as no selection instead of a wrong entry; the next three
    // lists do the same.
    cbothOutput->setCurrentIndex(at(35) < cbothOutput->count() ? at(35) : -1);
    cboPWM->setCurrentIndex(at(36) < cboPWM->count() ? at(36) : -1);
    cboThspeed->setCurrentIndex(at(37) < cboThspeed->count() ? at(37) : -1);
    cboCycle->setCurrentIndex(at(38) < cboCycle->count() ? at(38) : -1);
    // One bit for each mode: a byte of 5 is binary 101 and checks "Normal" and "Night".
    for (int k = 0; k < CheckListBox1->count(); ++k)
        CheckListBox1->item(k)->setCheckState((at(39) >> k) & 1 ? Qt::Checked : Qt::Unchecked);
    chbLockctrl->setChecked(at(40) == 1);
    // Hour and minute are capped so that QTime stays valid; 24:70 would become 23:59.
    ShowReadTime(DateStartth, QTime(std::min<int>(at(41), 23), std::min<int>(at(42), 59)));
    ShowReadTime(DateEndth, QTime(std::min<int>(at(43), 23), std::min<int>(at(44), 59)));
    edtMaxTemp->setText(QString::number(at(45)));
}

// The reply holds the unit, the current temperature, the on flag, the mode and then four
// temperatures from byte 4. The block btnThtestClick sends has no current temperature, so there
// everything after the unit sits one byte earlier.
void TPanelThermostatPage::ShowStatus(const QByteArray& reply)
{
    const auto at = [&](int i) { return quint8(reply[i]); };
    // The unit is shown without changing the bars' range: that follows the user's choice of unit.
    cboThType->setCurrentIndex(at(0) < 2 ? at(0) : -1);
    // Cuts the caption at the first bracket before adding the unit, so repeated readings replace
    // "(C)" with "(F)" and do not pile them up. The unit combo must already be set, as UnitText
    // reads it.
    lbMaxTemp->setText(lbMaxTemp->text().section(QLatin1Char('('), 0, 0) + QLatin1Char('(') + UnitText().trimmed()
                       + QLatin1Char(')'));
    lbThcurTmpValue->setText(QString::number(ThermostatTemperature(at(1))) + UnitText());
    chbThstatus->setChecked(at(2) == 1);
    // Turns the mode counted from 1 into an index: 3 selects "Night", while 0 or 6 selects
    // nothing.
    cboThmode->setCurrentIndex(at(3) >= 1 && at(3) <= cboThmode->count() ? at(3) - 1 : -1);
    for (std::size_t i = 0; i < barTh.size(); ++i) {
        barTh[i]->setValue(at(int(4 + i)));
        // Written even if the bar did not move, because the unit may have changed and valueChanged
        // would not be sent.
        lbThValue[i]->setText(QString::number(barTh[i]->value()) + UnitText());
    }
}

// ---- Writing ---------------------------------------------------------------------------------------------------

QByteArray TPanelThermostatPage::SettingsBlock() const
{
    // Starts from zeros and fills the positions ShowSettings reads. A list with nothing selected
    // goes out as 0, since -1 would become 255 as a byte.
    QByteArray block(ThermostatSettingsBytes, '\0');
    const auto set = [&](int i, int value) { block[i] = char(quint8(value)); };
    set(0, chTHStatus->isChecked() ? 1 : 0);
    for (int i = 1; i <= Commands; ++i) {
        // Command 4 has base 13 and fills bytes 13 to 16, right before the sensor source in byte
        // 17.
        const int base = 1 + 4 * (i - 1);
        set(base, asdThcmds->Cells(1, i).compare(ValidText(), Qt::CaseInsensitive) == 0 ? 1 : 0);
        for (int col = 2; col <= 4; ++col)
            set(base + col - 1, ShownByte(asdThcmds->Cells(col, i)));
    }
    set(17, chbBothTh->isChecked() ? SourceAverage : rbtnThSensor2->isChecked() ? SourceExternal : SourceOwn);
    for (int j = 1; j <= Sensors; ++j) {
        const std::size_t s = std::size_t(j - 1);
        const int base = 18 + 4 * (j - 1);
        set(base, chbTh[s]->isChecked() ? 1 : 0);
        set(base + 1, ShownByte(edtThsenSubID[s]->text()));
        set(base + 2, ShownByte(edtThsenDevID[s]->text()));
        set(base + 3, ShownByte(edtThsourceChn[s]->text()));
    }
    set(34, rbtnthOn1->isChecked() ? 1 : 0);
    set(35, std::max(cbothOutput->currentIndex(), 0));
    set(36, std::max(cboPWM->currentIndex(), 0));
    set(37, std::max(cboThspeed->currentIndex(), 0));
    set(38, std::max(cboCycle->currentIndex(), 0));
    // Collects the checked modes as bits: "Day" and "Away" give 2 + 8 = 10.
    int modes = 0;
    for (int k = 0; k < CheckListBox1->count(); ++k)
        if (CheckListBox1->item(k)->checkState() == Qt::Checked)
            modes |= 1 << k;
    set(39, modes);
    set(40, chbLockctrl->isChecked() ? 1 : 0);
    set(41, DateStartth->time().hour());
    set(42, DateStartth->time().minute());
    set(43, DateEndth->time().hour());
    set(44, DateEndth->time().minute());
    set(45, ShownByte(edtMaxTemp->text()));
    return block;
}

void TPanelThermostatPage::BitBtn16Click()
{
    // The permission question comes second, so it is asked only when there is a panel to write to.
    if (!IsPanelChosen() || !MayModifyDevices(host_.Caption()))
        return;
    Quietly([this] {
        const TWaitCursor hourglass;
        const TPanelHostBusy busy(host_);
        // The button may be destroyed while the request runs, so it is enabled again only if it
        // still exists.
        const QPointer<QPushButton> alive(BitBtn16);
        BitBtn16->setEnabled(false);
        // The block is built from the controls at this moment and sent whole, so settings the user
        // did not touch are written back as the page shows them.
        ThermostatRequest(host_.State().PanelSubNetID, host_.State().PanelDeviceID, 0x1942, SettingsBlock(),
                          host_.Caption());
        if (alive)
            BitBtn16->setEnabled(true);
    });
}

void TPanelThermostatPage::btnThtestClick()
{
    if (!IsPanelChosen() || !MayModifyDevices(host_.Caption()))
        return;
    Quietly([this] {
        const TWaitCursor hourglass;
        const TPanelHostBusy busy(host_);
        const QPointer<QPushButton> alive(btnThtest);
        btnThtest->setEnabled(false);
        QByteArray block(ThermostatStatusBytes, '\0');
        // With no unit selected this sends 0, which is Celsius.
        block[0] = char(std::max(cboThType->currentIndex(), 0));
        block[1] = char(chbThstatus->isChecked() ? 1 : 0);
        // Back to modes counted from 1; with nothing selected the panel gets 1, "Normal".
        block[2] = char(std::max(cboThmode->currentIndex(), 0) + 1);
        // The four temperatures follow the three bytes above, in positions 3 to 6, in the unit
        // given by byte 0.
        for (std::size_t i = 0; i < barTh.size(); ++i)
            block[int(3 + i)] = char(barTh[i]->value());
        ThermostatRequest(host_.State().PanelSubNetID, host_.State().PanelDeviceID, 0x1946, block, host_.Caption());
        if (alive)
            btnThtest->setEnabled(true);
    });
}

void TPanelThermostatPage::BitBtn1Click()
{
    if (!IsPanelChosen() || !MayModifyDevices(host_.Caption()))
        return;
    // The unit goes with the offset: one nobody read or chose is asked for, never taken as Celsius.
    if (cboThType->currentIndex() < 0) {
        AskToSetFirst(lbThType->text(), this);
        cboThType->setFocus();
        return;
    }
    // Kept outside the lambda so that the message and the new reading come after the wait cursor
    // and the busy mark have ended.
    bool saved = false;
    Quietly([&] {
        const TWaitCursor hourglass;
        const TPanelHostBusy busy(host_);
        const TPanelWindowState& state = host_.State();
        // The unit is written first; if that fails, the offset is not sent either.
        if (!ModifilyAirTemTypeOption(state.PanelSubNetID, state.PanelDeviceID, quint8(cboThType->currentIndex())))
            return;
        // The offset goes in the base block, whose other settings only a read brings: one the page's read did not
        // bring is read first, so that nothing goes back that the panel does not hold.
        if (!baseRead_ && !ReadSignINBase(state.PanelSubNetID, state.PanelDeviceID))
            return;
        // AirSignInBase now holds this panel's block, whether from the page's reading or from the
        // one just made, so a later save need not read it again.
        baseRead_ = true;
        // The raw slider position is stored, not the offset shown: an offset of -3 goes out as 7.
        // The rest of the block stays as read.
        AirSignInBase[3] = quint8(TbThTem->value());
        saved = ModifySignINBase(state.PanelSubNetID, state.PanelDeviceID, state.DeviceType);
    });
    if (!saved)
        return;
    ShowMessageBox(GetLanguageText("frmAmmeter", "00030"), QString());
    // Reads everything again, so the page ends up showing what the panel now holds.
    cboDevInthClick();
}

// ---- Other controls -------------------------------------------------------------------------------------------

void TPanelThermostatPage::cboThTypeChange()
{
    if (cboThType->currentIndex() < 0)
        cboThType->setCurrentIndex(0);
    const bool fahrenheit = cboThType->currentIndex() == 1;
    // Both ranges cover the same temperatures: 5 C is 41 F and 35 C is 95 F. edtMaxTempExit uses
    // the same limits, so they must change together.
    for (QSlider* bar : barTh)
        bar->setRange(fahrenheit ? 41 : 5, fahrenheit ? 95 : 35);
}

void TPanelThermostatPage::edtMaxTempExit()
{
    const QString text = edtMaxTemp->text().trimmed();
    const bool fahrenheit = cboThType->currentIndex() == 1;
    // An empty box is accepted, so the user can leave the field without entering a limit.
    if (text.isEmpty() || IsNumericOrNA(text, true, fahrenheit ? 41 : 5, fahrenheit ? 95 : 35, true))
        return;
    // A refused value becomes the lowest allowed one, selected and focused so that typing replaces
    // it: "200" in Celsius turns into "5".
    edtMaxTemp->setText(fahrenheit ? QStringLiteral("41") : QStringLiteral("5"));
    edtMaxTemp->selectAll();
    edtMaxTemp->setFocus();
}

// Runs on each edit, so a wrong value is replaced at once by "1". In a box with maximum 254,
// typing "255" is accepted up to "25" and corrected at the third digit. Empty is accepted, or the
// box could not be cleared for a new number.
void TPanelThermostatPage::NumberBoxChange(QLineEdit* box, int maximum)
{
    const QString text = box->text().trimmed();
    if (text.isEmpty() || IsNumeric(text, true, 1, maximum, false))
        return;
    box->setText(QStringLiteral("1"));
    box->selectAll();
    box->setFocus();
}

// Expects j from 1. The boxes keep their text while disabled, and SettingsBlock still sends it
// along with the cleared flag.
void TPanelThermostatPage::chbThClick(int j)
{
    const std::size_t s = std::size_t(j - 1);
    const bool on = chbTh[s]->isChecked();
    for (QLineEdit* box : {edtThsenSubID[s], edtThsenDevID[s], edtThsourceChn[s]})
        box->setEnabled(on);
    // The temperature limit belongs to sensor 3, so its box follows that check box alone.
    if (j == 3)
        edtMaxTemp->setEnabled(on);
}

void TPanelThermostatPage::ShowThSensorSource()
{
    // Stays empty when no source is checked, and the caption is then just the fixed words after
    // it.
    QString source;
    if (rbtnThSensor1->isChecked())
        source = rbtnThSensor1->text();
    else if (rbtnThSensor2->isChecked())
        source = rbtnThSensor2->text();
    else if (chbBothTh->isChecked())
        source = chbBothTh->text();
    lbTempSensortype->setText(source + QStringLiteral(" Temperature Sensor"));
    const bool external = rbtnThSensor2->isChecked() || chbBothTh->isChecked();
    // Only the first two sensors depend on the source and are hidden unless an external or
    // averaged one is chosen; the remaining sensors stay visible. Hidden boxes keep their values
    // and are still sent.
    for (std::size_t s = 0; s < 2; ++s)
        for (QWidget* control : std::initializer_list<QWidget*>{chbTh[s], lbSenDevID[s], lbThsourceChn[s],
                                                                edtThsenSubID[s], edtThsenDevID[s], edtThsourceChn[s]})
            control->setVisible(external);
}

// ---- Icons ------------------------------------------------------------------------------------------------------

void TPanelThermostatPage::imBmpthDblClick(int n)
{
    // Labels are stored from index 0 but file paths from slot 1, so icon n uses imBmpth[n - 1] and
    // ConnPicFiles[n]. The path is recorded only after a successful load, and a failed one keeps
    // the earlier path.
    if (LoadPanelPicture(imBmpth[std::size_t(n - 1)], IconWidth, IconHeight, host_.Caption()))
        host_.State().ConnPicFiles[std::size_t(n)] = LastPicFilePath;
}

void TPanelThermostatPage::btnclearTh4Click()
{
    for (int n = 1; n <= Icons; ++n) {
        // An empty path makes btnSendth4Click skip the icon; clearing sends nothing to the panel.
        host_.State().ConnPicFiles[std::size_t(n)].clear();
        ShowDefaultPanelPicture(imBmpth[std::size_t(n - 1)]);
    }
}

void TPanelThermostatPage::btnSendth4Click()
{
    if (!IsPanelChosen() || !MayModifyDevices(host_.Caption()))
        return;
    Quietly([this] {
        const TWaitCursor hourglass;
        const TPanelHostBusy busy(host_);
        // Watches the whole page, because two of its buttons have to be restored at the end.
        const QPointer<QWidget> alive(this);
        btnSendth4->setEnabled(false);
        btnclearTh4->setEnabled(false);
        TGauge* gauge = host_.Gauge();
        bool ok = true;
        for (int n = 1; ok && n <= Icons; ++n) {
            // Icons without a chosen file are skipped, so nothing is sent for them.
            const QString file = host_.State().ConnPicFiles[std::size_t(n)];
            if (file.isEmpty())
                continue;
            QString refusal;
            // The packets number the icons from 0, hence n - 1. No result means the file was
            // refused, with the reason in refusal if there is one.
            const auto packets = ThermostatIconPackets(file, quint8(n - 1), &refusal);
            if (!packets) {
                ShowMessageBox(refusal.isEmpty() ? GetLanguageText("frmPanel", "03404") : refusal, host_.Caption());
                // Ends the sending but still reaches the clean-up below; icons already sent stay
                // sent.
                break;
            }
            gauge->setValue(0);
            ShowGauge(gauge, true);
            for (const QByteArray& packet : *packets) {
                // The page is tested after the request returns, so a closed window stops the
                // sending just as a failed request does. Clearing ok also ends the outer loop, so
                // no further icon is started.
                ok = ThermostatRequest(host_.State().PanelSubNetID, host_.State().PanelDeviceID, 0x1917, packet,
                                       host_.Caption())
                     && alive;
                if (!ok)
                    break;
                StepGauge(gauge, GaugeStepPerPacket);
            }
        }
        // Once the page is gone, its buttons must not be touched, nor the gauge obtained from its
        // host.
        if (!alive)
            return;
        ShowGauge(gauge, false);
        btnSendth4->setEnabled(true);
        btnclearTh4->setEnabled(true);
    });
}
