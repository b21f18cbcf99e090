/*
 * Sends records through FromJson and ToJson and checks what must throw JsonError. A record lists
 * its members once, in Describe, and that list serves both reading and writing. The order of the
 * calls there is also the order of the members in the written text.
 */
#include <gmock/gmock.h>

#include "engine/text/Json.h"

namespace {

using namespace engine;

enum class Aisle { Fruit = 1, Frozen = 3 };

struct Line {
  void Describe(JsonFields& json) { json("id", id)("price", price); }
  int id = -1;
  float price = 0;
};

struct Order {
  void Describe(JsonFields& json) {
    json("paid", paid)("stamp", stamp)("aisle", aisle)("note", note)("lines", lines)("gift", gift)("at", at);
    json("byAisle", byAisle)("byId", byId)("extra", extra);
  }
  bool paid = false;
  int64_t stamp = 0;
  Aisle aisle = Aisle::Fruit;
  std::string note = "none";
  // A default that is not empty lets a test tell null, which empties the list, from an absent
  // member, which keeps this line.
  std::vector<Line> lines{{7, 1}};
  std::optional<Line> gift;
  std::array<float, 2> at{};
  OrderedMap<Aisle, int> byAisle;
  OrderedMap<int, std::string> byId;
  JsonValue extra;
};

TEST(Json, ARecordComesBackExactlyAsItWasWritten) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold. Map entries keep the order of the
  // text, Frozen before Fruit and 9 before -2. Enum keys are written by name, while the aisle
  // value is a number.
  const std::string text =
      R"({"paid":true,"stamp":9007199254740993,"aisle":3,"note":"货\"架\n","lines":[{"id":2,"price":0.1}],)"
      R"("gift":null,"at":[5.0,3.4028235e+38],"byAisle":{"Frozen":1,"Fruit":2},"byId":{"9":"a","-2":"b"},)"
      R"("extra":{"z":[1,2.5,null],"a":false}})";
  const Order order = FromJson<Order>(text);
  EXPECT_EQ(order.stamp, 9007199254740993);
  EXPECT_EQ(order.lines.at(0).price, 0.1f);
  EXPECT_EQ(order.byAisle.At(Aisle::Fruit), 2);
  EXPECT_EQ(ToJson(order), text);
}

TEST(Json, MissingMembersKeepTheirDefaultAndNullIsEmpty) {
  // 4.0 passes for an int because it has no fraction, and an enum key may be given as a number: 3
  // is Frozen.
  const Order order = FromJson<Order>(R"({"unknown":[1],"lines":null,"gift":{"id":4.0},"byAisle":{"3":8}})");
  EXPECT_EQ(order.note, "none");
  EXPECT_TRUE(order.lines.empty());
  EXPECT_EQ(order.gift->id, 4);
  EXPECT_EQ(order.byAisle.At(Aisle::Frozen), 8);
  EXPECT_EQ(FromJson<Order>("null").note, "none");
  EXPECT_FALSE(FromJson<std::optional<Order>>("null"));
}

TEST(Json, BadTextIsACatchableError) {
  // 3000000000 is too large for a 32-bit int, 1e39 for a float and 18446744073709551615 for an
  // int64_t. The 100000 nested arrays must end in a JsonError, not in an exhausted stack.
  const std::string texts[] = {"",
                               "{",
                               "{} x",
                               "[]",
                               R"({"paid":1})",
                               R"({"stamp":1.5})",
                               R"({"stamp":null})",
                               R"({"stamp":18446744073709551615})",
                               R"({"gift":{"id":3000000000}})",
                               R"({"gift":{"price":1e39}})",
                               R"({"at":[1]})",
                               R"({"byId":{"x":"a"}})",
                               "{\"note\":\"\xff\"}",
                               R"({"extra":1e999})",
                               R"({"extra":)" + std::string(100000, '[') + std::string(100000, ']') + "}"};
  for (const std::string& text : texts) EXPECT_THROW(FromJson<Order>(text), JsonError) << text.substr(0, 40);

  EXPECT_THAT([] { FromJson<Order>(R"({"lines":[{"id":"x"}]})"); },
              testing::ThrowsMessage<JsonError>("lines: id: expected an integer, found a text"));
}

TEST(Json, NeverWritesWhatItCouldNotRead) {
  // An invalid byte is replaced by U+FFFD on writing, but NaN has no form in JSON and is refused.
  EXPECT_EQ(FromJson<std::string>(ToJson(std::string("a\xff"))), "a\uFFFD");
  EXPECT_THROW(ToJson(Line{.price = NAN}), JsonError);
}

}  // namespace
