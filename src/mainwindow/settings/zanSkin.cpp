/*
 * Reads a skin's style sheet, turns its relative picture paths into absolute ones and sets it on
 * the QApplication. TSkinData keeps the text apart from the active flag, so loading and activating
 * may come in either order; both end in Apply.
 */
#include "mainwindow/settings/zanSkin.h"

#include "foundation/program/zanProgramDir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

int SkinNumberOfItem(const QString& itemName)
{
    for (std::size_t i = 0; i < SkinItemNames.size(); ++i)
        if (itemName == QLatin1String(SkinItemNames[i]))
            return int(i);
    return -1;
}

QString SkinFilePath(int number)
{
    return ShippedFilePath(QStringLiteral("Skin/%1.skn").arg(number));
}

QString ResolveSkinPictures(const QString& styleSheet, const QString& skinFolder)
{
    // A style sheet's relative url() would be read from the working folder, which is anyone's.
    static const QRegularExpression relativeUrl(QStringLiteral("url\\(\\s*([\"']?)(?![:/])([^)\"']+)\\1\\s*\\)"));
    // With the folder /app/Skin, url(a.png) becomes url("/app/Skin/a.png"). A url that starts with
    // a colon or a slash does not match and is copied unchanged.
    const QDir folder(skinFolder);
    QString resolved;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : relativeUrl.globalMatch(styleSheet)) {
        resolved += styleSheet.mid(done, match.capturedStart() - done);
        resolved += QStringLiteral("url(\"") + folder.absoluteFilePath(match.captured(2).trimmed()) + QStringLiteral("\")");
        done = match.capturedEnd();
    }
    return resolved + styleSheet.mid(done);
}

TSkinData::TSkinData(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("SkinData1"));
}

TSkinData::~TSkinData()
{
    SetActive(false);
}

bool TSkinData::LoadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    skinFile_ = path;
    styleSheet_ = ResolveSkinPictures(QString::fromUtf8(file.readAll()), QFileInfo(path).path());
    if (active_)
        Apply();
    return true;
}

void TSkinData::SetActive(bool active)
{
    // An unchanged state returns early, so destroying an inactive skin does not clear the
    // application's style sheet.
    if (active == active_)
        return;
    active_ = active;
    Apply();
}

void TSkinData::Apply()
{
    // The cast gives null when no QApplication exists, and then nothing is done.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        app->setStyleSheet(active_ ? styleSheet_ : QString());
}
