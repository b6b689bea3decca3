#pragma once
// Finding named openings by what a player types: starts of words of the name
// in their order, in any case ("najdorf", "queens gambit declined", "caro kann
// adv"), or an ECO code or its start ("B90", "b9").

#include "OpeningTable.h"

#include <string_view>
#include <vector>

// The indices of the openings matching every word of the query, the shortest
// names first (then in the table's order); all of them, in the table's order,
// for a blank query.
std::vector<int> FindOpenings(const TOpeningTable& table, std::string_view query);
