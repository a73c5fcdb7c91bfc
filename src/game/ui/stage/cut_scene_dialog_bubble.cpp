#include "game/ui/stage/cut_scene_dialog_bubble.h"

#include "game/data/localization/localization_manager.h"
#include "game/stage/triggers/params/flow_action_params.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/stage/dialog_bubble_panel.h"

namespace tide {

REFLECT(CutSceneDialogBubble) {}

void CutSceneDialogBubble::SetDialogData(const DialogActionParams& parameters, Action<> endCallback,
                                         bool disableOnFinish) {
  msgData_.clear();
  std::exchange(finishCallback_, nullptr).SafeInvoke();
  disableOnFinish_ = disableOnFinish;
  for (const std::string& key : parameters.msg) msgData_.AddRange(Split(LocalizationManager::Localize(key), "\\r"));
  if (msgData_.empty()) return endCallback();
  currentMsgIndex_ = -1;
  finishCallback_ = endCallback;
  NextMsg();
}

void CutSceneDialogBubble::NextMsg() {
  if (msgData_.HasIndex(++currentMsgIndex_)) {
    fullText = msgData_[currentMsgIndex_];
    return SetMsg(fullText);
  }
  std::exchange(finishCallback_, nullptr).SafeInvoke();
  if (disableOnFinish_) UIPanelManager::Instance()->GetPanel<DialogBubblePanel>()->HideBubble();
}

}  // namespace tide
