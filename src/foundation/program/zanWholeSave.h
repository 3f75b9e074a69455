#pragma once
// A file saved whole or not at all. QSaveFile's commit does not check that the bytes still in its buffer reached the
// disk: on a full disk it put a short file in the target's place and reported it saved.

class QSaveFile;

// Writes what the file still buffers and puts the file in its target's place; false, the target left as it was, when
// a byte did not reach the disk or the file could not be put in place.
bool CommitWhole(QSaveFile& file);
