#pragma once
// The stores of the area-24 reply unit (zanConverterReply): each takes an answer whose status is 0xF8 and
// which the waiting read asked for, checks that the frame carries every byte it copies and that the command
// (and object) number lies in the range of the sender's type, and stores. False: nothing stored (the answer is
// not taken as the reply).

class TFrameView;

bool StoreSamsungCommand(const TFrameView& f);   // 0xE402
bool StoreRs232ToBusCommand(const TFrameView& f);   // 0xE411
bool StoreRs485ToBusCommand(const TFrameView& f);   // 0xDA52
bool StoreBusToRs232Trigger(const TFrameView& f);   // 0xE421
bool StoreBusToRs485Trigger(const TFrameView& f);   // 0xDA62
bool StoreCommandRemark(const TFrameView& f);      // 0xE40A, 0xE419: the table by the sender's type
bool StoreRs485ToBusRemark(const TFrameView& f);   // 0xDA5A
bool StoreBusToRs232Remark(const TFrameView& f);   // 0xE429
bool StoreBusToRs485Remark(const TFrameView& f);   // 0xDA6A
bool StoreSamsungObject(const TFrameView& f);      // 0xE406
bool StoreRs232ToBusObject(const TFrameView& f);   // 0xE415
bool StoreRs485ToBusObject(const TFrameView& f);   // 0xDA56
bool StoreBusToRs232String(const TFrameView& f);   // 0xE425
bool StoreBusToRs485String(const TFrameView& f);   // 0xDA66
