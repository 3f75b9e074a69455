#pragma once
// Edit boxes that take only the digits 0 to 9 and backspace from the keyboard: any other typed character is
// dropped with a beep. Pasted text still reaches the box, so its change handler checks the number as well.

class QLineEdit;

void AcceptDigitKeysOnly(QLineEdit* edit);
