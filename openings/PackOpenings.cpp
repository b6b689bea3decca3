// varnock-openings-pack: reads the named openings (tab-separated: ECO, name,
// moves in SAN) and writes the compact table as a C++ source of read-only
// arrays (OpeningData.h). Every line is played through the rules, so a move
// that is not legal stops the build with the file and line named.
//
//   varnock-openings-pack OUT.cpp IN.tsv...

#include "OpeningData.h"
#include "OpeningKey.h"
#include "San.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

unsigned char uchar(char c) {
    return static_cast<unsigned char>(c);
}

struct TNode {
    int32_t Entry = -1;
    // Move -> named lines through it, in the order first met.
    std::vector<std::pair<uint16_t, uint32_t>> Moves;
};

uint64_t KeyOf(const TChessRules& rules) {
    return OpeningKey(rules.Position(), rules.WhiteToMove(), rules.CastlingAllowed().Bits,
                      static_cast<uint8_t>(Ord(rules.EnPassant())));
}

uint16_t PackMove(const TMove& m) {
    static const std::string promotions = "nbrq";
    const size_t p = m.Promotion ? promotions.find(m.Promotion) : std::string::npos;
    const unsigned promo = p == std::string::npos ? 0 : unsigned(p) + 1;
    return uint16_t(unsigned(Ord(m.From) - 1) | unsigned(Ord(m.To) - 1) << 6 | promo << 12);
}

// "A00" -> 0 ... "E99" -> 499; -1 for anything else.
int EcoCode(const std::string& eco) {
    if (eco.size() != 3 || eco[0] < 'A' || eco[0] > 'E' || !isdigit(uchar(eco[1])) ||
        !isdigit(uchar(eco[2])))
        return -1;
    return (eco[0] - 'A') * 100 + (eco[1] - '0') * 10 + (eco[2] - '0');
}

void WriteText(std::ostream& out, const std::string& text) {
    // Chunks of escaped bytes keep every source line short.
    out << "const char Text[] =\n";
    for (size_t i = 0; i < text.size(); i += 64) {
        out << "    \"";
        for (size_t j = i; j < std::min(text.size(), i + 64); ++j) {
            const unsigned char c = uchar(text[j]);
            if (c == 0)
                out << "\\0\"\"";
            else if (c == '"' || c == '\\')
                out << '\\' << c;
            else if (c < 32 || c > 126) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\%03o", c);
                out << buf;
            } else
                out << c;
        }
        out << "\"\n";
    }
    out << "    ;\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: varnock-openings-pack OUT.cpp IN.tsv...\n";
        return 2;
    }
    std::vector<TOpeningEntry> entries;
    std::string text;
    std::map<uint64_t, TNode> nodes;
    TNotationBoard board;
    board.InitGame();
    nodes[KeyOf(board)];
    for (int f = 2; f < argc; ++f) {
        std::ifstream in(argv[f]);
        if (!in) {
            std::cerr << argv[f] << ": cannot be read\n";
            return 1;
        }
        std::string line;
        int lineNo = 0;
        while (std::getline(in, line)) {
            ++lineNo;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (lineNo == 1 || line.empty()) continue; // the header
            const size_t t1 = line.find('\t');
            const size_t t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
            const int eco = t2 == std::string::npos ? -1 : EcoCode(line.substr(0, t1));
            if (eco < 0) {
                std::cerr << argv[f] << ":" << lineNo << ": not ECO, name and moves\n";
                return 1;
            }
            const std::string name = line.substr(t1 + 1, t2 - t1 - 1);
            const std::string moves = line.substr(t2 + 1);
            TOpeningEntry entry{uint16_t(eco), uint32_t(text.size()), 0};
            text += name;
            text += '\0';
            entry.Moves = uint32_t(text.size());
            text += moves;
            text += '\0';
            const int32_t index = int32_t(entries.size());
            entries.push_back(entry);

            board.InitGame();
            std::istringstream words(moves);
            std::string word;
            uint64_t key = KeyOf(board);
            while (words >> word) {
                if (isdigit(uchar(word[0]))) continue; // "1." and the like
                TMove move;
                std::string error;
                if (!board.ReadSan(word, move, error) || !board.Play(move)) {
                    std::cerr << argv[f] << ":" << lineNo << ": " << word << " " << error << "\n";
                    return 1;
                }
                auto& moveList = nodes[key].Moves;
                const uint16_t packed = PackMove(move);
                auto it = std::find_if(moveList.begin(), moveList.end(),
                                       [&](const auto& m) { return m.first == packed; });
                if (it == moveList.end())
                    moveList.emplace_back(packed, 1);
                else
                    ++it->second;
                key = KeyOf(board);
                nodes[key];
            }
            if (nodes[key].Entry < 0) nodes[key].Entry = index;
        }
    }

    std::ofstream out(argv[1]);
    out << "// Written by varnock-openings-pack from resources/openings; do not edit.\n"
           "#include \"OpeningData.h\"\n\nnamespace {\n\n";
    out << "const TOpeningEntry Entries[] = {\n";
    for (const TOpeningEntry& e : entries)
        out << "    {" << e.Eco << ", " << e.Name << ", " << e.Moves << "},\n";
    out << "};\n\nconst TOpeningNode Nodes[] = {\n";
    std::vector<TOpeningEdge> edges;
    for (const auto& [key, node] : nodes) {
        out << "    {0x" << std::hex << key << std::dec << "ull, " << node.Entry << ", "
            << edges.size() << ", " << node.Moves.size() << "},\n";
        for (const auto& [move, lines] : node.Moves)
            edges.push_back({move, uint16_t(std::min<uint32_t>(lines, 0xFFFF))});
    }
    out << "};\n\nconst TOpeningEdge Edges[] = {\n";
    for (const TOpeningEdge& e : edges)
        out << "    {" << e.Move << ", " << e.Lines << "},\n";
    out << "};\n\n";
    WriteText(out, text);
    out << "\nconstexpr TOpeningData Data{Entries, " << entries.size() << ", Nodes, "
        << nodes.size() << ", Edges, " << edges.size() << ", Text, " << text.size()
        << "};\n\n} // namespace\n\n"
        << "const TOpeningData& BuiltinOpeningData() {\n    return Data;\n}\n";
    out.close();
    if (!out) {
        std::cerr << argv[1] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
