#pragma once

namespace engine {

// What it took to draw a frame.
struct FrameStatistics {
  static FrameStatistics& Latest() {
    static FrameStatistics latest;
    return latest;
  }

  void CountCall(int trianglesInCall) {
    ++drawCalls;
    triangles += trianglesInCall;
  }

  int drawCalls = 0;
  int triangles = 0;
};

}  // namespace engine
