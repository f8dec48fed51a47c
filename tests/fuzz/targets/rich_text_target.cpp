// A label's rich text: parsed into spans, stripped to plain text, and read as
// a colour. The plain text is what the spans say, in order.

#include <string>

#include "fuzz_targets.hpp"
#include "platform/ui/rich_text.hpp"

namespace sv::fuzz {

int RichText(const std::uint8_t* data, std::size_t size) {
    SilenceLog();
    const std::string_view text = Text(data, size);
    std::string joined;
    for (const platform::RichSpan& span : platform::RichText::Parse(text)) {
        Expect(span.text.empty() || !span.IsSprite(), "a span is a text or a sprite, not both");
        joined += span.text;
    }
    Expect(joined == platform::RichText::PlainText(text), "the plain text is the spans' text");
    (void)platform::RichText::ParseColor(text);
    return 0;
}

}  // namespace sv::fuzz
