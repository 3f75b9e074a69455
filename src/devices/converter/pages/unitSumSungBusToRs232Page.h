#pragma once
// The bus-to-RS232 page of the area-24 converter window ("tabRs232To485", caption "BUS->RS232"; table kind 2,
// the bus-to-RS232 commands of types 1007, 1008, 1009, 1013 and 1016): the shared bus-to-serial page with the
// RS232 requests (0xE420, 0xE428, 0xE424); it reads its triggers again on every entry and refresh.

#include "devices/converter/pages/zanBusToSerialPage.h"

class TSumSungBusToRs232Page final : public TBusToSerialPage {
public:
    TSumSungBusToRs232Page(IConverterEditorHost& host, QTabWidget* pages);

    TConverterPageRole Role() const override { return TConverterPageRole::BusToRs232; }

    // The controls by their names in the window's layout.
    TZanStringGrid* strgrdRs232;
    TZanStringGrid* strGrdRs232Obj;
    QLineEdit* editRs232FrmCMD;
    QLineEdit* editRs232ToCMD;
    QLineEdit* editRs232ObjFrm;
    QLineEdit* editRs232ObjTo;
    QPushButton* bitbtnReadRs232CMD;
    QPushButton* bitbtnReadRs232Obj;
    QLabel* lblRs232CMDValue;
    QLabel* lblRs232Obj;
    QLabel* lblRs232ObjValue;   // the string chosen
    QPushButton* btnEditRs232Option;
    QPushButton* btnEditRemarkRs232;
    QPushButton* btnEditRs232Obj;
    QAction* popuRefresh;

protected:
    int LastCommand(quint16 deviceType) const override;
    void ForgetReads(quint16 deviceType) override;
    bool ReadTrigger(quint8 commandNo) override;
    bool ReadRemark(quint8 commandNo) override;
    bool ReadString(quint8 commandNo, quint8 stringNo) override;
    TConverterTable Table() const override { return TConverterTable::BusToRs232; }
    void StringChosen(int row) override;
};
