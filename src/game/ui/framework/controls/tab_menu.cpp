/*
 * Ties buttons to pages purely by position: button i shows page i.
 */
#include "game/ui/framework/controls/tab_menu.h"

#include "engine/ui/controls/button.h"

namespace tide {

REFLECT(TabMenu) {
  FIELD(tabButtonList);
  FIELD(tabSceneObjectList);
  FIELD(currentTabIndex);
}

void TabMenu::OnWake() {
  // Each handler captures its own copy of i, so the two lists must stay in the same order.
  for (int i = 0; i < tabButtonList.count(); ++i) tabButtonList[i]->onClick.Add(this, [this, i] { ShowTab(i); });
  for (Handle<SceneObject> page : tabSceneObjectList) page->SetActive(false);
  // Runs after all the pages have been hidden, so only the first is left showing.
  ShowTab(0);
}

void TabMenu::ShowTab(int index) {
  tabSceneObjectList[std::exchange(currentTabIndex, index)]->SetActive(false);
  tabSceneObjectList[index]->SetActive(true);
}

}  // namespace tide
