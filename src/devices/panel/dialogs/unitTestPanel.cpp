/*
 * Reads a panel's key modes and functions into temporary tables and, on a button click, sends the
 * frames for that key. ReceiveValueFrmSrcForm must come first, since the read and the queries use
 * the address and type it stores. btnReadPanelInfoClick then stores the modes, fetches the
 * functions key by key and shows the buttons. btnKeyClick loads the rows with KeyFunctions, gets a
 * value from ComputeKeyParam and passes it to SendKeyTarget. pressCount_ and toggle_ are shared by
 * the keys, so a press of one key can change what another sends.
 */
#include "devices/panel/dialogs/unitTestPanel.h"

#include "mainwindow/unitSendUDPForTestPanel.h"
#include "foundation/state/zanBusToolState.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "familylinks/zanPanelKeyPageLinks.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanGauge.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "devices/panel/protocol/zanPanelTestRequests.h"
#include "devices/panel/protocol/zanPanelTestReplies.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanTransportState.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/forms/zanCloseButton.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace {

// Bounds both the number of functions read for a range key and the numbers accepted in the two
// range edits.
constexpr int MaxFunctionsOfRangeKey = 99;
constexpr quint8 RemoteByteOfTest = 0;

// Per key: its working table and its mode column in tmpNewTestPanel (names as the tables were designed).
constexpr std::array<const char*, TfrmTestPanel::MaxKeys> KeyTables = {
    "tmpTestPanelKeyOne", "tmpTestPanelKeyTwo", "tmpTestPanelKeyThree", "tmpTestPanelKeyFour",
    "tmpTestPanelKeyFive", "tmpTestPanelKeySix", "tmpTestPanelKeySeven", "tmpTestPanelKeyEight"};
// Entry key - 1 belongs to the key, as in the other two arrays. The names are spelled as in the
// insert statement of btnReadPanelInfoClick.
constexpr std::array<const char*, TfrmTestPanel::MaxKeys> KeyModeColumns = {
    "KeyOne", "KeyTwo", "keyThree", "keyFour", "KeyFive", "KeySix", "KeySeven", "KeyEight"};
constexpr std::array<const char*, TfrmTestPanel::MaxKeys> KeyButtonNames = {
    "btnKeyOne", "btnKeyTwo", "btnKeyThree", "btnKeyFour", "btnKeyFive", "btnKeySix", "btnKeySeven", "btnKeyEight"};

QString KeyTable(int key)
{
    // at() throws for a key outside 1 to 8 instead of reading beyond the array.
    return QString::fromLatin1(KeyTables.at(std::size_t(key - 1)));
}

bool IsRangeMode(quint8 mode)
{
    // Keys of these modes hold many functions, and a press needs the start and end edits. Together
    // with IsSingleFunctionMode this covers modes 1 to 7; mode 0 and modes from 8 up belong to
    // neither, and ReadKeyFunctions skips them.
    return mode == 4 || mode == 5 || mode == 7;
}

bool IsSingleFunctionMode(quint8 mode)
{
    return mode == 1 || mode == 2 || mode == 3 || mode == 6;
}

bool IsOneOf(quint8 type, std::initializer_list<quint8> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The caption text of key 1..8.
QString KeyText(int key)
{
    // The text numbers do not run on from key 1 (00001) to key 2 (00018), so they are listed
    // rather than computed.
    switch (key) {
    case 1: return GetLanguageText("frmTestPanel", "00001");
    case 2: return GetLanguageText("frmTestPanel", "00018");
    case 3: return GetLanguageText("frmTestPanel", "00019");
    case 4: return GetLanguageText("frmTestPanel", "00020");
    case 5: return GetLanguageText("frmTestPanel", "00021");
    case 6: return GetLanguageText("frmTestPanel", "00022");
    case 7: return GetLanguageText("frmTestPanel", "00023");
    default: return GetLanguageText("frmTestPanel", "00024");
    }
}

// Leaves the wrong text in place but selected, so the next typed character replaces it. Since the
// text is not changed here, textChanged does not fire again from within its own handler.
void RejectEdit(QLineEdit* edit, const QString& message, const QString& caption)
{
    ShowMessageBox(message, caption);
    edit->setFocus();
    edit->selectAll();
}

} // namespace

quint8 TfrmTestPanel::SavedValue = 0;

TfrmTestPanel::TfrmTestPanel(QWidget* owner) : TZanFormOf<QDialog>(owner, QStringLiteral("frmTestPanel"))
{
    // The window deletes itself when it closes, so it must be created with new, and its pointer
    // must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    grpDeviceInfo = NewControl<QGroupBox>("grpDeviceInfo", this);
    lblSubNetID = NewControl<QLabel>("lblSubNetID", grpDeviceInfo);
    editSubNetID = NewControl<QLineEdit>("editSubNetID", grpDeviceInfo);
    lblDeviceID = NewControl<QLabel>("lblDeviceID", grpDeviceInfo);
    editDeviceID = NewControl<QLineEdit>("editDeviceID", grpDeviceInfo);
    btnReadPanelInfo = NewControl<QPushButton>("btnReadPanelInfo", grpDeviceInfo);
    bitbtnClose = NewCloseButton(this);
    gaTestPanel = NewControl<TGauge>("gaTestPanel", grpDeviceInfo);

    gbDeviceBaseInfo = NewControl<QGroupBox>("gbDeviceBaseInfo", this);
    lblSubNetIDInBase = NewControl<QLabel>("lblSubNetIDInBase", gbDeviceBaseInfo);
    lblSubNetIDValue = NewControl<QLabel>("lblSubNetIDValue", gbDeviceBaseInfo);
    lblDeviceIDInBase = NewControl<QLabel>("lblDeviceIDInBase", gbDeviceBaseInfo);
    lblDeviceIDValue = NewControl<QLabel>("lblDeviceIDValue", gbDeviceBaseInfo);
    lblModel = NewControl<QLabel>("lblModel", gbDeviceBaseInfo);
    lblModelValue = NewControl<QLabel>("lblModelValue", gbDeviceBaseInfo);
    lblDeviceRemark = NewControl<QLabel>("lblDeviceRemark", gbDeviceBaseInfo);
    lblDeviceRemarkValue = NewControl<QLabel>("lblDeviceRemarkValue", gbDeviceBaseInfo);
    lblKeyCount = NewControl<QLabel>("lblKeyCount", gbDeviceBaseInfo);
    lblKeyCountValue = NewControl<QLabel>("lblKeyCountValue", gbDeviceBaseInfo);

    panTestPanel = NewControl<QFrame>("panTestPanel", this);
    panTestPanel->setFrameShape(QFrame::StyledPanel);
    for (int key = 1; key <= MaxKeys; ++key)
        btnKeys[std::size_t(key - 1)] = NewControl<QPushButton>(KeyButtonNames[std::size_t(key - 1)], panTestPanel);

    gbSetAddress = NewControl<QGroupBox>("gbSetAddress", this);
    lblStar = NewControl<QLabel>("lblStar", gbSetAddress);
    editStar = NewControl<QLineEdit>("editStar", gbSetAddress);
    lblEnd = NewControl<QLabel>("lblEnd", gbSetAddress);
    editEnd = NewControl<QLineEdit>("editEnd", gbSetAddress);

    // Must run after the last button is created, because findChildren sees just the children that
    // exist by now.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);   // Enter in the device edit reads; it must not press a key as well
    LoadFormIcon(this, QStringLiteral("Panel1.ico"));
    CreateForm();
    // Gauges are not laid out from the layout file: this one lies below the read button.
    const auto scaled = [](int value, float scale) { return ScaleLayoutValue(value, scale > 0 ? scale : 1.0); };
    // A screen scale of zero or less counts as 1.0, so the gauge does not collapse.
    gaTestPanel->setGeometry(scaled(12, ScreenScaleX), scaled(128, ScreenScaleY), scaled(244, ScreenScaleX),
                             scaled(16, ScreenScaleY));
    // The key buttons stay hidden until a read has told how many keys there are and what their
    // modes are.
    for (QPushButton* button : btnKeys)
        button->hide();
    gbSetAddress->hide();
    gaTestPanel->hide();

    connect(btnReadPanelInfo, &QPushButton::clicked, this, [this] { btnReadPanelInfoClick(); });
    connect(editDeviceID, &QLineEdit::returnPressed, this, [this] { btnReadPanelInfoClick(); });
    for (QLineEdit* edit : {editSubNetID, editDeviceID})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { editSubNetIDChange(edit); });
    for (QLineEdit* edit : {editStar, editEnd})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { editRangeChange(edit); });
    for (int key = 1; key <= MaxKeys; ++key)
        connect(btnKeys[std::size_t(key - 1)], &QPushButton::clicked, this, [this, key] { btnKeyClick(key); });
}

void TfrmTestPanel::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmTestPanel", "00002"));
}

void TfrmTestPanel::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    // These three values identify the panel's row in tmpNewTestPanel: the read inserts them and
    // StoredKeyMode looks them up again, so both must see the same ones.
    panelSubNetID_ = subNetID;
    panelDeviceID_ = deviceID;
    panelDeviceType_ = deviceType;
    const auto* editor = FindFormAs<IPanelChosenDeviceLink>(QStringLiteral("frmPanel"));
    lblModelValue->setText(editor ? editor->ChosenDeviceText() : GetModelFrmDeviceType(deviceType));
    lblDeviceRemarkValue->setText(editor ? editor->DeviceRemarkText() : QString());
    // The edits are already connected, so setting a new text here also runs editSubNetIDChange.
    editSubNetID->setText(QString::number(subNetID));
    editDeviceID->setText(QString::number(deviceID));
    lblSubNetIDValue->setText(QString::number(subNetID));
    lblDeviceIDValue->setText(QString::number(deviceID));
}

void TfrmTestPanel::editSubNetIDChange(QLineEdit* edit)
{
    // An empty edit passes, so that the user can clear the field before typing a new number.
    if (!edit->text().isEmpty() && !IsNumericOrNA(edit->text(), true, 1, 255, false))
        RejectEdit(edit, GetLanguageText("frmTestPanel", "00000"), windowTitle());
}

void TfrmTestPanel::editRangeChange(QLineEdit* edit)
{
    // Empty text passes here too; btnKeyClick asks for the missing number when a range key is
    // pressed. The message comes from another form's texts, and its % is replaced by the limit,
    // 99.
    if (!edit->text().isEmpty() && !IsNumericOrNA(edit->text(), true, 1, MaxFunctionsOfRangeKey, false))
        RejectEdit(edit,
                   GetLanguageText("frmSensorTouchPoint", "03340")
                       .replace('%', QString::number(MaxFunctionsOfRangeKey)),
                   windowTitle());
}

// ---- Reading the panel ------------------------------------------------------------------------------------

void TfrmTestPanel::btnReadPanelInfoClick()
{
    // Disabling the button is not enough: Enter in the device edit calls this handler directly,
    // and it could do so while the first read is still waiting for replies.
    if (reading_)
        return;
    reading_ = true;
    ShowGauge(gaTestPanel, true);
    // A new read restarts the toggle, while pressCount_ goes on counting from its earlier value.
    toggle_ = 0;
    btnReadPanelInfo->setEnabled(false);
    try {
        const TWaitCursor hourglass;
        // The clamp keeps the count within the eight buttons, tables and mode columns, whatever
        // the catalogue holds for the type.
        keyCount_ = std::clamp<int>(GetMaxValueFrmDeviceType(panelDeviceType_), 0, MaxKeys);
        lblKeyCountValue->setText(QString::number(keyCount_));
        // The old modes go before the request, so after a failed read they are 0 and btnKeyClick
        // ignores a press of a button still shown from an earlier read.
        TestPanelKeyModes.Fill(0);
        if (ReadPanelKeyMode(panelSubNetID_, panelDeviceID_, TestPanelKeyModeContext, RemoteByteOfTest, true)
            && !IsAppClosing) {
            SaveTestPanelKeyModes(QByteArray(reinterpret_cast<const char*>(RecBuf.data()), int(RecBuf.size())),
                                  TestPanelKeyModeContext);
            // Four values and the eight modes make the twelve parameters of the insert, in its
            // column order. Modes are written for keys above keyCount_ as well.
            TSqlParams row{panelSubNetID_, panelDeviceID_, panelDeviceType_, keyCount_};
            for (int key = 1; key <= MaxKeys; ++key)
                row << TestPanelKeyModes[std::size_t(key)];
            // The panel's row is replaced as a whole: a failed insert keeps the old one.
            RunInTransaction([&] {
                return ExecSQL(QStringLiteral("delete from tmpNewTestPanel"))
                       && ExecSQL(QStringLiteral("insert into tmpNewTestPanel(SubNetID,DeviceID,DeviceType,MaxKey,"
                                                 "KeyOne,KeyTwo,keyThree,keyFour,KeyFive,KeySix,KeySeven,KeyEight) "
                                                 "values(?,?,?,?,?,?,?,?,?,?,?,?)"),
                                  row);
            });
            for (int key = 1; key <= keyCount_ && !IsAppClosing; ++key) {
                // With no keys the loop body does not run, so there is no division by zero. The
                // division drops the remainder: 8 keys give steps of 12, which is 96 in the end.
                StepGauge(gaTestPanel, quint8(100 / keyCount_));
                ReadKeyFunctions(key, TestPanelKeyModes[std::size_t(key)]);
            }
            // Comes after the insert, because the buttons take their modes from the stored row
            // through StoredKeyMode, not from TestPanelKeyModes.
            ShowKeyButtons(keyCount_);
        }
    } catch (const std::exception&) {
        // The read ends; the controls come back below.
    }
    // These lines stand after the try block so that success, a failed read and an exception all
    // reach them; otherwise reading_ would stay set, blocking further reads and closing.
    ShowGauge(gaTestPanel, false);
    btnReadPanelInfo->setEnabled(true);
    reading_ = false;
}

void TfrmTestPanel::ReadKeyFunctions(int key, quint8 mode)
{
    int functions = 0;
    if (IsSingleFunctionMode(mode))
        functions = 1;
    else if (IsRangeMode(mode))
        functions = MaxFunctionsOfRangeKey;
    else
        return;   // a key without functions to send keeps its table as it was
    const QString table = KeyTable(key);
    // Emptied first, so that a shorter result does not leave functions of an earlier read behind.
    ExecSQL(QStringLiteral("delete from %1").arg(table));
    for (int function = 1; function <= functions && !IsAppClosing; ++function) {
        // The first function that cannot be read ends this key. The rows stored before it stay,
        // and the caller goes on with the next key.
        if (!ReadPanelKeyFunConfigForTest(panelSubNetID_, panelDeviceID_, quint8(key), 0, quint8(function)))
            return;
        // The function number becomes DIndex, the order KeyFunctions reads by; the eight values at
        // positions 1 to 8 fill the other columns.
        TSqlParams row{function};
        for (int i = 1; i <= 8; ++i)
            row << TestPanelKeyTargets[std::size_t(i)];
        ExecSQL(QStringLiteral("insert into %1(DIndex,FunNum,SubID,DeviceID,Type,Param1,Param2,RunTimeMinute,"
                               "RunTimeSecond) values(?,?,?,?,?,?,?,?,?)")
                    .arg(table),
                row);
    }
}

quint8 TfrmTestPanel::StoredKeyMode(int key)
{
    // A column name cannot be bound as a query parameter, so it is put into the text; it comes
    // from the fixed array, not from input.
    const QString column = QString::fromLatin1(KeyModeColumns.at(std::size_t(key - 1)));
    QString mode;
    ReadFirstFieldQuietly(PublicQuery2,
                          QStringLiteral("select %1 from tmpNewTestPanel where DeviceType=? and SubNetID=? and "
                                         "DeviceID=?")
                              .arg(column),
                          column, {panelDeviceType_, panelSubNetID_, panelDeviceID_}, mode);
    const std::optional<int> value = TextToInt(mode);
    // A missing row or a text that is not a number counts as mode 1, a single-function mode.
    return value ? quint8(*value) : 1;
}

void TfrmTestPanel::ShowKeyButtons(int keyCount)
{
    bool anyRangeKey = false;
    // Cleared first, so that keys hidden below do not keep a range flag from an earlier panel.
    rangeKeys_.fill(false);
    for (int key = 1; key <= MaxKeys; ++key) {
        QPushButton* button = btnKeys[std::size_t(key - 1)];
        if (key > keyCount) {
            button->hide();
            continue;
        }
        const quint8 mode = StoredKeyMode(key);
        const QString gap = LanguageType == 0 ? QString() : QStringLiteral(" ");   // the Chinese colon has its own
        button->setText(KeyText(key) + gap + GetKeyModeNoteFrmID(mode));
        button->show();
        rangeKeys_[std::size_t(key - 1)] = IsRangeMode(mode);
        anyRangeKey = anyRangeKey || IsRangeMode(mode);
    }
    // The start and end edits matter to range keys alone, so one such key is enough to show them
    // and none hides them.
    gbSetAddress->setVisible(anyRangeKey);
}

// ---- Pressing a key ---------------------------------------------------------------------------------------

std::vector<TfrmTestPanel::TKeyFunction> TfrmTestPanel::KeyFunctions(int key, int limit)
{
    std::vector<TKeyFunction> functions;
    // A range whose end lies below its start ends here: start 5 and end 3 give a limit of -1, and
    // nothing is sent.
    if (limit <= 0)
        return functions;
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select Type, SubID, DeviceID, Param1, Param2, RunTimeMinute, RunTimeSecond "
                                     "from %1 order by DIndex limit ?")
                          .arg(KeyTable(key)),
                      {limit}))
        return functions;
    while (query.next()) {
        const auto byte = [&query](int field) { return quint8(query.value(field).toInt()); };
        // The values go in by position, so the select list and the members of TKeyFunction must
        // keep the same order.
        functions.push_back({byte(0), byte(1), byte(2), byte(3), byte(4), byte(5), byte(6)});
    }
    return functions;
}

void TfrmTestPanel::btnKeyClick(int key)
{
    try {
        // The bounds are tested before the mode is indexed. Mode 0 means that no mode was read for
        // this key.
        if (key < 1 || key > MaxKeys || TestPanelKeyModes[std::size_t(key)] == 0)
            return;
        if (!IsRangeKey(key)) {
            const std::vector<TKeyFunction> first = KeyFunctions(key, 1);
            if (first.empty())
                return;
            const TKeyFunction& f = first.front();
            // Count and index are both 0 for a single function, so ComputeKeyParam sees it as the
            // last one and updates its toggle.
            const quint8 value = ComputeKeyParam(StoredKeyMode(key), f.Type, 0, 0, f.SecondParameter);
            SendKeyTarget(f.Type, f.SubNetID, f.DeviceID, f.FirstParameter, value, f.Minutes, f.Seconds);
            return;
        }
        if (editStar->text().isEmpty() || editEnd->text().isEmpty()) {
            ShowMessageBox(GetLanguageText("frmEditPanelKeyFunConfig", "00459"), windowTitle());
            return;
        }
        const std::optional<int> start = TextToInt(editStar->text());
        const std::optional<int> end = TextToInt(editEnd->text());
        if (!start || !end)
            return;
        // The limit includes both ends: start 1 and end 3 ask for 3 functions. The table may hold
        // fewer, so count is taken from the result.
        const std::vector<TKeyFunction> functions = KeyFunctions(key, *end - *start + 1);
        // Raised once per press, before the loop, so that the functions of one press see the same
        // odd or even count. Raised inside the loop, it would make neighbouring functions
        // alternate. For single keys, mode 1 counts in ComputeKeyParam.
        ++pressCount_;
        const quint8 mode = StoredKeyMode(key);
        const int count = int(functions.size());
        for (int i = 1; i <= count; ++i) {
            const TKeyFunction& f = functions[std::size_t(i - 1)];
            const quint8 value = ComputeKeyParam(mode, f.Type, count, i, f.SecondParameter);
            SendKeyTarget(f.Type, f.SubNetID, f.DeviceID, f.FirstParameter, value, f.Minutes, f.Seconds);
        }
    } catch (const std::exception&) {
        // A press that failed sends nothing more; the next press starts afresh.
    }
}

quint8 TfrmTestPanel::ComputeKeyParam(quint8 mode, quint8 type, int count, int index, quint8 secondParameter)
{
    const quint8 p = secondParameter;
    // Mode 1 uses this to hold the toggle back until the last function of a press has been
    // computed.
    const bool last = index == count;
    switch (mode) {
    case 1: {
        ++pressCount_;
        const quint8 q = quint8(pressCount_ % 2);
        // Odd presses send the parameter and even ones 0: with a parameter of 3, counts 1, 2 and 3
        // give 3, 0 and 3.
        if (IsOneOf(type, {85, 86, 95})) {
            toggle_ = q;
            return q == 0 ? 0 : p;
        }
        if (type == 88) {
            // The subtraction wraps within a byte, and the results 0 and 255 are swapped on
            // return. With parameter 255 and toggle 0, the difference is 255, so 0 is returned and
            // the toggle becomes 255. The next press has difference 0, returns 255 and sets the
            // toggle back to 0.
            const quint8 v = quint8(p - toggle_);
            SavedValue = p;
            if (last)
                toggle_ = v;
            return v == 0xFF ? 0 : v == 0 ? 0xFF : v;
        }
        if (type == 89) {
            // Kept for mode 7, which sends this value for types 89 and 92.
            SavedValue = p;
            return q == 1 ? p : 0;
        }
        if (IsOneOf(type, {92, 100, 101})) {
            const quint8 v = quint8(p - toggle_);
            if (last)
                toggle_ = p;
            return v;
        }
        return p;
    }
    case 2:
        // Type 89 is not in this list, so it keeps its own parameter here, while mode 3 sends 0
        // for it. Modes 4 and 5 differ in the same way.
        return IsOneOf(type, {85, 86, 87, 88, 92, 100, 101}) ? 1 : p;
    case 3:
        return IsOneOf(type, {85, 86, 87, 88, 89, 92, 100, 101}) ? 0 : p;
    case 4:
        return IsOneOf(type, {85, 86, 87, 88, 92}) ? 1 : p;
    case 5:
        return IsOneOf(type, {85, 86, 87, 88, 89, 92}) ? 0 : p;
    case 7: {
        // btnKeyClick has already counted this press, so the count is read here and not raised:
        // count 5 gives 1 and the parameter, count 6 gives 0.
        const quint8 q = quint8(pressCount_ % 2);
        if (IsOneOf(type, {85, 86, 87, 88})) {
            toggle_ = q;
            return q == 0 ? 0 : p;
        }
        if (IsOneOf(type, {89, 92}))
            return q == 1 ? SavedValue : 0;
        return p;
    }
    default:   // 6 sends the parameter as it is; 0 and 8 and above send nothing of their own
        return p;
    }
}

void TfrmTestPanel::SendKeyTarget(quint8 type, quint8 subNetID, quint8 deviceID, quint8 firstParameter, quint8 value,
                                  quint8 minutes, quint8 seconds)
{
    // Types 100 and 101 take no value, so the one ComputeKeyParam returned for them is dropped.
    // The minutes and seconds go to types 89, 93, 96 and 101. A type not listed sends nothing, and
    // the loop in btnKeyClick goes on with the next function.
    switch (type) {
    case 85: SendScene(subNetID, deviceID, firstParameter, value); break;
    case 86: SendSeries(subNetID, deviceID, firstParameter, value); break;
    case 87: SendKeyFunF116(subNetID, deviceID, firstParameter, value); break;
    case 88:
    case 92: SendUniversalSwitch(subNetID, deviceID, firstParameter, value); break;
    case 89: SendSingleChannel(subNetID, deviceID, firstParameter, value, minutes, seconds); break;
    case 93: SendKeyFunE3D0(subNetID, deviceID, firstParameter, value, minutes, seconds); break;
    case 94: SendKeyFunE3D4(subNetID, deviceID, firstParameter, value); break;
    case 95: SendKeyFunE3D8(subNetID, deviceID, firstParameter, value); break;
    case 96: SendKeyFunE3DC(subNetID, deviceID, firstParameter, value, minutes, seconds); break;
    case 100: SendSceneFull(subNetID, deviceID, firstParameter); break;
    case 101: SendSingleChannelFull(subNetID, deviceID, firstParameter, minutes, seconds); break;
    default: break;
    }
}

void TfrmTestPanel::closeEvent(QCloseEvent* event)
{
    // With WA_DeleteOnClose set, an accepted close would delete the window while
    // btnReadPanelInfoClick still uses its controls and members.
    if (reading_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

