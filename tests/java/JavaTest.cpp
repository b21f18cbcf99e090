/*
 * Tests the bridge between the engine and Java against a real virtual machine: texts in both
 * directions, failures turned into C++ exceptions, and messages sent from a Java thread. Each test
 * gets its class through Probe, which installs the Java side first, so the tests can run alone or
 * in any order.
 */
#include <numeric>
#include <thread>

#include "engine/java/Player.h"
#include "java/JavaSide.h"
#include "support/Fixtures.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

namespace {

using namespace engine;
using namespace testing;
using namespace std::string_literals;

java::Class Probe() {
  test::javaSide::Install();
  return java::Class::Find("com.aisleone.test.Probe");
}

auto Fails(const char* reason) { return ThrowsMessage<java::JavaError>(HasSubstr(reason)); }

TEST(Java, TextKeepsItsCharactersBothWaysAndWhatIsMalformedIsReplaced) {
  // The s suffix keeps the text whole beyond its zero byte. The cart needs two UTF-16 units in
  // Java but must count as the one code point 1f6d2, and the byte FF, which is never valid UTF-8,
  // becomes the replacement character fffd.
  EXPECT_EQ(Probe().CallStatic<java::Text>("codePoints", {"aé超市🛒\0z\xFF"s}), "61 e9 8d85 5e02 1f6d2 0 7a fffd");
  EXPECT_EQ(Probe().CallStatic<java::Text>("sample"), "aé超市🛒\0z\uFFFD"s);
}

TEST(Java, EveryFailureIsAnErrorThatLeavesJavaUsable) {
  const java::Class probe = Probe();
  test::javaSide::Fail("login");
  EXPECT_THAT([] { java::CurrentActivity().Call("login"); }, Fails("IllegalStateException: login is broken"));
  EXPECT_THAT([] { java::Class::Find("no.Such"); }, Fails("NoClassDefFoundError"));
  EXPECT_THAT([&] { probe.CallStatic<java::Text>("codePoints", {1}); }, Fails("codePoints(I)Ljava/lang/String;"));
  EXPECT_THAT([&] { probe.GetStatic("absent", "java.lang.Object"); }, Fails("NoSuchFieldError"));
  EXPECT_THAT([&] { probe.CallStaticForObject("nothing", "java.lang.Object"); }, Fails("nothing() is null"));
  // An ordinary call after five failures shows that no Java exception was left pending. It also
  // marks a difference: a null text is an empty optional, whereas a null object is an error.
  EXPECT_EQ(java::CurrentActivity().Call<java::Text>("getUpdateInfo"), std::nullopt);
}

struct Counter : Component {
  void Describe(Fields& fields) override { fields("Count", this, &Counter::Count); }
  // A call on any other thread is noted as -1, so comparing the numbers also checks the thread.
  void Count(int number) { numbers.push_back(std::this_thread::get_id() == mainThread ? number : -1); }

  std::thread::id mainThread = std::this_thread::get_id();
  std::vector<int> numbers;
};

TEST(Java, MessagesFromARunningThreadArriveInOrderOnTheMainThread) {
  const java::Class probe = Probe();
  java::CurrentActivity();
  const Counter& counter = SceneObject::Create("计数").AddComponent<Counter>();
  std::vector<int> expected(2000);
  std::iota(expected.begin(), expected.end(), 0);

  probe.CallStatic("count", {"计数", "Count", static_cast<int>(expected.size())});
  // Nothing may arrive before a frame has run, even though the Java thread is already sending.
  EXPECT_THAT(counter.numbers, IsEmpty());
  const auto allArrived = [&] {
    // The short sleep gives the Java thread time to send between frames.
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    return counter.numbers.size() == expected.size();
  };
  EXPECT_TRUE(test::RunUntil(allArrived, 3000));
  // Comparing with 0 to 1999 in sequence catches a lost, doubled or misplaced message.
  EXPECT_EQ(counter.numbers, expected);

  test::javaSide::Send("Lost", "");
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("Nothing receives Java's message Lost")));
}

}  // namespace
