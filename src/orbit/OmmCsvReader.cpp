#include "orbit/OmmForms.h"

#include "orbit/ElementFields.h"

#include <cctype>

namespace velkora::orbit {

namespace {

struct CsvRow {
    std::size_t line = 0;
    std::vector<std::string> cells;
};

// RFC 4180: a quoted cell may hold commas, line ends and doubled quotes.
std::vector<CsvRow> csvRows(std::string_view text)
{
    std::vector<CsvRow> rows;
    CsvRow row;
    std::string cell;
    bool quoted = false, cellStarted = false;
    std::size_t line = 1;
    row.line = 1;
    auto endCell = [&] {
        row.cells.push_back(std::move(cell));
        cell.clear();
        cellStarted = false;
    };
    auto endRow = [&] {
        endCell();
        const bool blank = row.cells.size() == 1 && trimBlanks(row.cells[0]).empty();
        if (!blank)
            rows.push_back(std::move(row));
        row = CsvRow{};
        row.line = line;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                if (c == '\n')
                    ++line;
                cell += c;
            }
        } else if (c == '"' && !cellStarted) {
            quoted = cellStarted = true;
        } else if (c == ',') {
            endCell();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            ++line;
            endRow();
        } else {
            cell += c;
            cellStarted = true;
        }
    }
    endRow();
    return rows;
}

std::string capitals(std::string_view text)
{
    std::string key(trimBlanks(text));
    for (char &c : key)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

} // namespace

OmmDocument readOmmCsv(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    OmmDocument document;
    std::vector<CsvRow> rows = csvRows(text);
    if (rows.empty())
        return document;
    std::vector<std::string> keys;
    for (const std::string &cell : rows.front().cells)
        keys.push_back(capitals(cell));
    for (std::size_t r = 1; r < rows.size(); ++r) {
        OmmRecord record;
        record.where = "line " + std::to_string(rows[r].line);
        for (std::size_t c = 0; c < keys.size() && c < rows[r].cells.size(); ++c)
            if (!keys[c].empty())
                record.set(keys[c], std::string(trimBlanks(rows[r].cells[c])));
        document.records.push_back(std::move(record));
    }
    return document;
}

} // namespace velkora::orbit
