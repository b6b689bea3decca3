#!/usr/bin/env python3
# The time each level took a move, from varnock-match PGNs at 40 moves in 60 s
# (the clock after every move): a Markdown table, one row a player.
#   tools/levels/think-times.py GAMES.pgn...
import re, sys, statistics as st
from collections import defaultdict
times = defaultdict(list); lowest = defaultdict(list)
for path in sys.argv[1:]:
    for game in open(path).read().split('[Event ')[1:]:
        names = {c: re.search(r'\[%s "([^"]*)"\]' % c, game).group(1) for c in ('White', 'Black')}
        elo = {c: (re.search(r'UCI_Elo=(\d+)', n).group(1) if 'UCI_Elo' in n else n.split()[0]) for c, n in names.items()}
        body = game[game.index('\n\n'):]
        tokens = re.findall(r'(\d+\.)?\s*([a-h][1-8][a-h][1-8][qrbn]?)\s*(\{\[%clk (\d+):(\d+):([\d.]+)\]\})?', body)
        prev = {'White': 60.0, 'Black': 60.0}; low = {'White': 60.0, 'Black': 60.0}
        side = 'White'
        for t in tokens:
            if t[2]:
                clk = int(t[3]) * 3600 + int(t[4]) * 60 + float(t[5])
                think = prev[side] - clk
                if think < -1: think += 60  # the control added a minute
                times[elo[side]].append(think)
                prev[side] = clk; low[side] = min(low[side], clk)
            side = 'Black' if side == 'White' else 'White'
        for c in ('White', 'Black'): lowest[elo[c]].append(low[c])
print('| level | moves timed | median | tenth | ninth tenth | longest | over 2 s | lowest clock in a game (median, least) |')
print('|---|---|---|---|---|---|---|---|')
for k in sorted(times, key=lambda x: (not x.isdigit(), int(x) if x.isdigit() else 0)):
    v = sorted(times[k]); n = len(v)
    print('| %s | %d | %.1f s | %.1f s | %.1f s | %.1f s | %.0f %% | %.1f s, %.1f s |' % (k, n, st.median(v), v[n//10], v[n*9//10], v[-1], 100.0*sum(x > 2 for x in v)/n, st.median(lowest[k]), min(lowest[k])))
