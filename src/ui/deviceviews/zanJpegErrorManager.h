#pragma once
// libjpeg's error manager for the program's JPEG decoding and encoding. libjpeg reports a fatal error through
// error_exit, which must not return: it jumps back to the setjmp of the coding function with the library's
// message, and that function frees its libjpeg state there. A damaged or hostile file thus never ends the program.
// Warnings are shown nowhere; the manager notes those that say the decoder made part of the picture up, because its
// data ended or was damaged (the decoder goes on with grey or garbled rows): what the check of a chosen picture
// refuses (zanWholePicture).

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>

struct TJpegErrorManager {
    jpeg_error_mgr Base;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
    bool EndedEarly;     // the data ended before an end marker (libjpeg then reads one of its own)
    bool DataMissing;    // pixels were made up: their data ended inside a scan, or was damaged
    char Warning[JMSG_LENGTH_MAX];   // the first warning of either
};

[[noreturn]] inline void JpegErrorJumpBack(j_common_ptr info)
{
    auto* error = reinterpret_cast<TJpegErrorManager*>(info->err);
    (*info->err->format_message)(info, error->Message);
    std::longjmp(error->Jump, 1);
}

inline void JpegNoteWarning(j_common_ptr info, int level)
{
    if (level >= 0)
        return;   // a trace message
    auto* error = reinterpret_cast<TJpegErrorManager*>(info->err);
    ++info->err->num_warnings;
    const int code = info->err->msg_code;
    const bool endedEarly = code == JWRN_JPEG_EOF;
    const bool dataMissing = code == JWRN_HIT_MARKER || code == JWRN_MUST_RESYNC || code == JWRN_HUFF_BAD_CODE
                             || code == JWRN_ARITH_BAD_CODE;
    if ((endedEarly || dataMissing) && !error->EndedEarly && !error->DataMissing)
        (*info->err->format_message)(info, error->Warning);
    error->EndedEarly = error->EndedEarly || endedEarly;
    error->DataMissing = error->DataMissing || dataMissing;
}

// The manager for a compress or decompress struct: set `info.err` to the result, then setjmp(error.Jump).
inline jpeg_error_mgr* InstallJpegErrorManager(TJpegErrorManager& error)
{
    jpeg_error_mgr* base = jpeg_std_error(&error.Base);
    error.Base.error_exit = JpegErrorJumpBack;
    error.Base.emit_message = JpegNoteWarning;
    error.EndedEarly = false;
    error.DataMissing = false;
    error.Warning[0] = '\0';
    return base;
}
