#pragma once

namespace engine {
class Object;
}

namespace orvex {

/// Readies the camera of a view or a cutscene: it is switched off, as it is only a pose, and on a tablet's narrow
/// screen it steps back from `pivot` by a share of its distance.
void PreparePose(engine::Object& camera, const engine::Object& pivot, float tabletShare);

}  // namespace orvex
