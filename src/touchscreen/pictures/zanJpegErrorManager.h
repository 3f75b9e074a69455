#pragma once
// libjpeg's error manager for the designer's JPEG decoding and encoding. libjpeg reports a fatal error through
// error_exit, which must not return: it jumps back to the setjmp of the coding function with the library's
// message, and that function frees its libjpeg state there. Warnings are ignored. A damaged or hostile file thus
// never ends the program.

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

struct TJpegErrorManager {
    jpeg_error_mgr Base;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
};

[[noreturn]] inline void JpegErrorJumpBack(j_common_ptr info)
{
    auto* error = reinterpret_cast<TJpegErrorManager*>(info->err);
    (*info->err->format_message)(info, error->Message);
    std::longjmp(error->Jump, 1);
}

inline void JpegQuietWarning(j_common_ptr) {}

// The manager for a compress or decompress struct: set `info.err` to the result, then setjmp(error.Jump).
inline jpeg_error_mgr* InstallJpegErrorManager(TJpegErrorManager& error)
{
    jpeg_error_mgr* base = jpeg_std_error(&error.Base);
    error.Base.error_exit = JpegErrorJumpBack;
    error.Base.output_message = JpegQuietWarning;
    return base;
}
