/*
 * Tells whether a customer at the counter still owes a payment, and, when a register's service
 * time changes, moves on the service count of customers it has already served so that none meets
 * the sale tick a second time.
 */
#include "state/CounterService.h"

#include <cstdint>

#include "state/TableRows.h"

bool OwesAtCounter(const GameState& g, int slot) {
    const auto& P = g.Person;
    return P.ServiceCustomer[slot].asInt() == 1 || P.MagazineCopies[slot].asInt() != 0 ||
           P.BookCopies[slot].asInt() != 0;
}

void KeepCounterSale(GameState& g, int registerNo, int oldTime) {
    auto& P = g.Person;
    const std::int64_t newTime = g.RegisterSlot.ServiceTime[registerNo - 1].asInt();
    const int people = RowsInUse(g.PersonCount, P.StateTicks);
    for (int p = 0; p < people; ++p) {
        if (P.HasTicket[p].asInt() == 0 || P.QueueRegister[p].asInt() != registerNo || P.AtCounter[p].asInt() != 1)
            continue;
        const std::int64_t n = P.StateTicks[p].asInt();
        const bool paid = n >= kSaleTick + oldTime && !OwesAtCounter(g, p);
        // For example, with time 2 changed to 5 and a paid count of 7, the count becomes 10, so 5
        // ticks still remain before leaving at 15.
        if (paid && n < kSaleTick + newTime) P.StateTicks[p] = n + (newTime - oldTime);
    }
}
