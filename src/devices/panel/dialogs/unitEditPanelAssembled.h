#pragma once
// TfrmEditPanelAssembled ("frmEditPanelAssembled"): which neighbouring keys of a page of a paged panel act as one
// larger key. The eight patterns are shown as pictures; a click chooses one (a second click on it clears the
// choice) and the save writes [page, pattern] (0xE112). Only a written pattern becomes PanelAssembledType, the
// value the key page compares to decide whether its list must be drawn again.

#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

#include <array>

class QFrame;

class TfrmEditPanelAssembled final : public TZanDialogFrame, public IEditPanelAssembledEntry {
    Q_OBJECT
public:
    static constexpr int PatternCount = 8;
    static constexpr int NoPattern = -1;

    explicit TfrmEditPanelAssembled(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                quint8 pageIndex, quint8 pattern, const QString& text) override;

    // Picture k (1..8) clicked.
    void ImageMouseDown(int k);
    int SelectedPattern() const { return selected_; }

    QLabel* lblCurPage;
    QLabel* lblCurPageValue;
    std::array<QFrame*, PatternCount> Shape{};
    std::array<QLabel*, PatternCount> Image{};
    std::array<QLabel*, PatternCount> lblNumber{};

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PaintFrames();

    quint8 page_ = 0;
    int selected_ = NoPattern;
};

void RegisterEditPanelAssembledDialog();
