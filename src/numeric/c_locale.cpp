/*
 * Formats and parses numbers in the C locale, so the decimal separator is always the full stop
 * whatever locale the process has set. Parsing passes the C locale to strtold_l directly, while
 * formatting switches the calling thread to it for the duration of one call, because snprintf has
 * no form that takes a locale.
 */
#include "numeric/c_locale.h"

#include <locale.h>

#include <cstdio>
#include <cstdlib>

namespace sora {
namespace {

locale_t CLocale() {
    // Created once, on first use, and kept for the life of the program; static initialisation runs
    // only once even when several threads arrive together.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

// Switches the calling thread to the C locale for as long as it lives.
class CLocaleScope {
  public:
    // uselocale changes only the calling thread, so other threads keep their own locale while this
    // one formats.
    CLocaleScope() : previous_(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

  private:
    locale_t previous_;
};

}  // namespace

long double ParseDecimal(const std::string& number) {
    return strtold_l(number.c_str(), nullptr, CLocale());
}

std::string FormatDecimal(int decimals, long double value) {
    CLocaleScope scope;
    // The first call with a null buffer only measures the text; the buffer then gets one byte more
    // for the terminator, which the resize removes again.
    const int n = std::snprintf(nullptr, 0, "%.*Lf", decimals, value);
    if (n < 0) return {};
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*Lf", decimals, value);
    text.resize(static_cast<std::size_t>(n));
    return text;
}

}  // namespace sora
