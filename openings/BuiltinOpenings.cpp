// The table over the arrays the build packed: in a library of its own, so the
// packing tool can use the table's code without the data it writes.
#include "OpeningTable.h"

const TOpeningTable& TOpeningTable::Builtin() {
    static const TOpeningTable table(BuiltinOpeningData());
    return table;
}
