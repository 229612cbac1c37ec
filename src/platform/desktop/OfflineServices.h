#pragma once

namespace platform {

struct Services;

/// Fills in the phone's services that a desktop has no use for, in forms that leave nothing out of the player's reach.
///
/// Every ad fails to load. Achievements and the schedule of notifications are kept in the data folder, and no
/// notification is shown. Analytics and the review prompt do nothing.
void UseOfflineServices(Services& services);

}  // namespace platform
