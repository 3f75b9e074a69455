/*
 * Finds skin files by number and lays the loaded one over the whole application as its style
 * sheet. The text and the on/off state are kept apart, so loading and switching on may come in
 * either order.
 */
#include "mainwindow/zanSkin.h"

#include "foundation/zanProgramDir.h"

#include <QApplication>
#include <QFile>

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
    styleSheet_ = QString::fromUtf8(file.readAll());
    if (active_)
        Apply();
    return true;
}

void TSkinData::SetActive(bool active)
{
    if (active == active_)
        return;
    active_ = active;
    Apply();
}

void TSkinData::Apply()
{
    // Without a QApplication the cast gives null and nothing happens. An empty sheet takes the
    // skin off again.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        app->setStyleSheet(active_ ? styleSheet_ : QString());
}
