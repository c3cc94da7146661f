/*
 * Keeps GlobalKey widgets in the root widget's accelerator list and puts off their deletion while
 * any key action runs. The public constructor adds a new entry for its key, while Intercept reuses
 * the entries of another widget in place. Retire takes a key out of the list at once and queues it
 * in retired. DeleteRetired empties that queue only when runningActions is zero, so an action that
 * retires its own key leaves the object alive until CollectRetired runs.
 */
#include "ui/global_key.h"

#include <algorithm>
#include <utility>

namespace sora::ui {
namespace {

// Depth of onAccel calls now running; deleting waits until it is back to zero.
int runningActions = 0;
std::vector<GlobalKey*> retired;

void DeleteRetired() {
    // Emptying retired first means each destructor's erase below finds nothing to remove and
    // cannot disturb this loop.
    std::vector<GlobalKey*> doomed;
    doomed.swap(retired);
    for (GlobalKey* key : doomed) delete key;
}

}  // namespace

GlobalKey::GlobalKey(finalcut::FWidget* parent, finalcut::FKey key, Action action, Unlisted)
    : Guarded<finalcut::FWidget>(parent), key_(key), action_(std::move(action)) {
    // The widget takes no focus and is never shown; it exists only to receive accelerator events.
    unsetFocusable();
    setGeometry(finalcut::FPoint{1, 1}, finalcut::FSize{1, 1}, false);
    hide();
}

GlobalKey::GlobalKey(finalcut::FWidget* parent, finalcut::FKey key, Action action)
    : GlobalKey(parent, key, std::move(action), Unlisted{}) {
    getRootWidget()->setAcceleratorList().push_back({key_, this});
}

GlobalKey::~GlobalKey() {
    Unlist();
    // A key deleted directly must leave the queue, or a later DeleteRetired would delete it twice.
    retired.erase(std::remove(retired.begin(), retired.end(), this), retired.end());
}

void GlobalKey::Unlist() {
    auto& list = getRootWidget()->setAcceleratorList();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const auto& entry) { return entry.object == this; }),
               list.end());
}

void GlobalKey::Retire(GlobalKey* key) {
    if (key == nullptr) return;
    key->Unlist();
    retired.push_back(key);
    if (runningActions == 0) DeleteRetired();
}

std::vector<GlobalKey*> GlobalKey::Intercept(finalcut::FWidget* parent, finalcut::FWidget* target,
                                             Action action) {
    std::vector<GlobalKey*> keys;
    // Replacing the entries in place keeps their order, and with it which of two entries
    // for the same key wins.
    for (auto& entry : parent->getRootWidget()->setAcceleratorList()) {
        if (entry.object != target) continue;
        auto* key = new GlobalKey(parent, entry.key, action, Unlisted{});
        entry.object = key;
        keys.push_back(key);
    }
    return keys;
}

void GlobalKey::CollectRetired() {
    if (runningActions == 0 && !retired.empty()) DeleteRetired();
}

void GlobalKey::onAccel(finalcut::FAccelEvent* event) {
    ++runningActions;
    action_(event);
    --runningActions;
}

}  // namespace sora::ui
