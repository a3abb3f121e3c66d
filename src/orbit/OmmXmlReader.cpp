/*
 * Reads an OMM catalogue written as XML in one forward pass, checking well-formedness as it goes
 * and keeping a stack of open element names, which are views into the text. When an element whose
 * local name is omm, in any case, opens, its depth and line are noted and the record is cleared.
 * Below it, the text of each leaf element that is not a structural container is gathered, with
 * entities decoded and CDATA taken as is. On closing, that text is stored under the element's name
 * in capitals with its value trimmed. Closing the omm element hands the record to the sink, and a
 * false answer ends the reading with no error.
 */
#include "orbit/OmmForms.h"

#include "orbit/ElementFields.h"
#include "orbit/TextLines.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace velkora::orbit {

namespace {

// Lengths must be equal and each pair of characters equal after capital, so "OMM" matches "omm"; a
// length difference stops before any character is compared.
bool sameLetters(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return capital(x) == capital(y); });
}

// The part of a qualified name after its namespace prefix.
std::string_view localName(std::string_view name)
{
    // The last colon counts: "ndm:omm" gives "omm", and a name with no colon is returned whole.
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The message's structure around the keys; every other element inside an OMM is a key.
bool isContainer(std::string_view name)
{
    // Matched through sameLetters, so "METADATA" is a container too; an element listed here never
    // has its own text gathered, but its children can still be keys.
    for (std::string_view container : {"header", "body", "segment", "metadata", "data", "meanElements",
                                       "tleParameters", "spacecraftParameters", "covarianceMatrix",
                                       "userDefinedParameters"})
        if (sameLetters(name, container))
            return true;
    return false;
}

bool isNameChar(char c)
{
    // Bytes of 0x80 and above pass, so names in UTF-8 are taken as bytes without being decoded;
    // whether a name may start with a digit, '-' or '.' is settled in readName.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':'
           || c == '-' || c == '.' || static_cast<unsigned char>(c) >= 0x80;
}

// An XML reader for element messages: checks that the text is well-formed
// (tags, attributes, references, comments, CDATA, processing instructions)
// and hands on each OMM's key elements. Written for speed on whole
// catalogues; a document type's own entities are not known to it.
class XmlOmmParser {
public:
    XmlOmmParser(std::string_view text, const OmmRecordSink &sink) : m_text(text), m_sink(sink) {}

    // Returns an empty string both for a complete document and when the sink stopped the reading;
    // otherwise it returns the message formed by fail.
    std::string run()
    {
        bool rootSeen = false;
        while (!m_stopped) {
            const std::size_t start = m_pos;
            skipText();
            if (m_pos >= m_text.size())
                break;
            // Outside any open element, before the root or after it, the skipped run must be
            // whitespace only: in "x<omm/>" the error points at the x.
            if (m_open.empty() && !std::all_of(m_text.begin() + static_cast<std::ptrdiff_t>(start),
                                               m_text.begin() + static_cast<std::ptrdiff_t>(m_pos),
                                               [](char c) { return std::isspace(static_cast<unsigned char>(c)); }))
                return fail(start, "text outside the root element");
            // markup returns false only after failed has filled m_error.
            if (!markup(rootSeen))
                return m_error;
        }
        // A stop asked for by the sink counts as success even though elements are still open.
        if (m_stopped)
            return {};
        if (!m_open.empty())
            return fail(m_pos, "premature end of document");
        if (!rootSeen)
            return fail(m_pos, "no root element");
        return {};
    }

private:
    // Characters up to the next "<", gathered for a key element.
    void skipText()
    {
        // find gives npos when no '<' follows; min turns that into the end of the text, so the
        // remaining characters are taken and the loop in run ends.
        const std::size_t next = std::min(m_text.find('<', m_pos), m_text.size());
        if (m_gathering)
            appendText(m_text.substr(m_pos, next - m_pos));
        m_pos = next;
    }

    void appendText(std::string_view raw)
    {
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                // Plain runs are copied whole up to the next '&'; setting i to one before it lets
                // the loop's increment land on the '&'.
                const std::size_t plain = std::min(raw.find('&', i), raw.size());
                m_content.append(raw.substr(i, plain - i));
                i = plain - 1;
                continue;
            }
            const std::size_t end = raw.find(';', i);
            const std::string_view name = raw.substr(i + 1, end == std::string_view::npos ? 0 : end - i - 1);
            static constexpr std::pair<std::string_view, char> kEntities[] = {
                {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
            // Names other than the five predefined ones, including any that a document type
            // declares, are written as '?'.
            char c = '?';
            for (const auto &[entity, meaning] : kEntities)
                if (name == entity)
                    c = meaning;
            // Numeric references: "&#65;" and "&#x41;" both give 'A'; an empty digit string is
            // given 0x100 so that it ends as '?', like code 0.
            if (name.starts_with('#')) {
                const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
                const std::string digits(name.substr(hex ? 2 : 1));
                const unsigned long code = digits.empty() ? 0x100 : std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10);
                // Element files are 8-bit text: a character beyond Latin-1 becomes "?".
                c = code > 0 && code < 0x100 ? static_cast<char>(code) : '?';
            }
            m_content += c;
            // Jumps to the ';', and the loop's increment then moves past it.
            i = end == std::string_view::npos ? raw.size() : end;
        }
    }

    bool markup(bool &rootSeen)
    {
        const std::size_t start = m_pos;
        // The order of tests matters: "<!" is a prefix of comments, CDATA and document types, so
        // the longer openings are tried first, and "</" is tried before a start tag is assumed.
        if (at("<?"))
            return skipPast("?>", start, "unterminated processing instruction");
        if (at("<!--"))
            return skipPast("-->", start, "unterminated comment");
        if (at("<![CDATA[")) {
            if (m_open.empty())
                return failed(start, "CDATA outside the root element");
            // 9 is the length of "<![CDATA["; the section's text goes into the value unchanged,
            // with no entity decoding.
            const std::size_t end = m_text.find("]]>", m_pos + 9);
            if (end == std::string_view::npos)
                return failed(start, "unterminated CDATA section");
            if (m_gathering)
                m_content.append(m_text.substr(m_pos + 9, end - m_pos - 9));
            m_pos = end + 3;
            return true;
        }
        if (at("<!")) {
            if (rootSeen)
                return failed(start, "document type inside the document");
            // An internal subset is assumed when '[' comes before the first '>', and the
            // declaration then ends at "]>".
            const std::size_t subset = m_text.find('[', m_pos), close = m_text.find('>', m_pos);
            if (subset != std::string_view::npos && subset < close)
                return skipPast("]>", start, "unterminated document type");
            return skipPast(">", start, "unterminated document type");
        }
        if (at("</"))
            return endTag(start);
        // A second start tag after the root has closed is refused.
        if (m_open.empty() && rootSeen)
            return failed(start, "extra content at the end of the document");
        rootSeen = true;
        return startTag(start);
    }

    bool startTag(std::size_t start)
    {
        // Steps past '<'; attribute names and values are only checked, never stored.
        ++m_pos;
        const std::string_view name = readName();
        if (name.empty())
            return failed(start, "invalid element name");
        for (;;) {
            const bool spaced = skipSpaces();
            if (at("/>") || at(">"))
                break;
            // Whitespace must separate each attribute from what comes before it, so "<a
            // x='1'y='2'>" fails at the y.
            if (!spaced)
                return failed(m_pos, "expected a space before an attribute");
            if (readName().empty())
                return failed(m_pos, "invalid attribute name");
            skipSpaces();
            if (!at("="))
                return failed(m_pos, "expected '=' after an attribute name");
            ++m_pos;
            skipSpaces();
            const char quote = m_pos < m_text.size() ? m_text[m_pos] : '\0';
            if (quote != '"' && quote != '\'')
                return failed(m_pos, "expected a quoted attribute value");
            const std::size_t end = m_text.find(quote, m_pos + 1);
            // A value holding '<' is refused, as XML forbids it there.
            if (end == std::string_view::npos || m_text.substr(m_pos, end - m_pos).find('<') != std::string_view::npos)
                return failed(m_pos, "unterminated attribute value");
            m_pos = end + 1;
        }
        // A self-closing element is opened and closed at once, so "<NORAD_CAT_ID/>" inside an OMM
        // becomes that key with an empty value.
        const bool empty = at("/>");
        m_pos += empty ? 2 : 1;
        opened(name, start);
        if (empty)
            return closed();
        return true;
    }

    bool endTag(std::size_t start)
    {
        m_pos += 2;
        const std::string_view name = readName();
        skipSpaces();
        if (!at(">"))
            return failed(m_pos, "expected '>'");
        ++m_pos;
        // The comparison is exact, prefix and case included, and only against the innermost open
        // element.
        if (m_open.empty() || m_open.back() != name)
            return failed(start, "opening and ending tag mismatch");
        return closed();
    }

    void opened(std::string_view name, std::size_t start)
    {
        // The stored view points into m_text, so the text must outlive the parser.
        m_open.push_back(name);
        // A new element counts as a leaf until one of its own children closes.
        m_leaf = true;
        const std::string_view local = localName(name);
        // Each omm start tag clears the record and notes its depth and line; the record is handed
        // on in closed.
        if (sameLetters(local, "omm")) {
            m_ommDepth = m_open.size();
            m_record.fields.clear();
            m_record.where = "line " + std::to_string(lineOf(start));
        }
        // Example: with omm at depth 1, an EPOCH element under body, segment, data and
        // meanElements sits at depth 6 and is gathered, while those containers are not.
        m_gathering = m_ommDepth && m_open.size() > m_ommDepth && !isContainer(local);
        // Text gathered for the parent before this child is dropped; once a child has closed, the
        // parent cannot become a key anyway.
        m_content.clear();
    }

    bool closed()
    {
        const std::string_view local = localName(m_open.back());
        // Only a leaf is stored: after a child has closed, m_leaf is false and the parent's text
        // is ignored.
        if (m_gathering && m_leaf) {
            // The key comes from the local name, so "ndm:EPOCH" and "EPOCH" give the same key.
            std::string key = inCapitals(local);
            const std::size_t first = m_content.find_first_not_of(" \t\r\n");
            const std::size_t last = m_content.find_last_not_of(" \t\r\n");
            // A value made only of whitespace becomes the empty string.
            m_record.set(std::move(key), first == std::string::npos ? std::string()
                                                                    : m_content.substr(first, last - first + 1));
        }
        if (m_ommDepth == m_open.size()) {
            m_ommDepth = 0;
            // run checks m_stopped at the top of its loop, so the reading ends right after this
            // tag.
            m_stopped = !m_sink(m_record);
        }
        m_open.pop_back();
        m_leaf = false;   // the parent has a child element now
        // Gathering starts again only when the next element opens; text after a closed child
        // belongs to no value.
        m_gathering = false;
        return true;
    }

    std::string_view readName()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && isNameChar(m_text[m_pos]))
            ++m_pos;
        const std::string_view name = m_text.substr(start, m_pos - start);
        // A name beginning with a digit, '-' or '.' is refused by returning it as empty, although
        // m_pos has already moved past it.
        return !name.empty() && ((name[0] >= '0' && name[0] <= '9') || name[0] == '-' || name[0] == '.')
                   ? std::string_view()
                   : name;
    }

    bool skipSpaces()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos])))
            ++m_pos;
        return m_pos > start;
    }

    bool skipPast(std::string_view end, std::size_t start, const char *why)
    {
        // The search starts two characters in, past the "<?" or "<!" of the opening.
        const std::size_t found = m_text.find(end, m_pos + 2);
        if (found == std::string_view::npos)
            return failed(start, why);
        m_pos = found + end.size();
        return true;
    }

    // substr is cut at the end of the text, so near the end the comparison fails instead of
    // reading past it.
    bool at(std::string_view what) const { return m_text.substr(m_pos, what.size()) == what; }

    // The line of an OMM's start tag; positions only grow while reading, so
    // the count goes on from the last one.
    std::size_t lineOf(std::size_t position)
    {
        m_line += static_cast<std::size_t>(std::count(m_text.begin() + static_cast<std::ptrdiff_t>(m_counted),
                                                      m_text.begin() + static_cast<std::ptrdiff_t>(position), '\n'));
        m_counted = position;
        return m_line;
    }

    bool failed(std::size_t position, const char *why)
    {
        fail(position, why);
        return false;
    }

    std::string fail(std::size_t position, const char *why)
    {
        // placeInText turns the offset into a place in the text; failed wraps this for the steps
        // that return bool.
        m_error = placeInText(m_text, position) + ": not well-formed XML (" + why + ")";
        return m_error;
    }

    std::string_view m_text;
    // Held by reference, so the sink must outlive the parser; readOmmXml uses the parser for a
    // single call only.
    const OmmRecordSink &m_sink;
    std::size_t m_pos = 0;
    std::size_t m_line = 1, m_counted = 0;
    std::vector<std::string_view> m_open;
    std::size_t m_ommDepth = 0; // how deep the open OMM element stands; 0 outside one
    bool m_leaf = false;        // the innermost open element has no child elements
    bool m_gathering = false;   // its text is a key's value
    std::string m_content;
    OmmRecord m_record;
    std::string m_error;
    bool m_stopped = false;
};

} // namespace

std::string readOmmXml(std::string_view text, const OmmRecordSink &sink)
{
    // A new parser for each call, so no state carries over from one text to the next.
    return XmlOmmParser(text, sink).run();
}

} // namespace velkora::orbit
