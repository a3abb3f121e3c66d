/*
 * Reads OMM data sent as JSON and hands each top-level object to the sink as one OmmRecord.
 * JsonOmmParser is a recursive-descent reader over one cursor, m_pos. Every parse step returns
 * false after fail has written the place and the reason into m_error, and that false climbs back
 * up to run. When the sink returns false, m_stopped ends the reading with no error, and the text
 * after that object goes unchecked.
 */
#include "orbit/OmmForms.h"

#include "orbit/ElementFields.h"
#include "orbit/TextLines.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace velkora::orbit {

namespace {

// A JSON reader for what element services send: an array of flat objects (or
// one object) whose values are strings and numbers. Numbers stay the text
// they were written as; nested values are checked and passed over. Written
// for speed on whole catalogues, where a document tree would be built first.
class JsonOmmParser {
public:
    // The sink is held by reference, so it must outlive the parser; readOmmJson runs the parser at
    // once.
    JsonOmmParser(std::string_view text, const OmmRecordSink &sink) : m_text(text), m_sink(sink) {}

    // Empty when well-formed, else where and why not.
    std::string run()
    {
        skipBlanks();
        if (peek() == '[') {
            ++m_pos;
            skipBlanks();
            // An empty array gives no records and no error.
            if (peek() == ']')
                ++m_pos;
            else
                for (int index = 1;; ++index) {
                    if (!element(index))
                        return m_error;
                    if (m_stopped)
                        return {};
                    skipBlanks();
                    if (peek() == ',') {
                        ++m_pos;
                        continue;
                    }
                    if (!expect(']'))
                        return m_error;
                    break;
                }
        } else if (!element(1)) {
            return m_error;
        }
        skipBlanks();
        // Trailing text after the value is an error, unless the sink stopped the reading early.
        if (!m_stopped && m_pos < m_text.size())
            fail("text after the end");
        return m_error;
    }

private:
    // One entry of the array: an object is a satellite, anything else is passed over.
    bool element(int index)
    {
        skipBlanks();
        // Entries that are not objects are parsed for validity only and yield no record.
        if (peek() != '{')
            return value(nullptr);
        ++m_pos;
        // The same record object is reused for each satellite, so its fields are cleared first.
        m_record.fields.clear();
        m_record.where = "object " + std::to_string(index);
        skipBlanks();
        if (peek() == '}') {
            ++m_pos;
        } else {
            for (;;) {
                skipBlanks();
                std::string key;
                if (!string(&key))
                    return false;
                skipBlanks();
                if (!expect(':'))
                    return false;
                for (char &c : key)
                    c = capital(c);
                std::string text;
                bool scalar = false;
                if (!value(&text, &scalar))
                    return false;
                // Arrays, objects, true, false and null are not stored. A key given twice is
                // stored twice, and OmmRecord::value finds the first.
                if (scalar)
                    m_record.fields.emplace_back(std::move(key), std::move(text));
                skipBlanks();
                if (peek() == ',') {
                    ++m_pos;
                    continue;
                }
                if (!expect('}'))
                    return false;
                break;
            }
        }
        // The sink also receives an empty object, as a record with no fields.
        m_stopped = !m_sink(m_record);
        return true;
    }

    // Any value; a string's or a number's text goes to *text (scalar set).
    bool value(std::string *text, bool *scalar = nullptr, int depth = 0)
    {
        // The depth counts nested arrays and objects, which keeps recursion bounded on hostile
        // nesting.
        if (depth > 64)
            return fail("nested too deep");
        skipBlanks();
        const char c = peek();
        if (c == '"') {
            if (scalar)
                *scalar = true;
            return string(text);
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            if (scalar)
                *scalar = true;
            return number(text);
        }
        // These literals are consumed and produce no text.
        for (std::string_view word : {"true", "false", "null"})
            if (m_text.substr(m_pos, word.size()) == word) {
                m_pos += word.size();
                return true;
            }
        // Containers are walked with null outputs, so their contents are checked and dropped.
        if (c == '[' || c == '{') {
            const char close = c == '[' ? ']' : '}';
            ++m_pos;
            skipBlanks();
            if (peek() == close) {
                ++m_pos;
                return true;
            }
            for (;;) {
                if (c == '{') {
                    skipBlanks();
                    if (!string(nullptr))
                        return false;
                    skipBlanks();
                    if (!expect(':'))
                        return false;
                }
                if (!value(nullptr, nullptr, depth + 1))
                    return false;
                skipBlanks();
                if (peek() == ',') {
                    ++m_pos;
                    continue;
                }
                return expect(close);
            }
        }
        return fail("illegal value");
    }

    // The grammar is an optional minus, digits, an optional fraction and an optional exponent. The
    // text is kept verbatim, so "-1.5e-3" reaches the record unchanged.
    bool number(std::string *text)
    {
        const std::size_t start = m_pos;
        if (peek() == '-')
            ++m_pos;
        if (!digits())
            return fail("illegal number");
        if (peek() == '.') {
            ++m_pos;
            if (!digits())
                return fail("illegal number");
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_pos;
            if (peek() == '+' || peek() == '-')
                ++m_pos;
            if (!digits())
                return fail("illegal number");
        }
        if (text)
            text->assign(m_text.substr(start, m_pos - start));
        return true;
    }

    bool digits()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9')
            ++m_pos;
        return m_pos > start;
    }

    bool string(std::string *text)
    {
        if (!expect('"'))
            return false;
        if (text)
            text->clear();
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            if (c == '"')
                return true;
            // A raw control character, such as a line end inside quotes, is rejected.
            if (static_cast<unsigned char>(c) < 0x20)
                return fail("control character in a string");
            if (c != '\\') {
                if (text)
                    *text += c;
                continue;
            }
            // A backslash at the very end falls through to the "unterminated string" failure.
            if (m_pos >= m_text.size())
                break;
            const char e = m_text[m_pos++];
            // The two strings run in parallel: the escape letter at index k maps to the character
            // at index k, so 'n' (index 5) gives '\n'.
            static constexpr std::string_view kEscapes = "\"\\/bfnrt", kMeanings = "\"\\/\b\f\n\r\t";
            if (const std::size_t k = kEscapes.find(e); k != std::string_view::npos) {
                if (text)
                    *text += kMeanings[k];
            } else if (e == 'u' && m_pos + 4 <= m_text.size()
                       && std::all_of(m_text.begin() + static_cast<std::ptrdiff_t>(m_pos),
                                      m_text.begin() + static_cast<std::ptrdiff_t>(m_pos + 4),
                                      [](char h) { return std::isxdigit(static_cast<unsigned char>(h)); })) {
                const unsigned code = static_cast<unsigned>(std::stoul(std::string(m_text.substr(m_pos, 4)), nullptr, 16));
                m_pos += 4;
                // Element files are 8-bit text: a character beyond Latin-1 becomes "?".
                if (text)
                    *text += code < 0x100 ? static_cast<char>(code) : '?';
            } else {
                return fail("illegal escape");
            }
        }
        return fail("unterminated string");
    }

    bool expect(char c)
    {
        // peek yields '\0' at the end of the text, so running out is reported as "unexpected end"
        // rather than as a missing character.
        if (peek() != c)
            return fail(m_pos < m_text.size() ? std::string("'") + c + "' expected" : "unexpected end");
        ++m_pos;
        return true;
    }

    bool fail(const std::string &why)
    {
        // Each failure overwrites m_error, and only the first failure is reached before false
        // unwinds.
        m_error = placeInText(m_text, m_pos) + ": not well-formed JSON (" + why + ")";
        return false;
    }

    // The '\0' at the end matches none of the characters the parser tests for, so no loop runs
    // past the text.
    char peek() const { return m_pos < m_text.size() ? m_text[m_pos] : '\0'; }
    void skipBlanks()
    {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' || m_text[m_pos] == '\n'
                                         || m_text[m_pos] == '\r'))
            ++m_pos;
    }

    std::string_view m_text;
    const OmmRecordSink &m_sink;
    std::size_t m_pos = 0;
    OmmRecord m_record;
    std::string m_error;
    bool m_stopped = false;
};

} // namespace

std::string readOmmJson(std::string_view text, const OmmRecordSink &sink)
{
    return JsonOmmParser(text, sink).run();
}

} // namespace velkora::orbit
