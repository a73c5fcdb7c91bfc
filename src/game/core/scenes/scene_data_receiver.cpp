/*
 * Relays scene data to the receivers it finds, leaving itself out because calling itself would
 * recurse without end.
 */
#include "game/core/scenes/scene_data_receiver.h"

namespace tide {

REFLECT(SceneDataReceiverParent) {}

void SceneDataReceiverParent::ReceiveSceneData(const SceneData& data) {
  for (Handle<ISceneDataReceiver> receiver : GetComponentsInChildren<ISceneDataReceiver>()) {
    if (receiver && receiver.get() != this) receiver->ReceiveSceneData(data);
  }
}

}  // namespace tide
