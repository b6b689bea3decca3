/*
 * Reads the packed opening arrays in place. Position look-ups go through one binary search, whose
 * node leads to a name index or a run of edges, while names and moves are handed out as views into
 * the packed text. The table only refers to its data, so the data must outlive both it and those
 * views.
 */
#include "OpeningTable.h"

#include <algorithm>

namespace {

std::string EcoText(uint16_t code) {
    // For example, 250 gives 'C', '5', '0'.
    const char text[4] = {char('A' + code / 100), char('0' + code / 10 % 10), char('0' + code % 10),
                          0};
    return text;
}

} // namespace

TOpening TOpeningTable::At(int index) const {
    if (index < 0 || index >= Count()) return {};
    const TOpeningEntry& e = FData.Entries[index];
    return TOpening{EcoText(e.Eco), std::string_view(FData.Text + e.Name),
                    std::string_view(FData.Text + e.Moves)};
}

const TOpeningNode* TOpeningTable::FindNode(uint64_t key) const {
    const TOpeningNode* end = FData.Nodes + FData.NodeCount;
    const TOpeningNode* it = std::lower_bound(
        FData.Nodes, end, key, [](const TOpeningNode& n, uint64_t k) { return n.Key < k; });
    return it != end && it->Key == key ? it : nullptr;
}

int TOpeningTable::Named(uint64_t key) const {
    const TOpeningNode* node = FindNode(key);
    return node ? node->Entry : -1;
}

std::vector<TBookMove> TOpeningTable::BookMoves(uint64_t key) const {
    std::vector<TBookMove> moves;
    const TOpeningNode* node = FindNode(key);
    if (!node) return moves;
    static constexpr char Promotions[] = {0, 'n', 'b', 'r', 'q', 0, 0, 0};
    for (uint32_t i = 0; i < node->MoveCount; ++i) {
        const TOpeningEdge& e = FData.Edges[node->FirstMove + i];
        // Six bits each for from and to: 2356 is 52 + 36 * 64, so e2 to e4 without promotion.
        moves.push_back(
            TBookMove{e.Move & 63, (e.Move >> 6) & 63, Promotions[(e.Move >> 12) & 7], e.Lines});
    }
    return moves;
}

size_t TOpeningTable::Bytes() const {
    return FData.EntryCount * sizeof(TOpeningEntry) + FData.NodeCount * sizeof(TOpeningNode) +
           FData.EdgeCount * sizeof(TOpeningEdge) + FData.TextSize;
}

int DeepestOpening(const TOpeningTable& table, std::span<const uint64_t> keys) {
    // Walking back from the newest position makes the first named one found the deepest.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
        const int named = table.Named(*it);
        if (named >= 0) return named;
    }
    return -1;
}
