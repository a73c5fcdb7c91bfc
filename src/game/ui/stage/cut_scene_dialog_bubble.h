#pragma once

#include "game/ui/framework/bubbles/ui_bubble.h"

namespace tide {

class DialogActionParams;

/// Shows a stage's scripted dialogue, a page at a time.
class CutSceneDialogBubble : public TextBubble {
  REFLECTED(CutSceneDialogBubble, TextBubble)

 public:
  /// Ends any earlier dialogue. `endCallback` runs after the last page.
  void SetDialogData(const DialogActionParams& parameters, Action<> endCallback, bool disableOnFinish);
  void NextMsg();

 private:
  List<std::string> msgData_;
  int currentMsgIndex_ = 0;
  Action<> finishCallback_;
  bool disableOnFinish_ = true;
};

}  // namespace tide
