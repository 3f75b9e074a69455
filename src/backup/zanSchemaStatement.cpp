#include "backup/zanSchemaStatement.h"

#include <vector>

namespace {

// One token as SQLite's tokenizer cuts it: a word (keyword or bare name), a quoted name or text, or one mark.
struct TToken {
    enum class TType { Word, Quoted, Mark };
    TType Type;
    QString Text;   // a quoted token's text without its quotes
    QChar Quote;    // the quote that opened a quoted token
};

bool IsSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\f')
           || c == QLatin1Char('\r');
}

bool IsWordChar(QChar c)
{
    return c.unicode() >= 0x80 || c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// The end of a quoted token opened at `from` by `open` and closed by `close`; a doubled closing quote stands for
// one (but in [...]). Adds the text to `text`; a quote left open runs to the end.
qsizetype EndOfQuoted(const QString& sql, qsizetype from, QChar close, QString& text)
{
    const bool doubles = close != QLatin1Char(']');
    qsizetype at = from + 1;
    while (at < sql.size()) {
        if (sql[at] == close) {
            if (doubles && at + 1 < sql.size() && sql[at + 1] == close) {
                text += close;
                at += 2;
                continue;
            }
            return at + 1;
        }
        text += sql[at++];
    }
    return at;
}

std::vector<TToken> Tokens(const QString& sql)
{
    std::vector<TToken> tokens;
    qsizetype at = 0;
    while (at < sql.size()) {
        const QChar c = sql[at];
        const QChar next = at + 1 < sql.size() ? sql[at + 1] : QChar();
        if (IsSpace(c)) {
            ++at;
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            const qsizetype end = sql.indexOf(QLatin1Char('\n'), at);
            at = end < 0 ? sql.size() : end + 1;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), at + 2);
            at = end < 0 ? sql.size() : end + 2;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')
                   || c == QLatin1Char('[')) {
            TToken quoted{TToken::TType::Quoted, {}, c};
            at = EndOfQuoted(sql, at, c == QLatin1Char('[') ? QLatin1Char(']') : c, quoted.Text);
            tokens.push_back(quoted);
        } else if (IsWordChar(c)) {
            const qsizetype start = at;
            while (at < sql.size() && IsWordChar(sql[at]))
                ++at;
            tokens.push_back({TToken::TType::Word, sql.mid(start, at - start), {}});
        } else {
            tokens.push_back({TToken::TType::Mark, QString(c), {}});
            ++at;
        }
    }
    return tokens;
}

// Reads the statement's words in order: whether the next is `word`, taking it when it is.
class TWordReader {
public:
    explicit TWordReader(const std::vector<TToken>& tokens) : tokens_(tokens) { }

    bool Take(const char* word)
    {
        if (at_ >= tokens_.size() || tokens_[at_].Type != TToken::TType::Word
            || tokens_[at_].Text.compare(QLatin1String(word), Qt::CaseInsensitive) != 0)
            return false;
        ++at_;
        return true;
    }

    // The name at this point ("name" or "schema"."name"), unquoted; empty when none stands here.
    QString TakeName()
    {
        QString name = NameAt(at_);
        if (!name.isEmpty() && at_ + 2 < tokens_.size() && tokens_[at_ + 1].Type == TToken::TType::Mark
            && tokens_[at_ + 1].Text == QLatin1String("."))
            name = NameAt(at_ + 2);
        return name;
    }

private:
    QString NameAt(std::size_t index) const
    {
        return index < tokens_.size() && tokens_[index].Type != TToken::TType::Mark ? tokens_[index].Text : QString();
    }

    const std::vector<TToken>& tokens_;
    std::size_t at_ = 0;
};

TSchemaStatementKind KindOf(TWordReader& reader)
{
    if (!reader.Take("CREATE"))
        return TSchemaStatementKind::Other;
    if (!reader.Take("TEMP"))
        reader.Take("TEMPORARY");
    if (reader.Take("TABLE"))
        return TSchemaStatementKind::Table;
    if (reader.Take("VIRTUAL"))
        return reader.Take("TABLE") ? TSchemaStatementKind::VirtualTable : TSchemaStatementKind::Other;
    if (reader.Take("UNIQUE"))
        return reader.Take("INDEX") ? TSchemaStatementKind::Index : TSchemaStatementKind::Other;
    if (reader.Take("INDEX"))
        return TSchemaStatementKind::Index;
    if (reader.Take("VIEW"))
        return TSchemaStatementKind::View;
    if (reader.Take("TRIGGER"))
        return TSchemaStatementKind::Trigger;
    return TSchemaStatementKind::Other;
}

bool IsMark(const TToken& token, char mark)
{
    return token.Type == TToken::TType::Mark && token.Text == QLatin1Char(mark);
}

bool IsWord(const TToken& token, const char* word)
{
    return token.Type == TToken::TType::Word && token.Text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// A name as a key names its column: a bare word that is no number and no value, or a name in double quotes,
// backquotes or brackets (a text in single quotes may be read as a value).
bool IsColumnName(const TToken& token)
{
    if (token.Type == TToken::TType::Quoted)
        return token.Quote != QLatin1Char('\'');
    if (token.Type != TToken::TType::Word || token.Text.front().isDigit())
        return false;
    for (const char* value : {"NULL", "TRUE", "FALSE", "CURRENT_TIME", "CURRENT_DATE", "CURRENT_TIMESTAMP"})
        if (IsWord(token, value))
            return false;
    return true;
}

// Whether the keys of an index's statement, between the first "(" and its ")", are each a column name with at most
// COLLATE and a name, then ASC or DESC.
bool HasPlainKeys(const std::vector<TToken>& tokens)
{
    std::size_t at = 0;
    while (at < tokens.size() && !IsMark(tokens[at], '('))
        ++at;
    // At each key: its name, then perhaps COLLATE and a name, then perhaps ASC or DESC, then "," or the closing ")".
    while (++at < tokens.size() && IsColumnName(tokens[at])) {
        if (at + 2 < tokens.size() && IsWord(tokens[at + 1], "COLLATE") && tokens[at + 2].Type != TToken::TType::Mark)
            at += 2;
        if (at + 1 < tokens.size() && (IsWord(tokens[at + 1], "ASC") || IsWord(tokens[at + 1], "DESC")))
            ++at;
        if (++at >= tokens.size() || IsMark(tokens[at], ')'))
            return at < tokens.size();
        if (!IsMark(tokens[at], ','))
            return false;
    }
    return false;
}

} // namespace

TSchemaStatement ReadSchemaStatement(const QString& sql)
{
    const std::vector<TToken> tokens = Tokens(sql);
    TSchemaStatement statement;
    TWordReader reader(tokens);
    statement.Kind = KindOf(reader);
    if (statement.Kind != TSchemaStatementKind::Other) {
        if (reader.Take("IF") && !(reader.Take("NOT") && reader.Take("EXISTS")))
            statement.Kind = TSchemaStatementKind::Other;
        statement.Name = reader.TakeName();
    }
    for (const TToken& token : tokens)
        if (token.Type == TToken::TType::Word)
            statement.Words << token.Text.toUpper();
    statement.PlainKeys = statement.Kind == TSchemaStatementKind::Index && HasPlainKeys(tokens);
    return statement;
}
