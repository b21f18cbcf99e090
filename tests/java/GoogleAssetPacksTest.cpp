/*
 * Checks that the assets of a delivered pack are copied into the data folder's pad_assets, and
 * only there. The fixture lets the Java side answer with a temporary pack folder and requests the
 * pack; the tests then fill that folder, send OnPadResult messages and compare the files, the log
 * and the notes heard.
 */
#include <fstream>

#include "engine/platform/Platform.h"
#include "java/GoogleChannel.h"

namespace {

using namespace testing;
using namespace test;
namespace fs = std::filesystem;

class GoogleAssetPacks : public GoogleChannel {
 protected:
  GoogleAssetPacks() {
    engine::platform::SetDataFolder(TempFolder() / "data");
    javaSide::Answer("getAssetPath", pack.string() + "/");
    sdk.RequestAssetDelivery("base", Note("pack"));
  }

  static void Write(const fs::path& file, const char* content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << content;
  }
  static void Deliver() { javaSide::Send("OnPadResult", R"({"code":4,"data":"{status=4, packName=base}"})"); }

  // Every file outside the pack, as "name=content".
  std::vector<std::string> Files() const {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(TempFolder())) {
      // Contents are read up to the first blank, so tests write single words. The iterator does
      // not enter linked folders, but a link to a file is listed with its target's content.
      std::string name = entry.path().lexically_relative(TempFolder()), content;
      if (!entry.is_regular_file() || name.starts_with("pack/")) continue;
      std::ifstream(entry.path()) >> content;
      files.push_back(name + '=' + content);
    }
    return files;
  }

  const fs::path pack = TempFolder() / "pack";
  const fs::path root = TempFolder() / "data/pad_assets";
};

TEST_F(GoogleAssetPacks, ADeliveredPacksAssetsAreCopiedWhereTheyDiffer) {
  Write(pack / "assets/same", "1");
  Write(pack / "assets/货/assets/changed", "2");
  Write(pack / "assets_old/other", "3");
  Write(pack / "manifest", "4");
  // Code 2 is passed on to the listener but copies nothing; the copying waits for code 4.
  javaSide::Send("OnPadResult", R"({"code":2,"data":"{packName=base}"})");
  EXPECT_THAT(Files(), IsEmpty());

  Deliver();
  EXPECT_THAT(javaSide::TakeCalls("getAssetPath"), ElementsAre("getAssetPath(base)"));
  // The copy is dated back an hour, so that a needless rewrite on the second delivery would show
  // as a newer time.
  const auto longAgo = fs::last_write_time(root / "same") - std::chrono::hours(1);
  fs::last_write_time(root / "same", longAgo);
  // The new content is as long as the old, so a comparison of sizes alone would miss the change.
  Write(pack / "assets/货/assets/changed", "5");
  Deliver();

  EXPECT_THAT(Files(), UnorderedElementsAre("data/pad_assets/same=1", "data/pad_assets/货/assets/changed=5"));
  EXPECT_TRUE(fs::last_write_time(root / "same") == longAgo);
  const std::string beside = (pack / "manifest").string();
  EXPECT_THAT(LoggedLines(), Contains(EndsWith("[PAD][文件一致，跳过复制]from：" + beside + " to:" + beside)));
  const std::string delivered = "pack 4 {status=4, packName=base}";
  EXPECT_THAT(heard, ElementsAre("pack 2 {packName=base}", delivered, delivered));
}

TEST_F(GoogleAssetPacks, NothingIsWrittenOutsideThePacksFolder) {
  Write(TempFolder() / "data/save.db", "precious");
  fs::create_directories(root);
  fs::create_directory_symlink(TempFolder() / "data", root / "up");
  // With backslashes taken as separators, these lead to data/save.db, to a sibling whose name
  // merely begins with pad_assets, through the linked folder, and to an absolute path. Each
  // delivery must end in an error and stay unannounced.
  for (const std::string& name : {std::string("..\\save.db"), std::string("a\\..\\..\\pad_assets2\\b"),
                                  std::string("up/save.db"), std::string("\\tmp\\aisle-one-escaped")}) {
    Write(pack / "assets" / name, "evil");
    Deliver();
    EXPECT_THAT(LoggedLines().back(), ContainsRegex("OnPadResult error: .* lies outside")) << name;
    fs::remove_all(pack);
  }
  javaSide::Send("OnPadResult", R"({"code":"4","data":"{status=4}"})");
  EXPECT_THAT(heard, IsEmpty());

  // The link in the target folder must be replaced by a file, not written through, so save.db
  // keeps its content. The link inside the pack must not be copied at all.
  fs::create_symlink(TempFolder() / "data/save.db", root / "link");
  Write(pack / "assets/link", "new");
  fs::create_symlink(TempFolder() / "data/save.db", pack / "assets/leak");
  javaSide::Send("OnPadResult", R"({"code":"4","data":"packName=../.."})");
  EXPECT_THAT(Files(), UnorderedElementsAre("data/save.db=precious", "data/pad_assets/link=new"));
}

}  // namespace
