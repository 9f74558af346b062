/*
 * Checks two ways of storing values: as text in a string or file, and in memory in a VirtualFile
 * with one queue for each kind of value. Neither form carries names, so a reader must ask for the
 * values in the order and with the types they were written with; in memory the order matters only
 * within a kind. Once a read has failed, failed() stays true and later reads leave their targets
 * as they were.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <gtest/gtest.h>

#include "io/TextReader.h"
#include "io/TextWriter.h"
#include "io/VirtualReader.h"
#include "io/VirtualWriter.h"

using namespace std::string_literals;

TEST(TextWriter, WritesEachValueFollowedByOneBlank) {
    TextWriter out;
    out.write(3u);
    out.write("thePlayer");
    out.write(true);
    out.write(0.5f);
    // A string value is closed by a NUL before its blank. The s suffix keeps the literal from
    // ending there, as a plain C string would.
    EXPECT_EQ(out.text(), "3 thePlayer\0 1 0.5 "s);
}

TEST(TextWriter, NumberFormatsAreTheStandardStreamOnes) {
    struct Row {
        // A pointer to a function is enough because the lambdas capture nothing. The type of each
        // literal picks the overload: false and 0u give the same text by different ones.
        void (*write)(TextWriter&);
        std::string expected;
    };
    // Streams print six significant digits by default, so 1234567.0 becomes 1.23457e+06 and loses
    // its last digit in text. A Point writes three of its four values, and an empty string leaves
    // just its NUL and the blank.
    const Row rows[] = {
        {[](TextWriter& o) { o.write(-42); }, "-42 "},
        {[](TextWriter& o) { o.write(0u); }, "0 "},
        {[](TextWriter& o) { o.write(false); }, "0 "},
        {[](TextWriter& o) { o.write(1234567.0); }, "1.23457e+06 "},
        {[](TextWriter& o) { o.write(0.1f); }, "0.1 "},
        {[](TextWriter& o) { o.write(-0.000012f); }, "-1.2e-05 "},
        {[](TextWriter& o) { o.write(Point(1, -2.5f, 0.25f, 7)); }, "1 -2.5 0.25 "},
        {[](TextWriter& o) { o.write(std::string()); }, "\0 "s},
    };
    for (const auto& row : rows) {
        TextWriter out;
        row.write(out);
        EXPECT_EQ(out.text(), row.expected);
    }
}

TEST(TextReader, ReadsBackWhatTheWriterWrote) {
    TextReader in = TextReader::fromText("3 thePlayer\0 1 0.5 -7 2.25 1 2 3 "s);
    unsigned count = 0;
    std::string name;
    bool flag = false;
    float f = 0;
    int i = 0;
    double d = 0;
    Point p(9, 9, 9, 4);
    in.read(count);
    in.read(name);
    in.read(flag);
    in.read(f);
    in.read(i);
    in.read(d);
    in.read(p);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(name, "thePlayer");
    EXPECT_TRUE(flag);
    EXPECT_EQ(f, 0.5f);
    EXPECT_EQ(i, -7);
    EXPECT_EQ(d, 2.25);
    EXPECT_EQ(p, Point(1, 2, 3, 4)); // w is not stored and stays
    EXPECT_FALSE(in.failed());
}

TEST(TextReader, WhiteSpaceInsideAStringIsDropped) {
    const auto path = std::filesystem::temp_directory_path() / "ombrisle-stream-blank.txt";
    {
        // The inner scope destroys the writer before the reader opens the same file.
        TextWriter out(path.string());
        out.write("a b");
        ASSERT_TRUE(out.finish());
    }
    TextReader in(path.string());
    std::string value;
    // The string ends at its NUL and not at the blank, which is skipped on the way: "a b" comes
    // back as "ab".
    in.read(value);
    EXPECT_EQ(value, "ab");
    std::filesystem::remove(path);
}

TEST(TextReader, AnyNonZeroIntReadsAsTrue) {
    TextReader in = TextReader::fromText("7 0 -1 ");
    // Each target starts as the opposite of the expected value, so one left unread would show.
    bool a = false, b = true, c = false;
    in.read(a);
    in.read(b);
    in.read(c);
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(c);
}

TEST(TextReader, EndInsideAStringGivesThePartAndAFailedStream) {
    // Input ends before the NUL that would close the string. This is the one failing read here
    // that does change its target: it hands over the characters it got.
    TextReader in = TextReader::fromText("4 theP");
    unsigned n = 0;
    std::string s;
    in.read(n);
    in.read(s);
    EXPECT_EQ(s, "theP");
    EXPECT_TRUE(in.failed());
    EXPECT_FALSE(in.good());
    unsigned later = 99;
    std::string laterText = "kept";
    in.read(later);
    in.read(laterText);
    EXPECT_EQ(later, 99u);
    EXPECT_EQ(laterText, "kept");
}

TEST(TextReader, GarbageWhereANumberShouldBeLeavesTargetsAndFails) {
    TextReader in = TextReader::fromText("x12 5 ");
    int i = 11;
    float f = 2.5f;
    // Extraction with a standard stream's operator>> stores 0 when it finds no number, so the old
    // value surviving is a promise of the reader itself.
    in.read(i);
    // The 5 behind the garbage is not reached, because the stream has already failed.
    in.read(f);
    EXPECT_EQ(i, 11);
    EXPECT_EQ(f, 2.5f);
    EXPECT_TRUE(in.failed());
}

TEST(TextReader, GoodTurnsFalseAtTheEndButOnlyAMissingValueFails) {
    // No blank follows the 5, so the reader runs into the end while looking for more digits. The
    // value is good although good() is false; whether a read worked is told by failed().
    TextReader in = TextReader::fromText("5");
    unsigned n = 0;
    in.read(n);
    EXPECT_EQ(n, 5u);
    EXPECT_FALSE(in.good()); // end of input reached while extracting
    EXPECT_FALSE(in.failed());
    in.read(n);
    EXPECT_TRUE(in.failed());
}

// Non-finite values come back with their kind and sign; a NaN's payload is not kept in text.
template <typename T> void expectNonFiniteRoundTrip() {
    constexpr T inf = std::numeric_limits<T>::infinity();
    constexpr T nan = std::numeric_limits<T>::quiet_NaN();
    const struct {
        T value;
        const char* text;
    } rows[] = {{inf, "inf "}, {-inf, "-inf "}, {nan, "nan "}, {-nan, "-nan "}};
    for (const auto& row : rows) {
        TextWriter out;
        out.write(row.value);
        EXPECT_EQ(out.text(), row.text);
        // Standard number extraction does not accept inf or nan, so the reader has to recognise
        // the words itself. The appended 2.5 shows that it takes the word and nothing beyond.
        TextReader in = TextReader::fromText(out.text() + "2.5 ");
        T back = 0, after = 0;
        in.read(back);
        in.read(after);
        EXPECT_FALSE(in.failed()) << row.text;
        // Kind and sign are compared one by one, because a NaN is not equal even to itself.
        EXPECT_EQ(std::isnan(back), std::isnan(row.value)) << row.text;
        EXPECT_EQ(std::isinf(back), std::isinf(row.value)) << row.text;
        EXPECT_EQ(std::signbit(back), std::signbit(row.value)) << row.text;
        EXPECT_EQ(after, T(2.5)) << row.text; // the next value is read where it starts
    }
}

TEST(TextStreams, NonFiniteFloatsAndDoublesComeBack) {
    expectNonFiniteRoundTrip<float>();
    expectNonFiniteRoundTrip<double>();
}

TEST(TextReader, OnlyTheWritersNonFiniteWordsReadAsNumbers) {
    struct Row {
        std::string text;
        bool reads;
        float expected; // when it reads
    };
    // Leading white space is skipped and a minus must touch what follows it. The words are matched
    // in lower case and as a whole: inf at the very end reads, while infinity and nanny begin with
    // a known word but go on, and so fail.
    const Row rows[] = {
        {"-5 ", true, -5.0f},       {"-0.25 ", true, -0.25f}, {"\t\n inf", true, INFINITY},
        {"infinity ", false, 0.0f}, {"nanny ", false, 0.0f},  {"in ", false, 0.0f},
        {"-x ", false, 0.0f},       {"- 5 ", false, 0.0f},    {"-", false, 0.0f},
        {"Inf ", false, 0.0f},      {"", false, 0.0f},
    };
    for (const auto& row : rows) {
        TextReader in = TextReader::fromText(row.text);
        // No row expects 7, so a target that was left alone can be told from one that was read.
        float value = 7.0f;
        in.read(value);
        EXPECT_EQ(!in.failed(), row.reads) << row.text;
        EXPECT_EQ(value, row.reads ? row.expected : 7.0f) << row.text; // a failed read keeps the target
    }
}

TEST(TextStreams, MissingFileReadsNothingAndWritesNothing) {
    TextReader in("no/such/file.lvl");
    EXPECT_FALSE(in.isOpen());
    unsigned n = 12;
    std::string s = "kept";
    in.read(n);
    in.read(s);
    EXPECT_EQ(n, 12u);
    EXPECT_EQ(s, "kept");
    EXPECT_TRUE(in.failed());

    TextWriter out("no/such/folder/file.lvl");
    EXPECT_FALSE(out.isOpen());
    out.write(1u);
    // write() returns nothing, so finish() is where a caller learns that the file could not be
    // written.
    EXPECT_FALSE(out.finish());
}

TEST(VirtualStreams, EachKindHasItsOwnQueueAndStringsKeepBlanks) {
    VirtualFile file;
    // Writer and reader both work on the same VirtualFile through a pointer, so it has to outlive
    // them.
    VirtualWriter out(&file);
    out.write(1.5f);
    out.write("x y");
    out.write(2.5f);
    VirtualReader in(&file);
    std::string s;
    float a = 0, b = 0;
    // The string was written second but can be read first, because the floats wait in another
    // queue. Those two still come back in their own order, 1.5 and then 2.5.
    in.read(s);
    in.read(a);
    in.read(b);
    EXPECT_EQ(s, "x y");
    EXPECT_EQ(a, 1.5f);
    EXPECT_EQ(b, 2.5f);
    EXPECT_TRUE(file.empty());
    EXPECT_FALSE(in.good());
}

TEST(VirtualStreams, FloatsAndDoublesComeBackBitForBit) {
    const float floats[] = {0.1f, -0.0f, std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::quiet_NaN(), 3.4e38f};
    const double doubles[] = {0.1, 1.0 / 3.0, -1e-308, std::numeric_limits<double>::infinity()};
    VirtualFile file;
    VirtualWriter out(&file);
    for (float f : floats)
        out.write(f);
    for (double d : doubles)
        out.write(d);
    out.write(Point(0.3f, 0.7f, 1e-7f, 0));
    out.write(std::numeric_limits<unsigned>::max());
    out.write(std::numeric_limits<int>::min());
    out.write(true);
    VirtualReader in(&file);
    for (float f : floats) {
        float back = 0;
        in.read(back);
        // Compared as bits, because == calls -0.0 and 0.0 equal and a NaN unequal to itself.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(f));
    }
    for (double d : doubles) {
        double back = 0;
        in.read(back);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(d));
    }
    Point p;
    unsigned u = 0;
    int i = 0;
    bool b = false;
    in.read(p);
    in.read(u);
    in.read(i);
    in.read(b);
    // The expected w is 1 and not the 0 written above: a Point's w does not travel through the
    // file.
    EXPECT_EQ(p, Point(0.3f, 0.7f, 1e-7f, 1));
    EXPECT_EQ(u, std::numeric_limits<unsigned>::max());
    EXPECT_EQ(i, std::numeric_limits<int>::min());
    EXPECT_TRUE(b);
    EXPECT_FALSE(in.failed());
}

TEST(VirtualStreams, ReadingAnEmptyQueueFailsAndLeavesTheTarget) {
    VirtualFile file;
    // The writer is gone after this line, but the value stays, because it is kept in the file.
    VirtualWriter(&file).write(4u);
    VirtualReader in(&file);
    std::string s = "kept";
    in.read(s);
    EXPECT_EQ(s, "kept");
    EXPECT_TRUE(in.failed());
    unsigned u = 0;
    in.read(u); // a failed reader stays failed even where a value is queued
    EXPECT_EQ(u, 0u);
    file.clear();
    EXPECT_TRUE(file.empty());
}
