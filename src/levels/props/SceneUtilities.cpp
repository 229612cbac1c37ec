/*
 * Small scene helpers that work independently of one another and share no state. Some act once, as
 * they are created or started; others wait for an event, or compare the state of another object in
 * LateUpdate and act when it changes. Several work by switching objects on and off, their own
 * among them, so what must outlast being hidden is tied to Destroyed and not to Disabled.
 */
#include "levels/props/SceneUtilities.h"

#include <cmath>

#include "core/MaterialStyle.h"
#include "core/inventory/Inventory.h"
#include "core/pieces/Item.h"
#include "core/pieces/ItemTarget.h"
#include "core/services/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Class.h"
#include "levels/drag/Rotator.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(ParticleSystemsPreload);
void ParticleSystemsPreload::Describe(Class<ParticleSystemsPreload>& c) {
    c.Field("disableAfter", &ParticleSystemsPreload::disableAfter);
}

void ParticleSystemsPreload::Started() {
    for (ParticleEffect* effect : GetObject().GetAllInTree<ParticleEffect>()) {
        particleSystems.emplace_back(effect);
        // Switched on before Play, so that an effect whose object starts out hidden is active when
        // it plays.
        effect->GetObject().SetActive(true);
        effect->Play();
    }
    CallLater("DisableSelf", disableAfter, [this] { GetObject().SetActive(false); });
}

ENGINE_CLASS(AnimationObjectDeactivator);

// The wait starts afresh at each enabling and takes the length of the clip that layer 0 has at
// that moment; a later change of state doesn't alter it. Without a running animator or a clip
// length, the object stays visible.
void AnimationObjectDeactivator::Enabled() {
    if (!animator) animator = GetObject().Get<Animator>();
    if (!animator || !animator->IsEnabled()) return;
    const float length = animator->Current(0).length;
    if (length <= 0) return;
    // Leaves one pending call at most, so an older one can't hide the object early.
    CancelCall("Deactivate");
    CallLater("Deactivate", length, [this] { GetObject().SetActive(false); });
}

ENGINE_CLASS(AnimationSound);
void AnimationSound::Describe(Class<AnimationSound>& c) {
    c.Field("sounds", &AnimationSound::sounds)
        .Callable("PlaySound", &AnimationSound::PlaySound)
        .Callable("Enable", &AnimationSound::Enable);
}

void AnimationSound::PlaySound(IntArgument soundIndex) {
    // The index comes from outside the component, so both ends are checked. With three sounds, 0
    // to 2 play and 3 does nothing.
    if (!isEnabled || soundIndex < 0 || soundIndex >= std::ssize(sounds)) return;
    if (const auto manager = Sounds::Instance()) manager->PlaySound(sounds[soundIndex]);
}

ENGINE_CLASS(RandomAnimationOffset);
void RandomAnimationOffset::Describe(Class<RandomAnimationOffset>& c) {
    c.Base<StateBehaviour>();
}

void RandomAnimationOffset::StateEntered(Animator& animator, int layer) {
    // Exchange returns the old value, so the first entry alone gets past. The flag is set before
    // Play, so an entry that Play itself might cause would not restart the clip again.
    if (std::exchange(randomized, true)) return;
    animator.Play(animator.Current(layer).state, layer, The<Random>().Unit());
}

ENGINE_CLASS(RotatorParticleController);
void RotatorParticleController::Describe(Class<RotatorParticleController>& c) {
    c.Field("draggable", &RotatorParticleController::draggable)
        .Field("speedThreshold", &RotatorParticleController::speedThreshold)
        .Field("soundOnRotate", &RotatorParticleController::soundOnRotate);
}

void RotatorParticleController::Created() {
    particles = GetObject().Get<ParticleEffect>();
    inited = particles && draggable;
    // Starts from the dial's present angle; from 0, a dial resting at 90 would look like a fast
    // turn on the first frame.
    if (inited) lastAngle = draggable->currentAngle;
}

void RotatorParticleController::LateUpdate() {
    if (!inited || !draggable || !particles) return;
    const float angle = draggable->currentAngle;
    // The last angle is renewed each frame, so this measures a single frame's turn in either
    // direction. At a threshold of 5, going from 40 to 46 counts and from 40 to 44 doesn't.
    const bool moved = std::abs(angle - lastAngle) > speedThreshold;
    lastAngle = angle;
    // Starting needs the dial to be held, but stopping needs only a slow frame, so a dial let go
    // while turning fast plays on until it slows. The isPlaying flag makes each start and stop
    // happen once.
    if (moved && draggable->pointerDown && !isPlaying) {
        isPlaying = true;
        particles->Play();
        Sounds::Instance()->PlaySound(soundOnRotate);
    } else if (!moved && isPlaying) {
        isPlaying = false;
        particles->Stop();
        Sounds::Instance()->StopSound(soundOnRotate.soundId);
    }
}

ENGINE_CLASS(ToggleOnPickup);
void ToggleOnPickup::Describe(Class<ToggleOnPickup>& c) {
    c.Field("targetItem", &ToggleOnPickup::targetItem);
}

void ToggleOnPickup::Created() {
    if (targetItem) Inventory::OnItemPickup.Add(this, &ToggleOnPickup::OnItemPickup);
}

void ToggleOnPickup::Destroyed() {
    // The subscription lasts while the object is hidden, as the handler must still hear of the
    // drop to show it again. It has to go here, or the event would call a destroyed component.
    Inventory::OnItemPickup.RemoveAll(this);
}

void ToggleOnPickup::OnItemPickup(Ref<Item> item, bool pickedUp) {
    if (item && item == targetItem) GetObject().SetActive(!pickedUp);
}

ENGINE_CLASS(ReadyMark);
void ReadyMark::Describe(Class<ReadyMark>& c) {
    c.Field("target", &ReadyMark::target).Required().Field("mark", &ReadyMark::mark).Required();
}

void ReadyMark::LateUpdate() {
    // A target that has gone counts as not ready, so its mark is hidden.
    const bool ready = target && target->IsReady();
    if (mark && mark->IsActive() != ready) mark->SetActive(ready);
}

ENGINE_CLASS(EnvironmentHolder);
void EnvironmentHolder::Describe(Class<EnvironmentHolder>& c) {
    c.Field("currentObject", &EnvironmentHolder::currentObject);
}

void EnvironmentHolder::SetObject(Ref<Object> newObject) {
    // Setting the same object again keeps it. An empty reference destroys the old object and
    // leaves the holder empty.
    if (currentObject && currentObject != newObject) currentObject->Destroy();
    currentObject = newObject;
}

// Bakes the parts' world positions into one mesh, which is why this object has to stand unturned
// at the origin: its own transform would be applied on top. Only mesh 0 of each part is taken, and
// all are drawn with the first part's material.
void MeshCombine::Created() {
    auto merged = std::make_shared<Mesh>();
    Ref<MeshRenderer> first;
    for (MeshRenderer* part : GetObject().GetAllInTree<MeshRenderer>()) {
        const std::shared_ptr<const Mesh> mesh = part->MeshAt(0);
        if (!mesh || &part->GetObject() == &GetObject()) continue;
        if (!first) first = part;
        const Mat4& matrix = part->GetObject().Matrix();
        // The inverse transpose keeps normals square to their surface under uneven scale: with x
        // scaled by 2, (1, 1, 0) becomes (0.5, 1, 0) before it is normalized.
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(matrix)));
        // Read before this part's vertices go in, as its indices count from its own first vertex.
        // After a first part of 24 vertices, the second's index 0 becomes 24.
        const auto start = static_cast<std::uint32_t>(merged->vertices.size());
        for (Vertex vertex : mesh->vertices) {
            vertex.position = TransformPoint(matrix, vertex.position);
            vertex.normal = Normalized(normals * vertex.normal);
            merged->bounds.Add(vertex.position);
            merged->vertices.push_back(vertex);
        }
        for (const std::uint32_t index : mesh->indices) merged->indices.push_back(start + index);
        part->GetObject().SetActive(false);
    }
    // With no part to merge, the object gets neither a renderer nor a style.
    if (!first) return;
    const MaterialStyle* style = first->GetObject().Get<MaterialStyle>();
    MeshRenderer& renderer = GetObject().Add<MeshRenderer>();
    renderer.material = first->material;
    renderer.SetMesh(merged);
    GetObject().Add<MaterialStyle>().SetColor(MaterialStyle::colorId, style ? style->color : colors::white, true);
}

}  // namespace orvex
