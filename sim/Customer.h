#pragma once
// The customers: the state machine of person slots 6 to 25 (shoppers,
// service-counter customers and passers-by), using a facility, and paying
// at the register.
#include "sim/Walking.h"
#include "state/GameState.h"

// One tick of the customer state machine for one slot (6..25): an absent
// slot tries to arrive; a present one runs the handlers of its states in
// their fixed order, so a person may pass through several states in one
// call. Called by the main tick after the slot's edge rule and before its
// walking step.
void StepCustomer(GameState& g, int slot);
// The same for a slot (6..25) whose Person.State is 0: its arrival, and the
// handlers of the state it comes in with.
void StepAbsentCustomer(GameState& g, int slot);

// One tick of a person at the facility of its floor spot: browsing a shelf,
// buying drinks, playing the claw machine or using the photo booth. Counts
// only the ticks spent on the use cell; sets FacilityDone when finished.
void ActAtFacility(GameState& g, int slot);

// The sale at the register: chance sales of the shop's services, then the
// copies the shopper reserved at arrival, the takings, the sales message and
// the till sound. The reservation always ends here; only copies still in
// stock are sold.
void CheckoutCustomer(GameState& g, int slot);

// Called after the walk of the customer of `slot`, with whether it stood
// still (WalkPerson false). A customer that cannot carry on goes home, taken
// off the floor where it stands as the edge of the map takes a visitor (its
// copies given back, its ticket handed in): one whose walk stood still
// toward a target that stays where it is (every way's leg, its facility, a
// sidestep, the walk back, the counter's place in a line), as it then will
// for good, and one in a register's queue that has walked off the shop's
// floor. Play never has either. The loader refuses what it can tell of a
// damaged game's walks, but a queued customer's target moves up its line
// as the register serves, in an order no look ahead knows: without this,
// such a customer would keep its line, its clerk and the after-hours clock
// waiting for ever. A customer far down a line at a wall waits: its place
// moves up.
// `at` is where the customer stands after the walk.
void SendHomeWhenStuck(GameState& g, int slot, const PersonPlace& at, bool walkStoodStill);

// A customer who leaves its register's line before it is served hands in its
// ticket: those behind it move up a place, and the register's ticket count
// falls, as if it had never taken one. Nothing for a customer without one.
void HandInTicket(GameState& g, int slot);

// Gives back the copies a customer holds reserved (the shop-wide CopiesHeld,
// the title's held copies and the person's own counts).
void ReleaseReservation(GameState& g, int slot);

// The N of a shopper's one-in-N arrival chance, from the shop's Attraction:
// the more attractive the shop, the smaller N.
int ArrivalDivisor(double attraction);

