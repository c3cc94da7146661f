/*
 * Tests DataBinding, which pairs controls with record fields. SetData copies every bound field
 * into its control, and GetData copies every control back into its field. Text is cut to fifteen
 * characters both ways.
 */
#include "ui/controls/data_binding.h"

#include <gtest/gtest.h>

namespace sora::ui {
namespace {

// A text control that only holds its string.
struct FakeInput : TextBindable {
    std::string text;
    std::string BoundText() const override { return text; }
    void SetBoundText(const std::string& value) override { text = value; }
};

// A radio-group control that only holds its selected index.
struct FakeCluster : IndexBindable {
    std::uint16_t index = 0;
    std::uint16_t BoundIndex() const override { return index; }
    void SetBoundIndex(std::uint16_t value) override { index = value; }
};

// A record in the shape of the dialogs' records: texts and a radio-group word.
struct Record {
    std::string first;
    std::uint16_t choice = 0;
    std::string result;
};

struct DataBindingTest : testing::Test {
    Record record{"14", 1, "12.5"};
    FakeInput first;
    FakeCluster choice;
    FakeInput result;
    DataBinding binding;

    // Each control is bound to its field once, before every test.
    void SetUp() override {
        binding.Bind(first, record.first);
        binding.Bind(choice, record.choice);
        binding.Bind(result, record.result);
    }
};

TEST_F(DataBindingTest, SetDataLoadsEveryControlFromItsField) {
    binding.SetData();
    EXPECT_EQ(first.text, "14");
    EXPECT_EQ(choice.index, 1);
    EXPECT_EQ(result.text, "12.5");
}

TEST_F(DataBindingTest, GetDataStoresEveryControlIntoItsField) {
    first.text = "7.7";
    choice.index = 0;
    result.text = "";
    binding.GetData();
    EXPECT_EQ(record.first, "7.7");
    EXPECT_EQ(record.choice, 0);
    EXPECT_EQ(record.result, "");
}

TEST_F(DataBindingTest, TextsAreCutToFifteenCharactersBothWays) {
    // 18 characters; the cut keeps the first 15, "Dämpfung1234567".
    record.first = "Dämpfung1234567890";
    binding.SetData();
    EXPECT_EQ(first.text, "Dämpfung1234567");

    result.text = "ÄÖÜäöüß123456789";  // 16 characters, 23 bytes
    binding.GetData();
    // Counting characters, not bytes: the seven two-byte letters plus eight digits make 15
    // characters in 22 bytes, so no letter is split.
    EXPECT_EQ(record.result, "ÄÖÜäöüß12345678");
}

}  // namespace
}  // namespace sora::ui
