#include "foundation/program/zanProfileIni.h"

#include "foundation/text/zanConvert.h"

#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanFileBounds.h"
#include "foundation/program/zanPathState.h"
#include "foundation/program/zanWholeFile.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace {

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The name as sections and keys are compared: case-folded. A name of ASCII characters alone (nearly every one) is
// folded here, which gives what toCaseFolded gives at a fraction of its cost: a file's names are folded as it is
// read.
QString FoldedName(const QString& name)
{
    QString folded(name.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    for (const QChar c : name) {
        if (c.unicode() >= 0x80)
            return name.toCaseFolded();
        *out++ = c.unicode() >= 'A' && c.unicode() <= 'Z' ? QChar(c.unicode() + ('a' - 'A')) : c;
    }
    return folded;
}

// UTF-8 as this program writes its files; a file that is not valid UTF-8 was written in the GBK code page by
// older installations and is read in it.
QString DecodeIniText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder gbk("GBK");
    return gbk.decode(bytes);
}

} // namespace

TProfileIni::TProfileIni(const QString& fileName, TSaving saving) : fileName_(fileName), saving_(saving)
{
    Reload();
}

struct TProfileIni::TIndex {
    // Each section's and key's place by its name as written and by its case-folded name, each name giving the
    // place of the first of equal names. A read that names an entry as the file writes it (the program reads its
    // own files by the names it wrote) is found without folding its name; only a name in other letter case is
    // folded.
    struct TNames {
        QHash<QString, std::size_t> AsWritten;
        QHash<QString, std::size_t> Folded;

        // Adds the name at `at`; the place of the first of names equal to it.
        std::size_t Add(const QString& name, std::size_t at)
        {
            if (const auto written = AsWritten.constFind(name); written != AsWritten.cend())
                return *written;
            const QString folded = FoldedName(name);
            auto first = Folded.constFind(folded);
            if (first == Folded.cend())
                first = Folded.insert(folded, at);
            AsWritten.insert(name, *first);
            return *first;
        }
        std::optional<std::size_t> Find(const QString& name) const
        {
            auto found = AsWritten.constFind(name);
            if (found == AsWritten.cend()) {
                found = Folded.constFind(FoldedName(name));
                if (found == Folded.cend())
                    return std::nullopt;
            }
            return *found;
        }
    };
    TNames Sections;             // -> position in sections_
    std::vector<TNames> Keys;    // per section: -> position in its lines (kept for the first of equal names only)
};

const TProfileIni::TIndex& TProfileIni::Index() const
{
    if (!index_) {
        auto index = std::make_shared<TIndex>();
        index->Keys.resize(sections_.size());
        for (std::size_t s = 0; s < sections_.size(); ++s) {
            // A later section of a name that came before is never read: its keys need no index.
            if (index->Sections.Add(sections_[s].Name, s) != s)
                continue;
            const std::vector<TLine>& lines = sections_[s].Lines;
            for (std::size_t l = 0; l < lines.size(); ++l)
                if (!lines[l].Key.isEmpty())
                    index->Keys[s].Add(lines[l].Key, l);
        }
        index_ = std::move(index);
    }
    return *index_;
}

TProfileIni::TIndex& TProfileIni::OwnIndex()
{
    Index();
    if (index_.use_count() > 1)
        index_ = std::make_shared<TIndex>(*index_);
    return *index_;
}

void TProfileIni::Reload()
{
    Moved();
    unsaved_ = false;
    preamble_.clear();
    sections_.clear();
    // A file the installer chose may be anything: only a regular file is read, never a FIFO that would wait.
    readRefusal_.clear();
    keptUnread_ = false;
    if (saving_ == TSaving::BuiltWhole)
        return;   // made anew: what stands there goes once the new file is whole
    const std::optional<QByteArray> bytes = ReadChosenFile(fileName_, FileBound::Ini, &readRefusal_);
    keptUnread_ = !bytes && WhatStandsAt(fileName_, nullptr) != TPathState::Absent;
    if (!bytes)
        return;
    const QString decoded = DecodeIniText(*bytes);
    QStringView text(decoded);
    if (text.startsWith(QChar(0xFEFF)))
        text = text.mid(1);
    // Line by line through views of the text: only the keys and values kept become strings of their own (the
    // language files are read at every start).
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        QStringView line = text.mid(start, end - start);
        start = end + 1;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (end == text.size() && line.isEmpty())
            break; // what follows the newline that ends the file
        const QStringView trimmed = line.trimmed();
        std::vector<TLine>& target = sections_.empty() ? preamble_ : sections_.back().Lines;
        if (trimmed.startsWith(u'[') && trimmed.contains(u']')) {
            sections_.push_back({trimmed.mid(1, trimmed.indexOf(u']') - 1).trimmed().toString(), {}});
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (trimmed.isEmpty() || trimmed.startsWith(u';') || eq < 0 || line.left(eq).trimmed().isEmpty()) {
            target.push_back({QString(), line.toString()});
            continue;
        }
        target.push_back({line.left(eq).trimmed().toString(), line.mid(eq + 1).trimmed().toString()});
    }
}

std::optional<std::size_t> TProfileIni::SectionAt(const QString& name) const
{
    return Index().Sections.Find(name);
}

const TProfileIni::TSection* TProfileIni::FindSection(const QString& name) const
{
    const std::optional<std::size_t> at = SectionAt(name);
    return at ? &sections_[*at] : nullptr;
}

QString TProfileIni::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return FindValue(section, key).value_or(defaultValue);
}

std::optional<QString> TProfileIni::FindValue(const QString& section, const QString& key) const
{
    const std::optional<std::size_t> at = SectionAt(section);
    if (!at)
        return std::nullopt;
    const std::optional<std::size_t> line = Index().Keys[*at].Find(key);
    return line ? std::optional<QString>(sections_[*at].Lines[*line].Value) : std::nullopt;
}

int TProfileIni::ReadInteger(const QString& section, const QString& key, int defaultValue) const
{
    return StrToIntDef(ReadString(section, key), defaultValue);
}

bool TProfileIni::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    const QString text = ReadString(section, key).trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value != 0 : defaultValue;
}

bool TProfileIni::WriteString(const QString& section, const QString& key, const QString& value)
{
    TIndex& index = OwnIndex();
    std::size_t at = sections_.size();
    if (const std::optional<std::size_t> found = index.Sections.Find(section)) {
        at = *found;
    } else {
        sections_.push_back({section, {}});
        index.Sections.Add(section, at);
        index.Keys.emplace_back();
    }
    std::vector<TLine>& lines = sections_[at].Lines;
    // A line without a key is a comment or blank line: an empty key is never found, and written as such a line.
    const std::optional<std::size_t> line = key.isEmpty() ? std::nullopt : index.Keys[at].Find(key);
    if (line) {
        lines[*line].Value = value;
    } else {
        // New keys go after the section's last entry, before trailing blank lines: no entry moves.
        const auto last =
            std::find_if(lines.rbegin(), lines.rend(), [](const TLine& entry) { return !entry.Key.isEmpty(); });
        const auto added = lines.insert(last.base(), {key, value});
        if (!key.isEmpty())
            index.Keys[at].Add(key, std::size_t(added - lines.begin()));
    }
    return Changed();
}

bool TProfileIni::WriteInteger(const QString& section, const QString& key, int value)
{
    return WriteString(section, key, QString::number(value));
}

bool TProfileIni::WriteBool(const QString& section, const QString& key, bool value)
{
    return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TProfileIni::SectionExists(const QString& section) const
{
    return FindSection(section) != nullptr;
}

bool TProfileIni::ValueExists(const QString& section, const QString& key) const
{
    const std::optional<std::size_t> at = SectionAt(section);
    return at && Index().Keys[*at].Find(key).has_value();
}

QStringList TProfileIni::ReadSections() const
{
    QStringList names;
    for (const TSection& s : sections_)
        names << s.Name;
    return names;
}

QStringList TProfileIni::ReadSection(const QString& section) const
{
    QStringList keys;
    if (const TSection* s = FindSection(section))
        for (const TLine& line : s->Lines)
            if (!line.Key.isEmpty())
                keys << line.Key;
    return keys;
}

bool TProfileIni::EraseSection(const QString& section)
{
    const auto it = std::find_if(sections_.begin(), sections_.end(),
                                 [&](const TSection& s) { return SameName(s.Name, section); });
    if (it == sections_.end())
        return true;
    Moved();
    sections_.erase(it);
    return Changed();
}

bool TProfileIni::DeleteKey(const QString& section, const QString& key)
{
    const std::optional<std::size_t> at = SectionAt(section);
    if (!at)
        return true;
    if (std::erase_if(sections_[*at].Lines,
                      [&](const TLine& line) { return !line.Key.isEmpty() && SameName(line.Key, key); }) > 0)
        Moved();
    return Changed();
}

bool TProfileIni::Changed()
{
    if (saving_ == TSaving::EveryWrite)
        return Save();
    unsaved_ = true;
    // Flush would refuse to write over what was not read: the write fails now, as it would have saving at once.
    return !keptUnread_;
}

bool TProfileIni::Flush()
{
    if (!unsaved_)
        return true;
    if (!Save())
        return false;
    unsaved_ = false;
    return true;
}

bool TProfileIni::Save() const
{
    if (keptUnread_)
        return false;
    QString text;
    auto writeLines = [&text](const std::vector<TLine>& lines) {
        for (const TLine& line : lines)
            text += line.Key.isEmpty() ? line.Value + "\n" : line.Key + "=" + line.Value + "\n";
    };
    writeLines(preamble_);
    for (const TSection& s : sections_) {
        text += "[" + s.Name + "]\n";
        writeLines(s.Lines);
    }
    writeError_.clear();
    // A settings file an installer keeps elsewhere through a link keeps its link.
    return WriteWholeFile(fileName_, text.toUtf8(), &writeError_, {.ThroughLink = saving_ != TSaving::BuiltWhole});
}

void TProfileIni::MergeFrom(const TProfileIni& other)
{
    MergeFrom(std::span<const TProfileIni>(&other, 1));
}

void TProfileIni::MergeFrom(std::span<const TProfileIni> others)
{
    // The sections and each merged section's keys by their case-folded names, each collected once for all the
    // files: a search per merged section or key would make merging the language files (read at every start)
    // quadratic in their size.
    QHash<QString, std::size_t> sectionAt;
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const QString folded = FoldedName(sections_[i].Name);
        if (!sectionAt.contains(folded))   // the first of a name, as FindSection finds it
            sectionAt.insert(folded, i);
    }
    std::vector<std::optional<QSet<QString>>> keysOf(sections_.size());
    for (const TProfileIni& other : others) {
        for (const TSection& section : other.sections_) {
            const QString folded = FoldedName(section.Name);
            if (!sectionAt.contains(folded)) {
                sectionAt.insert(folded, sections_.size());
                sections_.push_back({section.Name, {}});
                keysOf.emplace_back();
            }
            const std::size_t at = sectionAt.value(folded);
            TSection& mine = sections_[at];
            std::optional<QSet<QString>>& keys = keysOf[at];
            if (!keys) {
                keys.emplace();
                for (const TLine& line : mine.Lines)
                    if (!line.Key.isEmpty())
                        keys->insert(FoldedName(line.Key));
            }
            for (const TLine& line : section.Lines) {
                if (line.Key.isEmpty())
                    continue;
                const QString key = FoldedName(line.Key);
                if (!keys->contains(key)) {
                    keys->insert(key);
                    mine.Lines.push_back(line);
                }
            }
        }
    }
    Moved();
}
