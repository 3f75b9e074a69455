#pragma once
// The bus-to-RS485 page of the area-24 converter window ("tabBusTo485", caption "BUS->485"; table kind 4, the
// 1013's bus-to-RS485 commands): the shared bus-to-serial page with the RS485 requests (0xDA61, 0xDA69,
// 0xDA65); it reads its triggers again on every entry and refresh.

#include "devices/converter/pages/zanBusToSerialPage.h"

class TSumSungBusTo485Page final : public TBusToSerialPage {
public:
    TSumSungBusTo485Page(IConverterEditorHost& host, QTabWidget* pages);

    TConverterPageRole Role() const override { return TConverterPageRole::BusToRs485; }

    // The controls by their names in the window's layout.
    TZanStringGrid* strgridCMDb4;
    TZanStringGrid* strgridCMdsB4;
    QLineEdit* editFrmB4;
    QLineEdit* editToB4;
    QLineEdit* editCMDFrmb4;
    QLineEdit* editCMDTob4;
    QPushButton* bibtnOKb4;
    QPushButton* bibtnCMDSOKb4;
    QLabel* lbCMDNob4value;
    QPushButton* btnCMDb4;
    QPushButton* btnRemarkb4;
    QPushButton* btnCMDSb4;
    QAction* MenuItem7;

protected:
    int LastCommand(quint16 deviceType) const override;
    void ForgetReads(quint16 deviceType) override;
    bool ReadTrigger(quint8 commandNo) override;
    bool ReadRemark(quint8 commandNo) override;
    bool ReadString(quint8 commandNo, quint8 stringNo) override;
    TConverterTable Table() const override { return TConverterTable::BusToRs485; }
};
