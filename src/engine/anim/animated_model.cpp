#include "engine/anim/animated_model.h"

#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"

namespace tide {

/// Moves every enabled model on, once a frame.
class AnimationSystem : public System {
 public:
  void Add(AnimatedModel& model) {
    if (!std::exchange(model.listed_, true)) models_.Add(&model);
  }

  void OnPhase(Phase phase) override {
    if (phase != Phase::Animation) return;
    // One pass that also drops what is gone or switched off. By index: a clip's event may add models, which move
    // from their next frame on.
    const int count = models_.count();
    int kept = 0;
    const RuntimeOptions& options = Runtime::Current().options();
    // A model in the list is marked as listed, and a list that keeps all its models stays as it is: a frame
    // writes neither.
    for (int i = 0; i < count; ++i) {
      FetchAhead(i, count);
      const Handle<AnimatedModel> listed = models_[i];
      AnimatedModel* model = listed.get();
      if (!model) continue;
      if (!model->isActiveAndEnabled()) {
        model->listed_ = false;
        continue;
      }
      if (kept != i) models_[kept] = listed;
      ++kept;
      Guarded([model, &options] { model->Advance(options); });
    }
    models_.erase(models_.begin() + kept, models_.begin() + count);
  }

 private:
  /// The models lie in no order of memory, and a model's frame reads through a chain: the model, then its object
  /// and its list of the states that play, then those states. Each link is asked for a few models before the frame
  /// reaches it, once the link before it has had time to arrive.
  ALWAYS_INLINE void FetchAhead(int i, int count) const {
    // The list only grows while the frame walks it, so every index below `count` is in it.
    const Handle<AnimatedModel>* models = models_.data();
    if (i + 8 < count) models[i + 8].FetchAhead();
    if (i + 5 < count) {
      if (const AnimatedModel* model = models[i + 5].get()) {
        const char* bytes = reinterpret_cast<const char*>(model);
        // Its flags, clock, the list of what plays and its renderers, and the first fields of its kind (a
        // player's queue).
        __builtin_prefetch(bytes + 64);
        __builtin_prefetch(bytes + 128);
        __builtin_prefetch(bytes + sizeof(AnimatedModel));
        model->FetchActiveAhead();
      }
    }
    if (i + 3 < count) {
      if (const AnimatedModel* model = models[i + 3].get()) __builtin_prefetch(model->playing_.data());
    }
    if (i + 2 < count) {
      if (const AnimatedModel* model = models[i + 2].get()) {
        // The clock of each state, and the clip and events that follow it.
        for (const AnimationState* state : model->playing_) {
          __builtin_prefetch(state);
          __builtin_prefetch(reinterpret_cast<const char*>(state) + 64);
        }
      }
    }
  }

  List<Handle<AnimatedModel>> models_;
};

RUNTIME_SYSTEM(AnimationSystem);

namespace {

Handle<SceneObject> FindPart(Handle<SceneObject> root, const std::string& name) {
  if (name == ".") return root;
  return Contains(name, "/") ? root->Find(name) : root->FindRecursive(name);
}

bool HasEnded(const AnimationState& state) {
  return state.wrapMode == WrapMode::Once && (state.time > state.length() || state.time < 0);
}

}  // namespace

REFLECT(AnimatedModel) {
  FIELD(clips);
  FIELD(cullingType);
  FIELD(unscaledTime);
}

const List<Ref<AnimationState>>& AnimatedModel::states() const {
  if (states_.empty()) {
    for (const Ref<AnimationClip>& clip : ClipSet::Merge(clips)) {
      const auto state = MakeRef<AnimationState>(clip);
      state->model_ = const_cast<AnimatedModel*>(this);
      states_.Add(state);
    }
    allStates_ = states_;
  }
  return states_;
}

const List<Ref<AnimationState>>& AnimatedModel::allStates() const {
  states();
  return allStates_;
}

Ref<AnimationState> AnimatedModel::GetState(std::string_view clipName) const {
  return states().Find([&](const Ref<AnimationState>& state) { return state->name() == clipName; });
}

Ref<AnimationState> AnimatedModel::AddCopyOf(const AnimationState& state) {
  const auto copy = MakeRef<AnimationState>(state);
  copy->Stop();
  allStates_.Add(copy);
  return copy;
}

void AnimatedModel::OnEnable() { RunState<AnimationSystem>().Add(*this); }

void AnimatedModel::OnDisable() {
  if (object()->activeInHierarchy()) return;
  for (const Ref<AnimationState>& state : allStates_) state->Stop();
}

void AnimatedModel::Advance(const RuntimeOptions& options) {
  BeforeAdvance();
  if (std::exchange(rescan_, false)) {
    FindPlaying();
  } else if (gather_) {
    GatherPlaying();
    spent_ = true;
  }
  const float seconds = unscaledTime ? Time::unscaledDelta() : Time::delta();
  List<ClipEvent> passed;
  bool playing = false;
  for (AnimationState* state : playing_) {
    if (!state->enabled()) {
      spent_ = true;
      continue;
    }
    state->Advance(seconds, passed);
    playing = true;
    if (!state->enabled()) spent_ = true;
  }
  if (!playing) return;

  if (NeedsPose(options)) Sample();
  if (!spent_) spent_ = playing_.Any([](const AnimationState* state) { return state->enabled() && HasEnded(*state); });
  if (std::exchange(spent_, false)) EndSpentStates();

  const Handle<SceneObject> receiver = object();
  for (const ClipEvent& event : passed) {
    if (receiver) Guarded([&] { receiver->SendMessage(event.functionName, event.stringParameter); });
  }
}

void AnimatedModel::FindPlaying() {
  playing_.clear();
  enabledSince_.clear();
  gather_ = false;
  for (const Ref<AnimationState>& state : allStates()) {
    if (state->enabled()) playing_.Add(state.get());
  }
  spent_ = true;
}

void AnimatedModel::GatherPlaying() {
  // Only the pointers of the list are compared: a state is read only if it is one of those known to have played.
  gathered_.clear();
  for (const Ref<AnimationState>& listed : allStates_) {
    AnimationState* state = listed.get();
    if ((playing_.Contains(state) || enabledSince_.Contains(state)) && state->enabled()) gathered_.Add(state);
  }
  std::swap(playing_, gathered_);
  enabledSince_.clear();
  gather_ = false;
}

void AnimatedModel::EndSpentStates() {
  // Only an enabled state can end, and every enabled one is known, but for the copies, which are all read.
  for (const List<AnimationState*>* known : {&playing_, &enabledSince_}) {
    for (AnimationState* state : *known) {
      if (state->enabled() && HasEnded(*state)) state->Stop();
    }
  }
  for (int i = allStates_.count() - 1; i >= states_.count(); --i) {
    AnimationState& state = *allStates_[i];
    if (state.enabled() && HasEnded(state)) state.Stop();
    if (!state.enabled() && allStates_[i].unique()) allStates_.RemoveAt(i);
  }
  GatherPlaying();
  spent_ = false;
}

bool AnimatedModel::NeedsPose(const RuntimeOptions& options) {
  if (cullingType == AnimationCullingType::AlwaysAnimate) return true;
  if (!renderers_) renderers_ = GetComponentsInChildren<Renderer>(true);
  if (renderers_->empty()) return true;
  // A headless run draws without notice, so it cannot go by what the last frame showed.
  if (options.headless) return options.screenshots;
  return renderers_->Any([](const Handle<Renderer>& renderer) { return renderer && renderer->isVisible(); });
}

int AnimatedModel::BindPart(const std::string& name) {
  const Handle<SceneObject> found = FindPart(object(), name);
  if (!found) return -1;
  const int known = parts_.FindIndex([&](const Part& part) { return part.object == found; });
  if (known >= 0) return known;
  Part& part = parts_.emplace_back();
  part.object = found;
  part.restPosition = found->localPosition();
  part.restRotation = found->localRotation();
  part.restScale = found->localScale();
  return parts_.count() - 1;
}

const List<int>& AnimatedModel::BindClip(const Ref<AnimationClip>& clip) {
  if (const List<int>* known = bindings_.Find(clip)) return *known;
  return bindings_[clip] = clip->parts.Select([&](const PartTrack& track) { return BindPart(track.part); });
}

void AnimatedModel::Sample() {
  List<int> layers;
  for (const Ref<AnimationState>& state : allStates()) {
    if (state->enabled() && !layers.Contains(state->layer)) layers.Add(state->layer);
  }
  if (layers.empty()) return;
  std::ranges::sort(layers);

  for (Part& part : parts_) part.blended = {};
  for (int layer : layers) BlendLayer(layer);

  // What no clip has moved is left to whoever else may set it.
  for (Part& part : parts_) {
    if (!part.object) continue;
    const PartOffset& offset = part.blended;
    if (offset.position != part.shown.position) part.object->SetLocalPosition(part.restPosition + offset.position);
    if (offset.rotation != part.shown.rotation) {
      part.object->SetLocalRotation(part.restRotation * Quat::Euler(offset.rotation));
    }
    if (offset.growth != part.shown.growth) part.object->SetLocalScale(part.restScale * (Vec3::one + offset.growth));
    part.shown = offset;
  }
}

void AnimatedModel::BlendLayer(int layer) {
  for (const Ref<AnimationState>& state : allStates_) {
    if (!state->enabled() || state->layer != layer || state->weight <= 0) continue;
    const List<int>& binding = BindClip(state->clip());
    const float time = state->clipTime();
    for (int track = 0; track < binding.count(); ++track) {
      if (binding[track] < 0) continue;
      Part& part = parts_[binding[track]];
      if (!part.object || !state->Moves(*part.object)) continue;
      part.layerSum = part.layerSum + state->clip()->parts[track].Evaluate(time) * state->weight;
      part.layerWeight += state->weight;
    }
    ApplyFields(*state);
  }
  for (Part& part : parts_) {
    const float weight = std::exchange(part.layerWeight, 0);
    const PartOffset sum = std::exchange(part.layerSum, {});
    part.blended = weight > 1 ? sum * (1 / weight) : part.blended * (1 - weight) + sum;
  }
}

void AnimatedModel::ApplyFields(const AnimationState& state) {
  for (const FieldTrack& track : state.clip()->fields) {
    const Handle<SceneObject> part = FindPart(object(), track.part);
    const Handle<Component> component = part ? part->GetComponent(*TypeInfo::Find(track.component)) : nullptr;
    if (!component) continue;
    Json value = track.curve.Evaluate(state.clipTime());
    if (!track.member.empty()) {
      Json whole = GetFieldValue(*component, track.field);
      whole.Set(track.member, value);
      value = whole;
    }
    SetFieldValue(*component, track.field, value);
  }
}

}  // namespace tide
