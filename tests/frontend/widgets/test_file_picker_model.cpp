// The file-open picker lists only plain files of its kind that lie inside
// its folder (directly or one folder down), and only a listed entry can be
// chosen: names that climb out, absolute paths, links and hidden entries
// are not listed and cannot be picked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/widgets/file_picker_model.h"
#include "tests/support/tempdir.h"

namespace {

class FilePicker : public ::testing::Test {
 protected:
  // Both files that end up listed are empty, so listing goes by name, kind and place, not by
  // content.
  void SetUp() override {
    Write("Saves/Summer/Summer.ssn", "");
    Write("Saves/Summer/Players.vr", "x");
    Write("Saves/fall.SSN", "");
    Write("Saves/Deep/Deeper/Too.ssn", "");   // two folders down
    Write("Saves/.hidden/Secret.ssn", "");    // a hidden folder
    Write("Saves/Spring/.Quiet.ssn", "");     // a hidden file
    Write("Saves/Folder.ssn/Inside.txt", "");  // a folder named like a marker
    Write("Outside/Escape.ssn", "");
    Write("Outside/Away/Away.ssn", "");
    // Both links lead to real .ssn files, so checking the name and the target's existence would
    // not keep them out.
    std::filesystem::create_symlink(dir / "Outside/Escape.ssn", dir / "Saves/Escape.ssn");
    std::filesystem::create_directory_symlink(dir / "Outside/Away", dir / "Saves/Away");
    ASSERT_EQ(FilePicker_Open(&m, "Open Custom", (dir / "Saves").c_str(), "*.ssn"), 1);
  }
  void Write(const std::string& relative, const std::string& text) {
    dir.MakeDir(std::filesystem::path(relative).parent_path().string());
    dir.WriteFile(relative, text);
  }
  std::vector<std::string> Places() const {
    std::vector<std::string> out;
    for (const FilePickerEntry& e : m.entries) out.push_back(e.relative);
    return out;
  }
  TempDir dir;
  FilePickerModel m;
};

TEST_F(FilePicker, OnlyPlainMarkersInsideTheFolderAreListed) {
  // The pattern *.ssn takes fall.SSN, so case is ignored. It is ignored in the order too: by bytes
  // 'S' precedes 'f' and Summer would lead.
  EXPECT_EQ(Places(), (std::vector<std::string>{"fall.SSN", "Summer/Summer.ssn"}));
  EXPECT_EQ(m.entries[1].label, "Summer");
  // The folder is held in resolved form, so chosen paths are compared with m.folder and not with
  // dir.
  EXPECT_EQ(m.folder, std::filesystem::canonical(dir / "Saves").string());
}

TEST_F(FilePicker, OnlyAListedEntryCanBeChosen) {
  // Existing on disk is not enough: Summer/../../Outside/Escape.ssn resolves to a real file and is
  // still refused.
  const char* refused[] = {"../Outside/Escape.ssn", "Escape.ssn", "Away/Away.ssn", "Deep/Deeper/Too.ssn",
                           ".hidden/Secret.ssn", "/etc/passwd", "Summer/../../Outside/Escape.ssn",
                           "Summer\\Summer.ssn", "", "Players"};
  for (const char* name : refused) {
    EXPECT_EQ(FilePicker_Choose(&m, name), FILE_PICKER_PENDING) << name;
    EXPECT_FALSE(m.notice.empty()) << name;
    EXPECT_TRUE(m.chosen.empty()) << name;
  }
  // The match ignores case, but the chosen path takes the listed spelling.
  EXPECT_EQ(FilePicker_Choose(&m, "summer/SUMMER.ssn"), FILE_PICKER_OK);
  EXPECT_EQ(m.chosen, m.folder + "/Summer/Summer.ssn");
}

TEST_F(FilePicker, TheSelectionIsAcceptedByLabelOrKeysAndCancelClearsTheChoice) {
  EXPECT_EQ(FilePicker_Accept(&m), FILE_PICKER_PENDING) << "nothing selected";
  FilePicker_MoveSelection(&m, 1);
  EXPECT_EQ(m.selected, 0);
  // With two entries, a step of 5 from index 0 is held at the last one, 1.
  FilePicker_MoveSelection(&m, 5);
  EXPECT_EQ(m.selected, 1);
  FilePicker_Select(&m, 4);
  EXPECT_EQ(m.selected, 1) << "out of range changes nothing";
  EXPECT_EQ(FilePicker_Accept(&m), FILE_PICKER_OK);
  EXPECT_EQ(m.chosen, m.folder + "/Summer/Summer.ssn");
  // Opening again reuses the model after an accepted choice. "Fall" then matches the label of
  // fall.SSN, which has no extension.
  FilePicker_Open(&m, "Open Custom", (dir / "Saves").c_str(), "*.ssn");
  EXPECT_EQ(FilePicker_Choose(&m, "Fall"), FILE_PICKER_OK);
  // A cancel after an accepted choice replaces the answer and drops the path.
  FilePicker_Cancel(&m);
  EXPECT_EQ(m.answer, FILE_PICKER_CANCEL);
  EXPECT_TRUE(m.chosen.empty());
}

TEST(FilePickerModel, AFolderThatIsNotThereListsNothing) {
  FilePickerModel m;
  // A failed open still leaves a usable model: it has no entries, so a choice stays pending.
  EXPECT_EQ(FilePicker_Open(&m, "Open", "/no/such/folder", "*.ssn"), 0);
  EXPECT_TRUE(m.entries.empty());
  EXPECT_EQ(FilePicker_Choose(&m, "x"), FILE_PICKER_PENDING);
  EXPECT_EQ(FilePicker_Open(&m, "Open", nullptr, "*.ssn"), 0);
}

}  // namespace
