#pragma once

#include "game/ui/framework/popups/message_popup.h"

namespace tide {

class Entity;
class IconCellContainer;
class LayoutElement;
class OptionCellContainer;
struct OptionCellInfo;
class PowerupConfig;
class Sprite;

/// What a material bundle puts into the main camp: the icon and the amount of each resource, added to the lists.
void AddBundleResources(const PowerupConfig& bundle, List<Ref<Sprite>>& icons, List<std::string>& amounts);

class InGameItemPopupInfo : public MessagePopupInfo {
 public:
  /// In the order shown.
  List<Handle<Entity>> targetEntities;
  Ref<PowerupConfig> selectedItem;
};

/// In a stage, asks who is to receive a power-up: a hero or the main camp. A receiver that cannot take it is refused
/// with the reason in red, and the send button stays off until a valid one is chosen.
class InGameItemPopup : public MessagePopup {
  REFLECTED(InGameItemPopup, MessagePopup)

 public:
  Handle<Text> itemNameText;
  /// What the power-up holds.
  Handle<IconCellContainer> itemCellContainer;
  /// One cell for each receiver.
  Handle<OptionCellContainer> characterOptionContainer;
  Handle<LayoutElement> buttonsLayoutElement;

  Ref<PowerupConfig> selectedItem;
  List<Handle<Entity>> targetEntities;
  /// The receiver tapped last, -1 for none.
  int selectedCharIdx = -1;
  std::string disableMsgFormat = "{0}\n<color=red>{1}</color>";

  /// For an owned power-up. "Send" keeps the popup open for the closing message; "OK" hides it.
  static Handle<InGameItemPopup> ShowUsePurchaseMsg(const List<Handle<Entity>>& targets, Ref<PowerupConfig> item,
                                                    Action<> confirmed, Action<> closeCallback);
  /// The same, buying it first: the send button shows the price.
  static Handle<InGameItemPopup> ShowConfirmPurchaseMsg(const List<Handle<Entity>>& targets, Ref<PowerupConfig> item,
                                                        Action<> confirmed, Action<> closeCallback);

  int SelectedEntityIndex() const { return selectedCharIdx; }
  void ShowSentMessage();
  void ShowBoughtAndSentMessage();
  void SetItem(const PowerupConfig& config, bool openBundle);
  void Hide() override;

 protected:
  void AddListener() override;
  void RemoveListener() override;
  void UpdatePopupUI(Ref<PopupInfo> info) override;
  void SetButtonActions(const MessagePopupInfo::Buttons& actions) override;
  void PopupButtonCellContainer_OnCellButtonClicked(int cellIdx, int btnIdx) override;

 private:
  static Handle<InGameItemPopup> Open(const std::string& title, const List<Handle<Entity>>& targets,
                                      Ref<PowerupConfig> item, const std::string& sendText, Ref<Sprite> sendIcon,
                                      Action<> confirmed, Action<> closeCallback);
  Ref<OptionCellInfo> CandidateInfo(int index) const;
  bool CanReceive(int index) const;
  void OnCandidateClicked(int index, int btnIdx);
  void Refuse(const std::string& reasonKey);
  void SetButtonsInteractable(bool interactable);
  void ShowClosing(const std::string& title, const std::string& message);
  bool IsMainCamp(const Handle<Entity>& target) const;
  bool IsBundle() const;
};

}  // namespace tide
