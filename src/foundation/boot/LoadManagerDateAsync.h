#pragma once

#include <string_view>

#include "engine/scene/Component.h"

// The loader. Behind the loading screen it loads the languages, the tables and the permits, then runs the loading step
// of every manager beside it, and removes itself.
class LoadManagerDateAsync : public engine::Component {
 public:
  static engine::Handle<LoadManagerDateAsync> Instance() { return instance; }
  // The share of the managers' steps that is done, 0 to 1. It outlives the loader.
  static float Process() { return process; }

  // Tells analytics how long one part of the loading took since `startTime`.
  static void ReportLoadTime(std::string_view part, double startTime);

  // A step that fails ends it, with that step's error.
  engine::Routine OnManagerLoad();

 protected:
  void OnCreate() override;

 private:
  engine::Routine InitManagerWithOutSceneComponent();
  void ReportPart(std::string_view part);

  static inline engine::Handle<LoadManagerDateAsync> instance;
  static inline float process = 0;
  double lastReportTime = 0;
};
