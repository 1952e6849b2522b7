/*
 * Checks how values are stored as records, both in memory and on disk. The file tests write values
 * with writeRecords and read them back with readRecords, while the layout and damage tests call
 * encodeRecord and decodeRecord on bytes directly. A write reports success as nullopt and failure
 * as a text; a read returns either the records or a text.
 */
#include "common/record_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using qb::Value;

namespace {

fs::path tempFile(const std::string& name)
{
    // The process id keeps test runs going on at the same time apart. Removing a leftover file
    // matters because writeRecords keeps old contents, which would upset the size check.
    const fs::path p = fs::temp_directory_path() / ("quibbo-records-" + std::to_string(::getpid()) + "-" + name);
    fs::remove(p);
    return p;
}

}  // namespace

// Every type the saved pet holds comes back with its type.
TEST(RecordFile, EveryTypeRoundTrips)
{
    const fs::path file = tempFile("roundtrip");
    // The 124-character text is the longest that fits: the layout test below shows 125 being
    // refused.
    const std::vector<Value> values{Value(), Value::integer(-95), Value::longInt(70000), Value::single(0.1f),
                                    Value(47.3),   Value("12"),  Value(""), Value(std::string(124, 'x'))};
    ASSERT_EQ(qb::writeRecords(file, values), std::nullopt);
    EXPECT_EQ(fs::file_size(file), values.size() * qb::kRecordLength);

    // Asking for one record more than was written gives the last slot nothing to read, so it must
    // come back without a value.
    const auto read = qb::readRecords(file, static_cast<int>(values.size()) + 1);
    const auto& r = std::get<qb::RecordsRead>(read).records;
    for (std::size_t i = 0; i < values.size(); ++i) {
        ASSERT_TRUE(r[i]) << i;
        EXPECT_TRUE(r[i]->sameAs(values[i])) << i << ": " << r[i]->str();
    }
    EXPECT_FALSE(r.back());  // past the end
    fs::remove(file);
}

// The byte layout itself, as a file written by hand would hold it.
TEST(RecordFile, LayoutIsTagThenLittleEndianValue)
{
    // 258 is 1 * 256 + 2, so the low byte 2 comes before the high byte 1.
    const qb::Record integer = *qb::encodeRecord(Value::integer(258));
    EXPECT_EQ(integer[0], 2);
    EXPECT_EQ(integer[1], 0);
    EXPECT_EQ(integer[2], 2);
    EXPECT_EQ(integer[3], 1);
    const qb::Record text = *qb::encodeRecord(Value("ab"));
    EXPECT_EQ((std::vector<int>{text[0], text[1], text[2], text[3], text[4], text[5], text[6]}),
              (std::vector<int>{8, 0, 2, 0, 'a', 'b', 0}));
    EXPECT_FALSE(qb::encodeRecord(Value(std::string(125, 'x'))));
}

// Saving over an existing file keeps what lies beyond the records written.
TEST(RecordFile, WritingKeepsTheRestOfTheFile)
{
    const fs::path file = tempFile("keep");
    ASSERT_EQ(qb::writeRecords(file, {Value(1), Value(2), Value(3)}), std::nullopt);
    // One record goes over a file of three. Had this write truncated the file, the third record
    // would no longer read as 3.
    ASSERT_EQ(qb::writeRecords(file, {Value(9)}), std::nullopt);
    const auto read = qb::readRecords(file, 3);
    const auto& r = std::get<qb::RecordsRead>(read).records;
    EXPECT_EQ(r[0]->str(), "9");
    EXPECT_EQ(r[2]->str(), "3");
    fs::remove(file);
}

// Damaged records read as no value; nothing in them may crash.
TEST(RecordFile, DamagedRecordsDoNotDecode)
{
    const std::vector<std::uint8_t> unknownTag{9, 0};
    // This text claims 200 bytes, more than a record can hold; the next claims 10 but brings only
    // one.
    const std::vector<std::uint8_t> longText{8, 0, 200, 0};
    const std::vector<std::uint8_t> cutText{8, 0, 10, 0, 'a'};
    EXPECT_FALSE(qb::decodeRecord(unknownTag));
    EXPECT_FALSE(qb::decodeRecord(longText));
    EXPECT_FALSE(qb::decodeRecord(cutText));
    // A number cut short still decodes, unlike a text: the absent high byte counts as zero, giving
    // 5 + 0 * 256 = 5.
    const std::vector<std::uint8_t> shortInteger{2, 0, 5};
    EXPECT_EQ(qb::decodeRecord(shortInteger)->str(), "5");
}

TEST(RecordFile, FileErrorsAreReportedWithTheirReason)
{
    const fs::path missingFolder = fs::temp_directory_path() / "quibbo-no-such-folder" / "data.dat";
    const auto written = qb::writeRecords(missingFolder, {Value(1)});
    ASSERT_TRUE(written);
    EXPECT_NE(written->find("No such file or directory"), std::string::npos) << *written;
    EXPECT_TRUE(std::holds_alternative<std::string>(qb::readRecords(missingFolder, 1)));
}
