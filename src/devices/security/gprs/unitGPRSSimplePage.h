#pragma once
// The simple SMS control page of the GPRS editor ("tabSimple"): the 12 phones allowed to query or control
// devices by SMS and what such an SMS begins with. `rbtnRead` chooses the query form (0xC022/0xC024, 448 bytes,
// four query words as Unicode text), `rbtnControl` the control form (0xC01D/0xC020, 438 bytes, six first
// characters, two of them for broadcasts, shown only in this form).

#include "devices/security/gprs/unitGPRSHost.h"

#include <QWidget>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TZanStringGrid;

class TGPRSSimplePage final : public QWidget {
public:
    TGPRSSimplePage(IGPRSHost& host, QTabWidget* pages);

    void SetCaptions();
    void SetControlsEnabled(bool enabled);
    void Clear();
    // The module chosen in the list: read in the form the radio buttons choose.
    void cboDevInsimconClick();
    // Either radio button: the broadcast edits follow the form, and the block is read in it.
    void rbtnReadClick();
    void BitBtn3Click();
    void ShowFirstChars(const std::array<QChar, 6>& chars);
    void ShowQueryWords(const std::array<QString, 4>& words);

    QGroupBox* grpDevInsimcon;
    QLabel* lblDevInsimcon;
    QComboBox* cboDevInsimcon;
    QRadioButton* rbtnRead;
    QRadioButton* rbtnControl;
    QGroupBox* grpFirstLetter;
    QLabel* lblScene;
    QLineEdit* EdtScene;
    QLabel* lblSequence;
    QLineEdit* EdtSequence;
    QLabel* lblSwitch;
    QLineEdit* EdtSwitch;
    QLabel* lblOneLoop;
    QLineEdit* EdtOneLoop;
    QLabel* sceneB;
    QLineEdit* EdtBstScene;
    QLabel* singleB;
    QLineEdit* EdtBstLoop;
    QLabel* lblLetterNote;
    QLabel* lblSimpleNote;
    QLabel* lblSimpleFormat;
    QLabel* lblSimpleExample;
    QLabel* lblSimpleExampleAddress;
    QLabel* lblSimpleExampleLevel;
    QGroupBox* grpControlNum;
    TZanStringGrid* asdcontroNum;
    QPushButton* BitBtn1;
    QPushButton* BitBtn3;
    QPushButton* bitbtnCloseInSimple;

private:
    // The control form's six edits in the order of their bytes: scene, sequence, switch, single channel,
    // broadcast scene, broadcast channel.
    std::array<QLineEdit*, 6> FirstCharEdits() const;
    // The query form's four edits in the order of their words: single channel, switch, scene, sequence.
    std::array<QLineEdit*, 4> QueryWordEdits() const;

    IGPRSHost& host_;
};
