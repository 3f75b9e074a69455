#pragma once
// The addend of model 1000's check byte (CalcEIBCheckByte): a value of the converter's firmware that the
// project keeps in its one-row table tblEIBCheckAddend, 0 until the installer sets it.

#include <QtGlobal>

quint8 EIBCheckAddend();
// False when the project could not store it.
bool SetEIBCheckAddend(quint8 addend);
