// Tests of splitting comma-separated import lines into fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/csv_line.h"

namespace {

TEST(CsvLine, SplitsIntoFields) {
    struct CASE {
        const char* line;
        std::vector<std::string> fields;
        const char* line_after;  // the caller's line after the call
    };
    // A comma inside quotes does not split: a,"b,c",d gives three fields, the middle one b/c,
    // since the comma is turned into a slash. An empty line still counts as one empty field, and a
    // trailing comma adds one.
    const CASE cases[] = {
        {"a,\"b,c\",d", {"a", "b/c", "d"}, "a,\"b/c\",d"},
        {"", {""}, ""},
        {"x,", {"x", ""}, "x,"},
        {",,", {"", "", ""}, ",,"},
        {"\"q\"\"r\",s", {"qr", "s"}, "\"q\"\"r\",s"},
        {"\"open, never closed", {"open/ never closed"}, "\"open/ never closed"},
    };
    for (const CASE& c : cases) {
        // The split rewrites quoted commas in the buffer it is given, so each case needs a
        // writable copy of the literal.
        std::string line = c.line;
        CSV_FIELDS fields;
        split_csv_line(fields, line.data());
        // The count has to be checked by itself: a missing field reads as empty, so if "x," gave
        // only one field, the loop below would still pass.
        ASSERT_EQ(fields.get_count(), static_cast<int32_t>(c.fields.size())) << c.line;
        for (size_t i = 0; i < c.fields.size(); ++i) {
            EXPECT_EQ(get_field_string(fields, static_cast<int32_t>(i)).c_str(), c.fields[i]) << c.line;
        }
        EXPECT_EQ(line, c.line_after) << c.line;
    }
}

TEST(CsvLine, LongFieldsAreCutAndMissingFieldsAreEmpty) {
    // The 3000 characters must exceed CSV_FIELD_MAX_LENGTH for the cut to show; the y proves that
    // the surplus does not spill into the next field.
    std::string line = std::string(3000, 'x') + ",y";
    CSV_FIELDS* fields = new CSV_FIELDS();
    split_csv_line(*fields, line.data());
    EXPECT_EQ(get_field_string(*fields, 0).get_length(), CSV_FIELD_MAX_LENGTH);
    EXPECT_STREQ(get_field_string(*fields, 1).c_str(), "y");
    // Index 2 is just past the last field and -1 lies before the first.
    EXPECT_STREQ(get_field_string(*fields, 2).c_str(), "");
    EXPECT_STREQ(get_field_string(*fields, -1).c_str(), "");

    // A null line leaves one field, as an empty line does, and the two from before are gone.
    split_csv_line(*fields, nullptr);
    EXPECT_EQ(fields->get_count(), 1) << "a new split starts empty";
    free_split_csv_line(fields);
}

}  // namespace
