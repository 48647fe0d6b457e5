#include "platform/foundation/estring.h"

#include "standin/foundation/utf8.h"

#include <algorithm>
#include <charconv>
#include <cwctype>
#include <limits>

namespace {

int AsPosition(std::size_t index) { return index == std::wstring::npos ? -1 : static_cast<int>(index); }
std::size_t AsCount(int count) { return static_cast<std::size_t>(std::max(count, 0)); }
EString Lowered(EString text) { return std::move(text.MakeLower()); }

template <class Number>
Number LeadingNumber(EString text)
{
    const std::string digits = text.Trim().GetAsUTF8();
    const char* const first = digits.data() + (digits.starts_with('+') && !digits.starts_with("+-") ? 1 : 0);
    Number number = 0;
    const std::errc error = std::from_chars(first, digits.data() + digits.size(), number).ec;
    if (std::is_integral_v<Number> && error == std::errc::result_out_of_range)
        return *first == '-' ? std::numeric_limits<Number>::min() : std::numeric_limits<Number>::max();
    return number;
}

} // namespace

EString::EString(const char* text) : EString(std::string_view(text)) {}
EString::EString(const std::string& text) : EString(std::string_view(text)) {}
EString::EString(std::string_view text) : m_text(standin::FromUtf8(text)) {}
EString::EString(const wchar_t* text) : m_text(text) {}
EString::EString(std::wstring text) : m_text(std::move(text)) {}
EString::EString(std::wstring_view text) : m_text(text) {}

EString::EString(double number)
{
    char text[32];
    m_text.assign(text, std::to_chars(text, std::end(text), number, std::chars_format::general, 6).ptr);
}

const std::wstring& EString::GetAsWide() const { return m_text; }
std::string EString::GetAsUTF8() const { return standin::ToUtf8(m_text); }
int EString::GetAsInt() const { return LeadingNumber<int>(*this); }
float EString::GetAsFloat() const { return LeadingNumber<float>(*this); }

bool EString::IsEmpty() const { return m_text.empty(); }
int EString::GetLength() const { return static_cast<int>(m_text.size()); }
void EString::SetAt(int position, wchar_t character) { m_text.at(position) = character; }

int EString::Find(const EString& text, int from) const
{
    return AsPosition(m_text.find(text.m_text, AsCount(from)));
}
int EString::FindNoCase(const EString& text) const { return Lowered(*this).Find(Lowered(text)); }
int EString::ReverseFind(const EString& text) const { return AsPosition(m_text.rfind(text.m_text)); }

EString EString::Left(int count) const { return Mid(0, count); }
EString EString::Right(int count) const { return Mid(GetLength() - std::max(count, 0)); }
EString EString::Mid(int from) const { return Mid(from, GetLength()); }

EString EString::Mid(int from, int count) const
{
    return m_text.substr(std::min(AsCount(from), m_text.size()), AsCount(count));
}

EString& EString::MakeLower()
{
    for (wchar_t& character : m_text)
        character = static_cast<wchar_t>(std::towlower(character));
    return *this;
}

EString& EString::Trim(std::wstring_view characters)
{
    m_text.erase(m_text.find_last_not_of(characters) + 1);
    m_text.erase(0, m_text.find_first_not_of(characters));
    return *this;
}

int EString::CompareNoCase(const EString& other) const
{
    return Lowered(*this).m_text.compare(Lowered(other).m_text);
}

EString& EString::operator+=(const EString& text)
{
    m_text += text.m_text;
    return *this;
}

EString operator+(EString left, const EString& right) { return std::move(left += right); }
