#pragma once
// Delivers each key to the view that has the focus when that key comes up.
//
// The toolkit reads all keys that have arrived together (a fast typist, a paste, a test
// that sends "Alt+B G") and delivers every one of them to the view that had the focus
// before the first: after Alt+B opens a menu, the G that follows still went to the menu
// bar and was lost. This dispatch looks up the focus for every key instead, and then does
// what the toolkit does with a key: key down and key press to the focused view (which
// passes it up to its owners), and when nobody took it, the accelerators of the active
// window, then the global ones.

namespace sora::ui {

// Call once, after the toolkit's application object exists. It also tunes the keyboard:
// the loop waits for input on the terminal itself (the toolkit's own wait sleeps 100 ms
// without looking at the terminal, so a key waited half of that on average), and an Esc
// not followed by the rest of a sequence within 30 ms is taken as the Esc key.
void InstallKeyDispatch();

// Called in every turn of the event loop: while the start of a key sequence (a lone Esc)
// waits for its rest, the loop looks again every few milliseconds instead of every 100,
// so the Esc key is delivered as soon as its time is up, and the idle loop stays as calm
// as the toolkit's.
void AdjustInputWait();

// A modal view that has ended keeps its loop until the keys read with the closing one
// are through, and the toolkit drops every event meanwhile: Enter and Alt+X typed
// together would close the box and lose the Alt+X. Keys that come in between are held
// (HoldKeys) until the loop has returned (ReleaseKeys), and the event loop's next turn
// delivers them (DeliverHeldKeys) in the order typed, before any key typed later. A held
// key may open a modal view in turn; that view's loop then delivers the keys after it.
void HoldKeys();
void ReleaseKeys();
// True when keys wait and may be delivered now.
bool HasHeldKeys();
void DeliverHeldKeys();

}  // namespace sora::ui
