#include "embedded_resources.h"

#include <QtGlobal>

// The pictures live in a library; naming their initializer makes the linker keep it. The macro
// must stand outside any namespace.
static void initPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace zvenar::ui {

void registerEmbeddedResources() {
    static const bool registered = [] {
        initPictureResources();
        return true;
    }();
    (void)registered;
}

}  // namespace zvenar::ui
