/*
 * Converts between UTF-8 bytes and whole code points with utf8proc, and builds validation and case
 * changes on that. The case functions decode the text, change it one character at a time and
 * encode it again, so bytes that decode to nothing are missing from their result. Validation stops
 * at the first bad byte, while decoding steps over it.
 */
#include "engine/text/Unicode.h"

#include <array>

#include <fmt/core.h>
#include <utf8proc.h>

namespace engine {

std::size_t FindInvalidUtf8(std::string_view text) {
    for (std::string_view rest = text; !rest.empty();) {
        // Most of any file is ASCII, which needs no decoding.
        if (static_cast<unsigned char>(rest[0]) < 0x80) {
            rest.remove_prefix(1);
            continue;
        }
        utf8proc_int32_t character = 0;
        const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(rest.data());
        const auto length = utf8proc_iterate(bytes, std::ssize(rest), &character);
        // What is left shrinks from the front, so the difference in size is the offset: two good
        // letters and then a bad byte give 3 - 1 = 2.
        if (length <= 0) return text.size() - rest.size();
        rest.remove_prefix(length);
    }
    return text.npos;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
        const auto length = utf8proc_iterate(bytes, std::ssize(text), &character);
        if (length > 0) characters += static_cast<char32_t>(character);
        // Stepping one byte after a failure keeps the loop moving and lets it pick up at the next
        // byte that starts a character.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return characters;
}

std::string DescribeInvalidUtf8(std::string_view text) {
    const std::size_t bad = FindInvalidUtf8(text);
    if (bad == text.npos) return {};
    // The cast keeps bytes from 0x80 up from being formatted as negative numbers where `char` is
    // signed.
    return fmt::format("this is not UTF-8: '{}' is followed by the byte 0x{:02X}", text.substr(0, bad),
                       static_cast<unsigned char>(text[bad]));
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        // No code point takes more than four bytes in UTF-8.
        std::array<utf8proc_uint8_t, 4> bytes;
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
        text.append(bytes.begin(), bytes.begin() + length);
    }
    return text;
}

char32_t ToUpperCase(char32_t character) {
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
}

std::string ToUpperCase(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) character = ToUpperCase(character);
    return EncodeUtf8(characters);
}

std::string ToLowerCase(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) character = char32_t(utf8proc_tolower(utf8proc_int32_t(character)));
    return EncodeUtf8(characters);
}

std::string ToTitleCase(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // Only U+0020 counts, so a letter after a tab or a line feed keeps its case.
        if (i == 0 || characters[i - 1] == U' ') characters[i] = ToUpperCase(characters[i]);
    }
    return EncodeUtf8(characters);
}

}  // namespace engine
