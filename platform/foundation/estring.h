// The viewer's wide string, used for every path, name and message. Its 8-bit form is UTF-8.
#pragma once

#include <compare>
#include <string>
#include <string_view>

/// Positions are ints, and -1 is "not found". Left, Right and Mid clamp what they are given to the text.
class EString {
public:
    EString() = default;
    EString(const char* text);
    EString(const std::string& text);
    EString(std::string_view text);
    EString(const wchar_t* text);
    EString(std::wstring text);
    EString(std::wstring_view text);
    /// Six significant digits, as "%g" prints them.
    explicit EString(double number);

    const std::wstring& GetAsWide() const;
    std::string GetAsUTF8() const;
    /// The number at the start of the text, after any blanks; 0 when there is none.
    int GetAsInt() const;
    float GetAsFloat() const;

    bool IsEmpty() const;
    int GetLength() const;
    void SetAt(int position, wchar_t character);

    int Find(const EString& text, int from = 0) const;
    int FindNoCase(const EString& text) const;
    int ReverseFind(const EString& text) const;

    EString Left(int count) const;
    EString Right(int count) const;
    EString Mid(int from) const;
    EString Mid(int from, int count) const;

    EString& MakeLower();
    /// Removes the given characters from both ends.
    EString& Trim(std::wstring_view characters = L" \t\r\n\v\f");

    int CompareNoCase(const EString& other) const;
    friend bool operator==(const EString&, const EString&) = default;
    friend std::strong_ordering operator<=>(const EString&, const EString&) = default;

    EString& operator+=(const EString& text);
    friend EString operator+(EString left, const EString& right);

private:
    std::wstring m_text;
};
