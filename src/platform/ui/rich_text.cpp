#include "platform/ui/rich_text.hpp"

#include <cctype>
#include <charconv>
#include <cstdlib>

namespace platform {
namespace {

struct Style {
    std::optional<Color> color;
    float sizeScale = 1.0f;
    std::optional<float> size;
    bool bold = false;
};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// key=value pairs of a tag's body ("sprite name=vantik tint=1", "sprite=\"set\" name=x").
std::vector<std::pair<std::string, std::string>> Attributes(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> out;
    std::size_t i = 0;
    while (i < body.size()) {
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
        const std::size_t keyStart = i;
        while (i < body.size() && body[i] != '=' && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
        std::string key = Lower(body.substr(keyStart, i - keyStart));
        std::string value;
        if (i < body.size() && body[i] == '=') {
            ++i;
            const std::size_t valueStart = i;
            if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
                const char q = body[i];
                const auto end = body.find(q, i + 1);
                i = end == std::string_view::npos ? body.size() : end + 1;
            } else {
                while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
            }
            value = std::string(Unquote(body.substr(valueStart, i - valueStart)));
        }
        if (!key.empty()) out.emplace_back(std::move(key), std::move(value));
    }
    return out;
}

std::optional<float> Number(std::string_view s) {
    if (s.empty()) return std::nullopt;
    const std::string text(s);
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !(v >= 0) || v > 10000) return std::nullopt;
    return v;
}

class Parser {
public:
    explicit Parser(std::string_view text) : _text(text) {}

    std::vector<RichSpan> Run() {
        std::size_t i = 0;
        while (i < _text.size()) {
            if (_text[i] == '<') {
                const auto close = _text.find('>', i + 1);
                if (close != std::string_view::npos && Tag(_text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            _pending.push_back(_text[i]);
            ++i;
        }
        Flush();
        return std::move(_spans);
    }

private:
    const Style& Current() const { return _stack.empty() ? _base : _stack.back().style; }

    void Flush() {
        if (_pending.empty()) return;
        RichSpan span;
        span.text = std::move(_pending);
        Apply(span);
        _spans.push_back(std::move(span));
        _pending.clear();
    }
    void Apply(RichSpan& span) const {
        const Style& s = Current();
        span.color = s.color;
        span.sizeScale = s.sizeScale;
        span.size = s.size;
        span.bold = s.bold;
    }
    void Push(const std::string& name, Style style) {
        Flush();
        _stack.push_back({name, style});
    }
    bool Pop(const std::string& name) {
        for (auto it = _stack.rbegin(); it != _stack.rend(); ++it) {
            if (it->name == name) {
                Flush();
                _stack.erase(std::next(it).base(), _stack.end());
                return true;
            }
        }
        return false;  // a closing tag with nothing open is shown as text
    }

    // True when the body is a tag we understand (and it took effect).
    bool Tag(std::string_view body) {
        // A tag's name follows '<' at once: "a < b > c" is a comparison, not a tag.
        if (body.empty() || std::isspace(static_cast<unsigned char>(body.front()))) return false;
        if (body.front() == '/') {
            const std::string name = Lower(body.substr(1));
            if (name != "color" && name != "size" && name != "b") return false;
            return Pop(name);
        }
        if (body.back() == '/') body.remove_suffix(1);  // <sprite name=x />
        const auto attrs = Attributes(body);
        if (attrs.empty()) return false;
        const std::string& name = attrs.front().first;
        const std::string& value = attrs.front().second;
        if (name == "b" && value.empty() && attrs.size() == 1) {
            Style s = Current();
            s.bold = true;
            Push("b", s);
            return true;
        }
        if (name == "color" && attrs.size() == 1) {
            auto c = RichText::ParseColor(value);
            if (!c) return false;
            Style s = Current();
            s.color = c;
            Push("color", s);
            return true;
        }
        if (name == "size" && attrs.size() == 1) {
            Style s = Current();
            if (!value.empty() && value.back() == '%') {
                auto pct = Number(std::string_view(value).substr(0, value.size() - 1));
                if (!pct) return false;
                s.sizeScale *= *pct / 100.0f;
            } else {
                auto abs = Number(value);
                if (!abs) return false;
                s.size = *abs;
                s.sizeScale = 1.0f;
            }
            Push("size", s);
            return true;
        }
        if (name == "sprite") {
            std::string spriteName;
            bool tint = false;
            for (std::size_t k = 1; k < attrs.size(); ++k) {
                if (attrs[k].first == "name") spriteName = attrs[k].second;
                else if (attrs[k].first == "tint") tint = attrs[k].second == "1" || Lower(attrs[k].second) == "true";
            }
            if (spriteName.empty()) return false;
            Flush();
            RichSpan span;
            // <sprite="set" name=x> picks the sprite set; plain <sprite name=x> the default one.
            span.sprite = value.empty() ? RichText::InlineSprite(spriteName) : RichText::InlineSprite(spriteName, value);
            span.tint = tint;
            Apply(span);
            _spans.push_back(std::move(span));
            return true;
        }
        return false;
    }

    struct Open {
        std::string name;
        Style style;
    };
    std::string_view _text;
    std::string _pending;
    std::vector<RichSpan> _spans;
    std::vector<Open> _stack;
    Style _base;
};

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::vector<RichSpan> RichText::Parse(std::string_view text) { return Parser(text).Run(); }

std::string RichText::PlainText(std::string_view text) {
    std::string out;
    for (const RichSpan& span : Parse(text)) out += span.text;
    return out;
}

std::optional<Color> RichText::ParseColor(std::string_view v) {
    v = Unquote(v);
    if (!v.empty() && v.front() == '#') {
        const std::string_view h = v.substr(1);
        for (char c : h) {
            if (Hex(c) < 0) return std::nullopt;
        }
        auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(Hex(h[at]) * 16 + Hex(h[at + 1])); };
        if (h.size() == 6) return Color{byte(0), byte(2), byte(4), 255};
        if (h.size() == 8) return Color{byte(0), byte(2), byte(4), byte(6)};
        if (h.size() == 3) {
            auto nib = [&](std::size_t at) { return static_cast<std::uint8_t>(Hex(h[at]) * 17); };
            return Color{nib(0), nib(1), nib(2), 255};
        }
        return std::nullopt;
    }
    const std::string name = Lower(v);
    if (name == "white") return Color{255, 255, 255, 255};
    if (name == "black") return Color{0, 0, 0, 255};
    if (name == "red") return Color{255, 0, 0, 255};
    if (name == "green") return Color{0, 255, 0, 255};
    if (name == "blue") return Color{0, 0, 255, 255};
    if (name == "yellow") return Color{255, 255, 0, 255};
    if (name == "orange") return Color{255, 128, 0, 255};
    if (name == "purple") return Color{160, 32, 240, 255};
    if (name == "grey" || name == "gray") return Color{128, 128, 128, 255};
    return std::nullopt;
}

Sprite RichText::InlineSprite(std::string_view name, std::string_view set) {
    if (name.find('/') != std::string_view::npos) return Sprite(std::string(name));
    if (set.empty()) set = kDefaultSpriteSet;
    return Sprite(std::string(set) + "/" + std::string(name));
}

}  // namespace platform
