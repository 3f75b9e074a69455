#pragma once
// INI files with the semantics installers' files have always had: section and key names compared without
// regard to case, values read raw (commas, quotes and '%' untouched, surrounding blanks trimmed), the order of
// sections, keys and comment lines kept, and every write saved to disk at once (or, for a dialog's settings and a
// file built whole before it is put in its place, once at its Flush). UTF-8, a BOM is skipped; a file that is not
// valid UTF-8 is read in the GBK code page (and written back in UTF-8). A file is read through the checked open
// (zanChosenFile.h) up to FileBound::Ini; one that stands there but is not read (no plain file, unreadable, larger
// than an INI file may be, or whose place cannot be told) reads as empty, says why, and is never written over.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class TProfileIni {
public:
    // When a change reaches the disk: at once (the program's own settings and cache files, where a crash must not
    // lose a key written), or at Flush: a dialog's settings saved together at its end (one save, one sync, and a
    // crash before it leaves the file as it was, as if the dialog had not been used), or a file built whole from
    // nothing (a backup: what stands at its name is not read, and is replaced as it stands, a link as a link, once
    // the new file is whole). The settings files' saves keep a link at the file: the file it names is replaced.
    enum class TSaving { EveryWrite, OnFlush, BuiltWhole };

    explicit TProfileIni(const QString& fileName, TSaving saving = TSaving::EveryWrite);

    const QString& FileName() const { return fileName_; }
    // Why the file was not read, a missing file included; empty when it was read whole. A file the installer chose
    // is refused with this text.
    const QString& ReadRefusal() const { return readRefusal_; }
    // Why the last save failed (other/06100); empty when it did not.
    const QString& WriteError() const { return writeError_; }

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue = QString()) const;
    // The key's value, or nothing when the section lacks the key: one look-up where ValueExists and ReadString take
    // two.
    std::optional<QString> FindValue(const QString& section, const QString& key) const;
    // A decimal number, or hexadecimal written "$1F" / "0x1F"; anything else gives the default.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    // "1" / "0" as written by WriteBool; any other number counts as true, a non-number as the default.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;

    // Each write changes the entry (or appends it, creating the section) and saves the file whole (zanWholeFile.h);
    // with TSaving::OnFlush or BuiltWhole the save waits for Flush. Returns false when the file cannot be written
    // (WriteError says why; the file keeps what it held), and when it stood there but could not be read (a write
    // would replace what it holds with the one entry).
    bool WriteString(const QString& section, const QString& key, const QString& value);
    bool WriteInteger(const QString& section, const QString& key, int value);
    bool WriteBool(const QString& section, const QString& key, bool value);

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList ReadSections() const;                       // section names as written
    QStringList ReadSection(const QString& section) const;  // key names as written
    bool EraseSection(const QString& section);
    bool DeleteKey(const QString& section, const QString& key);

    // Saves the changes not saved yet (TSaving::OnFlush, BuiltWhole) whole: false when the file cannot be written
    // (WriteError says why), the changes then still waiting. Without such changes nothing is saved (a file never
    // written is not made). Changes left unflushed are lost with the object.
    bool Flush();
    // Whether a change waits for Flush.
    bool HasUnsavedChanges() const { return unsaved_; }

    // Re-reads the file from disk (changes waiting for Flush are dropped).
    void Reload();

    // Adds the entries of `other` that this one lacks, in memory only (nothing is saved): several read-only
    // files read as one. An entry this one has already keeps its value.
    void MergeFrom(const TProfileIni& other);
    // The same for several files in turn, an earlier file's entry winning.
    void MergeFrom(std::span<const TProfileIni> others);

private:
    struct TLine {
        QString Key;   // empty for a comment or blank line
        QString Value; // the raw line for a comment or blank line
    };
    struct TSection {
        QString Name;
        std::vector<TLine> Lines;
    };

    // Where each section and key is, by its name as written and by its case-folded name (the first of equal
    // names), built when first asked for: windows read hundreds of entries of a file when they are made, and a
    // restore reads every line of a backup. A write keeps it up to date (a backup writes thousands of keys, each
    // looked up first); a change that moves entries (an erased section or key, a reload, a merge) drops it.
    struct TIndex;
    const TIndex& Index() const;
    TIndex& OwnIndex();   // the index to update, no longer shared with a copy
    void Moved() { index_.reset(); }
    std::optional<std::size_t> SectionAt(const QString& name) const;
    const TSection* FindSection(const QString& name) const;
    // Saves the change just made, or marks it for Flush.
    bool Changed();
    bool Save() const;

    QString fileName_;
    TSaving saving_;
    bool unsaved_ = false;      // a change waits for Flush
    QString readRefusal_;
    mutable QString writeError_;
    bool keptUnread_ = false;   // something stands at the file's path that was not read: never written over
    std::vector<TLine> preamble_;    // lines before the first section
    std::vector<TSection> sections_;
    mutable std::shared_ptr<TIndex> index_;   // shared by copies until either changes
};
