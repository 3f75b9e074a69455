#pragma once
// The groups of the 96-channel DMX module: their channel levels, run times and remarks.

#include <QtGlobal>
#include <span>

// Levels and run times 0xF901 (a long frame) of the pending group DMX96GroupNo: group byte 2, the level of
// channel i (1..MaxValue, at most 100) byte 2 + i, up time bytes 99-100 and down time bytes 101-102 in seconds
// (at most 30:00). The group's tmp96ChannelDMXGroup row and its tmp96ChannelDMXBright rows (replaced when their
// count differs from the channel count) are written in one transaction, and DMX96GroupInfo[group] (groups 1..48)
// keeps the times and the levels ("40,40,...,"). True only when the tables took it; the entry then ends the read.
// Groups are numbered from 0 as the module sends them.
bool Save96ChannelDMXGroupLevel(std::span<const quint8> frame);
// Group remark 0xF905: group byte 0 (0..95), remark 20 bytes from byte 1, into DMX96GroupInfo[group] (groups
// 1..48) and the group's tmp96ChannelDMXGroup row.
void Save96ChannelDMXGroupRemark(std::span<const quint8> frame);
