#pragma once
// The service at a register's counter, counted in Person.StateTicks of the
// customer standing there while the clerk does: the sale falls on service
// tick 4 + t, the standing frame comes back at 7 + t and the customer leaves
// at 10 + t, where t is the register's RegisterSlot.ServiceTime. The queue
// step serves; a register bought or removed while someone is served changes
// t under the count, and KeepCounterSale keeps that customer to one payment.
#include "state/GameState.h"

inline constexpr int kSaleTick = 4;
inline constexpr int kStandAgainTick = 7;
inline constexpr int kLeaveTick = 10;

// What a customer at the counter has still to pay for: a service-counter
// customer's purchase, or the copies a shopper reserved on its way in. The
// payment ends both (a checkout with empty shelves gives the copies back).
bool OwesAtCounter(const GameState& g, int slot);

// Called as the service time of register `registerNo` (1 or 2) changes from
// `oldTime` to its new value. A customer served at that counter who has paid
// already (its count has reached the old sale tick and it owes nothing more)
// would meet the sale again when the new time puts the sale tick ahead of
// its count: its count moves on by the change, so it has as many service
// ticks left before it leaves as it had, and none of them is a sale. Anyone
// who has not paid yet keeps its count: it pays on the new sale tick, or on
// its next tick when the sale tick has fallen below its count.
void KeepCounterSale(GameState& g, int registerNo, int oldTime);
