/*
 * Checks the name=value list from bytes to lines and back, its lookup and in-place changes, and
 * the integer and error texts used with it. Tables of cases drive the parsing, storing and number
 * tests; each row's name or text identifies a failure. The file tests work in a scratch folder
 * with relative paths, so the ScratchDir must exist before the first load or save. They also check
 * that a failed load leaves the list, and a failed save the old file, as it was.
 */
#include "TestSupport.h"

#include "data/Convert.h"
#include "data/ValueList.h"
#include "platform/Errors.h"
#include "platform/Files.h"

#include <QDir>
#include <filesystem>
#include <gtest/gtest.h>

using kel::ValueList;
using Lines = std::vector<std::string>;

namespace {

struct ParseCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

class FileForm : public ::testing::TestWithParam<ParseCase> {};

TEST_P(FileForm, CutsLinesAndWritesCrLf)
{
    const auto& c = GetParam();
    EXPECT_EQ(ValueList::parse(c.bytes), c.lines);
    std::string expected;
    // Every line gets its own break, the last one too: "a=1\nb=2" comes back as "a=1\r\nb=2\r\n",
    // and an empty list as no bytes at all.
    for (const auto& l : c.lines)
        expected += l + "\r\n";
    EXPECT_EQ(ValueList::serialize(ValueList::parse(c.bytes)), expected);
}

// "\r\n" is one break, while a lone "\r" or "\n" is one each, so "a\r\r\nb" has an empty line in
// the middle. A NUL ends the text: what stands before it on its line is kept, but right after a
// break it adds no line. Those two rows pass their lengths, 15 and 7, because a string made from a
// plain literal would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(Bytes, FileForm, ::testing::Values(
    ParseCase{"empty", "", {}},
    ParseCase{"crlf", "a=1\r\nb=2\r\n", {"a=1", "b=2"}},
    ParseCase{"lfNoFinalBreak", "a=1\nb=2", {"a=1", "b=2"}},
    ParseCase{"loneCr", "a\rb\r", {"a", "b"}},
    ParseCase{"crCrLf", "a\r\r\nb", {"a", "", "b"}},
    ParseCase{"lfCr", "a\n\rb", {"a", "", "b"}},
    ParseCase{"emptyLines", "\n\na\n\n", {"", "", "a", ""}},
    ParseCase{"nulMidLine", std::string("a=1\r\nb=x\0y\r\nc=3", 15), {"a=1", "b=x"}},
    ParseCase{"nulAfterBreak", std::string("a=1\r\n\0b", 7), {"a=1"}},
    ParseCase{"bomKept", "\xEF\xBB\xBFSound=1", {"\xEF\xBB\xBFSound=1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ValueList, LookupByNameFirstMatchAnyCase)
{
    ValueList v;
    // Three lines look like "Sound", but "Sound =7" has a space in its name; of the other two the
    // first wins. The value starts after the first "=", so "act2=a=b" gives "a=b", and "=x" is a
    // line whose name is empty.
    v.setLines({"[section]", "Sound=1", "sound=0", "Sound =7", "act2=a=b", "=x", "\xEF\xBB\xBFShowLnk=1"});
    EXPECT_EQ(v.ValueOf("Sound"), "1");
    EXPECT_EQ(v.ValueOf("SOUND"), "1");
    EXPECT_EQ(v.ValueOf("act2"), "a=b");
    EXPECT_EQ(v.ValueOf(""), "x");
    EXPECT_EQ(v.ValueOf("[section]"), "");
    EXPECT_EQ(v.ValueOf("ShowLnk"), "");   // the BOM belongs to the name
    EXPECT_EQ(v.ValueOf("missing"), "");
}

TEST(ValueList, SpaceBeforeEqualsIsAnotherName)
{
    ValueList v;
    v.setLines({"Sound =1", "Other= 1"});
    EXPECT_EQ(v.ValueOf("Sound"), "");
    EXPECT_EQ(v.ValueOf("Other"), " 1");
    // No line has exactly this name, so a new one is added at the end and "Sound =1" stays
    // untouched.
    v.StoreValue("Sound", "0");
    EXPECT_EQ(v.lines(), (Lines{"Sound =1", "Other= 1", "Sound=0"}));
}

struct StoreCase {
    const char* name;
    Lines before;
    const char* key;
    const char* value;
    Lines after;
};

class Store : public ::testing::TestWithParam<StoreCase> {};

TEST_P(Store, ChangesInPlaceOrAdds)
{
    const auto& c = GetParam();
    ValueList v;
    v.setLines(c.before);
    v.StoreValue(c.key, c.value);
    EXPECT_EQ(v.lines(), c.after);
}

// A match changes only the first line of that name and keeps the name's spelling there. Without a
// match the line is appended, except that a first line of "" or "=" is overwritten. "=x" is no
// such blank: it has an empty name and a value, so storing under "" turns it into "=y".
INSTANTIATE_TEST_SUITE_P(Lines, Store, ::testing::Values(
    StoreCase{"firstOfTwo", {"Sound=1", "sound=0"}, "Sound", "0", {"Sound=0", "sound=0"}},
    StoreCase{"keepsOwnCase", {"SOUND=1"}, "Sound", "0", {"SOUND=0"}},
    StoreCase{"appends", {"a=1"}, "s1", "", {"a=1", "s1="}},
    StoreCase{"intoEmptyList", {}, "sg20", "5", {"sg20=5"}},
    StoreCase{"intoEmptyFirstLine", {"", "a=1"}, "Sound", "1", {"Sound=1", "a=1"}},
    StoreCase{"intoEqualsFirstLine", {"=", "a=1"}, "Sound", "1", {"Sound=1", "a=1"}},
    StoreCase{"equalsLineWithValueIsANamedLine", {"=x"}, "", "y", {"=y"}},
    StoreCase{"emptyLaterLineNotReused", {"a=1", ""}, "b", "2", {"a=1", "", "b=2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ValueList, FileRoundTripAndErrors)
{
    kel::test::ScratchDir dir;
    // Mixes "\n" and "\r" and has no final break, so the saved file shows that every break becomes
    // "\r\n".
    dir.write("Config.ini", "[x]\nSound=1\rShowLnk=0");
    ValueList v;
    v.LoadFile("Config.ini");
    v.StoreValue("Sound", "0");
    v.SaveFile("Config.ini");
    EXPECT_EQ(dir.read("Config.ini"), "[x]\r\nSound=0\r\nShowLnk=0\r\n");

    // A missing file fails with the absolute path and the system's text; the list stays.
    try {
        v.LoadFile("Nope.ini");
        FAIL() << "no error";
    } catch (const kel::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cannot open file \"%1\". No such file or directory")
                                   .arg(QDir::toNativeSeparators(QString::fromStdString(dir.path() + "/Nope.ini"))));
    }
    // Still the value stored before the failed load, so the failure must come before the old lines
    // are dropped.
    EXPECT_EQ(v.ValueOf("Sound"), "0");

    // A folder in the file's place cannot be opened for reading nor replaced.
    dir.write("Data/keep", "");
    EXPECT_THROW(v.LoadFile("Data"), kel::Error);
    try {
        v.SaveFile("Data");
        FAIL() << "no error";
    } catch (const kel::Error& e) {
        // Only the start is compared, because the system's reason after it is not the same
        // everywhere.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Cannot create file \"%1\". ")
                                               .arg(QDir::toNativeSeparators(QString::fromStdString(dir.path() + "/Data")))))
            << e.message().toStdString();
    }
    // A missing folder fails before anything is written.
    EXPECT_THROW(v.SaveFile("NoDir/x.ini"), kel::Error);

    // An empty list still creates its file, with zero bytes and not a single line break.
    ValueList empty;
    empty.SaveFile("empty.dat");
    EXPECT_TRUE(dir.exists("empty.dat"));
    EXPECT_EQ(dir.read("empty.dat"), "");
}

TEST(ValueList, FailedWriteKeepsOldFile)
{
    kel::test::ScratchDir dir;
    dir.write("Data/02_s.dat", "sg20=7\r\ns1=1\r\n");
    ValueList v;
    v.LoadFile("Data/02_s.dat");
    v.StoreValue("sg20", "12");
    // Makes the write fail partway through a save. The fault outlives this test unless it is
    // cleared, so both ways out of the try block clear it; FAIL() returns at once and would skip
    // anything after it.
    kel::files::setWriteFault([](size_t) { return false; });
    try {
        v.SaveFile("Data/02_s.dat");
        kel::files::setWriteFault(nullptr);
        FAIL() << "no error";
    } catch (const kel::Error& e) {
        kel::files::setWriteFault(nullptr);
        EXPECT_EQ(e.message(), "Stream write error");
    }
    EXPECT_EQ(dir.read("Data/02_s.dat"), "sg20=7\r\ns1=1\r\n");
    int files = 0;
    // Counts what is in the folder: only the old file may remain, so a save that writes elsewhere
    // first has to remove that file when it fails.
    for (auto& entry : std::filesystem::directory_iterator(dir.path() + "/Data")) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1) << "a temporary file was left behind";
}

// The value is compared only when ok is true; refused texts carry a 0 that nobody reads.
struct IntCase {
    const char* text;
    bool ok;
    std::int32_t value;
};

class ToInteger : public ::testing::TestWithParam<IntCase> {};

TEST_P(ToInteger, AcceptsOrFailsWithTheText)
{
    const auto& c = GetParam();
    if (c.ok) {
        EXPECT_EQ(kel::TextToInteger(c.text), c.value) << c.text;
        return;
    }
    try {
        kel::TextToInteger(c.text);
        FAIL() << "accepted '" << c.text << "'";
    } catch (const kel::Error& e) {
        // The message quotes the text as given, blanks included.
        EXPECT_EQ(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(QString::fromLatin1(c.text)));
    }
}

// "$", "x" and "0x" mark hexadecimal, after the sign if there is one: "-$10" is -16. Hexadecimal
// may fill all 32 bits, so "$FFFFFFFF" is -1, while decimal 2147483648 is refused. The limit is on
// the value, not the digits: "$0000000001" passes and "$123456789" does not. Leading spaces are
// skipped; a tab or a trailing space is an error.
INSTANTIATE_TEST_SUITE_P(Texts, ToInteger, ::testing::Values(
    IntCase{"12", true, 12}, IntCase{"  12", true, 12}, IntCase{"+7", true, 7}, IntCase{"-3", true, -3},
    IntCase{"007", true, 7}, IntCase{"$1A", true, 26}, IntCase{"x1A", true, 26}, IntCase{"0x1A", true, 26},
    IntCase{"0X1a", true, 26}, IntCase{"-$10", true, -16}, IntCase{"$FFFFFFFF", true, -1},
    IntCase{"$0000000001", true, 1}, IntCase{"-2147483648", true, INT32_MIN}, IntCase{"2147483647", true, INT32_MAX},
    IntCase{"0", true, 0},
    IntCase{"12 ", false, 0}, IntCase{"2147483648", false, 0}, IntCase{"-2147483649", false, 0},
    IntCase{"", false, 0}, IntCase{"   ", false, 0}, IntCase{"+", false, 0}, IntCase{"$", false, 0},
    IntCase{"0x", false, 0}, IntCase{"\t5", false, 0}, IntCase{"1a", false, 0}, IntCase{"$123456789", false, 0},
    IntCase{"99999999999999999999", false, 0}));

TEST(IntegerToText, PlainDecimal)
{
    EXPECT_EQ(kel::IntegerToText(0), "0");
    EXPECT_EQ(kel::IntegerToText(34), "34");
    EXPECT_EQ(kel::IntegerToText(-5), "-5");
    // The lowest value has no positive counterpart in 32 bits, so code that negates first and then
    // prints the digits would fail here.
    EXPECT_EQ(kel::IntegerToText(INT32_MIN), "-2147483648");
}

// A full stop is added after a letter, Cyrillic ones included, but not after a full stop, a quote
// or a space. Only the last character decides: a text that merely begins with a quote still gets
// its stop. Empty text stays empty.
TEST(ErrorBox, FullStopRule)
{
    EXPECT_EQ(kel::errorBoxText("Stream write error"), "Stream write error.");
    EXPECT_EQ(kel::errorBoxText("done."), "done.");
    EXPECT_EQ(kel::errorBoxText("'x' is not a valid integer value"), "'x' is not a valid integer value.");
    EXPECT_EQ(kel::errorBoxText("ends in quote\""), "ends in quote\"");
    EXPECT_EQ(kel::errorBoxText("ends in space "), "ends in space ");
    EXPECT_EQ(kel::errorBoxText(QString::fromUtf8("Ошибка")), QString::fromUtf8("Ошибка."));
    EXPECT_EQ(kel::errorBoxText(""), "");
}

} // namespace
