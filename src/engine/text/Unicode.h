#pragma once

#include <string>
#include <string_view>

/// Every string in the game is UTF-8.
namespace engine {

/// Bytes that make no whole character are skipped, so a text may be cut anywhere.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
/// Where the first byte lies that starts no whole character; `npos` when there is none.
std::size_t FindInvalidUtf8(std::string_view text);
/// Empty when the text is all UTF-8; otherwise a message for its author that shows where it goes wrong.
std::string DescribeInvalidUtf8(std::string_view text);

char32_t ToUpperCase(char32_t character);
std::string ToUpperCase(std::string_view text);
std::string ToLowerCase(std::string_view text);
/// Capitalises the first character of the text and the first after each space; the rest stays as it is.
std::string ToTitleCase(std::string_view text);

}  // namespace engine
