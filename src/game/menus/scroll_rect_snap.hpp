// Pages for a scroll view: after a drag the view glides to the nearest page, and the next/previous buttons step a
// page (stepping past the last page comes back to the first, five times as fast, and the other way round). Optionally
// the items are scaled, the one at `index` large and the rest small.
//
// The glide moves a share of the remaining way each frame (scrollSpeed × the scroll view's elasticity, times the
// wrap multiplier), so its speed follows the frame rate. Pages sit at normalised positions i / (screens − 1); a
// count below two is taken as two.
//
// Content (on the object with the ScrollRect):
//   {"type": "ScrollRectSnap", "screens": 2, "snapInV": false, "enableScaling": false, "items": []}
// with the scroll view's "onBeginDrag" calling OnDrag and "onEndDrag" calling DragEnd.
#pragma once

#include <vector>

#include "platform/core/engine.hpp"

namespace sniper {

class ScrollRect;
class UiRect;

class ScrollRectSnap : public Component {
 public:
  int screens = 1;
  bool snapInH = true;
  bool snapInV = true;
  bool enableScaling = true;
  float scrollSpeed = 2;
  std::vector<Ref<UiRect>> items;
  int index = 1;

  void start() override;
  void update() override;

  void NextItem();
  void PreviousItem();
  void OnDrag();
  void DragEnd();
  // Puts the view on page `page` (0-based, clamped to the pages) at once, with no glide.
  void showPage(int page);

  // The snap points, for the page buttons and tests.
  const std::vector<float>& snapPoints() const { return points; }
  float horizontalTarget() const { return targetH; }
  bool movingH() const { return LerpH; }

 private:
  static int nearest(const std::vector<float>& points, float position);
  int pageCount() const { return screens < 2 ? 2 : screens; }

  Ref<ScrollRect> scroll_;
  float scrollSpeedLst = 1;
  float stepSize = 1;
  std::vector<float> points;
  bool LerpH = false;
  float targetH = 0;
  bool LerpV = false;
  float targetV = 0;
};

}  // namespace sniper
