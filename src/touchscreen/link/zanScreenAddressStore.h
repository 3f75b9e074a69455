#pragma once
// The touch screens' addresses of the project (tblGraphicsIPInfo): an IPv4 text with a short remark per screen,
// numbered by the database. The address list window edits them; the upload and download windows offer them.
// Every value is bound.

#include <QList>
#include <QString>
#include <optional>

struct TScreenAddress {
    int ID = 0;
    QString IP;
    QString Remark;
};

class TScreenAddressStore {
public:
    // The longest remark, in characters.
    static constexpr int MaxRemarkLength = 20;

    // Every address in ID order.
    static QList<TScreenAddress> List();
    // True when a row other than `exceptID` has the address (exceptID nothing: any row).
    static bool Exists(const QString& ip, std::optional<int> exceptID = std::nullopt);
    static bool Add(const QString& ip, const QString& remark);
    static bool Modify(int id, const QString& ip, const QString& remark);
    static bool Delete(int id);
};

// The address typed into a "999.999.999.999" field: its four fields split at ".", each trimmed and checked as a
// number from 0 to 254 (IsNumericOrNA's messages), joined again by "." without leading zeros. Nothing after the
// message of the first field that fails.
std::optional<QString> ScreenAddressFromFields(const QString& typed);
