#include "orbit/OmmForms.h"

#include "orbit/ElementFields.h"


namespace velkora::orbit {

namespace {

// RFC 4180 rows: a quoted cell may hold commas, line ends and doubled quotes.
// The cells' strings are kept from row to row, so a large file is read
// without an allocation per cell.
class CsvRows {
public:
    explicit CsvRows(std::string_view text) : m_text(text) {}

    // The next row that is not blank; false at the end of the text.
    bool next()
    {
        while (m_pos < m_text.size() || !m_done) {
            readRow();
            if (!(m_used == 1 && trimBlanks(m_cells[0]).empty()))
                return true;
        }
        return false;
    }
    std::size_t line() const { return m_rowLine; }
    std::size_t size() const { return m_used; }
    const std::string &cell(std::size_t i) const { return m_cells[i]; }

private:
    void readRow()
    {
        m_rowLine = m_line;
        m_used = 0;
        std::string *cell = nextCell();
        bool quoted = false, started = false;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            if (quoted) {
                if (c == '"' && m_pos < m_text.size() && m_text[m_pos] == '"') {
                    *cell += '"';
                    ++m_pos;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    m_line += c == '\n';
                    *cell += c;
                }
            } else if (c == '"' && !started) {
                quoted = started = true;
            } else if (c == ',') {
                cell = nextCell();
                started = false;
            } else if (c == '\r' || c == '\n') {
                if (c == '\r' && m_pos < m_text.size() && m_text[m_pos] == '\n')
                    ++m_pos;
                ++m_line;
                return;
            } else {
                *cell += c;
                started = true;
            }
        }
        m_done = true;
    }
    std::string *nextCell()
    {
        if (m_used == m_cells.size())
            m_cells.emplace_back();
        m_cells[m_used].clear();
        return &m_cells[m_used++];
    }

    std::string_view m_text;
    std::size_t m_pos = 0, m_line = 1, m_rowLine = 1, m_used = 0;
    bool m_done = false;
    std::vector<std::string> m_cells;
};

} // namespace

std::string readOmmCsv(std::string_view text, const OmmRecordSink &sink)
{
    CsvRows rows(text);
    if (!rows.next())
        return {};
    // The header row names the columns; the record keeps one field per named column.
    std::vector<std::size_t> columns;
    OmmRecord record;
    for (std::size_t c = 0; c < rows.size(); ++c)
        if (std::string key = inCapitals(trimBlanks(rows.cell(c))); !key.empty() && !record.value(key)) {
            record.fields.emplace_back(std::move(key), std::string());
            columns.push_back(c);
        }
    while (rows.next()) {
        if (rows.size() < columns.size() && rows.size() <= columns.back()) {
            // A short row lacks the last columns' keys altogether.
            OmmRecord shortRecord;
            shortRecord.where = "line " + std::to_string(rows.line());
            for (std::size_t f = 0; f < columns.size() && columns[f] < rows.size(); ++f)
                shortRecord.set(record.fields[f].first, std::string(trimBlanks(rows.cell(columns[f]))));
            if (!sink(shortRecord))
                return {};
            continue;
        }
        record.where = "line " + std::to_string(rows.line());
        for (std::size_t f = 0; f < columns.size(); ++f)
            record.fields[f].second.assign(trimBlanks(rows.cell(columns[f])));
        if (!sink(record))
            return {};
    }
    return {};
}

} // namespace velkora::orbit
