/*
 * Loads and stores one byte in the project database under ID 1.
 */
#include "devices/converter/eib/zanEibCheckAddend.h"

#include "foundation/database/zanDBAccess.h"

quint8 EIBCheckAddend()
{
    // The cast keeps the low 8 bits: 256 reads as 0.
    return quint8(GetIntFrmSQL(QStringLiteral("select Addend from tblEIBCheckAddend where ID = 1"),
                               QStringLiteral("Addend")));
}

bool SetEIBCheckAddend(quint8 addend)
{
    return ExecSQL(QStringLiteral("insert or replace into tblEIBCheckAddend (ID, Addend) values (1, ?)"),
                   {int(addend)});
}
