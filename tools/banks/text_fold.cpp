#include "banks/text_fold.hpp"

namespace banks {
namespace {

constexpr char32_t kInvalid = 0xFFFD;

// Decodes the code point at `at` and moves past it; a byte that starts no
// valid sequence becomes U+FFFD and is passed alone.
char32_t Next(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else {
        ++at;
        return kInvalid;
    }
    if (at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return kInvalid;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char c = byte(at + static_cast<std::size_t>(i));
        if ((c & 0xC0) != 0x80) {
            ++at;
            return kInvalid;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        ++at;
        return kInvalid;
    }
    at += static_cast<std::size_t>(length);
    return cp;
}

void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Marks that belong to the letter before them and change no word: combining
// accents (a stress mark over a vowel) and the soft hyphen.
bool IsIgnorable(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || cp == 0x00AD;
}

// Letters and digits of the scripts the questions are written in: Latin with
// its accented forms, Greek and Cyrillic. Everything else parts words.
bool IsWordCharacter(char32_t cp) {
    if ((cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z')) return true;
    if (cp >= 0x00C0 && cp <= 0x024F) return cp != 0x00D7 && cp != 0x00F7;  // not × and ÷
    if (cp >= 0x0370 && cp <= 0x03FF) return cp != 0x037E && cp != 0x0387;  // not the Greek ; and ·
    if (cp >= 0x0400 && cp <= 0x052F) return cp < 0x0482 || cp > 0x0489;    // not the old signs
    return cp >= 0x1E00 && cp <= 0x1EFF;
}

char32_t Folded(char32_t cp) {
    if (cp >= 'A' && cp <= 'Z') return cp + 0x20;
    if (cp >= 0x00C0 && cp <= 0x00DE && cp != 0x00D7) return cp + 0x20;
    if (cp >= 0x0391 && cp <= 0x03AB && cp != 0x03A2) return cp + 0x20;
    if (cp >= 0x0410 && cp <= 0x042F) return cp + 0x20;  // А ... Я
    if (cp >= 0x0400 && cp <= 0x040F) cp += 0x50;        // Ѐ ... Џ, Ё among them
    if (cp == 0x0451) return 0x0435;                     // ё is read as е
    return cp;
}

}  // namespace

std::size_t CodePoints(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < utf8.size(); ++count) Next(utf8, at);
    return count;
}

std::vector<std::string> FoldedWords(std::string_view utf8) {
    std::vector<std::string> words;
    std::string word;
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t cp = Next(utf8, at);
        if (IsIgnorable(cp)) continue;
        if (IsWordCharacter(cp)) {
            Append(word, Folded(cp));
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

std::string FoldedKey(std::string_view utf8) {
    std::string key;
    for (const std::string& word : FoldedWords(utf8)) {
        if (!key.empty()) key += ' ';
        key += word;
    }
    return key;
}

}  // namespace banks
