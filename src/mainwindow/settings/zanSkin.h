#pragma once
// The program's skins: Qt style sheets in Skin/<number>.skn of the shipped files, applied to the whole
// application while the skin is active. The main window holds one TSkinData (SkinData1); it is inactive until a
// skin item is chosen, switched off while the window is rebuilt for another language and at shut-down.

#include <QObject>
#include <QString>
#include <array>

// The skin items of the Settings menu by skin number: mnuitemDefault is skin 0, mnuitemSkin1..4 skins 1 to 4.
inline constexpr std::array<const char*, 5> SkinItemNames = {"mnuitemDefault", "mnuitemSkin1", "mnuitemSkin2",
                                                             "mnuitemSkin3", "mnuitemSkin4"};
// The skin number of an item name; -1 for any other name.
int SkinNumberOfItem(const QString& itemName);
// Skin/<number>.skn of the shipped files.
QString SkinFilePath(int number);

// The style sheet with each picture it names by a relative url() given as a path in the skin's folder.
QString ResolveSkinPictures(const QString& styleSheet, const QString& skinFolder);

class TSkinData : public QObject {
    Q_OBJECT
public:
    explicit TSkinData(QObject* parent = nullptr);
    // An active skin is taken off the application with its owner.
    ~TSkinData() override;

    // Reads the style sheet of the file; a file that cannot be read leaves the loaded skin as it was (false).
    bool LoadFromFile(const QString& path);
    QString SkinFile() const { return skinFile_; }
    QString StyleSheet() const { return styleSheet_; }

    // Puts the loaded style sheet on the application (an empty one while nothing was loaded) or takes it off.
    void SetActive(bool active);
    bool Active() const { return active_; }

private:
    void Apply();

    QString skinFile_;
    QString styleSheet_;
    bool active_ = false;
};
