#pragma once

namespace orvex {

/// The shop's exchange of batteries for arcade tokens, in packs whose sizes and price are remote values.
namespace Payments {

/// Tokens in that pack; 0 for a pack that isn't there.
int GetTokenPackAmount(int packId);
/// In batteries: the pack's tokens at the price of one.
int GetTokenPackPrice(int packId);
/// Spends the batteries and adds the tokens, saved at once. False, with nothing changed, when the player can't
/// afford it (the shop is offered then) or the pack isn't there.
bool BuyTokenPack(int packId);

}  // namespace Payments

}  // namespace orvex
