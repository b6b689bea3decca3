// The shell's pictures live in a resource file compiled into this static
// library; nothing references its registration from outside, so it is pulled
// in explicitly before the first window is built.
#include "AppResources.h"

#include <QtGlobal>

void InitAppResources() {
    Q_INIT_RESOURCE(app);
}
