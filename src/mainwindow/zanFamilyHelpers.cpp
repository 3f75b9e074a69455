/*
 * Maps device areas to icon files, looks up facts about device types and checks or rewrites text
 * for the editors. GetDeviceAreaFrmModel reads through ReadFieldOrReport, which runs on the shared
 * PublicQuery4, so no caller may be stepping through that query at the time. Failed lookups come
 * back as 0 or false, the same values as a real negative answer.
 */
#include "mainwindow/zanFamilyHelpers.h"

#include "comm/dispatch/zanCommWindows.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/zanMenuWindowLinks.h"
#include "comm/requests/zanReplyWait.h"

#include <QSqlRecord>

void ReadFieldOrReport(const QString& sql, const QString& field, const TSqlParams& params, const QString& tag,
                       QString& out)
{
    // Emptied before the early returns, so a caller never keeps an old value after closing, a
    // failed statement or a select without rows.
    out.clear();
    if (IsAppClosing)
        return;
    QString error;
    if (!RunStatement(PublicQuery4, sql, params, &error)) {
        PublicQuery4.finish();
        ShowErrorBox(error, tag);
        return;
    }
    // Only the first row counts. A NULL field, or a name the select does not return, also ends as
    // empty text.
    if (PublicQuery4.next())
        out = PublicQuery4.value(PublicQuery4.record().indexOf(field)).toString();
    PublicQuery4.finish();
}

void SetFormIcon(QWidget* window, quint8 deviceArea)
{
    QString file;
    switch (deviceArea) {
    case 2: file = QStringLiteral("Panel1.ico"); break;
    case 3: file = QStringLiteral("BUS.ico"); break;
    case 4: file = QStringLiteral("Timer.ico"); break;
    case 6: file = QStringLiteral("Relay.ico"); break;
    case 7: file = QStringLiteral("ShowController.ico"); break;
    case 8: file = QStringLiteral("OnOffSensor.ico"); break;
    case 15: file = QStringLiteral("LinearitySenosr.ico"); break;
    case 23: file = QStringLiteral("DALI.ico"); break;
    default: file = QStringLiteral("SceneController.ico"); break;
    }
    LoadFormIconIfExists(window, file);
}

bool IsTimerOrCurtainArea(quint8 deviceArea)
{
    return deviceArea == 4 || deviceArea == 5;
}

quint8 GetDeviceAreaFrmModel(const QString& model)
{
    QString area;
    ReadFieldOrReport(QStringLiteral("select DeviceArea from defDeviceType where Model=?"), QStringLiteral("DeviceArea"),
                      {model}, QStringLiteral("(TfrmMain.GetDeviceAreaFrmModel)"), area);
    if (!IsNumeric(area, false, 0, 0, false))
        return 0;
    // The range is tested before the cast because quint8 wraps: 260 would become 4 and pass for a
    // timer.
    const int value = area.trimmed().toInt();
    return value >= 0 && value <= 255 ? quint8(value) : 0;
}

bool IsHasIPByModel(const QString& model)
{
    // An exception from the lookup counts as no IP port, so callers need no handler of their own.
    try {
        // The lists name a model in the language it was found in.
        return HasRows(QStringLiteral("select IsHasIP from defDeviceType where (Model=? or ModelEng=?) and IsHasIP=1"),
                       {model, model});
    } catch (const std::exception&) {
        return false;
    }
}

bool IsHasIPByDeviceType(quint16 deviceType)
{
    return DeviceTypeIsHasIP(deviceType);
}

bool IsFloat(const QString& text, bool checkRange, double minimum, double maximum, bool showMessage)
{
    // -1 doubles as the mark for unreadable text, so a typed "-1" is refused even when the range
    // would include it.
    const double value = TextToFloat(text).value_or(-1.0);
    if (value == -1.0) {
        if (showMessage)
            ShowMessageBox(GetLanguageText(QStringLiteral("public"), QStringLiteral("99904")), MainWindowCaption());
        return false;
    }
    if (!checkRange)
        return true;
    // Value and limits are narrowed alike, so a tiny excess disappears: 10.00000001 against a
    // maximum of 10 compares as 10 and passes.
    const float single = float(value);
    if (single >= float(minimum) && single <= float(maximum))
        return true;
    if (showMessage)
        ShowMessageBox(GetLanguageText(QStringLiteral("public"), QStringLiteral("99905")) + QString::number(minimum)
                           + "-" + QString::number(maximum),
                       MainWindowCaption());
    return false;
}

QString ReplaceTextOnce(QString& source, const QString& oldText, const QString& newText)
{
    source = source.toLower();
    const QString oldLower = oldText.toLower();
    // An empty search text would match at position 0 and put newText in front, so it counts as not
    // found. With source "Area Area", oldText "AREA" and newText "Zone" the result is "zone area".
    const qsizetype at = oldLower.isEmpty() ? -1 : source.indexOf(oldLower);
    if (at >= 0)
        source.replace(at, oldLower.size(), newText.toLower());
    return source;
}
