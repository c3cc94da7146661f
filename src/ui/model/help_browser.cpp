/*
 * Keeps the help window's state apart from any toolkit: which topic is shown, how it is laid out
 * for the view's width, which part is scrolled into sight, which cross reference is selected and
 * which pages lie behind it. Each change of topic or width goes through LayOut, which rebuilds
 * layout_ from the document, and then through Clamp, which pulls the scroll position and the
 * selection back into the new layout. FollowSelected and ShowHelpOnHelp push the whole current
 * page onto history_, and Back restores it through Show. Open clears that history.
 */
#include "ui/model/help_browser.h"

#include <algorithm>
#include <utility>

namespace sora::ui {

HelpBrowser::HelpBrowser(const HelpDocument& document) : document_(document) {
    // The first layout uses the one-cell width that width_ starts with; Resize lays the topic out
    // again once the real size is known.
    page_.topic = document_.IndexTopic();
    LayOut();
}

void HelpBrowser::Open(std::uint16_t helpCtx) {
    // Because the history is cleared first, Back returns false right after Open.
    history_.clear();
    Page page;
    if (const auto topic = document_.FindContext(helpCtx)) {
        page.topic = *topic;
    } else {
        page.topic = document_.IndexTopic();
        page.note = kNoHelpNote;
    }
    Show(std::move(page));
}

void HelpBrowser::Resize(std::size_t width, std::size_t height) {
    // A zero size is raised to one cell and one line, so MaxTop, Clamp and ScrollIntoView always
    // work on a view that holds at least one line.
    width = std::max<std::size_t>(width, 1);
    height_ = std::max<std::size_t>(height, 1);
    if (width != width_) {
        // The same share of the text stays above the view.
        const std::size_t oldLines = layout_.lines.size();
        width_ = width;
        LayOut();
        // Example: with top 30 in a layout of 120 lines, a new layout of 60 lines gives 30 * 60 /
        // 120 = 15. When the old layout was empty, top is left for Clamp.
        if (oldLines > 0) page_.top = page_.top * layout_.lines.size() / oldLines;
    }
    Clamp();
    // A lower view can push the selected link out of sight, so it is scrolled back in.
    if (page_.selected) ScrollIntoView(*page_.selected);
}

std::size_t HelpBrowser::MaxTop() const {
    const std::size_t lines = layout_.lines.size();
    // Example: 120 lines in a view of 25 give 95. A text shorter than the view cannot scroll.
    return lines > height_ ? lines - height_ : 0;
}

void HelpBrowser::ScrollTo(std::size_t top) {
    page_.top = top;
    Clamp();
    // A selection scrolled out of sight is given up, so Tab starts from what is shown.
    if (page_.selected && !IsVisible(layout_.links[*page_.selected])) page_.selected.reset();
}

void HelpBrowser::ScrollBy(long lines) {
    // The sum is signed so that scrolling up past the start gives 0. Scrolling past the end is
    // caught by Clamp in ScrollTo.
    const long top = static_cast<long>(page_.top) + lines;
    ScrollTo(top < 0 ? 0 : static_cast<std::size_t>(top));
}

void HelpBrowser::ScrollSideways(long cells) {
    const long left = static_cast<long>(page_.left) + cells;
    page_.left = left < 0 ? 0 : static_cast<std::size_t>(left);
    Clamp();
    if (page_.selected && !IsVisible(layout_.links[*page_.selected])) page_.selected.reset();
}

void HelpBrowser::SelectNext() {
    const auto& links = layout_.links;
    const std::size_t count = links.size();
    std::optional<std::size_t> from;
    if (page_.selected) {
        // Starts one past the selected link and wraps to the first link after the last.
        from = (*page_.selected + 1) % count;
    } else {
        // Without a selection, the search starts at the first link whose first line is at or below
        // the top line. If there is none, from stays empty and the search starts at link 0.
        for (std::size_t i = 0; i < count && !from; ++i) {
            if (!links[i].parts.empty() && links[i].parts.front().line >= page_.top) from = i;
        }
    }
    for (std::size_t step = 0; step < count; ++step) {
        const std::size_t i = (from.value_or(0) + step) % count;
        // Links with no laid-out parts cannot be shown, so they are skipped.
        if (links[i].parts.empty()) continue;
        page_.selected = i;
        ScrollIntoView(i);
        return;
    }
}

void HelpBrowser::SelectPrevious() {
    const auto& links = layout_.links;
    const std::size_t count = links.size();
    std::optional<std::size_t> from;
    if (page_.selected) {
        // Adding count before subtracting keeps the unsigned index from wrapping below zero.
        from = (*page_.selected + count - 1) % count;
    } else {
        // Without a selection, the search starts at the last link that begins above the bottom of
        // the view, or else at the last link.
        for (std::size_t i = count; i-- > 0 && !from;) {
            if (!links[i].parts.empty() && links[i].parts.front().line < page_.top + height_) {
                from = i;
            }
        }
    }
    for (std::size_t step = 0; step < count; ++step) {
        // Counts backwards with wrap. Example: with 5 links, from 1 and step 3, (1 + 5 - 3) % 5
        // gives link 3.
        const std::size_t i = (from.value_or(count - 1) + count - step) % count;
        if (links[i].parts.empty()) continue;
        page_.selected = i;
        ScrollIntoView(i);
        return;
    }
}

bool HelpBrowser::SelectAt(std::size_t row, std::size_t column) {
    // The view position is turned into a layout position by adding the scroll offsets. The view
    // itself does not scroll.
    if (row >= height_ || column >= width_) return false;
    const auto link = LinkAt(layout_, page_.top + row, page_.left + column);
    if (!link) return false;
    page_.selected = link;
    return true;
}

std::string HelpBrowser::FollowSelected() {
    if (!page_.selected) return {};
    const LayoutLink& link = layout_.links[*page_.selected];
    // A link whose target named no topic leaves the page as it is and returns a note instead.
    if (!link.topic) return kBrokenLinkNote;
    // The page is saved with its scroll position and selection, so Back returns to the same place.
    history_.push_back(page_);
    Page page;
    page.topic = *link.topic;
    Show(std::move(page));
    return {};
}

std::string HelpBrowser::ShowHelpOnHelp() {
    const auto topic = document_.HelpOnHelpTopic();
    if (!topic) return kNoHelpOnHelpNote;
    // When this topic is already shown without a note, nothing happens. When a note is shown, as
    // on the index after Open found no topic, the page is replaced.
    if (*topic == page_.topic && page_.note.empty()) return {};
    history_.push_back(page_);
    Page page;
    page.topic = *topic;
    Show(std::move(page));
    return {};
}

bool HelpBrowser::Back() {
    if (history_.empty()) return false;
    Page page = std::move(history_.back());
    history_.pop_back();
    // Show lays the page out at the current width and clamps it, so a page saved at another width
    // still fits.
    Show(std::move(page));
    return true;
}

void HelpBrowser::Show(Page page) {
    page_ = std::move(page);
    LayOut();
    Clamp();
}

void HelpBrowser::LayOut() {
    // The layout depends on the topic, width_ and the note. It is rebuilt whenever one of them
    // changes.
    layout_ = LayoutTopic(document_.Topics()[page_.topic], width_, page_.note);
}

void HelpBrowser::Clamp() {
    page_.top = std::min(page_.top, MaxTop());
    // Only lines wider than the view, such as fixed lines, allow scrolling sideways.
    const std::size_t maxLeft = layout_.widest > width_ ? layout_.widest - width_ : 0;
    page_.left = std::min(page_.left, maxLeft);
    // A selection carried over from another layout may index past the new list of links.
    if (page_.selected && *page_.selected >= layout_.links.size()) page_.selected.reset();
}

bool HelpBrowser::IsVisible(const LayoutLink& link) const {
    // A link counts as visible when at least one of its parts lies wholly inside the view.
    return std::any_of(link.parts.begin(), link.parts.end(), [this](const LinkPart& part) {
        return part.line >= page_.top && part.line < page_.top + height_ &&
               part.column >= page_.left && part.column + part.width <= page_.left + width_;
    });
}

void HelpBrowser::ScrollIntoView(std::size_t link) {
    const auto& parts = layout_.links[link].parts;
    if (parts.empty()) return;
    const std::size_t first = parts.front().line;
    const std::size_t last = parts.back().line;
    if (first < page_.top) {
        page_.top = first;
    } else if (last >= page_.top + height_) {
        page_.top = std::min(first, last + 1 - height_);
    }
    const LinkPart& part = parts.front();
    if (part.column < page_.left) {
        page_.left = part.column;
    } else if (part.column + part.width > page_.left + width_) {
        // Scrolls just far enough that the right edge of the link's first part meets the right
        // edge of the view.
        page_.left = part.column + part.width - width_;
    }
    Clamp();
}

}  // namespace sora::ui
