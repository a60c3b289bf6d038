/*
 * Checks the storage beneath the writing pads: table definitions, rows, dates, page file names,
 * and what happens when the database is damaged or cannot be opened. The first tests call the
 * record functions directly. The last two put something unusable at the database's path before a
 * pad is opened, then write pages as a player would.
 */
#include <ctime>
#include <fstream>

#include "writing/digits/digit_page_scenes.h"
#include "writing/records/date_utils.h"
#include "writing/records/saved_page.h"
#include "writing_test.h"

namespace park {
namespace {

using Records = WritingTest;

TEST_F(Records, TablesKeepTheDefinitionsThatStoredFilesHave) {
  withRecords([](SqliteManager& records) {
    EXPECT_TRUE(records.createTable_record() && records.createTable_font() &&
                records.createTable_font_game301() && records.createTable_font_game404() &&
                records.createTable_font_game501());
  });
  const auto table = [](const std::string& name, const std::string& columns) {
    return "CREATE TABLE " + name + "(id integer primary key autoincrement," + columns + ")";
  };
  const std::string page = "font_index integer,font_title text,file_path text";
  // The text is put after "select * from", so it can carry a condition too. The pattern leaves out
  // sqlite_sequence, which SQLite adds by itself for autoincrement. SQLite keeps the column list
  // as it was written, so even a space after a comma would count as a difference.
  EXPECT_THAT(column("sqlite_master where name like 't_%'", "sql"),
              ElementsAre(table("t_record", "record_name text"),
                          table("t_font", "record_id integer,font_index integer,file_path text"),
                          table("t_font_game301", page), table("t_font_game404", "font_type integer," + page),
                          table("t_font_game501", page)));
}

TEST_F(Records, RowsAreStoredAsGivenAndSurviveASecondCreation) {
  const std::string name = "it's \"mine\"); drop table t_record; --";
  withRecords([&](SqliteManager& records) {
    records.createTable_record();
    EXPECT_TRUE(records.insertRecord("first"));
    // Creating a table that exists must fail without touching its rows: "first" is still there,
    // and the next insert gets id 2.
    EXPECT_FALSE(records.createTable_record());
    EXPECT_NE(records.lastResult(), 0);
    EXPECT_TRUE(records.insertRecord(name));
    EXPECT_EQ(records.getRecordLastId(), 2);
  });
  EXPECT_THAT(column("t_record", "record_name"), ElementsAre("first", name));
}

TEST_F(Records, NothingToReadGivesMinusOneOrEmptyText) {
  withRecords([](SqliteManager& records) {
    EXPECT_EQ(records.getRecordLastId(), -1) << "no table";
    EXPECT_THAT(records.searchData("select * from t_record"), IsEmpty());
    records.createTable_record();
    EXPECT_EQ(records.getRecordLastId(), -1) << "no rows";
    // NULL reads as empty text, and of two columns with one name the first wins, so b is 1 and not
    // 2.
    EXPECT_THAT(records.searchData("select NULL as a, 1 as b, 2 as b"),
                ElementsAre(RecordRow{{"a", ""}, {"b", "1"}}));
  });
}

TEST_F(Records, DatesAreLocalWithoutLeadingZerosAlsoAfter2038) {
  for (const auto& [year, text] : {std::pair{2024, "2024-1-5 8:3"}, {2100, "2100-1-5 8:3"}}) {
    // The 59 seconds would turn 8:3 into 8:4 if the time were rounded. With tm_isdst at -1, mktime
    // works out daylight saving itself.
    std::tm local{
        .tm_sec = 59, .tm_min = 3, .tm_hour = 8, .tm_mday = 5, .tm_year = year - 1900, .tm_isdst = -1};
    // The argument is in seconds, as mktime returns it, whatever the function's name says.
    EXPECT_EQ(DateUtils::getTimeStringByMills(std::mktime(&local)), text);
  }
}

TEST_F(Records, ANewPageNeverTakesTheNameOfAnOldOne) {
  // A second has 100 names, from _1 to _100, so 150 pages need at least two different seconds.
  constexpr int kMoreThanOneSecondHasNames = 150;
  for (int i = 0; i < kMoreThanOneSecondHasNames; ++i) {
    const std::string path = freePagePath();
    ASSERT_THAT(path, testing::MatchesRegex("/.*/image_[0-9]{10}_([1-9][0-9]?|100)\\.png"));
    // The file must exist before the next call. A repeated name would overwrite it and leave fewer
    // than 150 files to count.
    std::ofstream(path) << "a page";
  }
  EXPECT_EQ(pageFileCount(), kMoreThanOneSecondHasNames);
}

TEST_F(Records, ADamagedDatabaseIsSetAsideAndWritingGoesOn) {
  // Not a SQLite file. Its 5000 bytes must turn up unchanged under the new name, while the fresh
  // database takes the page.
  std::ofstream(databasePath()) << std::string(5000, 'x');
  open(GameSence10Write::createScene());
  writePage(10);
  EXPECT_THAT(column("t_font", "font_index"), ElementsAre("1"));
  EXPECT_EQ(std::filesystem::file_size(databasePath() + ".damaged"), 5000);
}

TEST_F(Records, WithoutADatabaseTheDigitPadEndsAfterTenPagesAndStillLeadsBack) {
  // A folder at this path cannot be opened as a database file.
  std::filesystem::create_directory(databasePath());
  open(GameSence10Write::createScene());
  // The eleventh round finds the pad finished and adds no file.
  for (int page = 0; page < 11; ++page) writePage(10);
  EXPECT_EQ(scene(), "GameSence10Write");
  EXPECT_EQ(pageFileCount(), 10);

  goBack();
  goThrough("game10_btn_record");
  EXPECT_EQ(scene(), "GameSence10Record");
  EXPECT_THAT(labels(), IsEmpty());
}

}  // namespace
}  // namespace park
