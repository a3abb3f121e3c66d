#include "orbit/ElementFields.h"
#include "orbit/TextLines.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace velkora::orbit {
namespace {

TEST(ElementFields, RealFieldsTreatBlanksAsZerosAndFailuresAsZero)
{
    struct Case {
        const char *line;
        int column, width;
        double expected;
    };
    const Case cases[] = {
        {"x 51.6416", 2, 8, 51.6416},     // leading blank
        {" 12345", 1, 6, 12345},          // blank before a mantissa
        {"1 2", 1, 3, 102},               // blank inside
        {"-.00000043", 1, 10, -4.3e-7},   // no digit before the point
        {"+0", 1, 2, 0},
        {"+5", 1, 2, 5},
        {"   ", 1, 3, 0},                 // all blank
        {"abc", 1, 3, 0},                 // unreadable
        {"1.5x", 1, 4, 0},                // trailing junk
        {"15,5", 1, 4, 0},                // only "." is a decimal point
        {"inf", 1, 3, 0},                 // no infinities from a file
        {"nan", 1, 3, 0},
        {"1e999", 1, 5, 0},               // out of range
        {"12", 5, 3, 0},                  // beyond the line end
        {"1234", 3, 5, 34},               // cut short by the line end
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(realField(c.line, c.column, c.width), c.expected) << c.line;
}

TEST(ElementFields, IntegerFields)
{
    EXPECT_EQ(integerField("12345-3", 6, 2), -3);
    EXPECT_EQ(integerField("00000+0", 6, 2), 0);
    EXPECT_EQ(integerField(" 9994", 2, 4), 9994);
    EXPECT_EQ(integerField("3.5", 1, 3), 0);
    EXPECT_EQ(integerField("99999999999", 1, 11), 0); // overflow
}

TEST(TextLines, AllLineEndsAndLimits)
{
    EXPECT_EQ(splitLines("a\r\nb\nc\rd", 10), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(splitLines("a\n\nb\n", 10), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(splitLines("a\nb\nc\n", 2).size(), 2u);
    const auto lines = splitLines(std::string(5000, 'x') + "\nnext", 10);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), kMaxLineLength);
    EXPECT_EQ(lines[1], "next");
    EXPECT_FALSE(readFileBytes("/nonexistent/elements.txt"));
}

TEST(TextLines, FilesAreReadWholeUpToTheBound)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const char *name, const std::string &bytes) {
        const std::string path = dir.filePath(name).toStdString();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    };
    const std::string small = std::string("ISS\r\n1 25544U") + '\0' + "binary";
    EXPECT_EQ(readFileBytes(write("small.txt", small)), small);
    EXPECT_EQ(readFileBytes(write("empty.txt", "")), std::string());
    // Larger than the bound and not a multiple of any reading piece.
    std::string large(kMaxFileBytes + 70001, 'a');
    large[kMaxFileBytes - 1] = 'z';
    const auto read = readFileBytes(write("large.txt", large));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), kMaxFileBytes);
    EXPECT_EQ(read->back(), 'z');
}

} // namespace
} // namespace velkora::orbit
