#include "ChessRules.h"
// Filled in by the rules work.
