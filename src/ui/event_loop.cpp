#include "ui/event_loop.h"

#include "ui/guarded.h"
#include "ui/key_dispatch.h"

namespace sora::ui {

void EventLoop::processExternalUserEvent() {
    finalcut::FApplication::processExternalUserEvent();
    if (HasHeldKeys()) RunGuarded([] { DeliverHeldKeys(); });
}

}  // namespace sora::ui
