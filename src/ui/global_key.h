#pragma once
// A key that works from anywhere: an invisible widget that stands in the toolkit's global
// accelerator list for its key and runs its action when the key is pressed. The action
// decides whether the key may act now (not while a modal view runs, for instance).
#include <final/final.h>

#include <functional>
#include <vector>

#include "ui/guarded.h"

namespace sora::ui {

class GlobalKey final : public Guarded<finalcut::FWidget> {
  public:
    using Action = std::function<void(finalcut::FAccelEvent*)>;

    GlobalKey(finalcut::FWidget* parent, finalcut::FKey key, Action action);
    ~GlobalKey() override;

    finalcut::FKey key() const { return key_; }

    // Takes the key out of service at once. It is deleted at once when no key action runs,
    // else by CollectRetired: an action may replace the very keys that started it.
    static void Retire(GlobalKey* key);
    // Deletes retired keys; call it between events (from a timer).
    static void CollectRetired();

    // Puts a new GlobalKey in the place of every global accelerator of target, so that
    // its keys pass through action first; returns them (children of parent).
    static std::vector<GlobalKey*> Intercept(finalcut::FWidget* parent, finalcut::FWidget* target,
                                             Action action);

  private:
    struct Unlisted {};
    GlobalKey(finalcut::FWidget* parent, finalcut::FKey key, Action action, Unlisted);

    void Unlist();
    void onAccel(finalcut::FAccelEvent* event) override;

    finalcut::FKey key_;
    Action action_;
};

}  // namespace sora::ui
