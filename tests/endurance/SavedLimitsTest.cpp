#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>
#include <fstream>
#include <regex>

#include "engine/store/SaveFile.h"
#include "engine/text/JsonValue.h"
#include "support/Fixtures.h"

// A save from a short game with every number in it at one limit of its type, played for two whole days by the scripted
// player's own program: nothing may overflow, nothing may throw, and no reward may come again and again.
namespace {

using namespace engine;
namespace fs = std::filesystem;

struct Limit {
  const char* name;
  int integer;
  float real;
  double inJson;  // JSON holds no infinity: a number beyond a float stands in for it.
};

void PrintTo(const Limit& limit, std::ostream* out) { *out << limit.name; }

// What the scripted player's program printed, and how it ended.
struct Played {
  JsonValue report;
  std::string log;
  int status = 0;
};

// The program dies with this test, so a time-out cannot leave it running.
Played Play(const std::vector<std::string>& arguments, const fs::path& folder) {
  const fs::path log = folder / "log.txt";
  int output[2];
  if (pipe(output) != 0) throw Error("no pipe");
  const pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output[1], STDOUT_FILENO);
    freopen(log.c_str(), "w", stderr);
    std::vector<std::string> words{PLAYTEST};
    words.insert(words.end(), arguments.begin(), arguments.end());
    words.insert(words.end(), {"--data-dir", folder.string()});
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    execv(PLAYTEST, argv.data());
    _exit(127);
  }
  close(output[1]);
  std::string printed;
  char buffer[4096];
  for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, got);
  close(output[0]);

  Played played;
  waitpid(child, &played.status, 0);
  std::ifstream in(log);
  played.log.assign(std::istreambuf_iterator<char>(in), {});
  // Its last line is the report.
  const size_t lastLine = printed.rfind('\n', printed.size() - 2);
  if (!printed.empty())
    played.report = JsonValue::Parse(printed.substr(lastLine == std::string::npos ? 0 : lastLine + 1));
  return played;
}

// Members that name a thing rather than count one keep their value, or the record would only be refused as a whole.
bool NamesAThing(std::string_view member) {
  return member.ends_with("ID") || member.ends_with("Id") || member.ends_with("type") || member.ends_with("Type");
}

JsonValue AtLimit(const JsonValue& value, const Limit& limit, std::string_view member = "") {
  if (const auto* array = value.If<JsonArray>()) {
    JsonArray changed;
    for (const JsonValue& item : *array) changed.push_back(AtLimit(item, limit, member));
    return changed;
  }
  if (const auto* object = value.If<JsonObject>()) {
    JsonObject changed;
    for (const auto& [name, item] : *object) changed[name] = AtLimit(item, limit, name);
    return changed;
  }
  if (NamesAThing(member)) return value;
  if (value.If<int64_t>()) return limit.integer;
  if (value.If<double>()) return limit.inJson;
  return value;
}

// Records in JSON have their numbers changed inside; the others are lists with separators, such as "3;1,2;9000".
std::string TextAtLimit(const std::string& text, const Limit& limit) {
  if (text.starts_with('{') || text.starts_with('[')) {
    try {
      return AtLimit(JsonValue::Parse(text), limit).ToJson();
    } catch (const JsonError&) {
    }
  }
  static const std::regex number(R"(-?\d+(\.\d+)?)");
  std::string changed;
  auto end = std::sregex_iterator();
  size_t from = 0;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), number); match != end; ++match) {
    changed += text.substr(from, match->position() - from);
    changed += (*match)[1].matched ? fmt::format("{}", limit.real) : std::to_string(limit.integer);
    from = match->position() + match->length();
  }
  return changed + text.substr(from);
}

void PutEveryNumberAtLimit(const fs::path& folder, const Limit& limit) {
  store::SaveFile save(folder);
  store::Values values = save.Load();
  store::Keys changed;
  for (auto& [key, value] : values) {
    changed.insert(key);
    if (std::holds_alternative<int64_t>(value)) value = int64_t{limit.integer};
    if (std::holds_alternative<double>(value)) value = double{limit.real};
    if (const auto* text = std::get_if<std::string>(&value)) value = TextAtLimit(*text, limit);
  }
  save.Write(values, changed);
}

class SavedLimits : public testing::TestWithParam<Limit> {};

TEST_P(SavedLimits, TwoDaysOfPlayNeitherOverflowNorRewardWithoutEnd) {
  const fs::path folder = test::TempFolder();
  const Played shortGame = Play({"days", "--days", "1"}, folder);
  ASSERT_TRUE(shortGame.report["ok"].AsBool()) << shortGame.log;
  PutEveryNumberAtLimit(folder, GetParam());

  const Played played = Play({"days", "--days", "2"}, folder);
  // The damage is reported, so the run cannot be ok; it must still be played to its end.
  ASSERT_TRUE(WIFEXITED(played.status)) << played.log;
  EXPECT_EQ(played.report["failure"].ToText(), "null") << played.log;
  EXPECT_EQ(played.report["game_day"].ToText(), "2") << "the clock was damaged too, and the first day is day 0";
  EXPECT_EQ(played.log.find("[Exception]"), std::string::npos) << played.log;
  for (const char* report : {"runtime error", "Sanitizer"})
    EXPECT_EQ(played.log.find(report), std::string::npos) << played.log;

  // Two days of a small shop bring a few hundred dollars and a few dozen energy, not a fortune.
  const store::Values after = store::SaveFile(folder).Load();
  EXPECT_LT(std::get<double>(after.at("CurrentMoney")), 2000);
  EXPECT_LT(std::get<int64_t>(after.at("CurrentEnergy")), 500);
  EXPECT_LE(std::get<int64_t>(after.at("CurrentLevel")), 10);
}

INSTANTIATE_TEST_SUITE_P(EveryNumber, SavedLimits,
                         testing::Values(Limit{"Highest", INT_MAX, FLT_MAX, FLT_MAX},
                                         Limit{"Lowest", INT_MIN, -FLT_MAX, -FLT_MAX},
                                         Limit{"Infinite", INT_MAX, INFINITY, 1e39},
                                         Limit{"NotANumber", INT_MIN, NAN, -1e39}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
