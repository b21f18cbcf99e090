#pragma once

#include <vector>

#include "ui/computer/BaseMenuPage.h"

namespace engine {
class ScrollView;
}

// A page that lists the rows of a table. They are copies of the list's first child, made a few frames apart while the
// computer is still hidden, and they fade in one after another.
class BaseScrollRectPage : public BaseMenuPage {
 public:
  // Starts the build, on the shared runner.
  void Init();
  // Every row is built.
  bool IsInit() const { return isInit; }

 protected:
  struct Fade {
    float seconds;
    float stagger;  // From one row's start to the next one's.
  };

  // `uiAction` is what analytics calls a visit to the page.
  BaseScrollRectPage(std::string_view uiAction, Fade fade) : uiAction(uiAction), fade(fade) {}

  virtual engine::Routine BuildRows() = 0;
  // The page has come into view, or has been finished while in view.
  virtual void OnOpen() = 0;

  engine::SceneObject& AddRow();
  // Shown or not, in their order.
  template <class Row>
  std::vector<engine::Handle<Row>> Rows() const {
    return content->GetComponentsInChildren<Row>(engine::Search::IncludeInactive);
  }
  void ShowAni();

  engine::Handle<engine::ScrollView> scrollRect;
  engine::Handle<engine::SceneObject> content;

 private:
  void OnEnable() final;
  engine::Routine Build();

  std::string_view uiAction;
  Fade fade;
  engine::Handle<engine::SceneObject> rowTemplate;
  bool isInit = false;
};
