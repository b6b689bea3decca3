#pragma once
// The words for a refused move and for a typed move that names none, in the
// window's language: "Illegal: your king would be in check".

#include "MoveRefusal.h"
#include "TypedMove.h"

#include <QString>

// Why a move of the user's was refused.
QString RefusalText(const TRefusalReason& why);
// Why a typed text plays nothing (Result other than Move); `typed` is the text.
QString TypedMoveText(const TTypedMove& answer, const QString& typed);
