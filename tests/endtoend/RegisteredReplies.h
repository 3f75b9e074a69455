#pragma once
// What the walks over the receive path take from the program itself rather than from a list: the reply codes its
// units tell apart (the receive path's fuzz dictionary, gathered from the units' registrations and kept complete by
// fuzz_dictionary.ReplyCodes, and the codes a family registered a step for), a device type of every area a family
// answers for or the catalogue lists, and every registered window open. A new reply code, area or window joins by
// itself. The program that includes it defines TAVIX_REPLY_CODES_FILE (tools/fuzz/fuzz_receive.dict).

#include "comm/dispatch/zanReplyRegistry.h"
#include "foundation/catalogue/zanDeviceCatalogue.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanOpenWindows.h"
#include "ui/forms/zanFormRegistry.h"

#include <QFile>
#include <QObject>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>

#include <memory>
#include <set>
#include <vector>

inline QString HexCode(int value)
{
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

// The reply codes the receive path tells apart, and those of the families' steps.
inline std::set<quint16> RegisteredReplyCodes()
{
    std::set<quint16> codes;
    QFile dictionary(QStringLiteral(TAVIX_REPLY_CODES_FILE));
    if (!dictionary.open(QIODevice::ReadOnly | QIODevice::Text))
        return codes;
    const QRegularExpression entry(QStringLiteral("^op_([0-9A-F]{4})="));
    while (!dictionary.atEnd()) {
        const QRegularExpressionMatch match = entry.match(QString::fromLatin1(dictionary.readLine()));
        if (match.hasMatch())
            codes.insert(quint16(match.captured(1).toUInt(nullptr, 16)));
    }
    for (const quint16 code : RegisteredOwnCodes())
        codes.insert(code);
    return codes;
}

struct TSenderType {
    quint16 Type;
    int Area;
};

// One device type of every area a family answers for or the catalogue lists; an area a family registered that the
// catalogue has no type of gets one.
inline std::vector<TSenderType> SenderTypesOfEveryArea()
{
    std::set<int> areas;
    for (const int area : RegisteredReplyAreas())
        areas.insert(area);
    QSqlQuery listed(PublicConnection);
    listed.exec(QStringLiteral("select distinct DeviceArea from defDeviceType where DeviceArea is not null"));
    while (listed.next())
        areas.insert(listed.value(0).toInt());
    std::vector<TSenderType> types;
    for (const int area : areas) {
        QSqlQuery first(PublicConnection);
        first.prepare(QStringLiteral("select min(DeviceType) from defDeviceType where DeviceArea=?"));
        first.addBindValue(area);
        if (first.exec() && first.next() && !first.value(0).isNull()) {
            types.push_back({quint16(first.value(0).toUInt()), area});
            continue;
        }
        const quint16 madeUp = quint16(60000 + area);
        if (ExecSQL(QStringLiteral("insert into defDeviceType (DeviceType, Model, ModelEng, DeviceArea) "
                                   "values (?, ?, ?, ?)"),
                    {madeUp, QStringLiteral("Area %1").arg(area), QStringLiteral("Area %1").arg(area), area}))
            types.push_back({madeUp, area});
    }
    NoteCatalogueChanged();
    return types;
}

// Stand-ins for every registered window, open while they live: the units that look for an open window by its name
// find it (one that needs the window's interface finds none, as for a window of another kind).
class TEveryWindowOpen {
public:
    TEveryWindowOpen()
    {
        for (const QString& name : RegisteredFormNames()) {
            auto window = std::make_unique<QObject>();
            window->setObjectName(name);
            AddOpenWindow(window.get());
            windows_.push_back(std::move(window));
        }
    }
    ~TEveryWindowOpen()
    {
        for (const auto& window : windows_)
            RemoveOpenWindow(window.get());
    }
    TEveryWindowOpen(const TEveryWindowOpen&) = delete;
    TEveryWindowOpen& operator=(const TEveryWindowOpen&) = delete;

private:
    std::vector<std::unique_ptr<QObject>> windows_;
};
