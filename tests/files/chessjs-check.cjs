// Reads a PGN with chess.js and compares the final position with the FEN the
// writer expects: placement, side to move, castling rights and move number,
// and the en-passant square whenever chess.js gives one.
const fs = require('fs');
const { Chess } = require('chess.js');

const [pgnFile, expected] = process.argv.slice(2);
const chess = new Chess();
chess.loadPgn(fs.readFileSync(pgnFile, 'utf8'));
const got = chess.fen().split(' ');
const want = expected.trim().split(' ');
const same = [0, 1, 2, 5].every((i) => got[i] === want[i]) && (got[3] === '-' || got[3] === want[3]);
console.log(`${pgnFile}: ${chess.history().length} plies\n  chess.js ${got.join(' ')}\n  expected ${want.join(' ')}`);
process.exit(same ? 0 : 1);
