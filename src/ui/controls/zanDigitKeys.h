#pragma once
// Edit boxes that take only the digits 0 to 9 and backspace from the keyboard: any other typed character is
// dropped with a beep. Pasted text still reaches the box, so its change handler checks the number as well.

class QKeyEvent;
class QLineEdit;

void AcceptDigitKeysOnly(QLineEdit* edit);

// Whether the key types a character into a box: a key with printable text and no Ctrl. Esc, Tab, Enter and
// Backspace carry a control character as their text and type none; they go on to the box and its window.
bool TypesACharacter(const QKeyEvent* key);
