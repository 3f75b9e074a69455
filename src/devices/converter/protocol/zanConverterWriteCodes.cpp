#include "devices/converter/protocol/zanConverterWriteCodes.h"

#include "comm/requests/zanRequestKind.h"

void RegisterConverterWriteCodes()
{
    RegisterWriteOperations({
        // Command tables of the Samsung, C-BUS and RS232/RS485 converters: a command's configuration (by model and
        // table), its remark (by model and table), an object (by model and table).
        0xE403, 0xE412, 0xDA53, 0xE40B, 0xE41A, 0xE42A, 0xDA5B, 0xDA6B, 0xE407, 0xE416, 0xDA57,
        // RS232 tables: a command's trigger options and object string (older and newer codes), the serial
        // settings (both), the bus mode.
        0xE422, 0xDA63, 0xE426, 0xDA67, 0xE41E, 0xDA5F, 0xE42E,
        // 485-to-232 converters: the serial variant, a switch's status, remark and group, the baud rate, the
        // transform.
        0xF802, 0xF806, 0xF80A, 0xF80E, 0xF812, 0xF818,
        // EIB converters: a table entry (two models), the physical address, an object, the curtain mode.
        0xC082, 0xF252, 0xF257, 0x0156, 0x0194,
        // HAI converters: the buttons, a remark. CM converters: the settings, a remark.
        0x023A, 0x023E, 0x0242, 0x0246,
    });
}
