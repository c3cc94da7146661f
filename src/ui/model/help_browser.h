#pragma once
// What the help window shows and how the user moves through it, without the toolkit: the
// topic laid out for the view's size, the visible part, the selected cross reference and
// the history of topics for going back.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/model/help_document.h"
#include "ui/model/help_layout.h"

namespace sora::ui {

// Shown above the index when the help context has no topic.
inline constexpr const char* kNoHelpNote = "Zu diesem Thema gibt es keine Hilfe.";
// Notes for the status line.
inline constexpr const char* kBrokenLinkNote = "Dieser Verweis führt zu keinem Thema.";
inline constexpr const char* kNoHelpOnHelpNote = "Zur Bedienung der Hilfe gibt es kein Thema.";

class HelpBrowser {
  public:
    // The document must outlive the browser.
    explicit HelpBrowser(const HelpDocument& document);

    // Starts anew, without history, at the topic of helpCtx, or at the index with
    // kNoHelpNote above it when no topic carries helpCtx.
    void Open(std::uint16_t helpCtx);

    // The view's size in cells. A new width lays the topic out anew and keeps the place
    // the user was reading.
    void Resize(std::size_t width, std::size_t height);

    std::size_t Topic() const { return page_.topic; }
    const HelpLayout& Layout() const { return layout_; }
    std::size_t Top() const { return page_.top; }    // the first line shown
    std::size_t Left() const { return page_.left; }  // the first cell shown of each line
    std::optional<std::size_t> Selected() const { return page_.selected; }

    void ScrollTo(std::size_t top);
    void ScrollBy(long lines);
    void ScrollToEnd() { ScrollTo(MaxTop()); }
    // Fixed lines may be wider than the view.
    void ScrollSideways(long cells);
    std::size_t MaxTop() const;
    std::size_t PageHeight() const { return height_; }

    // Tab and Shift+Tab: the next or previous cross reference, from the selected one or
    // else from the visible part, round at the end; scrolled into view.
    void SelectNext();
    void SelectPrevious();
    // The cross reference at (row, column) of the view (0-based); false when none is there.
    bool SelectAt(std::size_t row, std::size_t column);

    // Each returns a note for the status line when it cannot do its work, else "".
    // Shows the topic of the selected cross reference; the current page goes on the history.
    std::string FollowSelected();
    std::string ShowHelpOnHelp();
    // Back to the page before, as it was left; false when there is none.
    bool Back();

  private:
    struct Page {
        std::size_t topic = 0;
        std::string note;  // shown above the heading
        std::size_t top = 0;
        std::size_t left = 0;
        std::optional<std::size_t> selected;
    };

    void Show(Page page);
    void LayOut();
    void Clamp();
    bool IsVisible(const LayoutLink& link) const;
    void ScrollIntoView(std::size_t link);

    const HelpDocument& document_;
    Page page_;
    std::vector<Page> history_;
    HelpLayout layout_;
    std::size_t width_ = 1;
    std::size_t height_ = 1;
};

}  // namespace sora::ui
