#pragma once
// The special-scene page of the stand-alone designer ("Special Condition"): the screen's eight special scenes
// Mode1 to Mode8 in a tree, each node named as its scene and carrying its Mode number, so that deleting one scene
// never moves another's targets; the selected scene's name and its target grid with Add, Save and Delete.

#include <QWidget>
#include <optional>

class QAction;
class QMenu;
class QPushButton;
class QTreeWidget;
class TStandaloneTargetGrid;
class TZanStringGrid;

class TStandaloneModeScenePage final : public QWidget {
    Q_OBJECT
public:
    explicit TStandaloneModeScenePage(QWidget* parent = nullptr);

    // Lists the special scenes that have targets.
    void ShowScenes();
    // The Mode number of the selected node; nothing when none is selected.
    std::optional<int> CurrentMode() const;
    void SelectScene(int index);
    void TvSceneOutClick();
    // A node "New Scene" on the first Mode number no node carries, while fewer than eight.
    void NewSceneClick();
    void DeleteSceneClick();
    void SceneNameEdited();
    void BitBtn3Click(); // Add
    void BitBtn9Click(); // Save
    void BitBtn10Click(); // Delete

    QTreeWidget* TvSceneOut;
    QMenu* PM2;
    QAction* A1;
    QAction* N7;
    QPushButton* SpeedButton3;
    QPushButton* SpeedButton4;
    TZanStringGrid* asdScene;
    TStandaloneTargetGrid* sGdscene;
    QPushButton* BitBtn3;
    QPushButton* BitBtn9;
    QPushButton* BitBtn10;

private:
    QString CurrentSceneName() const;
};
