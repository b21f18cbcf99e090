#pragma once

#include <string>
#include <string_view>
#include <vector>

// The scripted Java side in side/, which runs in a real virtual machine inside the test's process.
namespace test::javaSide {

// Lets the engine find it. Without this there is no Java side.
void Install();

// A flag's answer is "true" or "false".
void Answer(const std::string& method, const std::string& text);
// From now on the method throws.
void Fail(const std::string& method);
// Each call of the method sends this message to the channel.
void Reply(const std::string& method, const std::string& message, const std::string& text);

// Sends a message to the channel from another thread, and runs the frame that delivers it.
void Send(const std::string& message, const std::string& text);
void SendAdEvents(const std::string& adType, const std::vector<std::string>& eventTypes);

// The calls since the last take that begin with `prefix`, such as "getCrossList(icon|3)". The others are dropped.
std::vector<std::string> TakeCalls(std::string_view prefix = "");
// The same for the names of tracked events.
std::vector<std::string> TakeEvents();

}  // namespace test::javaSide
